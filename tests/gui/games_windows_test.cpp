// SPDX-License-Identifier: GPL-3.0-or-later
// The three game windows offscreen: start, typed keys (composed accents and "ñ" included) and timer
// ticks called directly, the score labels, losing and stopping, no timer left running when idle, paused
// or away, and each step repainting only what it moved.

#include <QCheckBox>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QRadioButton>
#include <QtTest>
#include <set>

#include "core/app/modes.h"
#include "core/app/program_context.h"
#include "core/foundation/cp1252.h"
#include "core/foundation/feedback_recording_player.h"
#include "gui/app/documents.h"
#include "gui/app/window_services.h"
#include "gui/app/windows.h"
#include "gui/foundation/scripted_dialogs.h"
#include "gui/games/game_look.h"
#include "gui/games/tf_juego_agua.h"
#include "gui/games/tf_letra_escurridiza.h"
#include "gui/games/tf_letra_navegante.h"
#include "platform/qt_text.h"
#include "window_activity.h"

using namespace teclora;
using teclora::testing::fresh;
using teclora::testing::onScreen;
using teclora::testing::PaintRecorder;
using teclora::testing::runningTimers;

class GamesWindowsTest : public QObject {
    Q_OBJECT

    struct Fixture {
        ProgramContext context;
        Modes modes{{"/Lluvia"}, false};
        ScriptedDialogs dialogs;
        RecordingSoundPlayer sounds;
        std::unique_ptr<DocumentReader> documents = makeDocumentReader(modes);
        WindowServices services{context, modes, dialogs, sounds, *documents, [](const QString&) {}};
        std::unique_ptr<Windows> windows = std::make_unique<Windows>(services);
        std::vector<std::string> played() const {
            std::vector<std::string> names;
            for (const auto& p : sounds.played) names.push_back(p.name);
            return names;
        }
    };

    static QString labelText(QWidget* w, const char* name) {
        auto* l = w->findChild<QLabel*>(name);
        return l ? l->text() : QString("<missing %1>").arg(name);
    }
    static void type(QWidget* w, const QString& text) {
        for (QChar c : text) {
            QKeyEvent press(QEvent::KeyPress, Qt::Key_unknown, Qt::NoModifier, QString(c));
            QApplication::sendEvent(w, &press);
        }
    }
    // A composed character, as a dead key and a vowel deliver it.
    static void commit(QWidget* w, const QString& text) {
        QInputMethodEvent e;
        e.setCommitString(text);
        QApplication::sendEvent(w, &e);
    }
    static void saveGrab(QWidget* w, const char* name) {
        w->grab().save(QDir(QCoreApplication::applicationDirPath()).filePath(name));
    }
    static bool anyTimerActive(QObject* w) {
        for (QTimer* t : w->findChildren<QTimer*>())
            if (t->isActive()) return true;
        return false;
    }

  private slots:
    void letterRainScoresLosesAndEnds() {
        Fixture fx;
        TFJuegoAgua& w = fx.windows->juegoAgua();
        QVERIFY(w.findChild<QLabel*>("LabelPuntos") == nullptr);  // controls come with the first show
        w.show();
        QVERIFY(!anyTimerActive(&w));         // idle: nothing ticks
        QTest::keyClick(&w, Qt::Key_Return);  // "Comenzar (ENTER)"
        QVERIFY(w.game().running());
        QVERIFY(w.timer(0).isActive() && w.timerAgua().isActive());
        QCOMPARE(w.findChild<QWidget*>("BtnComenzar")->isVisible(), false);
        QCOMPARE(w.findChild<QWidget*>("BtnTerminar")->isVisible(), true);

        w.game().setGroupText(0, utf8ToCp1252("ñáb"));
        w.game().setGroupText(1, "xyz");
        for (int i = 0; i < 5; ++i) w.TimerTimer(i);
        type(&w, " ");  // Space goes to the game, not to a button
        QVERIFY(w.game().running());
        type(&w, QString::fromUtf8("qñ"));
        commit(&w, QString::fromUtf8("á"));
        type(&w, "b");
        QCOMPARE(labelText(&w, "LabelPuntos"), QString("1"));
        QCOMPARE(fx.played(), std::vector<std::string>(5, "ACIERTO"));
        saveGrab(&w, "games_rain_playing.png");

        // Paused: the groups freeze and keys do not count; nothing ticks, the wave included.
        w.SpeedBtnPausaClick();
        QVERIFY(!w.timer(0).isActive());
        QVERIFY(!w.timerAgua().isActive());
        const int top = w.game().groups()[1].top;
        w.Timer2Timer();
        type(&w, "xyz");
        QCOMPARE(w.game().groups()[1].top, top);
        QCOMPARE(labelText(&w, "LabelPuntos"), QString("1"));
        w.SpeedBtnPlayClick();

        // Lost groups raise the water until it fills the field.
        fx.context.feedback.switches.errorSound = false;
        for (int i = 0; i < 100000 && w.game().running(); ++i) w.TimerTimer(i % kRainGroupCount);
        QCOMPARE(labelText(&w, "LabelErrores"), QString("27"));
        QVERIFY(w.game().gameOver());
        QCOMPARE(fx.sounds.played.size(), size_t(5));  // the error sound is switched off
        QVERIFY(w.findChild<QWidget*>("BtnComenzar")->isVisible());
        QVERIFY(!w.timer(0).isActive() && !w.timerAgua().isActive());
        type(&w, "abc");
        QCOMPARE(labelText(&w, "LabelPuntos"), QString("1"));  // nothing scores after game over
        saveGrab(&w, "games_rain_over.png");
        w.close();
    }

    void letterRainRunsTimersOnlyWhilePlayingOnScreen() {
        Fixture fx;
        TFJuegoAgua& w = fx.windows->juegoAgua();
        const QStringList steps = {"Timer1", "Timer2", "Timer3", "Timer4", "Timer5", "TimerAgua"};
        w.show();
        QCOMPARE(runningTimers(w), QStringList());  // waiting for "Comenzar"
        w.BtnComenzarClick();
        QCOMPARE(runningTimers(w), steps);
        // A scored group pops for a few frames, on a timer of its own.
        w.game().setGroupText(0, "abc");
        w.TimerTimer(0);
        type(&w, "abc");
        QCOMPARE(labelText(&w, "LabelPuntos"), QString("1"));
        QVERIFY(w.field()->animating());
        QCOMPARE(runningTimers(w), QStringList{"PopAnimation"} + steps);

        struct Case {
            const char* name;
            std::function<void()> act;
            QStringList running;
        };
        const std::vector<Case> cases = {
            {"paused", [&] { w.SpeedBtnPausaClick(); }, {}},
            {"played again", [&] { w.SpeedBtnPlayClick(); }, steps},
            {"minimised", [&] { w.setWindowState(Qt::WindowMinimized); }, {}},
            {"restored", [&] { w.setWindowState(Qt::WindowNoState); }, steps},
            {"hidden", [&] { w.hide(); }, {}},
            {"shown again, waiting", [&] { w.show(); }, {}},
            {"stopped",
             [&] {
                 w.BtnComenzarClick();
                 w.ButtonTerminarClick();
             },
             {}},
        };
        for (const Case& c : cases) {
            c.act();
            QVERIFY2(runningTimers(w) == c.running,
                     qPrintable(QString("%1: %2").arg(c.name, runningTimers(w).join(','))));
        }
        QVERIFY(!w.field()->animating());
    }

    void letterRainStepRepaintsOnlyWhatItMoved() {
        Fixture fx;
        TFJuegoAgua& w = fx.windows->juegoAgua();
        w.show();
        QVERIFY(QTest::qWaitForWindowExposed(&w));
        w.BtnComenzarClick();
        // The test drives the steps itself.
        for (QTimer* t : w.findChildren<QTimer*>()) t->stop();
        RainField* field = w.field();
        PaintRecorder paints(field);
        const auto groupBox = [](int k, int top) {
            return QRect(kRainGroupLefts[size_t(k)], top, kRainGroupWidth, kRainGroupHeight);
        };
        for (int i = 0; i < 3; ++i) w.TimerTimer(2);
        paints.settle();

        const int before = w.game().groups()[2].top;
        w.TimerTimer(2);
        const int after = w.game().groups()[2].top;
        QVERIFY(after > before);
        PaintRecorder::paintPending();
        QVERIFY(paints.paints > 0);
        QCOMPARE(paints.painted.subtracted(QRegion(groupBox(2, before)).united(groupBox(2, after))),
                 QRegion());
        QVERIFY(onScreen(w) == fresh(w));

        paints.settle();
        w.TimerAguaTimer();
        PaintRecorder::paintPending();
        const QRect strip(0, field->height() - w.game().water(), field->width(), kRainWaveHeight);
        QVERIFY(paints.paints > 0);
        QCOMPARE(paints.painted.subtracted(strip), QRegion());
        QVERIFY(onScreen(w) == fresh(w));
        // A lost group: the water rises, the group starts again at the top.
        while (w.game().groupsLost() == 0) w.TimerTimer(2);
        PaintRecorder::paintPending();
        QVERIFY(onScreen(w) == fresh(w));
        // A group typed in mid-field pops and leaves nothing behind.
        w.game().setGroupText(3, "abcdef");
        while (w.game().groups()[3].top < 100) w.TimerTimer(3);
        type(&w, "abcdef");
        QCOMPARE(labelText(&w, "LabelPuntos"), QString("1"));
        QVERIFY(field->animating());
        QTRY_VERIFY_WITH_TIMEOUT(!field->animating(), 2000);
        PaintRecorder::paintPending();
        QVERIFY(onScreen(w) == fresh(w));

        // Paused, a step that still arrives paints nothing.
        w.SpeedBtnPausaClick();
        paints.settle();
        w.TimerTimer(2);
        w.TimerAguaTimer();
        PaintRecorder::paintPending();
        QCOMPARE(paints.paints, 0);
    }

    void letterRainRefusesFewLettersInSpanish() {
        Fixture fx;
        fx.context.language.setLanguage(kEnglish);
        TFJuegoAgua& w = fx.windows->juegoAgua();
        w.show();
        QCOMPARE(w.windowTitle(), QString("Rain of letters"));
        auto* check = w.findChild<QCheckBox*>("CheckLetras");
        check->click();
        w.findChild<QLineEdit*>("EditLetras")->setText("aAbBcC dDeE");
        w.BtnComenzarClick();
        QCOMPARE(fx.dialogs.messages().last(), QString::fromUtf8("Mínimo 8 letras distintas, listillo..."));
        QVERIFY(!w.game().running());
        QVERIFY(!anyTimerActive(&w));
    }

    void slipperyLetterJudgesAtTheNextTick() {
        Fixture fx;
        TFLetraEscurridiza& w = fx.windows->letraEscurridiza();
        w.show();
        QTest::keyClick(&w, Qt::Key_Return);
        QVERIFY(w.timer1().isActive());
        QCOMPARE(w.timer1().interval(), 1500);  // the last game's interval until the first tick
        w.Timer1Timer();
        QCOMPARE(w.timer1().interval(), 3000);  // Novato, total 0
        QVERIFY(w.findChild<QWidget*>("ButtonTerminar")->isVisible());
        QVERIFY(QRect(0, 0, 617, 283 - 64).contains(w.letterRect()));
        const QString letter = toQString(std::string(1, w.game().letter()));
        type(&w, letter.toUpper());
        type(&w, letter);
        QCOMPARE(labelText(&w, "LabelPositivos"), QString("Puntos positivos:\t0"));
        saveGrab(&w, "games_slippery_hit.png");
        w.Timer1Timer();
        QCOMPARE(labelText(&w, "LabelPositivos"), QString("Puntos positivos:\t1"));
        QCOMPARE(labelText(&w, "LabelMax"), QString::fromUtf8("Puntación máxima alcanzada: 1"));
        w.Timer1Timer();  // not pressed: a bad point
        QCOMPARE(labelText(&w, "LabelNegativos"), QString("Puntos negativos:\t1"));
        QCOMPARE(labelText(&w, "LabelTotal"), QString("Total:\t0"));

        QTest::keyClick(&w, Qt::Key_Escape);
        QVERIFY(!w.game().running());
        QVERIFY(!w.timer1().isActive());
        const size_t sounds = fx.sounds.played.size();
        type(&w, toQString(std::string(1, w.game().letter())));
        QCOMPARE(fx.sounds.played.size(), sounds);  // nothing judged after the game
        QCOMPARE(labelText(&w, "LabelPositivos"), QString("Puntos positivos:\t1"));  // scores stay
    }

    void navigatingLetterEndsWhenTheRowFillsTheWidth() {
        Fixture fx;
        fx.context.language.setLanguage(kEnglish);
        TFLetraNavegante& w = fx.windows->letraNavegante();
        w.show();
        QCOMPARE(w.windowTitle(), QString("The game of navigating letter"));
        w.ButtonComenzarClick();
        type(&w, "1");  // waits for a row of two, then a miss
        QCOMPARE(w.game().row().size(), size_t(2));
        QCOMPARE(labelText(&w, "LabelNeg"), QString("Bad points:\t1"));
        type(&w, toQString(w.game().row().substr(0, 1)).toUpper());
        QCOMPARE(labelText(&w, "LabelPuntuacion"), QString("Positive points:\t1"));
        QCOMPARE(w.game().row().size(), size_t(1));
        saveGrab(&w, "games_navigating_playing.png");
        for (int i = 0; i < 40 && w.game().running(); ++i) w.Timer1Timer();
        QVERIFY(!w.game().running());
        QVERIFY(!w.timer1().isActive());
        QVERIFY(w.findChild<QWidget*>("ButtonComenzar")->isVisible());
    }

    // The options panel shows every box whole: each group inside the panel, each item inside its
    // group under the heading, no caption wider than its control; headings as big as the items.
    void letterRainOptionsShowWhole() {
        Fixture fx;
        TFJuegoAgua& w = fx.windows->juegoAgua();
        w.show();
        auto* bottom = w.findChild<QWidget*>("PanelInferior");
        auto* options = w.findChild<QWidget*>("PanelConLetras");
        QVERIFY(bottom && options);
        QVERIFY(w.rect().contains(bottom->geometry()));
        QVERIFY(bottom->rect().contains(options->geometry()));
        const QList<QGroupBox*> groups = options->findChildren<QGroupBox*>();
        QCOMPARE(groups.size(), 2);
        for (QGroupBox* g : groups) {
            const QString name = g->objectName();
            QVERIFY2(options->rect().contains(g->geometry()), qPrintable(name));
            QVERIFY2(g->font().pixelSize() >= 12, qPrintable(name));
            const QFontMetrics fm(g->font());
            QVERIFY2(fm.horizontalAdvance(g->title().trimmed()) + 16 <= g->width(), qPrintable(name));
            const QRect inside = g->rect().adjusted(2, fm.height() - 2, -2, -2);
            for (QRadioButton* r : g->findChildren<QRadioButton*>()) {
                QVERIFY2(inside.contains(r->geometry()), qPrintable(name + " " + r->text()));
                QVERIFY2(
                    r->sizeHint().width() <= r->width(),
                    qPrintable(
                        QString("%1: %2 > %3").arg(r->text()).arg(r->sizeHint().width()).arg(r->width())));
                QVERIFY2(r->sizeHint().height() <= r->height() + 2, qPrintable(r->text()));
            }
        }
        for (QCheckBox* c : options->findChildren<QCheckBox*>()) {
            QVERIFY2(options->rect().contains(c->geometry()), qPrintable(c->text()));
            QVERIFY2(
                c->sizeHint().width() <= c->width(),
                qPrintable(QString("%1: %2 > %3").arg(c->text()).arg(c->sizeHint().width()).arg(c->width())));
        }
        saveGrab(&w, "games_rain_options.png");
    }

    // Play and Pausa are one group: the one that is down shows it, and clicking it keeps it down.
    void letterRainPlayAndPauseShowWhichIsDown() {
        Fixture fx;
        TFJuegoAgua& w = fx.windows->juegoAgua();
        w.show();
        w.BtnComenzarClick();
        auto* play = w.findChild<QAbstractButton*>("SpeedBtnPlay");
        auto* pause = w.findChild<QAbstractButton*>("SpeedBtnPausa");
        QVERIFY(play && pause);
        QVERIFY(play->isChecked());
        QVERIFY(!pause->isChecked());
        const QImage playDown = play->grab().toImage();
        const QImage pauseUp = pause->grab().toImage();
        QTest::mouseClick(pause, Qt::LeftButton);
        QVERIFY(w.game().paused());
        QVERIFY(pause->isChecked());
        QVERIFY(!play->isChecked());
        QCOMPARE(runningTimers(w), QStringList());
        saveGrab(&w, "games_rain_paused.png");
        // The look changes with the state, for both buttons.
        QVERIFY(play->grab().toImage() != playDown);
        QVERIFY(pause->grab().toImage() != pauseUp);
        QTest::mouseClick(pause, Qt::LeftButton);  // down already: stays down, still paused
        QVERIFY(pause->isChecked());
        QVERIFY(w.game().paused());
        QTest::mouseClick(play, Qt::LeftButton);
        QVERIFY(play->isChecked());
        QVERIFY(!pause->isChecked());
        QVERIFY(!w.game().paused());
        QVERIFY(play->grab().toImage() == playDown);
    }

    // The slippery letter's field keeps clear of the message and the scores, which stand on plates
    // that set them off from the sky.
    void slipperyLetterFieldClearOfTheTexts() {
        Fixture fx;
        TFLetraEscurridiza& w = fx.windows->letraEscurridiza();
        w.show();
        w.ButtonComenzarClick();
        w.timer1().stop();
        const QRect field = TFLetraEscurridiza::letterField();
        const std::vector<QRect> plates = w.plateRects();
        QCOMPARE(plates.size(), size_t(3));  // the two pairs of scores and the message
        for (const QRect& plate : plates) {
            QVERIFY(!plate.isNull());
            QVERIFY2(!plate.intersects(field), qPrintable(QString("%1,%2 %3x%4")
                                                              .arg(plate.x())
                                                              .arg(plate.y())
                                                              .arg(plate.width())
                                                              .arg(plate.height())));
        }
        for (const char* name :
             {"LabelPositivos", "LabelNegativos", "LabelTotal", "LabelMax", "LabelMensaje"}) {
            auto* l = w.findChild<QLabel*>(name);
            const QRect text = QFontMetrics(l->font()).boundingRect(
                l->geometry(), int(l->alignment()) | Qt::TextExpandTabs, l->text());
            QVERIFY2(!text.intersects(field), name);
            bool covered = false;
            for (const QRect& plate : plates) covered = covered || plate.contains(text);
            QVERIFY2(covered, name);
        }
        // Every letter, with its descender or accent, lands wholly inside the field.
        for (int i = 0; i < 60; ++i) {
            w.Timer1Timer();
            QVERIFY2(field.contains(w.letterRect()),
                     qPrintable(QString::number(static_cast<unsigned char>(w.game().letter()))));
        }
        // White scores on a dark plate, the navy message on a light one.
        const QImage shot = w.grab().toImage();
        const auto lightness = [&shot](int x, int y) { return QColor(shot.pixel(x, y)).lightness(); };
        auto* positive = w.findChild<QLabel*>("LabelPositivos");
        auto* highest = w.findChild<QLabel*>("LabelMax");
        QVERIFY(lightness(positive->x() - 4, positive->geometry().center().y()) < 110);
        QVERIFY(lightness(highest->geometry().right() + 4, highest->geometry().center().y()) < 110);
        saveGrab(&w, "games_slippery_field.png");
    }

    // At every height of its bobbing, the row's letters (descenders and all) ride above the sea.
    void navigatingRowStaysAboveTheSea() {
        Fixture fx;
        TFLetraNavegante& w = fx.windows->letraNavegante();
        w.show();
        w.findChild<QCheckBox*>("CheckLetras")->setChecked(false);
        w.findChild<QLineEdit*>("EditLetras")->setText(QString::fromUtf8("gjpqyñfh"));
        const QImage sea = gamePicture("navigating_background.svg", QSize(616, 303 - 64), 1.0).toImage();
        // The sea's first row in column x: the first pixel from the top that is not sky.
        const auto seaTop = [&sea](int x) {
            for (int y = 0; y < sea.height(); ++y)
                if (QColor(sea.pixel(x, y)).red() < 120) return y;
            return sea.height();
        };
        QVERIFY(seaTop(300) < sea.height());  // there is a sea to ride on
        w.ButtonComenzarClick();
        w.timer1().stop();
        std::set<int> tops;
        for (int i = 0; i < 12 && w.game().running(); ++i) {
            w.Timer1Timer();
            const QRectF ink = w.rowInkRect();
            tops.insert(w.game().rowTop());
            for (int x = std::max(0, int(ink.left())); x < std::min(616, int(ink.right())); x += 2)
                QVERIFY2(ink.bottom() < seaTop(x), qPrintable(QString("top %1, x %2: ink to %3, sea at %4")
                                                                  .arg(w.game().rowTop())
                                                                  .arg(x)
                                                                  .arg(ink.bottom())
                                                                  .arg(seaTop(x))));
            // Type the row down so it never reaches the left side.
            while (w.game().row().size() > 2) type(&w, toQString(w.game().row().substr(0, 1)));
        }
        QCOMPARE(tops, (std::set<int>{-10, 10, 30, 50}));
        saveGrab(&w, "games_navigating_row.png");
    }

    void letterGamesWaitWithoutTimersAndAnimateOnlyTheirPlayArea() {
        Fixture fx;
        LetterGameWindow* games[] = {&fx.windows->letraEscurridiza(), &fx.windows->letraNavegante()};
        for (LetterGameWindow* w : games) {
            w->show();
            QVERIFY(QTest::qWaitForWindowExposed(w));
            QCOMPARE(runningTimers(*w), QStringList());  // waiting for "Comenzar"
            w->ButtonComenzarClick();
            w->Timer1Timer();
            w->timer1().stop();  // the test ticks by itself
            PaintRecorder paints(w);
            paints.settle();
            w->Timer1Timer();
            QVERIFY(w->animating());
            // The letter's animation ends on its own and stops its timer; it never repainted the panel.
            QTRY_VERIFY_WITH_TIMEOUT(!w->animating(), 2000);
            QVERIFY(paints.paints > 0);
            QCOMPARE(paints.painted.subtracted(QRect(0, 0, w->width(), w->height() - 64)), QRegion());
            w->setWindowState(Qt::WindowMinimized);
            QCOMPARE(runningTimers(*w), QStringList());
            w->setWindowState(Qt::WindowNoState);
            QCOMPARE(runningTimers(*w), QStringList{"Timer1"});
            w->ButtonTerminarClick();
            QCOMPARE(runningTimers(*w), QStringList());
            w->close();
        }
    }

    void hiddenGameStopsItsTimers() {
        Fixture fx;
        TFLetraNavegante& w = fx.windows->letraNavegante();
        w.show();
        w.ButtonComenzarClick();
        QVERIFY(w.timer1().isActive());
        w.hide();
        QVERIFY(!w.timer1().isActive());
        QVERIFY(!anyTimerActive(&w));
        const std::string row = w.game().row();
        w.Timer1Timer();  // a tick that comes while away does nothing
        QCOMPARE(w.game().row(), row);
    }
};

QTEST_MAIN(GamesWindowsTest)
#include "games_windows_test.moc"
