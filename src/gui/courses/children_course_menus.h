// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The children's course menu bar: the Personal Trainer's and the classic course's lessons (the one
// being typed ticked), the options (colours, sound, capitals, what the stage shows), the games and the
// teacher's menu. Each item runs one of the window's commands.

#include <QObject>
#include <functional>
#include <map>

class QAction;
class QMenu;
class QMenuBar;
class QString;

namespace teclora {

struct ChildrenCourseCommands {
    std::function<void(int lesson)> trainerLesson;  // 1..11
    std::function<void(int lesson)> classicLesson;  // 1..20
    std::function<void(int game)> game;             // 0 letter rain, 1 navigating, 2 slippery letter
    std::function<void()> terminar, colorFondo, colorTextoEscrito, colorTextoACopiar, colorExplicaciones,
        conSonido, mayusculas, verManos, verTeclado, noVer, abrirTxt, estadisticas, acercaDe;
};

class ChildrenCourseMenus : public QObject {
  public:
    // Fills `bar`; the games are greyed out without `gamesAvailable`.
    ChildrenCourseMenus(QMenuBar* bar, bool soundOn, bool gamesAvailable, ChildrenCourseCommands commands);

    // A lesson's tick by its number: 1..11, or 100 + n for classic lesson n; other numbers have none.
    void setLessonTick(int lesson, bool ticked);

    QAction* mnuConSonido = nullptr;
    QAction* mnuMayusculas = nullptr;
    QAction* mnuVerManos = nullptr;
    QAction* mnuVerTeclado = nullptr;
    QAction* mnuNoVer = nullptr;

  private:
    void buildLessonMenus(QMenuBar* bar);
    void addLessonItems(QMenu* menu, const char* prefix, int count, int base,
                        const std::function<void(int)>& command);
    void buildOptionsMenu(QMenuBar* bar, bool soundOn);
    void buildGamesMenu(QMenuBar* bar, bool gamesAvailable);
    void buildTeacherMenu(QMenuBar* bar);
    QAction* item(QMenu* menu, const char* name, const QString& text, const std::function<void()>& command);
    QAction* check(QMenu* menu, const char* name, const QString& text, bool checked,
                   const std::function<void()>& command);

    ChildrenCourseCommands commands_;
    std::map<int, QAction*> lessonItems_;  // by lesson number: 1..11 and 101..120
};

}  // namespace teclora
