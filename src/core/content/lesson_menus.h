#pragma once
// The lessons menu (mnuLecciones) and the exams menu (mnuExamenes) as a model: items with their
// captions, visibility, check marks and the action each runs. The window turns it into menus.

#include <filesystem>
#include <string>
#include <vector>

#include "core/content/course_content.h"
#include "core/content/lessons_folder.h"

namespace teclora {

enum class MenuActionKind {
    None,             // headers, separators, submenus
    SelectLessonSet,  // index 0..4
    SelectLesson,     // index 0-based
    StartLessonExam,  // index 0-based
    StartExam,        // index 0..14
    ViewExam,         // index 0..14: view and print the exam text
    StartSpecialSymbols,
    LoadLessonFile,        // path: an external lesson file as a lesson
    LoadExamFile,          // path: an external lesson file as an exam
    OpenDocumentAsLesson,  // mnuSuTema
    OpenDocumentAsExam,    // mnuSuExamen
    DownloadExtraLessons,  // mnuDescargarLeccionesExtra
    GenerateExam,          // mnuGenerar
    TimedTest,             // mnuRapitest
};

struct MenuAction {
    MenuActionKind kind = MenuActionKind::None;
    int index = 0;
    std::filesystem::path path;
};

struct MenuItem {
    std::string name;     // component name of the window's own items; empty for built items
    std::string caption;  // CP1252; "-" for a separator
    bool visible = true;
    bool checked = false;
    bool radio = false;
    MenuAction action;
    std::vector<MenuItem> children;  // a submenu's items

    bool isSeparator() const { return caption == "-"; }
};

struct MenuModel {
    std::vector<MenuItem> items;  // the window's own items first, then the built ones
    size_t staticCount = 0;       // how many of the items are the window's own
};

// mnuCurso (with the five set items), mnuLeccionesExternas, mnuSuTema, mnuDescargarLeccionesExtra,
// mnuSimbolosEspeciales, then the set header, a separator and one item per lesson of the current set.
MenuModel BuildLessonsMenu(const CourseContent& content, const std::vector<LessonFolderEntry>& lessonsFolder);

// mnuExamenesExternos, mnuSuExamen, mnuGenerar, mnuRapitest, then the lesson exams (in a submenu,
// or directly in the reduced modes) and the built-in exams (Spanish interface, full modes only).
MenuModel BuildExamsMenu(const CourseContent& content, const std::vector<LessonFolderEntry>& lessonsFolder);

// The visible items of a menu, flattened into "caption" lines with submenus indented by two spaces
// (UTF-8), for tests and diagnostics.
std::vector<std::string> describeVisibleItems(const std::vector<MenuItem>& items);

}  // namespace teclora
