// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The Core window's menu bar: Lecciones and Exámenes (filled by CoreLessonMenus), Juegos, Opciones with
// its ticks, Ayuda and PAUSA. Each item runs one of the window's commands; a tick's command sets the
// tick itself, as the stored options do through it.

#include <QObject>
#include <array>
#include <functional>
#include <utility>

#include "core/courses/core_course.h"

class QAction;
class QMenu;
class QMenuBar;
class QWidget;

namespace teclora {

class Dialogs;
class Language;

struct CoreMenuCommands {
    std::function<void()> beforeHelp;  // before a help page: the clock stops
    std::function<void()> menuOpened;  // opening any menu is the start of a command
    std::function<void()> juegoAgua, letraNavegante, letraEscurridiza, acercaDe, pausa;
    // Opciones.
    std::function<void()> verResultados, verPanelSuperior, normasUso, colorFondo, colorTexto, teclado, manos,
        tecladoColorines, sonidoTeclas, sonidoErrores, utilizarIntro, limitarLineas;
};

class CoreMenuBar : public QObject {
  public:
    // Builds the bar as a child of `window`.
    CoreMenuBar(QWidget* window, const Language& language, Dialogs& dialogs, CoreMenuCommands commands);

    QMenuBar* bar = nullptr;
    QMenu* mnuLecciones = nullptr;
    QMenu* mnuExamenes = nullptr;
    QMenu* mnuJuegos = nullptr;
    QMenu* mnuOpciones = nullptr;
    QMenu* mnuAyuda = nullptr;
    QAction* mnuPausa = nullptr;
    QAction* mnuVerResultados = nullptr;
    QAction* mnuVerPanelSuperior = nullptr;
    QAction* mnuNormas_Uso = nullptr;
    QAction* mnuTeclado = nullptr;
    QAction* mnuManos = nullptr;
    QAction* mnuTecladoColorines = nullptr;
    QAction* mnuSonidoTeclas = nullptr;
    QAction* mnuSonidoErrores = nullptr;
    QAction* mnuUtilizarIntro = nullptr;

    // The ticks the options file keeps, each with its field, in the order a show applies them: the top
    // panel before the size, as its command changes the height that the stored one then replaces.
    using StoredTick = std::pair<QAction*, bool CoreSettings::*>;
    std::array<StoredTick, 8> storedTicks() const;

  private:
    void buildGames();
    void buildOptions();
    void buildHelp(QWidget* window, const Language& language, Dialogs& dialogs);
    QAction* addTick(const char* name, const QString& text, bool checked,
                     const std::function<void()>& command);

    CoreMenuCommands commands_;
};

}  // namespace teclora
