// SPDX-License-Identifier: GPL-3.0-or-later
// The keyboard course's parts on their own: each menu item runs its command with the option it names,
// the ticks and the view's menus follow the options, the Temas follow the lesson set; the header shows
// the figures, fills its bars and shows or hides the error line.

#include <QFrame>
#include <QLabel>
#include <QMenu>
#include <QMenuBar>
#include <QtTest>

#include "courses_menu_items.h"

#include "gui/courses/keyboard_course_header.h"
#include "gui/courses/keyboard_course_menus.h"
#include "gui/courses/keyboard_course_views.h"

using namespace teclora;

namespace {

// The commands the menus ran, one line each.
struct Recorder {
    // Colours are told apart by address, so this must be the same options object that the menus
    // were built with.
    KeyboardCourseOptions& options;
    QStringList calls;

    // Each callback appends one line to `calls`. The tests compare that list with what each item
    // or menu should have run.
    KeyboardCourseCommands commands() {
        // The name is a string literal, so the captured pointer stays valid for as long as the
        // callbacks live.
        const auto named = [this](const char* name) { return [this, name] { calls << name; }; };
        return {
            .temaPropio = named("temaPropio"),
            .generadorTemas = named("generadorTemas"),
            .guardar = named("guardar"),
            .cargar = named("cargar"),
            .salir = named("salir"),
            .autor = named("autor"),
            .pausa = named("pausa"),
            .tema = [this](int n) { calls << QString("tema %1").arg(n); },
            .chooseColor = [this](WindowsColor* option) { calls << QString("colour %1").arg(field(option)); },
            .chooseFont = named("font"),
            .chooseShape = named("shape"),
            .showGuide =
                [this](Guide g, bool on) {
                    // The bool prints as 1 or 0, which gives lines such as "guide keyboard 1".
                    calls << QString("guide %1 %2").arg(g == Guide::Keyboard ? "keyboard" : "hands").arg(on);
                },
            .selectView =
                [this](KeyboardCourseView v) { calls << QString("view %1").arg(static_cast<int>(v)); },
            .colourSelection = [this](bool on) { calls << QString("selection %1").arg(on); },
            .optionTicked = named("ticked"),
            .menuOpened = named("opened"),
        };
    }
    // Which of the options' colours a pointer names.
    QString field(const WindowsColor* p) const {
        // Matches the pointer against the addresses of the colour fields. A pointer to anything
        // else gives "unknown", which fails the comparison.
        const std::pair<const WindowsColor*, const char*> fields[] = {
            {&options.windowBackground, "windowBackground"},
            {&options.labelsColor, "labelsColor"},
            {&options.textColor, "textColor"},
            {&options.background, "background"},
            {&options.magnifierColor, "magnifierColor"},
            {&options.magnifierLetterColor, "magnifierLetterColor"},
            {&options.restColor, "restColor"},
            {&options.magnifierLineBackground, "magnifierLineBackground"},
            {&options.fullBackground, "fullBackground"},
        };
        for (const auto& [f, name] : fields) {
            if (f == p) return name;
        }
        return "unknown";
    }
};

}  // namespace

class KeyboardPartsTest : public QObject {
    Q_OBJECT
  private slots:
    // Each case pairs an item's object name with the single line its trigger must record. The Tema
    // items pass their number, and the guide and view items pass the option they name.
    void itemsRunTheirCommands() {
        QMenuBar bar;
        KeyboardCourseOptions options;
        Recorder rec{options, {}};
        KeyboardCourseMenus menus(&bar, options, rec.commands());
        const teclora::testing::ItemCall cases[] = {
            {"TemaPropio", "temaPropio"},
            {"MnuGeneradorTemas", "generadorTemas"},
            {"MnuGuardar", "guardar"},
            {"MnuCargar", "cargar"},
            {"MnuSalir", "salir"},
            {"MnuAutor", "autor"},
            {"MnuPausa", "pausa"},
            {"Tema3", "tema 3"},
            {"Tema201", "tema 20"},
            {"MnuColorFondoVentana", "colour windowBackground"},
            {"MnuColorEstadistica", "colour labelsColor"},
            {"MnuColorTexto", "colour textColor"},
            {"MnuColorFondo", "colour background"},
            {"MnuColorLupa", "colour magnifierColor"},
            {"MnuColorLetraLupa", "colour magnifierLetterColor"},
            {"MnuColorTextoN", "colour restColor"},
            {"MnuColorFondoN", "colour magnifierLineBackground"},
            {"MnuColorFondoCompleto", "colour fullBackground"},
            {"MnuTipoLetra", "font"},
            {"MnuFormaLupa", "shape"},
            {"mnuTeclado", "guide keyboard 1"},
            {"mnuManos", "guide hands 1"},
            {"MnuTextoMovil", "view 1"},
            {"MnuTextoCompleto", "view 2"},
            {"MnuColorSeleccion", "selection 0"},
        };
        teclora::testing::checkItemsRunTheirCommands(bar, cases, rec.calls);
        // Stops here if an item check already failed, so the menu checks below add no further
        // failures.
        if (QTest::currentTestFailed()) return;
        // Emitting aboutToShow on each top menu records exactly one "opened".
        for (const char* menu : {"MnuCurso", "MnuConfiguracion"}) {
            rec.calls.clear();
            emit bar.findChild<QMenu*>(menu)->aboutToShow();
            QCOMPARE(rec.calls, QStringList{"opened"});
        }
    }

    void ticksSetTheirOption() {
        QMenuBar bar;
        KeyboardCourseOptions options;
        Recorder rec{options, {}};
        KeyboardCourseMenus menus(&bar, options, rec.commands());
        // Pointers to members let one loop set and read a different bool field for each item.
        const std::pair<const char*, bool KeyboardCourseOptions::*> ticks[] = {
            {"mnuTecladoColorines", &KeyboardCourseOptions::fingerColours},
            {"MnuLetraResaltada", &KeyboardCourseOptions::letterVisible},
            {"MnuApuntador", &KeyboardCourseOptions::pointerVisible},
            {"MnuEfectoCaida", &KeyboardCourseOptions::fallingLetters},
        };
        for (const auto& [name, field] : ticks) {
            auto* a = bar.findChild<QAction*>(name);
            QVERIFY2(a, name);
            // The item and its field are both forced off first, so the trigger must tick the item,
            // set the field and record one "ticked".
            a->setChecked(false);
            options.*field = false;
            rec.calls.clear();
            a->trigger();
            QVERIFY2(options.*field, name);
            QCOMPARE(rec.calls, QStringList{"ticked"});
        }
    }

    void menusFollowTheOptionsAndTheLessonSet() {
        QMenuBar bar;
        KeyboardCourseOptions options;
        Recorder rec{options, {}};
        KeyboardCourseMenus menus(&bar, options, rec.commands());
        KeyboardCourseOptions shown;
        shown.view = KeyboardCourseView::Magnifier;
        shown.handsGuide = true;
        shown.keyboardGuide = false;
        shown.pointerVisible = false;
        // The options shown are a separate object from the one the menus were built with, and the
        // ticks follow the shown object.
        menus.showOptions(shown);
        QVERIFY(bar.findChild<QAction*>("MnuTextoMovil")->isChecked());
        QVERIFY(!bar.findChild<QAction*>("MnuTextoFijo")->isChecked());
        QVERIFY(bar.findChild<QAction*>("mnuManos")->isChecked());
        QVERIFY(!bar.findChild<QAction*>("mnuTeclado")->isChecked());
        QVERIFY(!bar.findChild<QAction*>("MnuApuntador")->isChecked());
        // Only the shown view's options can be opened.
        QVERIFY(!bar.findChild<QMenu*>("MnuOpcionesTextoFijo")->isEnabled());
        QVERIFY(bar.findChild<QMenu*>("MnuOpcionesTextoMovil")->isEnabled());
        QVERIFY(!bar.findChild<QMenu*>("MnuOpcionesTextoCompleto")->isEnabled());

        // With (12, 5, false), Tema items up to 12 are enabled and those above are not. Tema5 is
        // ticked and saving is hidden.
        menus.showCourse(12, 5, false);
        QVERIFY(bar.findChild<QAction*>("Tema12")->isEnabled());
        QVERIFY(!bar.findChild<QAction*>("Tema13")->isEnabled());
        QVERIFY(!bar.findChild<QAction*>("Tema201")->isEnabled());
        QVERIFY(bar.findChild<QAction*>("Tema5")->isChecked());
        QVERIFY(!bar.findChild<QAction*>("Tema1")->isChecked());
        QVERIFY(!bar.findChild<QAction*>("MnuGuardar")->isVisible());
        // With Tema 0 the tick is not moved, and true shows the save item.
        menus.showCourse(20, 0, true);  // an own text: the tick stays where it was
        QVERIFY(bar.findChild<QAction*>("Tema5")->isChecked());
        QVERIFY(bar.findChild<QAction*>("MnuGuardar")->isVisible());
    }

    void headerShowsTheFigures() {
        KeyboardCourseHeader header;
        KeyboardCourseStats stats;
        stats.tema = "Tema 2";
        stats.hits = "Aciertos: 7";
        stats.errorPercent = "Porcentaje de errores: 50%";
        stats.errorPct = 50;
        stats.lessonPct = 100;
        stats.smiling = false;
        header.showStats(stats);
        QCOMPARE(header.findChild<QLabel*>("LabelInformacionTemax")->text(), QString("Tema 2"));
        QCOMPARE(header.findChild<QLabel*>("LabelNAciertosX")->text(), QString("Aciertos: 7"));
        QCOMPARE(header.findChild<QLabel*>("LabelPorcentajeErroresX")->text(),
                 QString("Porcentaje de errores: 50%"));
        // The bars' inside is 258 pixels wide.
        QCOMPARE(header.findChild<QFrame*>("ShapeProgresoErrores")->width(), 129);
        QCOMPARE(header.findChild<QFrame*>("ShapeProgresoLeccion")->width(), 258);
        QVERIFY(!header.findChild<FaceView*>("ImgCaraX")->smiling());
        header.showSpeed("Pulsaciones por minuto: 90");
        QCOMPARE(header.findChild<QLabel*>("LabelPulsacionesMinutoX")->text(),
                 QString("Pulsaciones por minuto: 90"));

        auto* error = header.findChild<QLabel*>("LabelErrorX");
        // The header is shown first, because isVisible is only true once the widget and its
        // parents are shown.
        header.show();
        // The text is given as a single byte, 0xF1, and the label must show it as "ñ".
        header.showError(true, "Error: \xF1");
        QVERIFY(error->isVisible());
        QCOMPARE(error->text(), QString::fromUtf8("Error: ñ"));
        // Hiding clears the label's visibility, and the text passed with it is not checked.
        header.showError(false, "ignored");
        QVERIFY(!error->isVisible());
    }
};

QTEST_MAIN(KeyboardPartsTest)
#include "courses_keyboard_parts_test.moc"
