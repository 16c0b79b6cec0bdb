// SPDX-License-Identifier: GPL-3.0-or-later
// The classic window's parts on their own, without the window: the menus call the commands they are
// given, the title strip's clicks reach the right handler, the main menu panel is built on demand with
// what it was told before, and the typing zone, the results panel and the fade keep their rules.

#include <QAction>
#include <QLabel>
#include <QMenu>
#include <QMenuBar>
#include <QMouseEvent>
#include <QtTest>

#include "core/classic/window_layout.h"
#include "core/foundation/language.h"
#include "gui/classic/classic_menus.h"
#include "gui/classic/classic_widgets.h"
#include "gui/classic/main_menu_on_demand.h"
#include "gui/classic/main_menu_panel.h"
#include "gui/classic/results_panel.h"
#include "gui/classic/title_strip.h"
#include "gui/classic/typing_zone.h"
#include "gui/classic/window_fade.h"
#include "gui/foundation/scripted_dialogs.h"

using namespace teclora;

namespace {

// Commands that record what was asked of them, in order.
struct RecordedCommands {
    QStringList calls;
    int runs = 0;
    bool loggedIn = false;

    ClassicMenuCommands commands() {
        ClassicMenuCommands c;
        const auto note = [this](const char* what) { return [this, what] { calls << what; }; };
        c.run = [this](const std::function<void()>& work) {
            ++runs;
            work();
        };
        c.stopClock = note("stopClock");
        c.loggedIn = [this] { return loggedIn; };
        c.logInOrOut = note("logInOrOut");
        c.registerUser = note("registerUser");
        c.deleteUser = note("deleteUser");
        c.reports = note("reports");
        c.save = note("save");
        c.saveAsOther = note("saveAsOther");
        c.exit = note("exit");
        c.lessonMenuOpening = note("lessonMenuOpening");
        c.lessonAction = [this](const MenuAction& a) {
            calls << QString("lesson %1 %2 %3")
                         .arg(static_cast<int>(a.kind))
                         .arg(a.index)
                         .arg(QString::fromStdString(a.path.string()));
        };
        c.openGame = [this](int game) { calls << QString("game %1").arg(game); };
        c.runPastime = [this](Pastime, int variant) { calls << QString("pastime %1").arg(variant); };
        c.chooseFont = note("chooseFont");
        c.limitLines = note("limitLines");
        c.toggleOption = [this](ClassicOption o) { calls << QString("option %1").arg(static_cast<int>(o)); };
        c.openOtherCourse = [this](LauncherTarget) { calls << "openOtherCourse"; };
        c.chooseLanguage = [this](void (*)(LanguageCommands&)) { calls << "language"; };
        c.generalTips = note("generalTips");
        c.shortHelp = note("shortHelp");
        c.about = note("about");
        c.pause = note("pause");
        return c;
    }
};

struct MenusFixture {
    QWidget window;
    Language language;
    ScriptedDialogs dialogs;
    RecordedCommands recorded;
    ClassicMenus menus{window, language, dialogs, recorded.commands(), true, false};

    QAction* item(const char* name) { return menus.bar()->findChild<QAction*>(name); }
};

void click(QWidget* w, QEvent::Type type) {
    QMouseEvent e(type, QPointF(2, 2), w->mapToGlobal(QPointF(2, 2)), Qt::LeftButton, Qt::LeftButton,
                  Qt::NoModifier);
    QApplication::sendEvent(w, &e);
}

}  // namespace

class ClassicPartsTest : public QObject {
    Q_OBJECT
  private slots:
    void initTestCase() { Q_INIT_RESOURCE(classic); }

    // Each item runs its own command, through the window's runner where the window wants it.
    void menuItemsRunTheirCommands() {
        struct Case {
            const char* item;
            QString call;
            bool throughRunner;
        };
        const Case cases[] = {
            {"mnuAbrirUsuario", "logInOrOut", true},
            {"mnuNuevoUsuario", "registerUser", true},
            {"mnuDarDeBaja", "deleteUser", true},
            {"mnuVerInformes2", "reports", true},
            {"mnuGuardarUsuario", "save", true},
            {"mnuGuardarComoUsuario", "saveAsOther", true},
            {"mnuSalir", "exit", false},
            {"mnuLetraNavegante", "game 1", true},
            {"mnuTipoLetra", "chooseFont", true},
            {"mnu_nmaxlineasporarchivo0", "limitLines", true},
            {"mnuVerCore", "openOtherCourse", true},
            {"mnuIdiomaIngles", "language", true},
            {"mnuConsejosGenerales", "generalTips", true},
            {"mnuComoSeUsa", "shortHelp", true},
            {"mnuAcerca", "about", true},
            {"mnuPausa", "pause", false},
            {"mnuManos", QString("option %1").arg(static_cast<int>(ClassicOption::Manos)), false},
        };
        for (const Case& c : cases) {
            MenusFixture fx;
            QAction* a = fx.item(c.item);
            QVERIFY2(a, c.item);
            a->trigger();
            QCOMPARE(fx.recorded.calls, QStringList{c.call});
            QVERIFY2((fx.recorded.runs == 1) == c.throughRunner, c.item);
        }
    }

    // Opening a menu stops the clock; the lessons and exams menus are read again before they open;
    // the session items that need a learner follow the log-in.
    void openingMenus() {
        MenusFixture fx;
        emit fx.menus.lessons()->aboutToShow();
        QCOMPARE(fx.recorded.calls, (QStringList{"stopClock", "lessonMenuOpening"}));
        QMenu* session = fx.menus.titleMenus().front();
        emit session->aboutToShow();
        QVERIFY(!fx.item("mnuGuardarUsuario")->isEnabled());
        QVERIFY(fx.item("mnuAbrirUsuario")->isEnabled());
        fx.recorded.loggedIn = true;
        emit session->aboutToShow();
        QVERIFY(fx.item("mnuGuardarUsuario")->isEnabled());
    }

    // What the variants hide, and Classic's one switch of the no-break option before it goes.
    void variantsShowTheirMenus() {
        {
            MenusFixture fx;
            fx.menus.applyVariant(ClassicVariant::Classic);
            QVERIFY(!fx.menus.titleMenus()[0]->menuAction()->isVisible());
            QCOMPARE(
                fx.recorded.calls,
                QStringList{QString("option %1").arg(static_cast<int>(ClassicOption::NoRomperPalabras))});
            QVERIFY(!fx.menus.option(ClassicOption::NoRomperPalabras)->isVisible());
        }
        {
            MenusFixture fx;
            fx.menus.applyVariant(ClassicVariant::SubZero);
            fx.recorded.loggedIn = true;
            emit fx.menus.titleMenus()[4]->aboutToShow();
            QVERIFY(!fx.item("mnuVerInformes")->isVisible());
            QVERIFY(!fx.menus.titleMenus()[3]->menuAction()->isVisible());
            QVERIFY(!fx.menus.option(ClassicOption::ConSonidoTeclas)->isChecked());
        }
        {
            MenusFixture fx;
            fx.menus.applyVariant(ClassicVariant::Default);
            fx.recorded.loggedIn = true;
            emit fx.menus.titleMenus()[4]->aboutToShow();
            QVERIFY(fx.item("mnuVerInformes")->isVisible());
            QVERIFY(fx.recorded.calls.filter("option").isEmpty());
        }
    }

    // The lessons menu from a model: headers read greyed out, the extra-lessons item stays hidden,
    // submenus keep their names and an item hands its action over.
    void lessonMenusFromTheirModel() {
        MenusFixture fx;
        MenuItem header{.name = "", .caption = "Cabecera"};
        MenuItem download{.name = "mnuDescargarLeccionesExtra", .caption = "Descargar"};
        download.action.kind = MenuActionKind::DownloadExtraLessons;
        MenuItem file{.name = "", .caption = "mia.txt"};
        file.action = {MenuActionKind::LoadLessonFile, 0, "/tmp/mia.txt"};
        MenuItem folder{.name = "mnuLeccionesExternas", .caption = "Externas", .children = {file}};
        MenuItem separator{.caption = "-"};
        fx.menus.setLessonMenus({header, separator, download, folder}, {});
        QMenu* lessons = fx.menus.lessons();
        QCOMPARE(lessons->actions().size(), 4);
        QVERIFY(!lessons->actions()[0]->isEnabled());
        QVERIFY(lessons->actions()[1]->isSeparator());
        QVERIFY(!lessons->actions()[2]->isVisible());
        auto* sub = lessons->findChild<QMenu*>("mnuLeccionesExternas");
        QVERIFY(sub);
        sub->actions().front()->trigger();
        QCOMPARE(
            fx.recorded.calls,
            QStringList{
                QString("lesson %1 0 /tmp/mia.txt").arg(static_cast<int>(MenuActionKind::LoadLessonFile))});
        QCOMPARE(fx.recorded.runs, 1);
        // Built again, the old items go.
        fx.menus.setLessonMenus({header}, {header});
        QCOMPARE(lessons->actions().size(), 1);
    }

    // The strip's labels follow their menus' visibility; a press on a menu label opens that menu, the
    // links act on release, and nothing happens while the window fades.
    void titleStripClicks() {
        QWidget window;
        window.resize(1100, 700);
        std::vector<QMenu*> menus;
        for (int i = 0; i < 6; ++i) menus.push_back(new QMenu(&window));
        QAction pause;
        TitleStrip strip(window, menus, pause);
        Language language;
        strip.applyLanguage(language, false);
        menus[3]->menuAction()->setVisible(false);
        strip.panel()->setGeometry(0, 0, 1100, kTitleHeight);
        strip.layout(QString());
        window.show();
        QVERIFY(QTest::qWaitForWindowExposed(&window));
        QVERIFY(!window.findChild<QLabel*>("LabelmnuJuegos")->isVisibleTo(&window));
        // At the width the strip asks for, the shown labels stand apart, left to right, clear of "PAUSA".
        const int needed = strip.neededWidth(1100);
        QVERIFY(needed < 1100);
        window.resize(needed, 700);
        strip.panel()->setGeometry(0, 0, needed, kTitleHeight);
        strip.layout(QString());
        int right = 0;
        for (const char* name : {"LabelMnuUsuarios", "LabelmnuLecciones", "LabelmnuExamenes",
                                 "LabelmnuOpciones", "LabelmnuAyuda"}) {
            auto* l = window.findChild<QLabel*>(name);
            QVERIFY2(l->isVisibleTo(&window) && l->x() > right, name);
            right = l->x() + l->width();
        }
        QVERIFY(right < window.findChild<QLabel*>("LabelmnuPausa")->x());
        QVERIFY(window.findChild<QLabel*>("LabelSignUp")->x() >
                window.findChild<QLabel*>("LabelTeclora")->x() +
                    window.findChild<QLabel*>("LabelTeclora")->width());

        QStringList seen;
        bool busy = false;
        strip.busy = [&busy] { return busy; };
        strip.onMenu = [&](QMenu* m, QLabel*) { seen << QString("menu %1").arg(m == menus[1] ? 1 : -1); };
        strip.onLogIn = [&] { seen << "logIn"; };
        strip.onSignUp = [&] { seen << "signUp"; };
        click(window.findChild<QLabel*>("LabelmnuLecciones"), QEvent::MouseButtonPress);
        auto* logIn = window.findChild<QLabel*>("LabelLogIn");
        click(logIn, QEvent::MouseButtonPress);
        QCOMPARE(seen, QStringList{"menu 1"});
        click(logIn, QEvent::MouseButtonRelease);
        QCOMPARE(seen, (QStringList{"menu 1", "logIn"}));
        busy = true;
        click(window.findChild<QLabel*>("LabelSignUp"), QEvent::MouseButtonRelease);
        click(window.findChild<QLabel*>("LabelmnuAyuda"), QEvent::MouseButtonPress);
        QCOMPARE(seen.size(), 2);
    }

    // Nothing is built until the panel is asked for; then it shows the lesson list, the checked
    // lesson and the groups it was told of, and is wired once.
    void mainMenuBuiltOnDemand() {
        QWidget window;
        window.resize(1000, 700);
        Language language;
        int wired = 0;
        MainMenuOnDemand menu(language, window, [&wired](MainMenuPanel&) { ++wired; });
        menu.setLessonCount(20);
        menu.checkLesson(7);
        menu.showGroups(false, false);
        menu.applyLanguage();
        menu.setGeometry(QRect(0, 0, 10, 10));
        QVERIFY(!menu.existing());
        QVERIFY(!menu.isOpen());
        QVERIFY(!window.findChild<MainMenuPanel*>());
        MainMenuPanel& panel = menu.panel();
        QCOMPARE(&menu.panel(), &panel);
        QCOMPARE(wired, 1);
        QCOMPARE(window.findChildren<MainMenuPanel*>().size(), 1);
        QVERIFY(panel.isHidden());
        QCOMPARE(panel.checkedLesson(), 7);
        QCOMPARE(panel.findChildren<QLabel*>(QRegularExpression("^LeccionPM\\d+$")).size(), 20);
        QVERIFY(panel.findChild<QWidget*>("PanelMenuSounds")->isHidden());
        QVERIFY(panel.findChild<QWidget*>("PanelMenuLessonGenerator")->isHidden());
        // Kept as the panel keeps it: another length checks the first lesson again.
        MainMenuOnDemand other(language, window, {});
        other.setLessonCount(20);
        other.checkLesson(7);
        other.setLessonCount(20);
        other.setLessonCount(12);
        QCOMPARE(other.panel().checkedLesson(), 1);
    }

    // The zone's height is the stack of its lines, and the next line adds one; the text keeps clear
    // of the rounded edge on both sides.
    void typingZoneLayout() {
        QWidget window;
        const QFont font = copyLineFont();
        TypingZone zone(window, font);
        const int copyHeight = QFontMetrics(font).height();
        const int inner = zone.layout(900, copyHeight, false);
        QCOMPARE(zone.panel()->height(), zone.heightFor(font, false));
        QCOMPARE(inner, zone.textWidth());
        QVERIFY(inner < 900 - 2 * 10 && inner > 900 - 2 * 10 - 2 * 20);
        zone.layout(900, copyHeight, true);
        QCOMPARE(zone.panel()->height(), zone.heightFor(font, true));
        QVERIFY(zone.heightFor(font, true) >= zone.heightFor(font, false) + copyHeight);
        QVERIFY(window.findChild<QLabel*>("LabelSiguiente")->isVisibleTo(zone.panel()));
    }

    // The hidden corners answer on release only, and not during a fade; a long figure line shrinks to
    // fit the panel.
    void resultsPanelCornersAndFigures() {
        QWidget window;
        window.resize(800, 600);
        ResultsPanel panel(window);
        panel.place(0, 500);
        QList<int> corners;
        bool busy = false;
        panel.busy = [&busy] { return busy; };
        panel.onCorner = [&corners](int c) { corners << c; };
        auto* cond22 = window.findChild<QLabel*>("LabelCond22");
        click(cond22, QEvent::MouseButtonPress);
        QVERIFY(corners.isEmpty());
        click(cond22, QEvent::MouseButtonRelease);
        click(window.findChild<QLabel*>("LabelCond11"), QEvent::MouseButtonRelease);
        QCOMPARE(corners, (QList<int>{1, 0}));
        busy = true;
        click(cond22, QEvent::MouseButtonRelease);
        QCOMPARE(corners.size(), 2);

        StatsDisplay d;
        d.labelNAciertos = "Nº de aciertos: 744 (100%) y muchos más";
        d.labelTiempo = "1";
        panel.showFigures(d);
        auto* hits = window.findChild<QLabel*>("LabelNAciertos");
        auto* time = window.findChild<QLabel*>("LabelTiempo");
        QVERIFY(hits->font().pixelSize() < time->font().pixelSize());
        QVERIFY(hits->font().pixelSize() >= 9);
    }

    // Where there is no compositor the change is made at once and nothing waits.
    void fadeWithoutCompositor() {
        QWidget window;
        WindowFade fade(window);
        QVERIFY(!WindowFade::available());
        int middles = 0;
        fade.run([&middles] { ++middles; }, false);
        QCOMPARE(middles, 1);
        QVERIFY(!fade.running());
        QVERIFY(window.findChild<QWidget*>("InputShield")->isHidden());
    }
};

QTEST_MAIN(ClassicPartsTest)
#include "classic_parts_test.moc"
