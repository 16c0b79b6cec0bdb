// SPDX-License-Identifier: GPL-3.0-or-later
// Buscaminas played with the keys and the mouse, to a win and to a loss.

#include <QDir>
#include <QLabel>
#include <QPushButton>
#include <QTimer>

#include "pastime_test_support.h"
#include "windows/tf_busca_minas.h"

using namespace teclora;
using namespace teclora::pastimes;
using namespace teclora::pastimes::testing;

namespace {

// Presses `key` the given number of times.
void press(QWidget* w, Qt::Key key, int times = 1) {
    for (int i = 0; i < times; ++i) QTest::keyClick(w, key);
}

}  // namespace

class BuscaMinasWindowTest : public QObject {
    Q_OBJECT
  private slots:
    void keysPlayToAWinAndKeepTheBestTime() {
        PastimeFixture f;
        TFBuscaMinas w(*f.context);
        w.show();
        // Two mines shut the corner cell in: the first opening cannot reach it.
        w.game().layMines({{1, 0}, {0, 1}});
        // The clock does not run before the first cell is opened.
        QVERIFY(!w.timerReloj()->isActive());

        // The cursor starts at column 0, row 0, so four Right and four Down presses put it on the
        // centre cell of the 9×9 field.
        press(&w, Qt::Key_Right, 4);
        press(&w, Qt::Key_Down, 4);
        QCOMPARE(w.game().cursorColumn(), 4);
        QTest::keyClick(&w, Qt::Key_Space);
        QCOMPARE(w.game().state(), MineState::Playing);
        // The opening spreads across the empty area to the far corner. It cannot reach (0,0),
        // whose two neighbours hold the mines.
        QVERIFY(w.game().isOpen(8, 8));
        QVERIFY(!w.game().isOpen(0, 0));
        // The first opening starts the clock.
        QVERIFY(w.timerReloj()->isActive());
        QVERIFY(f.count("ACIERTO") >= 1);

        // A pause stops the clock and the keys.
        QTest::keyClick(&w, Qt::Key_F3);
        QVERIFY(w.paused());
        QVERIFY(!w.timerReloj()->isActive());
        press(&w, Qt::Key_Up, 4);
        // Arrow keys are ignored during the pause, so the row stays 4.
        QCOMPARE(w.game().cursorRow(), 4);
        QTest::keyClick(&w, Qt::Key_F3);
        QVERIFY(w.timerReloj()->isActive());

        // Two direct calls of the clock's slot count two seconds. That gives the "2 s" expected in
        // the result below.
        w.TimerRelojTimer();
        w.TimerRelojTimer();
        // Up 4 and Left 3 from (4,4) reach column 1, row 0, where one of the mines lies.
        press(&w, Qt::Key_Up, 4);
        press(&w, Qt::Key_Left, 3);
        QTest::keyClick(&w, Qt::Key_F);  // a flag on the mine at (1,0)
        QVERIFY(w.game().isFlagged(1, 0));
        // Flagging one of the two mines brings the counter from 2 down to 1.
        QCOMPARE(w.game().minesLeft(), 1);
        QTest::keyClick(&w, Qt::Key_Left);
        // Left moves to (0,0), and Return opens it. That is the last safe cell, so the game is won
        // with one mine left unflagged.
        QTest::keyClick(&w, Qt::Key_Return);

        QCOMPARE(w.game().state(), MineState::Won);
        QVERIFY(!w.timerReloj()->isActive());
        // After a win the clock stops and the window no longer offers a pause.
        QVERIFY(!w.pausable());
        QVERIFY2(w.result().contains(QStringLiteral("Campo despejado en 2 s")), qPrintable(w.result()));
        QVERIFY(w.result().contains(QStringLiteral("récord")));
        // The time is stored under "Buscaminas" / "Principiante".
        QCOMPARE(f.context->scores().best("Buscaminas", "Principiante"), 2);
        QCOMPARE(w.findChild<QLabel*>("LabelRecord")->text(), QStringLiteral("Mejor tiempo: 2 s"));
        w.grab().save(QDir::current().filePath(QStringLiteral("pastime_buscaminas_won.png")));

        // A slower win is no record.
        w.playAgain();
        w.game().layMines({{1, 0}, {0, 1}});
        w.openCell(8, 8);
        // Five ticks make this win slower than 2 s, so the stored best stays 2.
        for (int i = 0; i < 5; ++i) w.TimerRelojTimer();
        w.openCell(0, 0);
        QCOMPARE(w.game().state(), MineState::Won);
        QVERIFY(!w.result().contains(QStringLiteral("récord")));
        QCOMPARE(f.context->scores().best("Buscaminas", "Principiante"), 2);
    }

    void keysPlayToALoss() {
        PastimeFixture f;
        TFBuscaMinas w(*f.context);
        w.show();
        // Two Right presses from (0,0) land on the mine at (2,0), so the first opening loses.
        w.game().layMines({{2, 0}, {5, 5}});
        press(&w, Qt::Key_Right, 2);
        QTest::keyClick(&w, Qt::Key_Space);
        QCOMPARE(w.game().state(), MineState::Lost);
        QCOMPARE(f.count("FALLO"), 1);
        QVERIFY(w.result().contains(QStringLiteral("mina")));
        QVERIFY(!w.timerReloj()->isActive());
        // A loss stores no score.
        QVERIFY(!f.context->scores().best("Buscaminas", "Principiante"));
        w.grab().save(QDir::current().filePath(QStringLiteral("pastime_buscaminas_lost.png")));
        // Nothing opens after the end; F2 starts afresh.
        QTest::keyClick(&w, Qt::Key_Right);
        QTest::keyClick(&w, Qt::Key_Space);
        // Once the game is over, Space opens nothing, so (3,0) stays closed.
        QVERIFY(!w.game().isOpen(3, 0));
        QTest::keyClick(&w, Qt::Key_F2);
        // F2 brings the game back to Ready and clears the result text.
        QCOMPARE(w.game().state(), MineState::Ready);
        QVERIFY(w.result().isEmpty());
    }

    void sizesChangeTheFieldAndTheFirstOpeningIsSafe() {
        // Language 1 is used so the captions checked below come out in English.
        PastimeFixture f(1);
        TFBuscaMinas w(*f.context);
        w.show();
        const int smallWidth = w.board()->width();
        for (auto [key, columns, rows] :
             {std::tuple{Qt::Key_3, 30, 16}, {Qt::Key_2, 16, 16}, {Qt::Key_1, 9, 9}}) {
            QTest::keyClick(&w, key);
            QCOMPARE(w.game().columns(), columns);
            QCOMPARE(w.game().rows(), rows);
            // Ten new games of each size check that the first Space never hits a mine, however the
            // mines fall.
            for (int attempt = 0; attempt < 10; ++attempt) {
                w.playAgain();
                QTest::keyClick(&w, Qt::Key_Space);
                QCOMPARE(w.game().state(), MineState::Playing);
            }
        }
        QTest::keyClick(&w, Qt::Key_3);
        // The Expert field makes the board widget wider than the 9×9 one measured at the start.
        QVERIFY(w.board()->width() > smallWidth);
        QVERIFY(w.findChild<QPushButton*>("BtnExperto")->isChecked());
        QCOMPARE(w.findChild<QPushButton*>("BtnExperto")->text(), QStringLiteral("3 Expert"));
        QCOMPARE(w.windowTitle(), QStringLiteral("Mine digger"));  // the menu's caption
        w.grab().save(QDir::current().filePath(QStringLiteral("pastime_buscaminas_expert.png")));
    }

    void mouseOpensFlagsAndTheFaceStartsAgain() {
        PastimeFixture f;
        TFBuscaMinas w(*f.context);
        w.show();
        w.game().layMines({{4, 4}});
        // A right click flags the only mine.
        QTest::mouseClick(w.board(), Qt::RightButton, {}, w.cellRect(4, 4).center());
        QVERIFY(w.game().isFlagged(4, 4));
        QTest::mouseClick(w.board(), Qt::LeftButton, {}, w.cellRect(4, 4).center());
        // A left click on a flagged cell does not open it.
        QVERIFY(!w.game().isOpen(4, 4));
        // Opening (0,0) spreads over every safe cell, because (4,4) holds the only mine, so the
        // game is won.
        QTest::mouseClick(w.board(), Qt::LeftButton, {}, w.cellRect(0, 0).center());
        QCOMPARE(w.game().state(), MineState::Won);
        // A click on the face starts a new game.
        QTest::mouseClick(w.board(), Qt::LeftButton, {}, w.faceRect().center());
        QCOMPARE(w.game().state(), MineState::Ready);
    }
};

QTEST_MAIN(BuscaMinasWindowTest)
#include "busca_minas_window_test.moc"
