/*
 * Builds the lessons and exams menus as MenuItem trees from the course options and a scanned
 * lessons folder, and flattens the visible items into text lines. Each builder first appends the
 * window's named items and records their count in staticCount, then appends built items: headers,
 * separators, and one item per lesson or exam. Visibility is worked out here from the modes, basic
 * full screen, classic appearance and interface language; the window only turns the model into
 * menus.
 */
#include "core/content/lesson_menus.h"

#include <cstdio>

#include "core/foundation/cp1252.h"

namespace teclora {
namespace {

// Items are visible unless told otherwise; the name stays empty for built items.
MenuItem item(std::string name, std::string caption, MenuAction action, bool visible = true) {
    MenuItem m;
    m.name = std::move(name);
    m.caption = std::move(caption);
    m.action = std::move(action);
    m.visible = visible;
    return m;
}

// Actions without an index or path get index 0 and an empty path.
MenuAction act(MenuActionKind kind, int index = 0, std::filesystem::path path = {}) {
    MenuAction a;
    a.kind = kind;
    a.index = index;
    a.path = std::move(path);
    return a;
}

// An empty name and the "-" caption, which isSeparator tests for.
MenuItem separator(bool visible = true) {
    return item("", "-", {}, visible);
}

std::string twoDigits(int n) {
    char buffer[16];
    // "%.2d" pads to at least two digits: 7 gives "07", while 123 stays "123".
    std::snprintf(buffer, sizeof buffer, "%.2d", n);
    return buffer;
}

std::vector<MenuItem> folderItems(const std::vector<LessonFolderEntry>& entries, MenuActionKind fileAction) {
    std::vector<MenuItem> items;
    for (const LessonFolderEntry& e : entries) {
        // Folders become submenus with the same file action, built recursively; a folder whose
        // items came out empty is left out.
        if (e.isFolder) {
            MenuItem sub = item("", e.caption, {});
            sub.children = folderItems(e.children, fileAction);
            if (!sub.children.empty()) items.push_back(std::move(sub));
        } else {
            // Files carry the chosen action kind and their path; the index stays 0.
            items.push_back(item("", e.caption, {fileAction, 0, e.path}));
        }
    }
    return items;
}

}  // namespace

MenuModel BuildLessonsMenu(const CourseContent& content,
                           const std::vector<LessonFolderEntry>& lessonsFolder) {
    const CourseOptions& o = content.options;
    const int lang = o.interfaceLanguage;
    // Any mode set counts as a reduced mode.
    const bool reduced = o.modes.any();
    // Basic items go in the reduced modes and in basic full screen.
    const bool basicItemsHidden = reduced || o.basicFullScreen;
    // Classic appearance hides all five of the window's own items.
    const bool staticShown = !o.classicAppearance;

    MenuModel menu;
    MenuItem curso =
        item("mnuCurso", tableText(Txt::MenuChangeCourseLessons, lang), {}, staticShown && !basicItemsHidden);
    for (int set = 0; set < kLessonSetCount; ++set) {
        const LessonSetInfo& info = lessonSetInfo(set);
        MenuItem radio = item(info.menuItem, tableText(info.menuCaption, lang),
                              act(MenuActionKind::SelectLessonSet, set), lessonSetOffered(set, lang));
        radio.radio = true;
        radio.checked = set == content.setIndex();
        curso.children.push_back(std::move(radio));
    }
    menu.items.push_back(std::move(curso));

    MenuItem external = item("mnuLeccionesExternas", tableText(Txt::MenuExternalLessons, lang), {});
    external.children = folderItems(lessonsFolder, MenuActionKind::LoadLessonFile);
    // External lessons need the static items shown, at least one entry found, and the subZero mode
    // off.
    external.visible = staticShown && !external.children.empty() && !o.modes.subZero;
    menu.items.push_back(std::move(external));

    menu.items.push_back(item("mnuSuTema", tableText(Txt::MenuOpenDocumentAsLesson, lang),
                              act(MenuActionKind::OpenDocumentAsLesson), staticShown));
    menu.items.push_back(item("mnuDescargarLeccionesExtra", tableText(Txt::MenuDownloadExtraLessons, lang),
                              act(MenuActionKind::DownloadExtraLessons), staticShown && !basicItemsHidden));
    menu.items.push_back(item("mnuSimbolosEspeciales", tableText(Txt::MenuSpecialSymbols, lang),
                              act(MenuActionKind::StartSpecialSymbols),
                              staticShown && !basicItemsHidden && lang == 0));
    // The count is always 5, whatever is visible.
    menu.staticCount = menu.items.size();

    // The header and its separator go in the reduced modes and in classic appearance, but the
    // lesson items stay visible.
    const bool headerShown = !reduced && !o.classicAppearance;
    menu.items.push_back(
        item("", tableText(lessonSetInfo(content.setIndex()).header, lang), {}, headerShown));
    menu.items.push_back(separator(headerShown));
    const std::string& prefix = tableText(Txt::LessonNumberPrefix, lang);
    for (int n = 1; n <= content.lessonCount(); ++n) {
        // Lesson 3 gets the prefix plus "03" and action index 2.
        menu.items.push_back(item("", prefix + twoDigits(n), act(MenuActionKind::SelectLesson, n - 1)));
    }
    return menu;
}

MenuModel BuildExamsMenu(const CourseContent& content, const std::vector<LessonFolderEntry>& lessonsFolder) {
    const CourseOptions& o = content.options;
    const int lang = o.interfaceLanguage;
    const bool reduced = o.modes.any();

    MenuModel menu;
    MenuItem external = item("mnuExamenesExternos", tableText(Txt::MenuExternalExams, lang), {});
    external.children = folderItems(lessonsFolder, MenuActionKind::LoadExamFile);
    // Unlike the lessons menu, external exams depend only on the folder having entries.
    external.visible = !external.children.empty();
    menu.items.push_back(std::move(external));
    menu.items.push_back(item("mnuSuExamen", tableText(Txt::MenuOpenDocumentAsExam, lang),
                              act(MenuActionKind::OpenDocumentAsExam)));
    menu.items.push_back(item("mnuGenerar", tableText(Txt::MenuGenerateExam, lang),
                              act(MenuActionKind::GenerateExam), o.generatorItemsShown && !reduced));
    menu.items.push_back(item("mnuRapitest", tableText(Txt::MenuTimedTest, lang),
                              act(MenuActionKind::TimedTest), o.generatorItemsShown && !reduced));
    menu.staticCount = menu.items.size();

    // The lesson exams: in their submenu, or straight in the menu in the reduced modes.
    const size_t activeIndex = menu.items.size();
    // The submenu is added even in the reduced modes, hidden there, so the index above stays valid
    // while the exams go straight into the menu.
    menu.items.push_back(item("", tableText(Txt::MenuExamineActiveLessons, lang), {}, !reduced));
    const std::string& prefix = tableText(Txt::MenuLessonExamNumber, lang);
    for (int n = 1; n <= content.lessonCount(); ++n) {
        MenuItem exam = item("", prefix + twoDigits(n), act(MenuActionKind::StartLessonExam, n - 1));
        if (reduced)
            menu.items.push_back(std::move(exam));
        else
            menu.items[activeIndex].children.push_back(std::move(exam));
    }

    // Each of the 15 built-in exams adds three items: a separator, a view/print item and a take
    // item.
    if (!reduced && lang == 0) {
        for (int n = 1; n <= kBuiltInExamCount; ++n) {
            menu.items.push_back(separator());
            menu.items.push_back(item("", tableText(Txt::MenuViewPrintExamNumber, lang) + std::to_string(n),
                                      act(MenuActionKind::ViewExam, n - 1)));
            menu.items.push_back(item("", tableText(Txt::MenuTakeExamNumber, lang) + std::to_string(n),
                                      act(MenuActionKind::StartExam, n - 1)));
        }
    }

    // In the Spanish full-mode layout the submenu is at 4; indexes 0 to 5 and 14 on are hidden,
    // and of 6 to 13 only 7, 10 and 13 stay.
    if (o.classicAppearance) {
        // Everything up to and including the lesson-exams submenu and the item after it goes; of the
        // next nine, the view/print items and separators go; from the tenth on, everything goes.
        // What stays are the items that take built-in exams 1 to 3.
        for (size_t i = 0; i < menu.items.size(); ++i) {
            MenuItem& m = menu.items[i];
            if (i <= activeIndex + 1 || i >= activeIndex + 10)
                m.visible = false;
            else if (m.isSeparator() || m.action.kind == MenuActionKind::ViewExam)
                m.visible = false;
        }
    }
    return menu;
}

std::vector<std::string> describeVisibleItems(const std::vector<MenuItem>& items) {
    std::vector<std::string> lines;
    for (const MenuItem& m : items) {
        // A hidden item hides its whole submenu, whatever the children's own flags.
        if (!m.visible) continue;
        // Captions are kept in CP1252 and converted for output.
        std::string line = cp1252ToUtf8(m.caption);
        // Only checked items are marked; an unchecked radio item shows no marker.
        if (m.checked) line = "[x] " + line;
        lines.push_back(line);
        // The indent builds up with depth: a grandchild gets four spaces.
        for (const std::string& child : describeVisibleItems(m.children)) lines.push_back("  " + child);
    }
    return lines;
}

}  // namespace teclora
