// SPDX-License-Identifier: GPL-3.0-or-later
// The children's course menus on their own: each item runs its command, the lesson ticks follow the
// lesson numbers (classic lessons at 100 + n), the three views exclude each other and the games are
// greyed out when there are none to open.

#include <QMenu>
#include <QMenuBar>
#include <QtTest>

#include "courses_menu_items.h"

#include "gui/courses/children_course_menus.h"

using namespace teclora;

namespace {

// Collects one string per command run, in order, so each menu item can be matched to exactly what
// it called.
struct Recorder {
    QStringList calls;

    // Each callback appends to calls through this, so the Recorder must outlive the menus holding
    // them; both tests declare rec before menus, so menus is destroyed first.
    ChildrenCourseCommands commands() {
        // The captured pointer refers to a string literal, which stays valid for the whole
        // program, so the closure can keep it.
        const auto named = [this](const char* name) { return [this, name] { calls << name; }; };
        return {
            .trainerLesson = [this](int n) { calls << QString("trainer %1").arg(n); },
            .classicLesson = [this](int n) { calls << QString("classic %1").arg(n); },
            .game = [this](int g) { calls << QString("game %1").arg(g); },
            .terminar = named("terminar"),
            .colorFondo = named("colorFondo"),
            .colorTextoEscrito = named("colorTextoEscrito"),
            .colorTextoACopiar = named("colorTextoACopiar"),
            .colorExplicaciones = named("colorExplicaciones"),
            .conSonido = named("conSonido"),
            .mayusculas = named("mayusculas"),
            .verManos = named("verManos"),
            .verTeclado = named("verTeclado"),
            .noVer = named("noVer"),
            .abrirTxt = named("abrirTxt"),
            .estadisticas = named("estadisticas"),
            .acercaDe = named("acercaDe"),
        };
    }
};

}  // namespace

class ChildrenMenusTest : public QObject {
    Q_OBJECT
  private slots:
    // Lessons and games record their number, so a wrong index shows up: the three games must come
    // out as 0, 1 and 2 in menu order.
    void itemsRunTheirCommands() {
        QMenuBar bar;
        Recorder rec;
        // Built with both flags true; ticksAndViews builds with both false and finds the sound
        // item unticked and every game disabled.
        ChildrenCourseMenus menus(&bar, true, true, rec.commands());
        const teclora::testing::ItemCall cases[] = {
            {"MnuLec1", "trainer 1"},
            {"MnuLec11", "trainer 11"},
            {"MnuLecFij20", "classic 20"},
            {"MnuTerminar", "terminar"},
            {"MnuColorFondo", "colorFondo"},
            {"MnuColorTextoEscrito", "colorTextoEscrito"},
            {"MnuColorTextoACopiar", "colorTextoACopiar"},
            {"MnuColorExplicaciones", "colorExplicaciones"},
            {"MnuConSonido", "conSonido"},
            {"mnuMayusculas", "mayusculas"},
            {"MnuVerTeclado", "verTeclado"},
            {"MnuNoVer", "noVer"},
            {"MnuVerManos", "verManos"},
            {"MnuJuegoAgua", "game 0"},
            {"MnuLetraNavegante", "game 1"},
            {"MnuLetraEscurridiza", "game 2"},
            {"MnuAbrirTxt", "abrirTxt"},
            {"MnuEstadisticas", "estadisticas"},
            {"MnuAcercaDe", "acercaDe"},
        };
        teclora::testing::checkItemsRunTheirCommands(bar, cases, rec.calls);
        // Stop here if the table check failed, so the findChild calls below cannot be reached on a
        // menu that failed that check.
        if (QTest::currentTestFailed()) return;
        // The item text carries an accent, so the expected string is decoded as UTF-8.
        QCOMPARE(bar.findChild<QAction*>("MnuLec3")->text(), QString::fromUtf8("Lección 3"));
        // The item exists and runs its command in the table above, yet it is hidden from the menu.
        QVERIFY(!bar.findChild<QAction*>("MnuColorFondo")->isVisible());
    }

    void ticksAndViews() {
        QMenuBar bar;
        Recorder rec;
        ChildrenCourseMenus menus(&bar, false, false, rec.commands());
        QVERIFY(!menus.mnuConSonido->isChecked());
        // With both flags false the sound item starts unticked while capitals start ticked.
        QVERIFY(menus.mnuMayusculas->isChecked());
        menus.setLessonTick(4, true);
        // Classic lessons tick at 100 + n, so 104 ticks MnuLecFij4 and 4 ticks MnuLec4.
        menus.setLessonTick(100 + 4, true);
        menus.setLessonTick(50, true);  // no such lesson: nothing ticks
        QVERIFY(bar.findChild<QAction*>("MnuLec4")->isChecked());
        QVERIFY(bar.findChild<QAction*>("MnuLecFij4")->isChecked());
        // Passing false unticks the item again.
        menus.setLessonTick(4, false);
        QVERIFY(!bar.findChild<QAction*>("MnuLec4")->isChecked());
        QVERIFY(menus.mnuVerManos->isChecked());
        // The three views exclude each other: triggering MnuNoVer unticks MnuVerManos, which was
        // ticked at start.
        menus.mnuNoVer->trigger();
        QVERIFY(menus.mnuNoVer->isChecked() && !menus.mnuVerManos->isChecked() &&
                !menus.mnuVerTeclado->isChecked());
        // With both flags false every game item is greyed out.
        for (const char* game : {"MnuJuegoAgua", "MnuLetraNavegante", "MnuLetraEscurridiza"})
            QVERIFY2(!bar.findChild<QAction*>(game)->isEnabled(), game);
    }
};

QTEST_MAIN(ChildrenMenusTest)
#include "courses_children_menus_test.moc"
