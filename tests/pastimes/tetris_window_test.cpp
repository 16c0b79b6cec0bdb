// SPDX-License-Identifier: GPL-3.0-or-later
// Tetris played with the keys: rows cleared, a pause, and a game to its end with the high score kept.

#include <QDir>
#include <QLabel>
#include <QTimer>

#include "pastime_test_support.h"
#include "windows/tf_tetris.h"

using namespace teclora;
using namespace teclora::pastimes;
using namespace teclora::pastimes::testing;

class TetrisWindowTest : public QObject {
    Q_OBJECT
  private slots:
    // Return starts the timer at gravityMs(1), which is 1000 ms. While F3 has paused the game,
    // Left and the timer slot are ignored. Pause resumes play, and hiding the window stops the
    // timer.
    void waitsForEnterThenFallsOnlyWhileNotPaused() {
        PastimeFixture f;
        TFTetris w(*f.context);
        w.show();
        w.grab().save(QDir::current().filePath(QStringLiteral("pastime_tetris_ready.png")));
        QVERIFY(!w.started());
        QVERIFY(!w.timerCaida()->isActive());
        QTest::keyClick(&w, Qt::Key_Return);
        QVERIFY(w.started());
        QVERIFY(w.timerCaida()->isActive());
        QCOMPARE(w.timerCaida()->interval(), 1000);

        const int y = w.game().pieceY();
        w.TimerCaidaTimer();
        QCOMPARE(w.game().pieceY(), y + 1);
        QTest::keyClick(&w, Qt::Key_F3);
        QVERIFY(!w.timerCaida()->isActive());
        const int x = w.game().pieceX();
        QTest::keyClick(&w, Qt::Key_Left);
        w.TimerCaidaTimer();
        QCOMPARE(w.game().pieceX(), x);
        QCOMPARE(w.game().pieceY(), y + 1);
        QTest::keyClick(&w, Qt::Key_Pause);
        QVERIFY(w.timerCaida()->isActive());
        QTest::keyClick(&w, Qt::Key_Left);
        QCOMPARE(w.game().pieceX(), x - 1);
        w.hide();
        QVERIFY(!w.timerCaida()->isActive());
    }

    void keysClearRowsAndScore() {
        PastimeFixture f;
        TFTetris w(*f.context);
        w.show();
        // Space starts the game from idle. Once a game is running, Space hard-drops instead.
        QTest::keyClick(&w, Qt::Key_Space);  // Space starts too
        w.game().setRow(20, "#########.");
        w.game().setRow(21, "#########.");
        w.game().setPiece(Tetromino::I, 3, 2);
        QTest::keyClick(&w, Qt::Key_Up);                                 // upright, in column 5
        for (int i = 0; i < 6; ++i) QTest::keyClick(&w, Qt::Key_Right);  // stops at the wall
        QCOMPARE(w.game().pieceSquares()[0].x, 9);
        QTest::keyClick(&w, Qt::Key_Down);
        QTest::keyClick(&w, Qt::Key_Space);
        QCOMPARE(w.game().lines(), 2);
        // 300 for two rows at level 1, plus 1 for the soft drop, plus 2 × 15 for the hard drop
        // from bottom row 6 to row 21.
        QCOMPARE(w.game().score(), 300 + 1 + 2 * 15);
        QCOMPARE(f.count("ACIERTO"), 1);
        QCOMPARE(w.game().at(9, 21) != 0, true);
        QCOMPARE(w.game().at(0, 21), 0);
    }

    // Hard drops are repeated, up to 200, until the well fills. At game over the timer stops,
    // pausing is refused, and the score is shown in the result and the record label and is kept as
    // the best under "Tetris" / "Puntos".
    void dropsToGameOverKeepTheHighScoreAndPlayAgain() {
        PastimeFixture f(1);
        TFTetris w(*f.context);
        w.show();
        QTest::keyClick(&w, Qt::Key_Return);
        for (int i = 0; i < 200 && !w.game().gameOver(); ++i) QTest::keyClick(&w, Qt::Key_Space);
        QVERIFY(w.game().gameOver());
        QVERIFY(!w.timerCaida()->isActive());
        QVERIFY(!w.pausable());
        QCOMPARE(f.count("FALLO"), 1);
        const int score = w.game().score();
        QVERIFY(score > 0);
        QVERIFY2(w.result().startsWith(QStringLiteral("Game over: %1 points").arg(score)),
                 qPrintable(w.result()));
        QVERIFY(w.result().contains(QStringLiteral("record")));
        QCOMPARE(f.context->scores().best("Tetris", "Puntos"), score);
        QCOMPARE(w.findChild<QLabel*>("LabelRecord")->text(), QStringLiteral("Best: %1 points").arg(score));
        w.grab().save(QDir::current().filePath(QStringLiteral("pastime_tetris_over.png")));

        // Keys do nothing now but start again.
        QTest::keyClick(&w, Qt::Key_Left);
        QTest::keyClick(&w, Qt::Key_F2);
        QVERIFY(!w.game().gameOver());
        QCOMPARE(w.game().score(), 0);
        QVERIFY(w.timerCaida()->isActive());
        QVERIFY(w.result().isEmpty());
    }
};

// QTEST_MAIN supplies main() for this test object. The .moc include is needed because Q_OBJECT is
// declared in this .cpp.
QTEST_MAIN(TetrisWindowTest)
#include "tetris_window_test.moc"
