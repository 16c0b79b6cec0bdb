// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The Core window's Lecciones and Exámenes menus: the five courses, the final exams, the Personal
// Trainer's lessons, the external-lessons folder and the learner's own file. Each item runs one of the
// window's commands; the folder is read through the window too.

#include <QObject>
#include <functional>
#include <string>
#include <vector>

#include "core/content/lessons_folder.h"

class QAction;
class QMenu;

namespace teclora {

class CourseMaterial;

struct CoreLessonCommands {
    std::function<void(int course, int index, bool exam)> courseText;  // course 1..5, 0-based lesson
    std::function<void(int number)> finalExam;                         // 1..15
    std::function<void(int lesson, bool exam)> trainerText;            // 1..11 or kTrainerFreeLetters
    std::function<void(const std::string& path, bool exam)> fileText;
    std::function<void(bool exam)> ownFile;
    std::function<std::vector<LessonFolderEntry>()> readLessonsFolder;
};

class CoreLessonMenus : public QObject {
  public:
    // Fills `lessons` and `exams` (owned by the caller; this part lives as long as `lessons`).
    CoreLessonMenus(QMenu* lessons, QMenu* exams, CoreLessonCommands commands);

    // The menus anew: the Personal Trainer's items alone in its mode, else every course in the lesson
    // language. externalNow false: the external-lessons folder is read when one of the two menus first
    // opens.
    void rebuild(const CourseMaterial& material, int lessonLanguage, bool trainerOnly, bool externalNow);
    // The external items' files, in the order of their items' data.
    const std::vector<std::string>& externalPaths() const { return externalPaths_; }

  private:
    void addCourseMenus(const CourseMaterial& material, int lessonLanguage);
    void addTrainerItems(QMenu* menu, const char* prefix, bool exam);
    void addExternalMenus();
    void addExternalItems(QMenu* menu, const std::vector<LessonFolderEntry>& entries, bool exam);

    QMenu* lessons_;
    QMenu* exams_;
    CoreLessonCommands commands_;
    std::vector<std::string> externalPaths_;
    bool externalPending_ = false;           // the folder is still to be read into the menus
    QAction* ownLessonSeparator_ = nullptr;  // the external submenus go before these two
    QAction* ownExamSeparator_ = nullptr;
};

}  // namespace teclora
