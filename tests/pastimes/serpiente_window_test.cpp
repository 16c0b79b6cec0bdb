// SPDX-License-Identifier: GPL-3.0-or-later
// La serpiente steered by arrows and by the learner's own letters, eating and crashing.

#include <QDir>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QTimer>

#include "pastime_test_support.h"
#include "windows/tf_serpiente.h"

using namespace teclora;
using namespace teclora::pastimes;
using namespace teclora::pastimes::testing;

class SerpienteWindowTest : public QObject {
    Q_OBJECT
  private slots:
    // Arrow keys start the game. With the fruit set one square above the head, the first step
    // moves up onto it, which lengthens the snake from 3 to 4 and gives 10 points. The test then
    // pauses and resumes with Space, runs the snake into the top wall, and starts a new game with
    // Return.
    void arrowsPlayToACrashAndKeepTheHighScore() {
        PastimeFixture f;
        TFSerpiente w(*f.context);
        w.show();
        // The screenshot is written to the working directory so the idle window can be checked by
        // eye.
        w.grab().save(QDir::current().filePath(QStringLiteral("pastime_serpiente_ready.png")));
        QVERIFY(!w.started());
        QVERIFY(!w.timerPaso()->isActive());
        const SnakeSquare head = w.game().body().front();
        // The fruit sits directly ahead of the upward turn, so the very first step eats it.
        w.game().setFruit({head.x, head.y - 1});
        QTest::keyClick(&w, Qt::Key_Up);
        QVERIFY(w.started());
        QVERIFY(w.timerPaso()->isActive());
        // The letters field is disabled while a game is running, so the steering keys cannot
        // change mid-game.
        QVERIFY(!w.findChild<QLineEdit*>("EditTeclas")->isEnabled());

        // The timer slot is called directly rather than waiting for the QTimer, so each step
        // happens exactly when the test asks.
        w.TimerPasoTimer();
        QCOMPARE(w.game().length(), 4);
        QCOMPARE(f.count("ACIERTO"), 1);
        QVERIFY(w.findChild<QLabel*>("LabelEstado")->text().startsWith(QStringLiteral("Puntos: 10")));

        // Space pauses: no step is taken.
        QTest::keyClick(&w, Qt::Key_Space);
        QVERIFY(!w.timerPaso()->isActive());
        // While paused the slot does nothing: the head stays on the square where the fruit was.
        w.TimerPasoTimer();
        QCOMPARE(w.game().body().front(), (SnakeSquare{head.x, head.y - 1}));
        QTest::keyClick(&w, Qt::Key_Space);
        QVERIFY(w.timerPaso()->isActive());

        // The fruit is moved to the bottom-left corner, away from the upward path, so the snake
        // goes on until it hits the top wall. The cap of 50 steps ends the loop if no crash comes.
        w.game().setFruit({0, TFSerpiente::kRows - 1});
        for (int i = 0; i < 50 && !w.game().over(); ++i) w.TimerPasoTimer();
        QVERIFY(w.game().crashed());
        QCOMPARE(f.count("FALLO"), 1);
        QVERIFY(!w.timerPaso()->isActive());
        QVERIFY2(w.result().startsWith(QStringLiteral("¡Chocaste! 10 puntos")), qPrintable(w.result()));
        // The 10 points from the single fruit are stored as the best score under "Serpiente" /
        // "Puntos".
        QCOMPARE(f.context->scores().best("Serpiente", "Puntos"), 10);
        QVERIFY(w.findChild<QLineEdit*>("EditTeclas")->isEnabled());
        w.grab().save(QDir::current().filePath(QStringLiteral("pastime_serpiente_crash.png")));

        // Enter plays again.
        QTest::keyClick(&w, Qt::Key_Return);
        // Return builds a fresh game at the start length that waits for a first key before it
        // runs.
        QVERIFY(!w.game().over());
        QVERIFY(!w.started());
        QCOMPARE(w.game().length(), Snake::kStartLength);
    }

    // "abca" repeats a letter, so it is refused with a message and the steering keys stay WASD.
    // "ñjkl" is accepted and maps in the order up, left, down, right. The chosen letters also
    // outlive the window.
    void chosenLettersSteerAndAreKept() {
        PastimeFixture f;
        {
            TFSerpiente w(*f.context);
            w.show();
            QCOMPARE(QString::fromStdString(snakeKeysText(w.keys())), QStringLiteral("WASD"));
            auto* edit = w.findChild<QLineEdit*>("EditTeclas");
            edit->setText(QStringLiteral("abca"));
            w.findChild<QPushButton*>("BtnUsarTeclas")->click();
            QVERIFY(w.findChild<QLabel*>("LabelTeclas")
                        ->text()
                        .contains(QStringLiteral("cuatro letras distintas")));
            QCOMPARE(QString::fromStdString(snakeKeysText(w.keys())), QStringLiteral("WASD"));

            edit->setText(QStringLiteral("ñjkl"));
            // Calling the button slot directly returns true when the letters are accepted.
            QVERIFY(w.BtnUsarTeclasClick());
            QVERIFY(w.findChild<QLabel*>("LabelTeclas")->text().startsWith(QStringLiteral("Hecho")));
            // "w" steers no more; "k" turns down and starts.
            typeText(&w, QStringLiteral("w"));
            QVERIFY(!w.started());
            const SnakeSquare head = w.game().body().front();
            typeText(&w, QStringLiteral("k"));
            QVERIFY(w.started());
            w.TimerPasoTimer();
            QCOMPARE(w.game().body().front(), (SnakeSquare{head.x, head.y + 1}));
            // An upper-case "L" steers just like "l", so the letter keys are matched without
            // regard to case.
            typeText(&w, QStringLiteral("L"));
            w.TimerPasoTimer();
            QCOMPARE(w.game().body().front(), (SnakeSquare{head.x + 1, head.y + 1}));
            typeText(&w, QStringLiteral("ñ"));
            w.TimerPasoTimer();
            QCOMPARE(w.game().heading(), Heading::Up);
        }
        // The next window starts with the learner's letters.
        TFSerpiente again(*f.context);
        // A new window on the same context reads the saved letters back in upper case.
        QCOMPARE(again.findChild<QLineEdit*>("EditTeclas")->text(), QStringLiteral("ÑJKL"));
        QCOMPARE(snakeKeyHeading(again.keys(), 'j'), Heading::Left);
    }
};

// QTEST_MAIN supplies main() and runs each private slot as a test. The .moc include is needed
// because Q_OBJECT is declared in this .cpp.
QTEST_MAIN(SerpienteWindowTest)
#include "serpiente_window_test.moc"
