// SPDX-License-Identifier: GPL-3.0-or-later
// The frame every pastime shares: its timers run only while the window is shown and not paused, the
// pause hides the board, sounds follow the caller's flag, and the texts follow the language.

#include <QLabel>
#include <QPushButton>
#include <QTimer>

#include "pastime_test_support.h"
#include "pastime_window.h"

using namespace teclora;
using namespace teclora::pastimes;
using namespace teclora::pastimes::testing;

namespace {

// A minimal pastime window with a label as its board, one 5 ms timer that counts ticks, and a
// `playAgain` that counts restarts.
class CountingWindow : public PastimeWindow {
  public:
    // The title texts come as a Spanish and English pair; the window title drops the trailing
    // dots.
    explicit CountingWindow(PastimeContext& context) : PastimeWindow(context, {"Prueba...", "Test..."}) {
        auto* board = new QLabel(this);
        board->setMinimumSize(200, 120);
        setBody(board);
        // The returned timer is kept so the tests can check whether the frame has it running.
        tick = addTimer(5, [this] { ++ticks; });
    }
    void playAgain() override { ++restarts; }
    QTimer* tick;
    int ticks = 0;
    int restarts = 0;
};

}  // namespace

class PastimeFrameTest : public QObject {
    Q_OBJECT
  private slots:
    void timersRunOnlyWhileShownWantedAndNotPaused() {
        PastimeFixture f;
        CountingWindow w(*f.context);
        // Wanting a timer does not start it; it also needs the window shown and not paused.
        w.setTimerWanted(w.tick, true);
        QVERIFY(!w.tick->isActive());  // not shown yet
        w.show();
        QVERIFY(w.tick->isActive());
        // The test waits until the timer has fired at least once.
        QTRY_VERIFY(w.ticks > 0);

        // F3 pauses only a window marked pausable.
        w.setPausable(true);
        QTest::keyClick(&w, Qt::Key_F3);
        QVERIFY(w.paused());
        QVERIFY(!w.tick->isActive());
        // The pause panel is shown while paused.
        QVERIFY(w.findChild<QWidget*>("PanelPausa")->isVisible());
        const int frozen = w.ticks;
        // Thirty milliseconds is six intervals of the 5 ms timer, yet no tick may arrive.
        QTest::qWait(30);
        QCOMPARE(w.ticks, frozen);
        // The Pause key toggles the pause too, resuming here.
        QTest::keyClick(&w, Qt::Key_Pause);
        QVERIFY(!w.paused());
        QVERIFY(w.tick->isActive());
        QVERIFY(!w.findChild<QWidget*>("PanelPausa")->isVisible());

        w.hide();
        QVERIFY(!w.tick->isActive());
        w.show();
        // The timer is still wanted, so showing the window again restarts it.
        QVERIFY(w.tick->isActive());
        w.setTimerWanted(w.tick, false);
        QVERIFY(!w.tick->isActive());
    }

    void aGameNotUnderWayCannotBePausedAndEndingItUnpauses() {
        PastimeFixture f;
        CountingWindow w(*f.context);
        w.show();
        // A window is not pausable by default, so F3 is ignored and the pause button is disabled.
        QTest::keyClick(&w, Qt::Key_F3);
        QVERIFY(!w.paused());
        QVERIFY(!w.findChild<QPushButton*>("BtnPausa")->isEnabled());
        w.setPausable(true);
        w.setPaused(true);
        w.setPausable(false);  // the game ended
        QVERIFY(!w.paused());
    }

    void f2AndTheButtonPlayAgainAndEscapeCloses() {
        PastimeFixture f;
        CountingWindow w(*f.context);
        w.show();
        QTest::keyClick(&w, Qt::Key_F2);
        w.findChild<QPushButton*>("BtnJugarOtraVez")->click();
        // F2 and the button each call `playAgain` once.
        QCOMPARE(w.restarts, 2);
        QTest::keyClick(&w, Qt::Key_Escape);
        // Escape closes the window, which leaves it hidden.
        QVERIFY(!w.isVisible());
    }

    void soundsPlayOnlyWhenTheCallerSaysSo() {
        PastimeFixture on(0, true);
        on.context->playHit();
        on.context->playMiss();
        // The names are recorded in the order played.
        QCOMPARE(on.sounds.names(), (std::vector<std::string>{"ACIERTO", "FALLO"}));
        PastimeFixture off(0, false);
        off.context->playHit();
        off.context->playMiss();
        // With sounds off, nothing reaches the player.
        QVERIFY(off.sounds.played.empty());
    }

    void textsAndTitleFollowTheLanguage() {
        // Language 0 is Spanish and language 1 is English.
        PastimeFixture es(0), en(1);
        CountingWindow spanish(*es.context), english(*en.context);
        QCOMPARE(spanish.windowTitle(), QStringLiteral("Prueba"));
        QCOMPARE(english.windowTitle(), QStringLiteral("Test"));
        QCOMPARE(spanish.findChild<QPushButton*>("BtnCerrar")->text(), QStringLiteral("Cerrar"));
        QCOMPARE(english.findChild<QPushButton*>("BtnCerrar")->text(), QStringLiteral("Close"));
    }
};

QTEST_MAIN(PastimeFrameTest)
#include "pastime_frame_window_test.moc"
