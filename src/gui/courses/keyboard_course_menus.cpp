// SPDX-License-Identifier: GPL-3.0-or-later
#include "gui/courses/keyboard_course_menus.h"

#include <QActionGroup>
#include <QMenuBar>

namespace teclora {

// Parented to the menu bar, so it is deleted with the bar; `options` is kept by reference, and the
// ticks write straight into it.
KeyboardCourseMenus::KeyboardCourseMenus(QMenuBar* bar, KeyboardCourseOptions& options,
                                         KeyboardCourseCommands commands)
    : QObject(bar), options_(options), commands_(std::move(commands)) {
    // The bar gets Lecciones, then Opciones, then Autor and PAUSA as plain actions on the bar
    // itself, so they appear left to right in that order.
    buildCourseMenu(bar);
    buildOptionsMenu(bar);
    QAction* autor = bar->addAction("Autor");
    autor->setObjectName("MnuAutor");
    // Every connection here uses this object as its context, so the command lambdas, which capture
    // `this`, are disconnected once this object is destroyed.
    connect(autor, &QAction::triggered, this, [this] { commands_.autor(); });
    QAction* pausa = bar->addAction("  PAUSA  ");
    pausa->setObjectName("MnuPausa");
    connect(pausa, &QAction::triggered, this, [this] { commands_.pausa(); });
    // Opening either menu stops the seconds; the next key starts them again.
    for (QMenu* top : {mnuCurso_, mnuConfiguracion_})
        connect(top, &QMenu::aboutToShow, this, [this] { commands_.menuOpened(); });
}

// Captions pass through UTF-8 so the accented Spanish captions show correctly; the item runs
// `command` on each trigger.
QAction* KeyboardCourseMenus::item(QMenu* menu, const char* name, const char* caption,
                                   std::function<void()> command) {
    QAction* a = menu->addAction(QString::fromUtf8(caption));
    a->setObjectName(name);
    connect(a, &QAction::triggered, this, std::move(command));
    return a;
}

// The command receives a pointer into the window's options, so the colour chosen can be written
// back into that very option.
QAction* KeyboardCourseMenus::colourItem(QMenu* menu, const char* name, const char* caption,
                                         WindowsColor* option) {
    return item(menu, name, caption, [this, option] { commands_.chooseColor(option); });
}

// The new checked state is written into the option before optionTicked runs, so the window already
// sees the changed value when it reacts.
QAction* KeyboardCourseMenus::tick(QMenu* menu, const char* name, const char* caption, bool* option) {
    QAction* a = menu->addAction(QString::fromUtf8(caption));
    a->setObjectName(name);
    a->setCheckable(true);
    connect(a, &QAction::triggered, this, [this, option](bool on) {
        *option = on;
        commands_.optionTicked();
    });
    return a;
}

void KeyboardCourseMenus::buildCourseMenu(QMenuBar* bar) {
    mnuCurso_ = bar->addMenu(" Lecciones  ");
    mnuCurso_->setObjectName("MnuCurso");
    QMenu* own = mnuCurso_->addMenu("  Sus Lecciones  ");
    own->setObjectName("MnuSusLecciones");
    item(own, "TemaPropio", "Abrir archivo txt ...", [this] { commands_.temaPropio(); });
    item(own, "MnuGeneradorTemas", "Generador de lecciones...", [this] { commands_.generadorTemas(); });
    QMenu* save = mnuCurso_->addMenu(QString::fromUtf8("  Guardar-Cargar Posición  "));
    save->setObjectName("MnuGuardarCargar");
    mnuGuardar_ = item(save, "MnuGuardar",
                       "Guardar lo que llevas hecho en esta lección para poder continuar en otro momento...",
                       [this] { commands_.guardar(); });
    item(save, "MnuCargar", "Continuar con una lección previamente guardada...",
         [this] { commands_.cargar(); });
    mnuCurso_->addSeparator();
    // A QActionGroup is exclusive by default, so ticking one Tema unticks whichever was ticked
    // before.
    auto* temas = new QActionGroup(this);
    for (int n = 1; n <= kKeyboardCourseTemaItems; ++n) {
        QAction* a = mnuCurso_->addAction(QString("Tema %1").arg(n));
        // Each Tema item is named Tema1, Tema2 and so on, except the last, which is named Tema201.
        a->setObjectName(n < kKeyboardCourseTemaItems ? QString("Tema%1").arg(n) : QString("Tema201"));
        a->setCheckable(true);
        a->setData(n);
        temas->addAction(a);
        connect(a, &QAction::triggered, this, [this, n] { commands_.tema(n); });
        // Tema n is stored at index n - 1, the index showCourse uses to enable and tick it.
        temaItems_[static_cast<size_t>(n - 1)] = a;
    }
    // Tema 1 starts ticked, so the group always has one ticked Tema.
    temaItems_[0]->setChecked(true);
    mnuCurso_->addSeparator();
    item(mnuCurso_, "MnuSalir", "Salir del curso", [this] { commands_.salir(); });
}

void KeyboardCourseMenus::buildOptionsMenu(QMenuBar* bar) {
    mnuConfiguracion_ = bar->addMenu("  Opciones  ");
    mnuConfiguracion_->setObjectName("MnuConfiguracion");
    QMenu* m = mnuConfiguracion_;
    colourItem(m, "MnuColorFondoVentana", "Color del fondo de la ventana", &options_.windowBackground);
    colourItem(m, "MnuColorEstadistica", "Color de la información estadística", &options_.labelsColor);
    m->addSeparator();
    mnuTeclado_ = m->addAction("Ver teclado en pantalla");
    mnuTeclado_->setObjectName("mnuTeclado");
    mnuTeclado_->setCheckable(true);
    // The two guide items are not ticks: their state goes to the window through showGuide rather
    // than into the options, and comes back from keyboardGuide and handsGuide in showOptions.
    connect(mnuTeclado_, &QAction::triggered, this,
            [this](bool on) { commands_.showGuide(Guide::Keyboard, on); });
    mnuManos_ = m->addAction("Ver manos en pantalla");
    mnuManos_->setObjectName("mnuManos");
    mnuManos_->setCheckable(true);
    connect(mnuManos_, &QAction::triggered, this, [this](bool on) { commands_.showGuide(Guide::Hands, on); });
    mnuTecladoColorines_ = tick(m, "mnuTecladoColorines", "Diferenciar teclas de cada dedo con colores",
                                &options_.fingerColours);
    m->addSeparator();
    buildViews(m);
}

void KeyboardCourseMenus::buildViews(QMenu* m) {
    // The views are one exclusive group, so exactly one view shows ticked once any has been
    // ticked.
    auto* views = new QActionGroup(this);
    const char* viewNames[3][2] = {{"MnuTextoFijo", "Línea de texto"},
                                   {"MnuTextoMovil", "Línea de texto con lupa"},
                                   {"MnuTextoCompleto", "Texto completo"}};
    for (int i = 0; i < 3; ++i) {
        QAction* a = m->addAction(QString::fromUtf8(viewNames[i][1]));
        a->setObjectName(viewNames[i][0]);
        a->setCheckable(true);
        views->addAction(a);
        // The loop index becomes the view, so the rows of viewNames must follow
        // KeyboardCourseView's order, and so must viewMenus_ below.
        const auto view = static_cast<KeyboardCourseView>(i);
        connect(a, &QAction::triggered, this, [this, view] { commands_.selectView(view); });
        viewItems_[static_cast<size_t>(i)] = a;
    }
    m->addSeparator();
    // The options submenus are stored in the views' order, so showOptions can enable the one whose
    // index matches the view.
    viewMenus_ = {buildFixedViewMenu(m), buildMagnifierViewMenu(m), buildFullViewMenu(m)};
}

QMenu* KeyboardCourseMenus::buildFixedViewMenu(QMenu* m) {
    QMenu* fixed = m->addMenu(QString::fromUtf8("Opciones de línea de texto"));
    fixed->setObjectName("MnuOpcionesTextoFijo");
    mnuLetraResaltada_ = tick(fixed, "MnuLetraResaltada", "Letra Resaltada Visible", &options_.letterVisible);
    mnuApuntador_ = tick(fixed, "MnuApuntador", "Apuntador Visible", &options_.pointerVisible);
    mnuEfectoCaida_ = tick(fixed, "MnuEfectoCaida", "Efecto caida de letras", &options_.fallingLetters);
    colourItem(fixed, "MnuColorTexto", "Color del texto", &options_.textColor);
    colourItem(fixed, "MnuColorFondo", "Color del fondo", &options_.background);
    return fixed;
}

QMenu* KeyboardCourseMenus::buildMagnifierViewMenu(QMenu* m) {
    QMenu* lupa = m->addMenu(QString::fromUtf8("Opciones de línea de texto con lupa"));
    lupa->setObjectName("MnuOpcionesTextoMovil");
    colourItem(lupa, "MnuColorLupa", "Color de la lupa", &options_.magnifierColor);
    colourItem(lupa, "MnuColorLetraLupa", "Color de la letra en la lupa", &options_.magnifierLetterColor);
    // The lens shape is picked through a command of its own, not stored through a tick here.
    item(lupa, "MnuFormaLupa", "Forma de la lupa", [this] { commands_.chooseShape(); });
    colourItem(lupa, "MnuColorTextoN", "Color del texto", &options_.restColor);
    colourItem(lupa, "MnuColorFondoN", "Color del fondo", &options_.magnifierLineBackground);
    return lupa;
}

QMenu* KeyboardCourseMenus::buildFullViewMenu(QMenu* m) {
    QMenu* full = m->addMenu("Opciones de texto completo");
    full->setObjectName("MnuOpcionesTextoCompleto");
    item(full, "MnuTipoLetra", "Tipo de letra...", [this] { commands_.chooseFont(); });
    colourItem(full, "MnuColorFondoCompleto", "Color de fondo...", &options_.fullBackground);
    // Color/Selección starts ticked and is not stored in the options; its state reaches the window
    // only through colourSelection.
    QAction* selection = full->addAction(QString::fromUtf8("Color/Selección"));
    selection->setObjectName("MnuColorSeleccion");
    selection->setCheckable(true);
    selection->setChecked(true);
    connect(selection, &QAction::triggered, this, [this](bool on) { commands_.colourSelection(on); });
    return full;
}

// setChecked does not emit triggered, so mirroring the options here runs no commands and writes
// nothing back.
void KeyboardCourseMenus::showOptions(const KeyboardCourseOptions& options) {
    mnuLetraResaltada_->setChecked(options.letterVisible);
    mnuApuntador_->setChecked(options.pointerVisible);
    mnuEfectoCaida_->setChecked(options.fallingLetters);
    mnuTeclado_->setChecked(options.keyboardGuide);
    mnuManos_->setChecked(options.handsGuide);
    mnuTecladoColorines_->setChecked(options.fingerColours);
    // The view is used as an index into the three-entry arrays, so it must be 0, 1 or 2.
    const auto view = static_cast<size_t>(options.view);
    viewItems_[view]->setChecked(true);
    // Only the options submenu of the current view is enabled; the other two are greyed out.
    for (size_t i = 0; i < 3; ++i) viewMenus_[i]->setEnabled(i == view);
}

void KeyboardCourseMenus::showCourse(int lessonCount, int tema, bool typingTema) {
    // Items past the set's last lesson would only load an empty text.
    for (int n = 1; n <= kKeyboardCourseTemaItems; ++n)
        temaItems_[static_cast<size_t>(n - 1)]->setEnabled(n <= lessonCount);
    // A `tema` outside 1 to the item count leaves whichever item was ticked before.
    if (tema >= 1 && tema <= kKeyboardCourseTemaItems)
        temaItems_[static_cast<size_t>(tema - 1)]->setChecked(true);
    // The save item is hidden, not only disabled, while no Tema is being typed.
    mnuGuardar_->setVisible(typingTema);
}

}  // namespace teclora
