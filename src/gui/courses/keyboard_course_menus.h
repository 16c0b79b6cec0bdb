// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The keyboard course's menu bar: Lecciones (own files, the generator, saved positions, the Temas),
// Opciones (colours, guides, the three views and each view's options), Autor and PAUSA. Each item runs
// one of the window's commands; a tick sets its option in the window's options and says so.

#include <QObject>
#include <array>
#include <functional>

#include "core/courses/keyboard_course.h"
#include "core/courses/keyboard_course_options.h"
#include "gui/guides/guide_host.h"

class QAction;
class QMenu;
class QMenuBar;

namespace teclora {

struct KeyboardCourseCommands {
    std::function<void()> temaPropio, generadorTemas, guardar, cargar, salir, autor, pausa;
    std::function<void(int tema)> tema;
    std::function<void(WindowsColor* option)> chooseColor;  // an option of the window's options
    std::function<void()> chooseFont, chooseShape;
    std::function<void(Guide guide, bool shown)> showGuide;
    std::function<void(KeyboardCourseView view)> selectView;
    std::function<void(bool coloured)> colourSelection;  // "Color/Selección"
    std::function<void()> optionTicked;                  // a tick changed an option
    std::function<void()> menuOpened;                    // opening a menu stops the seconds
};

class KeyboardCourseMenus : public QObject {
  public:
    // Fills `bar`; the ticks write into `options` (the window's, which outlives this part).
    KeyboardCourseMenus(QMenuBar* bar, KeyboardCourseOptions& options, KeyboardCourseCommands commands);

    // The ticks, the view and its options' menu as `options` says.
    void showOptions(const KeyboardCourseOptions& options);
    // The Temas the lesson set has, the one typed ticked; saving only while a Tema is typed.
    void showCourse(int lessonCount, int tema, bool typingTema);

  private:
    void buildCourseMenu(QMenuBar* bar);
    void buildOptionsMenu(QMenuBar* bar);
    void buildViews(QMenu* menu);
    QMenu* buildFixedViewMenu(QMenu* menu);
    QMenu* buildMagnifierViewMenu(QMenu* menu);
    QMenu* buildFullViewMenu(QMenu* menu);
    QAction* item(QMenu* menu, const char* name, const char* caption, std::function<void()> command);
    QAction* colourItem(QMenu* menu, const char* name, const char* caption, WindowsColor* option);
    QAction* tick(QMenu* menu, const char* name, const char* caption, bool* option);

    KeyboardCourseOptions& options_;
    KeyboardCourseCommands commands_;
    QMenu* mnuCurso_ = nullptr;
    QMenu* mnuConfiguracion_ = nullptr;
    QAction* mnuGuardar_ = nullptr;
    std::array<QAction*, kKeyboardCourseTemaItems> temaItems_{};
    QAction* mnuTeclado_ = nullptr;
    QAction* mnuManos_ = nullptr;
    QAction* mnuTecladoColorines_ = nullptr;
    std::array<QAction*, 3> viewItems_{};
    std::array<QMenu*, 3> viewMenus_{};
    QAction* mnuLetraResaltada_ = nullptr;
    QAction* mnuApuntador_ = nullptr;
    QAction* mnuEfectoCaida_ = nullptr;
};

}  // namespace teclora
