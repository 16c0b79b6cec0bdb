// SPDX-License-Identifier: GPL-3.0-or-later
// The on-screen keyboard and hands, offscreen: the colours of the keys and markers a learner sees for
// the next character, the blink, the keypad block, the language switch, the keys typed into a guide
// going on to the course windows, and the code word clicked on the keys.

#include <QDir>
#include <QInputMethodEvent>
#include <QTemporaryDir>
#include <QtTest>

#include "core/app/modes.h"
#include "core/app/program_context.h"
#include "core/foundation/cp1252.h"
#include "core/foundation/feedback_recording_player.h"
#include "core/guides/fingers.h"
#include "core/guides/guide_placement.h"
#include "core/guides/guide_sets.h"
#include "gui/app/documents.h"
#include "gui/app/window_services.h"
#include "gui/app/windows.h"
#include "gui/foundation/scripted_dialogs.h"
#include "gui/foundation/window_frame.h"
#include "gui/foundation/windows_color.h"
#include "gui/guides/guide_host.h"
#include "gui/guides/hands_panel.h"
#include "gui/guides/tf_manos.h"
#include "gui/guides/tf_teclado.h"
#include "window_activity.h"

using namespace teclora;
using teclora::testing::fresh;
using teclora::testing::onScreen;
using teclora::testing::PaintRecorder;
using teclora::testing::runningTimers;

namespace {

const QColor kAqua(0, 255, 255);
const QColor kSilver(192, 192, 192);
const QColor kPlain = fromWindowsColor(kPlainKeyColor);

int byte(const char* utf8) {
    return static_cast<unsigned char>(cp(utf8).at(0));
}

// A course window as the guides see it: its options, its next character, the keys it receives.
struct FakeCourses : GuideHost, GuideKeyTarget {
    bool matchCase = false;
    bool visible = false;
    bool colours = false;
    std::optional<int> next;
    std::vector<int> pressed, released;
    int switch11 = 0, switch22 = 0;
    std::vector<Guide> closed;

    bool caseMatters() const override { return matchCase; }
    std::vector<GuideCourse> visibleCourses() const override {
        if (!visible) return {};
        return {GuideCourse{const_cast<FakeCourses*>(this), colours, next}};
    }
    QRect frame{100, 40, 800, 500};
    QMargins frameMargins;  // the classic window's caption bar and borders
    std::optional<QRect> classicFrame() const override { return frame; }
    QMargins classicFrameMargins() const override { return frameMargins; }
    void guideClosed(Guide g) override { closed.push_back(g); }
    void LabelCond11Click() override { ++switch11; }
    void LabelCond22Click() override { ++switch22; }
    void FormKeyPress(int ch) override { pressed.push_back(ch); }
    void FormKeyUp(int vk) override { released.push_back(vk); }
};

}  // namespace

class GuidesWindowTest : public QObject {
    Q_OBJECT

    struct Fixture {
        QTemporaryDir dir;
        ProgramContext context;
        Modes modes{{}, true};
        ScriptedDialogs dialogs;
        RecordingSoundPlayer sounds;
        std::unique_ptr<DocumentReader> documents = makeDocumentReader(modes);
        WindowServices services{context, modes, dialogs, sounds, *documents};
        std::unique_ptr<Windows> windows;
        FakeCourses courses;
        Fixture() {
            context.dataFolder = dir.path().toStdString();
            windows = std::make_unique<Windows>(services);
            keyboard().setHost(&courses);
            hands().setHost(&courses);
        }
        TFTeclado& keyboard() { return windows->teclado(); }
        TfManos& hands() { return windows->manos(); }
        void showBoth() {
            keyboard().show();
            hands().show();
            QVERIFY(QTest::qWaitForWindowExposed(&keyboard()));
            QVERIFY(QTest::qWaitForWindowExposed(&hands()));
        }
    };

    // A point inside the key's face, clear of its caption (which sits at the top left).
    static QColor keyColour(TFTeclado& w, KeyId id, const QImage& shot) {
        const GuideRect r = w.guide().layout().key(id).rect;
        const QPoint c = w.keyCentre(id);
        const QPoint at = id == KeyId::Intro1 ? c : c + QPoint(r.width / 2 - 5, r.height / 2 - 7);
        return shot.pixelColor(at * shot.devicePixelRatio());
    }
    static QColor keyColour(TFTeclado& w, KeyId id) { return keyColour(w, id, w.grab().toImage()); }
    // A point inside the marker circle, beside its caption.
    static QColor markerColour(TfManos& w, HandMarker id) {
        const QImage shot = w.grab().toImage();
        return shot.pixelColor((w.markerCentre(id) + QPoint(-7, 2)) * shot.devicePixelRatio());
    }
    static void save(QWidget& w, const char* name) {
        QVERIFY(w.grab().save(QDir(QCoreApplication::applicationDirPath()).filePath(name)));
    }

    // Every key's colour, to see which keys a request changed.
    static std::array<WindowsColor, kKeyCount> keyColours(const TFTeclado& w) {
        std::array<WindowsColor, kKeyCount> colours{};
        for (std::size_t i = 0; i < kKeyCount; ++i) colours[i] = w.guide().keyColor(static_cast<KeyId>(i));
        return colours;
    }
    // The places of the keys whose colour differs, in the block's coordinates, with the outline's
    // antialiased edge.
    static QRegion changedKeys(const TFTeclado& w, const std::array<WindowsColor, kKeyCount>& before) {
        QRegion region;
        const KeyboardLayout& layout = w.guide().layout();
        for (std::size_t i = 0; i < kKeyCount; ++i) {
            const auto id = static_cast<KeyId>(i);
            if (w.guide().keyColor(id) == before[i]) continue;
            const GuideRect r = layout.key(id).rect;
            region += QRect(r.left, r.top, r.width, r.height).adjusted(-2, -2, 2, 2);
        }
        return region;
    }
    static QRegion changedMarkers(const HandsPanelView& panel, const HandsView& before,
                                  const HandsView& after) {
        QRegion region;
        for (const MarkerDef& d : handMarkers()) {
            const auto i = static_cast<std::size_t>(d.id);
            if (before[i] == after[i]) continue;
            region += QRect(panel.markerCentre(d.id) - QPoint(12, 12), QSize(24, 24));
        }
        return region;
    }

  private slots:
    void aKeyRepaintsOnlyTheKeysAndCirclesThatChanged() {
        Fixture fx;
        fx.showBoth();
        TFTeclado& kb = fx.keyboard();
        QCOMPARE(runningTimers(kb), QStringList());  // nothing asked yet: nothing blinks
        QCOMPARE(runningTimers(fx.hands()), QStringList());
        auto* block = kb.findChild<QWidget*>("PanelTeclado");
        auto* panel = fx.hands().findChild<HandsPanelView*>("PanelManos");
        PaintRecorder blockPaints(block), keyboardPaints(&kb), panelPaints(panel), handsPaints(&fx.hands());
        kb.ResaltarTecla('s', false);
        fx.hands().MostrarDedo('s', false);
        QCOMPARE(runningTimers(kb), QStringList{"Timer1"});
        kb.timer1().stop();  // the test ticks by itself

        // Each step: a next character, a capital (a shift key and a second finger), the blink.
        struct Step {
            const char* name;
            bool keysChange;
            std::function<void()> act;
        };
        const std::vector<Step> steps = {
            {"s to d", true,
             [&] {
                 kb.ResaltarTecla('d', false);
                 fx.hands().MostrarDedo('d', false);
             }},
            {"d to K", true,
             [&] {
                 kb.ResaltarTecla('K', false);
                 fx.hands().MostrarDedo('K', false);
             }},
            {"blink, lit phase", false, [&] { kb.Timer1Timer(); }},
            {"blink off", true, [&] { kb.Timer1Timer(); }},
            {"blink on", true, [&] { kb.Timer1Timer(); }},
        };
        for (const Step& step : steps) {
            blockPaints.settle();
            keyboardPaints.settle();
            panelPaints.settle();
            handsPaints.settle();
            const auto keysBefore = keyColours(kb);
            const HandsView markersBefore = fx.hands().markers();
            step.act();
            PaintRecorder::paintPending();
            const QRegion keys = changedKeys(kb, keysBefore);
            QVERIFY2(keys.isEmpty() != step.keysChange, step.name);
            QVERIFY2((blockPaints.paints > 0) == step.keysChange, step.name);
            QVERIFY2(blockPaints.painted.subtracted(keys).isEmpty(), step.name);
            const QRegion circles = changedMarkers(*panel, markersBefore, fx.hands().markers());
            QVERIFY2(panelPaints.painted.subtracted(circles).isEmpty(), step.name);
            QVERIFY2((panelPaints.paints > 0) == !circles.isEmpty(), step.name);
            // The windows around them are not painted again.
            QCOMPARE(keyboardPaints.paints, 0);
            QCOMPARE(handsPaints.paints, 0);
            // What was painted piece by piece is what a full paint shows.
            QVERIFY2(onScreen(kb) == fresh(kb), step.name);
            QVERIFY2(onScreen(fx.hands()) == fresh(fx.hands()), step.name);
        }
        QCOMPARE(keyColour(kb, KeyId::K), kAqua);
        QCOMPARE(keyColour(kb, KeyId::D), kPlain);
        QCOMPARE(keyColour(kb, KeyId::S), kPlain);
    }

    void createdHiddenWithoutControls() {
        Fixture fx;
        QVERIFY(!fx.keyboard().isVisible());
        QVERIFY(!fx.hands().isVisible());
        // Nothing is built until the first show: start-up pays only for two empty windows.
        QVERIFY(!fx.keyboard().built());
        QVERIFY(!fx.keyboard().findChild<QWidget*>("PanelTeclado"));
        // A request while hidden is remembered but keeps no timer busy.
        fx.keyboard().ResaltarTecla('a', false);
        QVERIFY(!fx.keyboard().timer1().isActive());
    }

    void spanishAcuteABlinksItsKeysAndMarksItsFingers() {
        Fixture fx;
        fx.showBoth();
        TFTeclado& kb = fx.keyboard();
        QCOMPARE(kb.size(), QSize(552, 208));
        QCOMPARE(fx.hands().size(), QSize(410, 208));
        // Side by side under the classic window, as far as the screen allows.
        const QRect free = kb.screen()->availableGeometry();
        const GuideRect screen{free.x(), free.y(), free.width(), free.height()}, classic{100, 40, 800, 500};
        const GuidePoint kbAt = keyboardPlacement(classic, screen, {0, 0, 552, 208}, 410);
        const GuidePoint handsAt = handsPlacement(classic, screen, {0, 0, 410, 208}, 552);
        QCOMPARE(kb.pos(), QPoint(kbAt.x, kbAt.y));
        QCOMPARE(fx.hands().pos(), QPoint(handsAt.x, handsAt.y));
        // Silver until the first request.
        QCOMPARE(keyColour(kb, KeyId::A), kSilver);
        QCOMPARE(keyColour(kb, KeyId::Intro1), kSilver);
        QVERIFY(!kb.timer1().isActive());

        const int a = byte("á");
        fx.hands().MostrarDedo(a, false);
        kb.ResaltarTecla(a, false);
        QVERIFY(kb.timer1().isActive());
        QCOMPARE(kb.timer1().interval(), 300);
        QImage shot = kb.grab().toImage();
        QCOMPARE(keyColour(kb, KeyId::A, shot), kAqua);
        QCOMPARE(keyColour(kb, KeyId::Dieresis, shot), kAqua);
        QCOMPARE(keyColour(kb, KeyId::S, shot), kPlain);
        QCOMPARE(keyColour(kb, KeyId::MayDer, shot), kPlain);
        save(kb, "guides_keyboard_es_a_acute.png");
        // Without "match case" the hands show the capital on the left little finger, the accent on
        // the right one.
        QCOMPARE(cp1252ToUtf8(fx.hands().markers()[size_t(HandMarker::Shape1)].caption), std::string("Á"));
        QCOMPARE(markerColour(fx.hands(), HandMarker::Shape1), kPlain);
        QCOMPARE(markerColour(fx.hands(), HandMarker::Shape9), kPlain);
        QVERIFY(!fx.hands().markers()[size_t(HandMarker::Shape3)].visible);
        save(fx.hands(), "guides_hands_a_acute.png");

        // The timer's lit phase, then the unlit phase in the finger colours of the visible course.
        fx.courses.visible = true;
        fx.courses.colours = true;
        kb.Timer1Timer();
        QCOMPARE(keyColour(kb, KeyId::A), kAqua);
        kb.Timer1Timer();
        shot = kb.grab().toImage();
        QCOMPARE(keyColour(kb, KeyId::A, shot), fromWindowsColor(fingerColor(FingerClass::Little)));
        QCOMPARE(keyColour(kb, KeyId::Dieresis, shot), fromWindowsColor(fingerColor(FingerClass::Little)));
        QCOMPARE(keyColour(kb, KeyId::S, shot), fromWindowsColor(fingerColor(FingerClass::Ring)));
        QCOMPARE(keyColour(kb, KeyId::Espacio, shot), fromWindowsColor(fingerColor(FingerClass::Thumb)));
        QVERIFY(kb.timer1().isActive());
        save(kb, "guides_keyboard_es_colours_unlit.png");
        kb.Timer1Timer();
        QCOMPARE(keyColour(kb, KeyId::A), kAqua);
        save(kb, "guides_keyboard_es_a_acute_colours.png");

        // Nothing left to type: the keys rest in their colours and the timer stops.
        kb.ResaltarTecla(0, true);
        QVERIFY(!kb.timer1().isActive());
        QCOMPARE(keyColour(kb, KeyId::A), fromWindowsColor(fingerColor(FingerClass::Little)));
        // "ÿ" is an ordinary character: on no key, nothing blinks.
        kb.ResaltarTecla(0xFF, true);
        QVERIFY(!kb.timer1().isActive());
        // Hidden, the keyboard costs nothing.
        kb.ResaltarTecla('s', true);
        QVERIFY(kb.timer1().isActive());
        kb.PanelCerrarClick();
        QVERIFY(!kb.isVisible());
        QVERIFY(!kb.timer1().isActive());
        QCOMPARE(fx.courses.closed, std::vector<Guide>{Guide::Keyboard});
    }

    void enterIsOneLShapedKeyInSpanishAndAWideKeyInEnglish() {
        Fixture fx;
        fx.showBoth();
        TFTeclado& kb = fx.keyboard();
        kb.ResaltarTecla(kEndOfLineMark, false);
        QImage shot = kb.grab().toImage();
        // Upper part, lower part and the seam between them.
        QCOMPARE(keyColour(kb, KeyId::Intro1, shot), kAqua);
        QCOMPARE(shot.pixelColor(kb.keyCentre(KeyId::Intro2) * shot.devicePixelRatio()), kAqua);
        QCOMPARE(shot.pixelColor(QPoint(530, 17 + 78) * shot.devicePixelRatio()), kAqua);
        QCOMPARE(keyColour(kb, KeyId::Cierrallave, shot), kPlain);

        fx.context.language.setLanguage(1);
        kb.ResaltarTecla(':', false);
        shot = kb.grab().toImage();
        QCOMPARE(keyColour(kb, KeyId::Enie, shot), kAqua);
        QCOMPARE(keyColour(kb, KeyId::MayIzq, shot), kAqua);
        QCOMPARE(keyColour(kb, KeyId::DosPuntos, shot), kPlain);
        QCOMPARE(kb.windowTitle(), QString("Keyboard"));
        QCOMPARE(fx.hands().windowTitle(), QString("Hands"));
        save(kb, "guides_keyboard_en_colon.png");
        kb.ResaltarTecla(13, true);
        shot = kb.grab().toImage();
        QCOMPARE(keyColour(kb, KeyId::Intro2, shot), kAqua);  // on the cedilla key's place
        QCOMPARE(keyColour(kb, KeyId::Intro1, shot), fromWindowsColor(fingerColor(FingerClass::Little)));
        save(kb, "guides_keyboard_en_enter_colours.png");
    }

    void keypadCourseShowsTheKeypadAndTheRightHand() {
        Fixture fx;
        fx.keyboard().ShowKeypadBlock(true);
        fx.hands().ShowRightHandPanel(true);
        fx.showBoth();
        TFTeclado& kb = fx.keyboard();
        QCOMPARE(kb.width(), 161);
        QCOMPARE(fx.hands().width(), 209);
        // Side by side with the narrow widths (the screen is wide enough for them).
        QCOMPARE(fx.hands().x() - (kb.x() + kb.width()), 2);
        QCOMPARE(kb.x(), (kb.screen()->availableGeometry().width() - 161 - 209) / 2 - 1);
        fx.hands().MostrarDedo('5', false);
        kb.ResaltarTecla('5', false);
        QCOMPARE(keyColour(kb, KeyId::Key5N), kAqua);
        QCOMPARE(keyColour(kb, KeyId::Key4N), kPlain);
        QCOMPARE(markerColour(fx.hands(), HandMarker::Shape7N), kPlain);
        save(kb, "guides_keyboard_keypad_5.png");
        save(fx.hands(), "guides_hands_keypad_5.png");
        // A letter lights only the hidden block: nothing blinks.
        kb.ResaltarTecla('a', false);
        QVERIFY(!kb.timer1().isActive());
        kb.ResaltarTecla('+', true);
        QCOMPARE(keyColour(kb, KeyId::MasN), kAqua);
        fx.hands().MostrarDedo('+', true);
        QCOMPARE(markerColour(fx.hands(), HandMarker::Shape9N),
                 fromWindowsColor(fingerColor(FingerClass::Little)));

        kb.ShowKeypadBlock(false);
        fx.hands().ShowRightHandPanel(false);
        QCOMPARE(kb.width(), 552);
        QCOMPARE(fx.hands().width(), 410);
    }

    void handsForCapitalAcuteAWithCaseAndColours() {
        Fixture fx;
        fx.courses.matchCase = true;
        fx.showBoth();
        TfManos& hands = fx.hands();
        hands.MostrarDedo(byte("Á"), true);
        save(hands, "guides_hands_capital_a_acute_colours.png");
        // The accent on the right little finger takes the place of its Shift mark.
        QCOMPARE(cp1252ToUtf8(hands.markers()[size_t(HandMarker::Shape9)].caption), std::string("´"));
        QCOMPARE(markerColour(hands, HandMarker::Shape1), fromWindowsColor(fingerColor(FingerClass::Little)));
        QCOMPARE(markerColour(hands, HandMarker::Shape9), fromWindowsColor(fingerColor(FingerClass::Little)));
        hands.MostrarDedo(byte("Á"), false);
        save(hands, "guides_hands_capital_a_acute.png");
        hands.MostrarDedo('k', true);
        save(hands, "guides_hands_k_colours.png");
        QCOMPARE(markerColour(hands, HandMarker::Shape7), fromWindowsColor(fingerColor(FingerClass::Middle)));
        hands.MostrarDedo(0, true);
        for (const MarkerView& m : hands.markers()) QVERIFY(!m.visible);
        save(hands, "guides_hands_none.png");
    }

    void showingAgainFollowsTheVisibleCourse() {
        Fixture fx;
        fx.courses.visible = true;
        fx.courses.colours = true;
        fx.courses.next = 'j';
        fx.showBoth();
        QCOMPARE(keyColour(fx.keyboard(), KeyId::J), kAqua);
        QCOMPARE(keyColour(fx.keyboard(), KeyId::F), fromWindowsColor(fingerColor(FingerClass::Index)));
        QVERIFY(fx.hands().markers()[size_t(HandMarker::Shape6)].visible);
    }

    void standardCaptionReplacesTheTitleBar() {
        Fixture fx;
        fx.showBoth();
        for (QWidget* guide : {static_cast<QWidget*>(&fx.keyboard()), static_cast<QWidget*>(&fx.hands())}) {
            auto& window = static_cast<GuideWindow&>(*guide);
            QWidget* content =
                guide->findChild<QWidget*>(guide == &fx.keyboard() ? "PanelTeclado" : "PanelManos");
            QVERIFY(content);
            QCOMPARE(content->y(), 17);
            window.setStandardCaption(true);
            QVERIFY(guide->isVisible());
            QVERIFY(!guide->findChild<QWidget*>("Panel1")->isVisible());
            QCOMPARE(content->y(), 0);
            QCOMPARE(guide->height(), 191);
            window.setStandardCaption(false);
            QVERIFY(guide->findChild<QWidget*>("Panel1")->isVisible());
            QCOMPARE(content->y(), 17);
            QCOMPARE(guide->height(), 208);
        }
    }

    // The frame the classic window asks for: on top (Basic Full Screen), without the "X" (SubZero),
    // with a caption bar; a shown guide stays shown through the change.
    void frameFollowsTheClassicWindow() {
        Fixture fx;
        fx.showBoth();
        for (GuideWindow* guide :
             {static_cast<GuideWindow*>(&fx.keyboard()), static_cast<GuideWindow*>(&fx.hands())}) {
            auto* close = guide->findChild<QWidget*>("PanelCerrar");
            QVERIFY(close->isVisible());
            QVERIFY(!guide->windowFlags().testFlag(Qt::WindowStaysOnTopHint));
            guide->setFrame({false, true, false});
            QVERIFY(guide->isVisible());
            QVERIFY(guide->windowFlags().testFlag(Qt::WindowStaysOnTopHint));
            QVERIFY(guide->windowFlags().testFlag(Qt::FramelessWindowHint));
            QVERIFY(!close->isVisible());
            guide->setFrame({true, true, false});
            QVERIFY(!guide->windowFlags().testFlag(Qt::FramelessWindowHint));
            QVERIFY(!guide->findChild<QWidget*>("Panel1")->isVisible());
            QCOMPARE(guide->frame(), (GuideFrame{true, true, false}));
            guide->setFrame({});
            QVERIFY(guide->isVisible());
            QVERIFY(close->isVisible());
            QVERIFY(!guide->windowFlags().testFlag(Qt::WindowStaysOnTopHint));
            QVERIFY(guide->windowFlags().testFlag(Qt::FramelessWindowHint));
        }
        // Asked before the first show: the controls are made that way.
        TfManos fresh(fx.context.language);
        fresh.setFrame({false, false, false});
        fresh.show();
        QVERIFY(!fresh.findChild<QWidget*>("PanelCerrar")->isVisible());
    }

    // Below the classic window's frame, their own frames counted: with a caption bar the client area
    // sits inside the frame, so the caption does not cover the classic window's bottom edge.
    void placedBelowTheClassicFrameWithTheirOwn() {
        for (bool caption : {false, true}) {
            Fixture fx;
            fx.courses.frame = QRect(0, 0, 800, 300);
            fx.courses.frameMargins = QMargins(1, 20, 1, 5);
            for (GuideWindow* guide :
                 {static_cast<GuideWindow*>(&fx.keyboard()), static_cast<GuideWindow*>(&fx.hands())})
                guide->setFrame({caption, false, true});
            fx.showBoth();
            // The test platform draws a frame around a window with a caption, as a window manager does.
            const QMargins m = windowFrameMargins(fx.keyboard());
            QCOMPARE(m.isNull(), !caption);
            const QRect keyboard = fx.keyboard().geometry();
            const QRect hands = fx.hands().geometry();
            // The frame's top one pixel below the classic frame's bottom; the client area inside it.
            QCOMPARE(keyboard.top(), 301 + m.top());
            QCOMPARE(hands.top(), keyboard.top());
            // The hands beside the keyboard: their frame and the keyboard's width with its frame.
            const QRect free = fx.hands().screen()->availableGeometry();
            const int sides = m.left() + m.right();
            const GuidePoint at =
                handsPlacement({0, 0, 800, 300}, {free.x(), free.y(), free.width(), free.height()},
                               {0, 0, hands.width() + sides, hands.height() + m.top() + m.bottom()},
                               keyboard.width() + sides);
            QCOMPARE(hands.left(), at.x + m.left());
        }
    }

    void keysTypedIntoAGuideGoToTheCourseWindows() {
        Fixture fx;
        fx.showBoth();
        for (QWidget* guide : {static_cast<QWidget*>(&fx.keyboard()), static_cast<QWidget*>(&fx.hands())}) {
            fx.courses.pressed.clear();
            fx.courses.released.clear();
            // Nobody to receive them: nothing happens.
            QKeyEvent lost(QEvent::KeyPress, Qt::Key_unknown, Qt::NoModifier, QString("x"));
            QApplication::sendEvent(guide, &lost);
            fx.courses.visible = true;
            QKeyEvent n(QEvent::KeyPress, Qt::Key_unknown, Qt::NoModifier, QString::fromUtf8("ñ"));
            QApplication::sendEvent(guide, &n);
            QInputMethodEvent accent;  // the accent key, then "a", as the input method delivers them
            accent.setCommitString(QString::fromUtf8("á"));
            QApplication::sendEvent(guide, &accent);
            QTest::keyClick(guide, Qt::Key_Return);
            QTest::keyRelease(guide, Qt::Key_A);
            QCOMPARE(fx.courses.pressed, (std::vector<int>{0xF1, 0xE1, 13}));
            QCOMPARE(fx.courses.released.back(), 65);
            fx.courses.visible = false;
        }
    }

    void codeWordClickedOnTheKeysAndDraggingFromAKey() {
        Fixture fx;
        fx.showBoth();
        TFTeclado& kb = fx.keyboard();
        QWidget* block = kb.findChild<QWidget*>("PanelTeclado");
        QVERIFY(block);
        auto click = [&](KeyId id) {
            const QPoint at = block->mapFrom(&kb, kb.keyCentre(id));
            QTest::mousePress(block, Qt::LeftButton, {}, at);
            QTest::mouseRelease(block, Qt::LeftButton, {}, at);
        };
        for (KeyId k : {KeyId::T, KeyId::R, KeyId::U, KeyId::C, KeyId::O, KeyId::Intro1}) click(k);
        QVERIFY(fx.context.cheatMode.on);
        click(KeyId::Borrar);
        QVERIFY(!fx.context.cheatMode.on);
        // The lower part of the Spanish Enter is the same key.
        for (KeyId k : {KeyId::T, KeyId::R, KeyId::U, KeyId::C, KeyId::O, KeyId::Intro2}) click(k);
        QVERIFY(fx.context.cheatMode.on);

        // W and B flip the classic window's hidden switches; pressing a key also drags the window.
        click(KeyId::W);
        click(KeyId::B);
        QCOMPARE(fx.courses.switch11, 1);
        QCOMPARE(fx.courses.switch22, 1);
        const QPoint before = kb.pos();
        const QPoint at = block->mapFrom(&kb, kb.keyCentre(KeyId::W));
        QTest::mousePress(block, Qt::LeftButton, {}, at);
        QTest::mouseMove(block, at + QPoint(30, 20));
        QTest::mouseRelease(block, Qt::LeftButton, {}, at + QPoint(30, 20));
        QTRY_COMPARE(kb.pos(), before + QPoint(30, 20));
    }
};

QTEST_MAIN(GuidesWindowTest)
#include "guides_windows_test.moc"
