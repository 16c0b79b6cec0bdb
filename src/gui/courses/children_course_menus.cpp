// SPDX-License-Identifier: GPL-3.0-or-later
#include "gui/courses/children_course_menus.h"

#include <QActionGroup>
#include <QMenuBar>

#include "core/content/lesson_set.h"
#include "core/courses/children_course.h"

namespace teclora {
namespace {

// The option items carry these tags so that they never match a lesson number.
constexpr int kViewTag = 1000;
// Option items carry 3000 and view items 1000 in their data, while lesson items carry their lesson
// number (base + n).
constexpr int kOptionTag = 3000;

QString lessonText(int n) {
    return QString::fromUtf8("Lección ") + QString::number(n);
}

}  // namespace

// The bar becomes the QObject parent, so this object lives as long as the bar does. The build
// order fixes the menus' left-to-right order: trainer, classic, options, games, teacher.
ChildrenCourseMenus::ChildrenCourseMenus(QMenuBar* bar, bool soundOn, bool gamesAvailable,
                                         ChildrenCourseCommands commands)
    : QObject(bar), commands_(std::move(commands)) {
    buildLessonMenus(bar);
    buildOptionsMenu(bar, soundOn);
    buildGamesMenu(bar, gamesAvailable);
    buildTeacherMenu(bar);
}

// The lambda holds its own copy of the command, and `this` as the connection context drops the
// link when this object is destroyed.
QAction* ChildrenCourseMenus::item(QMenu* menu, const char* name, const QString& text,
                                   const std::function<void()>& command) {
    QAction* a = menu->addAction(text);
    a->setObjectName(name);
    connect(a, &QAction::triggered, this, [command] { command(); });
    return a;
}

QAction* ChildrenCourseMenus::check(QMenu* menu, const char* name, const QString& text, bool checked,
                                    const std::function<void()>& command) {
    QAction* a = item(menu, name, text, command);
    a->setCheckable(true);
    a->setChecked(checked);
    return a;
}

void ChildrenCourseMenus::buildLessonMenus(QMenuBar* bar) {
    QMenu* trainer = bar->addMenu(QString::fromUtf8("   Entrenador Personal   "));
    trainer->setObjectName("MnuEntrenador");
    // Base 0, so trainer lesson n is stored and ticked under n itself.
    addLessonItems(trainer, "MnuLec", kTrainerLessonCount, 0, commands_.trainerLesson);
    trainer->addSeparator();
    item(trainer, "MnuTerminar", "Terminar", commands_.terminar);
    QMenu* classic = bar->addMenu(QString::fromUtf8("   Curso clásico   "));
    classic->setObjectName("MnuCursoClasico");
    // The classic lessons are keyed from kChildrenClassicBase upward, so they never share keys
    // with the trainer's.
    addLessonItems(classic, "MnuLecFij", kChildrenClassicLessons, kChildrenClassicBase,
                   commands_.classicLesson);
}

// Lessons 1..count, each ticked by its lesson number (base + n) and running `command` with n.
void ChildrenCourseMenus::addLessonItems(QMenu* menu, const char* prefix, int count, int base,
                                         const std::function<void(int)>& command) {
    // Names come out like "MnuLec3". The items are checkable but in no action group, so ticking
    // one never unticks another; that is left to setLessonTick.
    for (int n = 1; n <= count; ++n) {
        const QByteArray name = prefix + QByteArray::number(n);
        QAction* a = check(menu, name.constData(), lessonText(n), false, [command, n] { command(n); });
        a->setData(base + n);
        lessonItems_[base + n] = a;
    }
}

void ChildrenCourseMenus::buildOptionsMenu(QMenuBar* bar, bool soundOn) {
    QMenu* options = bar->addMenu(QString::fromUtf8("   Opciones   "));
    options->setObjectName("MnuOpciones");
    QMenu* colours = options->addMenu(QString::fromUtf8("Colores"));
    colours->setObjectName("MnuColores");
    // The background-colour item is built with its command but hidden from the menu.
    item(colours, "MnuColorFondo", "Color del fondo de la ventana", commands_.colorFondo)->setVisible(false);
    item(colours, "MnuColorTextoEscrito", "Color del texto escrito", commands_.colorTextoEscrito);
    item(colours, "MnuColorTextoACopiar", "Color del texto a copiar", commands_.colorTextoACopiar);
    item(colours, "MnuColorExplicaciones", "Color de las explicaciones", commands_.colorExplicaciones);
    mnuConSonido = check(options, "MnuConSonido", "Con sonido", soundOn, commands_.conSonido);
    mnuConSonido->setData(kOptionTag);
    options->addSeparator();
    // Starts ticked whatever the saved state, unlike the sound item, which takes soundOn.
    mnuMayusculas = check(options, "mnuMayusculas", "Todas en Mayúsculas", true, commands_.mayusculas);
    mnuMayusculas->setData(kOptionTag);
    options->addSeparator();
    // A QActionGroup is exclusive by default, so ticking one of the three views unticks the
    // others; "Ver manos" starts as the ticked one.
    auto* views = new QActionGroup(this);
    mnuVerManos = check(options, "MnuVerManos", "Ver manos", true, commands_.verManos);
    mnuVerTeclado = check(options, "MnuVerTeclado", "Ver teclado", false, commands_.verTeclado);
    mnuNoVer = check(options, "MnuNoVer", "No ver ni manos ni teclado", false, commands_.noVer);
    for (QAction* a : {mnuVerManos, mnuVerTeclado, mnuNoVer}) {
        a->setData(kViewTag);
        views->addAction(a);
    }
}

void ChildrenCourseMenus::buildGamesMenu(QMenuBar* bar, bool gamesAvailable) {
    QMenu* games = bar->addMenu(QString::fromUtf8("   Juegos   "));
    games->setObjectName("MnuJuegos");
    const char* gameItems[3][2] = {{"MnuJuegoAgua", "Juego Lluvia de letras"},
                                   {"MnuLetraNavegante", "Juego de la letra navegante..."},
                                   {"MnuLetraEscurridiza", "Juego de la letra escurridiza..."}};
    // Each game item passes its index 0..2; commands_.game is looked up when the item is
    // triggered.
    for (int i = 0; i < 3; ++i)
        item(games, gameItems[i][0], gameItems[i][1], [this, i] {
            commands_.game(i);
        })->setEnabled(gamesAvailable);
}

void ChildrenCourseMenus::buildTeacherMenu(QMenuBar* bar) {
    QMenu* teacher = bar->addMenu(QString::fromUtf8("   COSAS DEL PROFE   "));
    teacher->setObjectName("MnuProfe");
    item(teacher, "MnuAbrirTxt", "Practicar con archivos de texto", commands_.abrirTxt);
    item(teacher, "MnuEstadisticas", "Estadísticas de la lección...", commands_.estadisticas);
    teacher->addSeparator();
    item(teacher, "MnuAcercaDe", "Acerca de...", commands_.acercaDe);
}

// Numbers with no item are ignored.
void ChildrenCourseMenus::setLessonTick(int lesson, bool ticked) {
    if (auto it = lessonItems_.find(lesson); it != lessonItems_.end()) it->second->setChecked(ticked);
}

}  // namespace teclora
