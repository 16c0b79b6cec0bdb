// SPDX-License-Identifier: GPL-3.0-or-later
#include "gui/courses/core_menu_bar.h"

#include <QMenu>
#include <QMenuBar>

#include "gui/common/help_window.h"

namespace teclora {

CoreMenuBar::CoreMenuBar(QWidget* window, const Language& language, Dialogs& dialogs,
                         CoreMenuCommands commands)
    : QObject(window), commands_(std::move(commands)) {
    bar = new QMenuBar(window);
    bar->setObjectName("MainMenu1");
    // These two menus are only created and named here; no items are added to them in this
    // constructor.
    mnuLecciones = bar->addMenu(QStringLiteral("  &Lecciones  "));
    mnuLecciones->setObjectName("mnuLecciones");
    mnuExamenes = bar->addMenu(QString::fromUtf8("  &Exámenes  "));
    mnuExamenes->setObjectName("mnuExamenes");
    buildGames();
    buildOptions();
    buildHelp(window, language, dialogs);
    // PAUSA is an action on the bar itself, not a menu, so it is not in the aboutToShow loop below
    // and has no menuOpened call.
    mnuPausa = bar->addAction(QStringLiteral("  &PAUSA  "), this, [this] { commands_.pausa(); });
    mnuPausa->setObjectName("mnuPausa");
    // Opening each of the five menus runs menuOpened before anything in it can be chosen.
    for (QMenu* m : {mnuLecciones, mnuExamenes, mnuJuegos, mnuOpciones, mnuAyuda})
        connect(m, &QMenu::aboutToShow, this, [this] { commands_.menuOpened(); });
}

void CoreMenuBar::buildGames() {
    mnuJuegos = bar->addMenu(QStringLiteral("  &Juegos  "));
    mnuJuegos->setObjectName("mnuJuegos");
    mnuJuegos->addAction(QStringLiteral("&Lluvia de letras..."), this, [this] { commands_.juegoAgua(); });
    mnuJuegos->addAction(QStringLiteral("Juego de la letra &Navegante..."), this,
                         [this] { commands_.letraNavegante(); });
    mnuJuegos->addAction(QStringLiteral("Juego de la letra Escurridi&za..."), this,
                         [this] { commands_.letraEscurridiza(); });
}

void CoreMenuBar::buildOptions() {
    mnuOpciones = bar->addMenu(QStringLiteral("  &Opciones  "));
    mnuOpciones->setObjectName("mnuOpciones");
    // addTick copies each command into its lambda, so taking them through a reference to the
    // member is enough.
    const CoreMenuCommands& c = commands_;
    // Ticks as designed: panels and guides hidden until the options file (or its defaults) shows them.
    mnuVerResultados = addTick("mnuVerResultados", "Ver &Resultados en tiempo real", false, c.verResultados);
    mnuVerPanelSuperior = addTick("mnuVerPanelSuperior", "Ver &Panel superior", false, c.verPanelSuperior);
    mnuNormas_Uso = addTick("mnuNormas_Uso", "Ver &Explicaciones de la lección", true, c.normasUso);
    mnuOpciones->addSeparator();
    mnuOpciones->addAction(QStringLiteral("Color de fondo..."), this, [this] { commands_.colorFondo(); });
    mnuOpciones->addAction(QStringLiteral("Color de texto..."), this, [this] { commands_.colorTexto(); });
    mnuOpciones->addSeparator();
    mnuTeclado = addTick("mnuTeclado", "Ver teclado en pantalla", false, c.teclado);
    mnuManos = addTick("mnuManos", "Ver manos en pantalla", false, c.manos);
    mnuTecladoColorines = addTick("mnuTecladoColorines", "Diferenciar teclas de cada dedo con colores", true,
                                  c.tecladoColorines);
    mnuOpciones->addSeparator();
    mnuSonidoTeclas = addTick("mnuSonidoTeclas", "Con sonidos de teclas", true, c.sonidoTeclas);
    mnuSonidoErrores = addTick("mnuSonidoErrores", "Con sonidos de errores", true, c.sonidoErrores);
    mnuOpciones->addSeparator();
    mnuUtilizarIntro =
        addTick("mnuUtilizarIntro", "Utilizar la tecla \"Intro\" (\"Enter\")", false, c.utilizarIntro);
    // A plain action, not a tick, named so it can be found by its object name.
    QAction* limit = mnuOpciones->addAction(QString::fromUtf8("Limitar el número de líneas de trabajo..."),
                                            this, [this] { commands_.limitarLineas(); });
    limit->setObjectName("mnuLimitarLineas");
}

void CoreMenuBar::buildHelp(QWidget* window, const Language& language, Dialogs& dialogs) {
    mnuAyuda = bar->addMenu(QStringLiteral("Ayuda"));
    mnuAyuda->setObjectName("mnuAyuda");
    // The classic window's help pages and licence, the same for both courses.
    addHelpItems(mnuAyuda, window, language, dialogs, [this] { commands_.beforeHelp(); });
    mnuAyuda->addSeparator();
    mnuAyuda->addAction(QStringLiteral("Acerca de..."), this, [this] { commands_.acercaDe(); });
}

// Pairs each tick with its CoreSettings field in the order they must be applied. The top panel
// comes before the size-related ones, and mnuUtilizarIntro is not among the eight.
std::array<CoreMenuBar::StoredTick, 8> CoreMenuBar::storedTicks() const {
    return {{
        {mnuVerResultados, &CoreSettings::verResultados},
        {mnuVerPanelSuperior, &CoreSettings::verPanelSuperior},
        {mnuNormas_Uso, &CoreSettings::verExplicaciones},
        {mnuTeclado, &CoreSettings::verTeclado},
        {mnuManos, &CoreSettings::verManos},
        {mnuTecladoColorines, &CoreSettings::tecladoColorines},
        {mnuSonidoTeclas, &CoreSettings::sonidoTeclas},
        {mnuSonidoErrores, &CoreSettings::sonidoErrores},
    }};
}

QAction* CoreMenuBar::addTick(const char* name, const QString& text, bool checked,
                              const std::function<void()>& command) {
    // Qt flips a checkable action's state before triggered is emitted. The lambda below flips it
    // back, so the command sees the state from before the click and sets the tick itself. For
    // example, clicking an unticked item: Qt ticks it, the lambda unticks it, then the command
    // decides.
    QAction* a = mnuOpciones->addAction(text);
    a->setObjectName(name);
    a->setCheckable(true);
    a->setChecked(checked);
    // The command toggles the tick itself, as the stored options do through it.
    connect(a, &QAction::triggered, this, [a, command] {
        a->setChecked(!a->isChecked());
        command();
    });
    return a;
}

}  // namespace teclora
