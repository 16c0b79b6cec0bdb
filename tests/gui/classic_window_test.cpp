// SPDX-License-Identifier: GPL-3.0-or-later
// The classic course window offscreen: lesson 1 of the first set typed from its first key to its end
// through the application-wide key filter, with a miss sent as a composed "á"; the typed row, the
// arrow and the figures; both appearances, the cork board and the main menu panel.

#include <QFile>
#include <QInputMethodEvent>
#include <QLabel>
#include <QMenuBar>
#include <QPlainTextEdit>
#include <QTemporaryDir>
#include <QtTest>

#include "core/app/modes.h"
#include "core/app/program_context.h"
#include "core/foundation/feedback_recording_player.h"
#include "gui/app/documents.h"
#include "gui/app/window_services.h"
#include "gui/app/windows.h"
#include "gui/classic/classic_widgets.h"
#include "gui/classic/guide_calls.h"
#include "gui/classic/tform1.h"
#include "gui/foundation/scripted_dialogs.h"
#include "gui/users/tf_resultados.h"
#include "platform/qt_text.h"

using namespace teclora;

namespace {

// Records what the guides are told.
struct RecordingGuides : GuideCalls {
    std::vector<unsigned char> hands, keyboard;
    bool handsVisible = false, keyboardVisible = false;
    GuideFrame frame;
    void MostrarDedo(unsigned char ch, bool) override { hands.push_back(ch); }
    void ResaltarTecla(unsigned char ch, bool) override { keyboard.push_back(ch); }
    void setHandsVisible(bool v) override { handsVisible = v; }
    void setKeyboardVisible(bool v) override { keyboardVisible = v; }
    int keyboardHeight() const override { return 0; }
    void setGuideFrame(const GuideFrame& f) override { frame = f; }
};

bool frameless(const QWidget& w) {
    return w.windowFlags().testFlag(Qt::FramelessWindowHint);
}

}  // namespace

class ClassicWindowTest : public QObject {
    Q_OBJECT

    struct Fixture {
        QTemporaryDir dir;
        ProgramContext context;
        Modes modes{{}, false};
        ScriptedDialogs dialogs;
        RecordingSoundPlayer sounds;
        std::unique_ptr<DocumentReader> documents = makeDocumentReader(modes);
        WindowServices services{context, modes, dialogs, sounds, *documents, [](const QString&) {}};
        std::unique_ptr<Windows> windows;
        RecordingGuides guides;
        Fixture() {
            context.dataFolder = dir.path().toStdString();
            sounds.addSound(SoundModule::Program, "ACIERTO");
            sounds.addSound(SoundModule::Program, "FALLO");
            windows = std::make_unique<Windows>(services);
            windows->form1().setGuides(&guides);
        }
        TForm1& open() {
            TForm1& w = windows->form1();
            w.show();
            QApplication::setActiveWindow(&w);
            if (!QTest::qWaitForWindowActive(&w)) qWarning("window not active");
            // The offscreen screen is too small for the guides to come on by themselves.
            for (const char* name : {"mnuManos", "mnuTeclado"}) {
                QAction* a = w.findChild<QAction*>(name);
                if (!a->isChecked()) a->trigger();
            }
            return w;
        }
    };

    static QString text(QWidget* w, const char* name) {
        auto* l = w->findChild<QLabel*>(name);
        return l ? l->text() : QString("<missing %1>").arg(name);
    }
    // A key as the keyboard sends it, to whichever child has the focus.
    static void key(QWidget* target, const QString& text, Qt::Key k = Qt::Key_unknown) {
        QKeyEvent press(QEvent::KeyPress, k, Qt::NoModifier, text);
        QApplication::sendEvent(target, &press);
        QKeyEvent release(QEvent::KeyRelease, k, Qt::NoModifier, text);
        QApplication::sendEvent(target, &release);
    }
    // Reads the lesson results window once it is up and closes it.
    template <typename F>
    static void closeResults(F& fx, QString* memo) {
        TFResultados& r = fx.windows->resultados();
        if (!r.isVisible()) {
            QTimer::singleShot(20, [&fx, memo] { closeResults(fx, memo); });
            return;
        }
        *memo = r.findChild<QPlainTextEdit*>("Memo")->toPlainText();
        r.reject();
    }
    static void commit(QWidget* target, const QString& text) {
        QInputMethodEvent im;
        im.setCommitString(text);
        QApplication::sendEvent(target, &im);
    }

  private slots:
    void createdHiddenAndBuiltOnFirstShow() {
        Fixture fx;
        TForm1& w = fx.windows->form1();
        QVERIFY(!w.isVisible());
        QVERIFY(!w.built());
        QVERIFY(!w.findChild<QLabel*>("LabelACopiar"));
        QVERIFY(!w.timerPPM().isActive());
    }

    // Items the menus keep hidden whatever happens: the other courses are reached from the launcher,
    // and one learner's work is not saved under another's name.
    void hiddenItemsStayHiddenWhenTheirMenusOpen() {
        Fixture fx;
        TForm1& w = fx.open();
        for (const char* menu : {"mnuOpciones", "mnuUsuario"}) {
            QMenu* m = w.findChild<QMenu*>(menu);
            QVERIFY2(m, menu);
            emit m->aboutToShow();
        }
        for (const char* name : {"mnuVerCore", "mnuVerInfantil", "mnuGuardarComoUsuario"}) {
            QAction* a = w.findChild<QAction*>(name);
            QVERIFY2(a, name);
            QVERIFY2(!a->isVisible(), name);
        }
    }

    // Long figures fit the results panel: the line's font shrinks instead of cutting "(100%)".
    void resultsFiguresFitThePanel() {
        Fixture fx;
        TForm1& w = fx.open();
        w.engine().restorePosition(SavedPosition{{150, 744, 0, 60}, 1, 1, ""});
        for (const char* name : {"LabelNAciertos", "LabelNErrores", "LabelPPM", "LabelTiempo"}) {
            auto* label = w.findChild<QLabel*>(name);
            QVERIFY2(label, name);
            QVERIFY2(!label->text().isEmpty(), name);
            QVERIFY2(QFontMetrics(label->font()).horizontalAdvance(label->text()) <= label->width(),
                     qPrintable(label->text()));
        }
        QVERIFY(w.findChild<QLabel*>("LabelNAciertos")->text().contains("744 (100%)"));
    }

    // The hints follow a language change like every other text of the window.
    void hintsFollowTheLanguage() {
        Fixture fx;
        TForm1& w = fx.open();
        struct Hint {
            const char* widget;
            const char* spanish;
            const char* english;
        } hints[] = {
            {"LabelACopiar", "Zona de escritura", "Writing area"},
            {"imgCara", "Pulse para ver solo mascota", "Click to see only pet"},
            {"LabelExplica", "Explicaciones de las lecciones", "Lessons Explanations"},
        };
        for (const Hint& h : hints) {
            QWidget* widget = w.findChild<QWidget*>(h.widget);
            QVERIFY2(widget, h.widget);
            QCOMPARE(widget->toolTip(), QString::fromUtf8(h.spanish));
        }
        fx.context.language.setLanguage(1);
        for (const Hint& h : hints) QCOMPARE(w.findChild<QWidget*>(h.widget)->toolTip(), QString(h.english));
        fx.context.language.setLanguage(0);
    }

    // A lesson file added to the lessons folder while the program runs is listed the next time the
    // menu opens.
    void lessonsFolderIsReadEachTimeItsMenuOpens() {
        Fixture fx;
        TForm1& w = fx.open();
        QMenu* lessons = w.findChild<QMenu*>("mnuLecciones");
        const auto listed = [lessons] {
            emit lessons->aboutToShow();
            for (QAction* a : lessons->findChildren<QAction*>())
                if (a->text().contains("nueva.txt")) return true;
            return false;
        };
        QVERIFY(!listed());
        QFile file(fx.dir.filePath("nueva.txt"));
        QVERIFY(file.open(QIODevice::WriteOnly));
        file.write("asdf\n");
        file.close();
        QVERIFY(listed());
    }

    void typesLessonOneToItsEnd() {
        Fixture fx;
        TForm1& w = fx.open();
        QVERIFY(w.built());
        const std::vector<std::string> lines = w.engine().workingLines();
        QVERIFY(lines.size() > 5);
        QCOMPARE(text(&w, "LabelACopiar"), toQString(w.engine().shownSegment()));
        QVERIFY(text(&w, "LabelACopiar").startsWith("asdf"));
        QVERIFY(text(&w, "LabelExplica").contains(QString::fromUtf8("fila guía")));
        QCOMPARE(text(&w, "LabelNLinea"), QString::fromUtf8("Línea: 1 / %1").arg(lines.size()));
        if (w.screen()->availableGeometry().width() <= 800) {
            QVERIFY(
                fx.dialogs.messages().value(0).startsWith(QString::fromUtf8("La resolución de la pantalla")));
        }

        // A composed "á" where "a" is expected: a miss, named in the message line; the focus is
        // on a child, and the application-wide filter still hands the key to the window.
        QWidget* child = w.findChild<QWidget*>("PanelExplica");
        commit(child, QString::fromUtf8("á"));
        QCOMPARE(w.engine().stats().errors, 1);
        QCOMPARE(text(&w, "LabelError"), QString::fromUtf8("Error: Ha pulsado \"á\" Pulse \"a\""));
        // A dead key waiting for its letter types nothing and is no miss.
        key(&w, QString(), Qt::Key_Dead_Acute);
        QCOMPARE(w.engine().stats().errors, 1);

        // Type the first keys and look at the typed row and the arrow.
        key(&w, "a");
        QCOMPARE(fx.guides.hands.back(), 's');  // the next character, after each key
        QCOMPARE(fx.guides.keyboard.back(), 's');
        key(&w, "s");
        auto* pb = w.findChild<TypedPaintBox*>("PBEscrito");
        auto* arrow = w.findChild<QWidget*>("ImgFlecha");
        QVERIFY(pb && arrow);
        QCOMPARE(pb->record().size(), 2u);
        const int typedWidth = QFontMetrics(w.zoneFont()).horizontalAdvance("as");
        QCOMPARE(arrow->x(), typedWidth + pb->x() + 1);
        QCOMPARE(text(&w, "LabelError"), QString());
        QCOMPARE(text(&w, "LabelNAciertos"), QString::fromUtf8("Nº de aciertos: 2 (67%)"));

        // The rest of the lesson, every character as expected ("ñ" as the key's text). The lesson
        // results window opens at the end; it is read and closed.
        QString results;
        QTimer::singleShot(0, [&] { closeResults(fx, &results); });
        int guard = 0;
        while (w.engine().active() && guard++ < 5000) {
            const unsigned char next =
                static_cast<unsigned char>(w.engine().currentLine()[w.engine().position() - 1]);
            key(child, toQString(std::string(1, static_cast<char>(next))));
        }
        QCOMPARE(w.lessonsFinished(), 1);
        QVERIFY(results.contains(QString::fromUtf8("Lección nº 1")));
        QCOMPARE(fx.sounds.played.front().name, std::string("FALLO"));
        QVERIFY(!w.engine().active());  // nobody is logged in: the session resets
        QCOMPARE(text(&w, "LabelACopiar"), QString());
        QCOMPARE(fx.guides.hands.size() > lines.size(), true);
        w.grab().save(QDir(QCoreApplication::applicationDirPath()).filePath("classic_window_default.png"));
    }

    void missesAreRedInAnExamAndTabArrivesAtRelease() {
        Fixture fx;
        TForm1& w = fx.open();
        w.engine().startSession({{std::string("ab\tcd ")}, true, 0, 20, 0, "Examen"});
        key(&w, "x");
        key(&w, "b");
        auto* pb = w.findChild<TypedPaintBox*>("PBEscrito");
        QCOMPARE(pb->record().size(), 2u);
        const QImage img = pb->grab().toImage();
        const int missRight = 2 + QFontMetrics(w.zoneFont()).horizontalAdvance("x");
        bool red = false;
        for (int x = 2; x < missRight && !red; ++x) {
            for (int y = 0; y < img.height() && !red; ++y) {
                const QColor c = img.pixelColor(x, y);
                red = c.red() > 200 && c.green() < 60 && c.blue() < 60;
            }
        }
        QVERIFY(red);
        // Tab: nothing at the press, the key at the release.
        QKeyEvent press(QEvent::KeyPress, Qt::Key_Tab, Qt::NoModifier, "\t");
        QApplication::sendEvent(&w, &press);
        QCOMPARE(w.engine().position(), 3);
        QKeyEvent release(QEvent::KeyRelease, Qt::Key_Tab, Qt::NoModifier, "\t");
        QApplication::sendEvent(&w, &release);
        QCOMPARE(w.engine().position(), 4);
        QCOMPARE(w.engine().stats().hits, 2);
        // A character the code page lacks matches nothing.
        key(&w, QString(QChar(0x263A)));
        QCOMPARE(w.engine().stats().errors, 2);
    }

    void inactiveWindowTakesNoKeys() {
        Fixture fx;
        TForm1& w = fx.open();
        QWidget other;
        other.show();
        QApplication::setActiveWindow(&other);
        QVERIFY(QTest::qWaitForWindowActive(&other));
        key(&other, "a");
        QCOMPARE(w.engine().stats().hits, 0);
        QVERIFY(w.engine().active());
    }

    void appearancesCorkBoardAndMainMenu() {
        Fixture fx;
        TForm1& w = fx.open();
        auto* zone = w.findChild<QWidget*>("PanelLineas");
        auto* explica = w.findChild<QWidget*>("PanelExplica");
        QVERIFY(zone->y() < explica->y());  // default: the zone on top
        QVERIFY(!w.findChild<QMenuBar*>("MainMenu1")->isVisible());
        QVERIFY(w.findChild<QWidget*>("PanelInferior")->isVisible());
        QVERIFY(frameless(w));
        QCOMPARE(fx.guides.frame, (GuideFrame{false, false, true}));
        w.ApplyAppearance(true);
        QVERIFY(zone->y() > explica->y());  // classic: at the bottom
        QVERIFY(w.findChild<QMenuBar*>("MainMenu1")->isVisible());
        QVERIFY(!w.findChild<QWidget*>("PanelInferior")->isVisible());
        // A system caption for the window, and for the guides instead of their own title bars.
        QVERIFY(!frameless(w));
        QVERIFY(fx.guides.frame.standardCaption);
        w.grab().save(QDir(QCoreApplication::applicationDirPath()).filePath("classic_window_classic.png"));
        w.mnuBannerVisibleClick();  // ignored in the classic appearance
        QVERIFY(!w.corkBoardMenu());
        w.ApplyAppearance(false);
        QVERIFY(frameless(w));
        QVERIFY(!fx.guides.frame.standardCaption);
        w.mnuBannerVisibleClick();
        // The cork board: a system caption for the window and the guides alike.
        QVERIFY(!frameless(w));
        QVERIFY(fx.guides.frame.standardCaption);
        QVERIFY(w.findChild<QWidget*>("PanelTitulo2")->isVisible());
        QVERIFY(!w.findChild<QWidget*>("PanelTitulo")->isVisible());
        QVERIFY(!w.findChild<QWidget*>("PanelInferior")->isVisible());
        w.grab().save(QDir(QCoreApplication::applicationDirPath()).filePath("classic_window_cork.png"));
        // The main menu panel: no fade offscreen, keys ignored while it is open, a lesson chosen.
        w.OpenMainMenuPanel();
        QVERIFY(w.mainMenuOpen());
        QVERIFY(!fx.guides.keyboardVisible);
        w.grab().save(QDir(QCoreApplication::applicationDirPath()).filePath("classic_window_menu_panel.png"));
        // Nobody is logged in: "log out" does not apply and reads greyed out beside "log in".
        {
            auto darkestInk = [](QLabel* l) {
                const QImage image = l->grab().toImage();
                int darkest = 255;
                for (int y = 0; y < image.height(); ++y)
                    for (int x = 0; x < image.width(); ++x)
                        darkest = std::min(darkest, qGray(image.pixel(x, y)));
                return darkest;
            };
            auto* logIn = w.findChild<QLabel*>("PanelMenuLogIn");
            auto* logOut = w.findChild<QLabel*>("PanelMenuLogOut");
            QVERIFY(logIn && logOut);
            QVERIFY(logIn->isEnabled() && !logOut->isEnabled());
            QVERIFY2(darkestInk(logOut) > darkestInk(logIn) + 60,
                     qPrintable(QStringLiteral("%1 vs %2").arg(darkestInk(logOut)).arg(darkestInk(logIn))));
        }
        auto* lesson3 = w.findChild<QLabel*>("LeccionPM3");
        QVERIFY(lesson3);
        QCOMPARE(w.findChildren<QLabel*>(QRegularExpression("^LeccionPM\\d+$")).size(), 20);
        key(&w, "a");
        QCOMPARE(w.engine().stats().hits, 0);
        QTest::mouseClick(lesson3, Qt::LeftButton);
        QVERIFY(!w.mainMenuOpen());
        QCOMPARE(w.engine().lessonNumber(), 3);
        QVERIFY(fx.guides.keyboardVisible);
    }

    // The main menu panel is not built with the window: it is built the first time it opens, once, and
    // shows then what it would have shown built at the start (the lesson list, the checked lesson, the
    // language).
    void mainMenuPanelIsBuiltOnceWhenFirstOpened() {
        Fixture fx;
        TForm1& w = fx.open();
        QVERIFY(!w.findChild<QWidget*>("PanelMenuGigante"));
        QVERIFY(!w.mainMenuOpen());
        // A change of language starts the first lesson again: the language first.
        w.findChild<QAction*>("mnuIdiomaIngles")->trigger();
        w.SelectLesson(4);
        QVERIFY(!w.findChild<QWidget*>("PanelMenuGigante"));
        w.OpenMainMenuPanel();
        QVERIFY(w.mainMenuOpen());
        QWidget* panel = w.findChild<QWidget*>("PanelMenuGigante");
        QVERIFY(panel);
        QCOMPARE(panel->geometry(), w.rect());
        QCOMPARE(w.findChildren<QLabel*>(QRegularExpression("^LeccionPM\\d+$")).size(), 20);
        for (int n = 1; n <= 20; ++n) {
            auto* check = w.findChild<QWidget*>(QString("ImgLeccionPM%1").arg(n));
            QVERIFY(check);
            QCOMPARE(!check->isHidden(), n == 5);
        }
        QCOMPARE(w.findChild<QLabel*>("LabelCerrarPanel")->text(), QString("Back to course"));
        w.CloseMainMenuPanel();
        QVERIFY(!w.mainMenuOpen());
        // Opened again: the same panel, and it follows what changed while it was closed.
        w.SelectLesson(1);
        w.OpenMainMenuPanel();
        QVERIFY(w.mainMenuOpen());
        QCOMPARE(w.findChildren<QWidget*>("PanelMenuGigante").size(), 1);
        QCOMPARE(w.findChild<QWidget*>("PanelMenuGigante"), panel);
        QVERIFY(!w.findChild<QWidget*>("ImgLeccionPM2")->isHidden());
        QVERIFY(w.findChild<QWidget*>("ImgLeccionPM5")->isHidden());
    }

    // What each start-up variant changes in the window's frame, the guides' frame, the main menu
    // panel and the background logo.
    void startUpVariantDetails() {
        struct Case {
            const char* name;
            std::vector<Mode> flags;
            bool frameless;  // no system caption
            bool menuBar;
            bool corkBoard;
            GuideFrame guides;
            bool optionsGroup, generator;
            bool logo;
        };
        // clang-format off
        const Case cases[] = {
            {"default", {}, true, false, false, {false, false, true}, true, true, true},
            // Basic Full Screen turns the cork board on (a caption for the guides) but keeps its own
            // window without one, the guides on top and a smaller main menu panel.
            {"Basic Full Screen", {Mode::BasicFullScreen}, true, false, true, {true, true, true}, false, false, true},
            {"Lite", {Mode::BasicFullScreen, Mode::Lite}, true, false, true, {true, true, true}, false, false, true},
            // Turbo: its caption bar and menu bar back, no logo.
            {"Turbo", {Mode::Turbo}, false, true, false, {false, false, true}, true, true, false},
            // SubZero: the guides without their "X".
            {"SubZero", {Mode::SubZero}, true, false, false, {false, false, false}, true, true, true},
        };
        // clang-format on
        for (const Case& c : cases) {
            Fixture fx;
            for (Mode m : c.flags) fx.modes.setFlag(m);
            TForm1& w = fx.open();
            QVERIFY2(frameless(w) == c.frameless, c.name);
            QVERIFY2(w.findChild<QMenuBar*>("MainMenu1")->isVisible() == c.menuBar, c.name);
            QVERIFY2(w.corkBoardMenu() == c.corkBoard, c.name);
            QVERIFY2(fx.guides.frame == c.guides, c.name);
            // The panel is built when first opened; it shows the groups the variant chose before.
            w.OpenMainMenuPanel();
            QVERIFY2(w.mainMenuOpen(), c.name);
            auto* panel = w.findChild<QWidget*>("PanelMenuGigante");
            for (const char* entry : {"PanelMenuOptions", "PanelMenuSounds", "Imgsound", "PanelMenuFont"}) {
                QWidget* e = panel->findChild<QWidget*>(entry);
                QVERIFY2(e, entry);
                QVERIFY2(e->isHidden() != c.optionsGroup, qPrintable(QString("%1 %2").arg(c.name, entry)));
            }
            QVERIFY2(panel->findChild<QWidget*>("PanelMenuLessonGenerator")->isHidden() != c.generator,
                     c.name);
            QVERIFY2(!panel->findChild<QWidget*>("PanelMenuPracticeWithFile")->isHidden(), c.name);
            // The logo needs room: a tall window has it unless the variant hides it.
            w.showNormal();
            w.resize(w.width(), 1000);
            QVERIFY2(!w.findChild<QWidget*>("ImgLogoFondo")->isHidden() == c.logo, c.name);
        }
    }

    // SubZero's window is 500 pixels high: its results panel packs every figure line and both bars in,
    // each line whole.
    void subZeroResultsPanelShowsEveryLine() {
        Fixture fx;
        fx.modes.setFlag(Mode::SubZero);
        TForm1& w = fx.open();
        QCOMPARE(w.height(), 500);
        w.engine().restorePosition(SavedPosition{{150, 744, 3, 60}, 1, 1, ""});
        auto* panel = w.findChild<QWidget*>("PanelResultados");
        QVERIFY(panel->isVisible());
        QVERIFY(panel->height() < 280);  // shorter than the designed panel
        for (const char* name : {"LabelNLinea", "LabelTiempo", "LabelPPM", "LabelPalabrasM", "LabelNPalabras",
                                 "LabelNErrores", "LabelNAciertos", "LabelNota", "LabelProgresoLinea",
                                 "LabelProgresoTotal", "PanelProgresoLinea", "PanelProgresoTotal"}) {
            auto* part = panel->findChild<QWidget*>(name);
            QVERIFY2(part && part->isVisible(), name);
            QVERIFY2(part->geometry().bottom() < panel->height() - 6, name);
            if (auto* label = qobject_cast<QLabel*>(part)) {
                QVERIFY2(!label->text().isEmpty(), name);
                const QFontMetrics m(label->font());
                QVERIFY2(m.height() <= label->height(), name);
                QVERIFY2(m.horizontalAdvance(label->text()) <= label->width(), qPrintable(label->text()));
            }
        }
        w.grab().save(QDir(QCoreApplication::applicationDirPath()).filePath("classic_window_subzero.png"));
    }

    void resizeKeepsMinimumAndResplitsFromTheSegment() {
        Fixture fx;
        TForm1& w = fx.open();
        const QRect avail = w.screen()->availableGeometry();
        const Size min = minimumWindowSize({avail.width(), avail.height()});
        QCOMPARE(w.minimumSize(), QSize(min.width, min.height));
        w.resize(300, 200);
        QCOMPARE(w.size().width() >= min.width && w.size().height() >= min.height, true);
        const int errors = w.engine().stats().errors;
        for (char c : std::string("asdf jkl")) key(&w, QString(QChar(c)));
        const std::string before = w.engine().shownSegment();
        w.resize(1000, 700);
        // What is shown still starts where the typing is; the next key is a hit.
        QCOMPARE(w.engine().shownSegment().substr(0, 3), before.substr(0, 3));
        key(&w, QString::fromUtf8("ñ"));
        QCOMPARE(w.engine().stats().errors, errors);
    }
};

QTEST_MAIN(ClassicWindowTest)
#include "classic_window_test.moc"
