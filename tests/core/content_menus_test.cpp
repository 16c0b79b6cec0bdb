/*
 * Tests how the Lessons and Exams menus are built from a small course fixture, an external-lessons
 * folder and the display options. Each case fills a CourseContent through content() and builds a
 * MenuModel with BuildLessonsMenu or BuildExamsMenu. It then compares the visible items with the
 * expected lines, as flattened by describeVisibleItems: two spaces of indent per nesting level and
 * "[x]" on the checked entry. Some checks also find items by internal name and inspect the action
 * each carries: its kind, its 0-based index or its file path.
 */
#include <gtest/gtest.h>

#include <array>
#include <string>
#include <vector>

#include "core/content/lesson_menus.h"
#include "core/foundation/cp1252.h"

// Designated initializers name only the settings a case changes.
#pragma GCC diagnostic ignored "-Wmissing-field-initializers"

namespace teclora {
namespace {

using Lines = std::vector<std::string>;

// Set 0 with three lessons, set 1 with two.
const CourseMaterial& fixture() {
    // Static, so every test shares one material and the returned reference stays valid.
    static const std::array<EmbeddedFile, 3> files = {{
        {"set0_es.txt", "@@ practice 1\na\n@@ practice 2\nb\n@@ practice 3\nc\n"},
        {"set0_en.txt", "@@ practice 1\na\n@@ practice 2\nb\n@@ practice 3\nc\n"},
        {"set1.txt", "@@ practice 1\n4\n@@ practice 2\n5\n"},
    }};
    static const CourseMaterial m = CourseMaterial::fromFiles(files);
    return m;
}

// Holds a file a.txt and a folder mias that contains b.lec. The third field is true for a folder,
// and the last field lists its children.
std::vector<LessonFolderEntry> folder() {
    LessonFolderEntry sub{"mias", "/l/mias", true, {{"b.lec", "/l/mias/b.lec", false, {}}}};
    return {{"a.txt", "/l/a.txt", false, {}}, sub};
}

// Searches only the top-level items, by internal name, and returns nullptr when none matches.
// Nested items are reached through children.
const MenuItem* find(const MenuModel& m, const std::string& name) {
    for (const auto& i : m.items)
        if (i.name == name) return &i;
    return nullptr;
}

// The defaults are Spanish, no reduced mode, the normal appearance and no Basic Full Screen. Tests
// name only the fields they change.
struct Setup {
    int language = 0;
    ReducedModes modes;
    bool classic = false;
    bool basicFullScreen = false;
};

CourseContent content(const Setup& s) {
    CourseContent c(fixture());
    c.options.interfaceLanguage = s.language;
    c.options.modes = s.modes;
    c.options.classicAppearance = s.classic;
    c.options.basicFullScreen = s.basicFullScreen;
    // Generator items are shown by default so that the exam menus list them. One test turns this
    // off.
    c.options.generatorItemsShown = true;
    return c;
}

TEST(ContentMenus, LessonsMenuInSpanish) {
    const CourseContent c = content({});
    const MenuModel m = BuildLessonsMenu(c, folder());
    EXPECT_EQ(m.staticCount, 5u);
    EXPECT_EQ(
        describeVisibleItems(m.items),
        (Lines{"&Cambiar las lecciones del curso por ...",
               "  [x] Lecciones del curso para el teclado normal (1º método)",
               "  Lecciones del curso para el teclado numérico",
               "  Lecciones del curso para el teclado normal (2º método)",
               "  Lecciones del curso para el teclado normal (3º método)",
               "  Textos para practicar la velocidad y la precisión en la escritura", "Lecciones Externas",
               "  a.txt", "  mias", "    b.lec", "&Abrir Documento con su propia Lección...",
               "Descargar Lecciones E&xtras desde la WEB...", "Aprender a usar los Símbolos Especiales",
               "            [ Teclado normal. (1º Método) ]", "-", "Lección nº 01", "Lección nº 02",
               "Lección nº 03"}));
    // Actions.
    EXPECT_EQ(m.items.back().action.kind, MenuActionKind::SelectLesson);
    // The last item selects lesson 3, since action indexes are 0-based.
    EXPECT_EQ(m.items.back().action.index, 2);
    const MenuItem* curso = find(m, "mnuCurso");
    ASSERT_NE(curso, nullptr);
    // Child indexes count every child, whether visible or not. The entry named mnuCursoCompleto2
    // must select set 3.
    EXPECT_EQ(curso->children[3].name, "mnuCursoCompleto2");
    EXPECT_EQ(curso->children[3].action.kind, MenuActionKind::SelectLessonSet);
    EXPECT_EQ(curso->children[3].action.index, 3);
    const MenuItem* external = find(m, "mnuLeccionesExternas");
    // children[1] is the mias folder, and its first child loads b.lec by its full path.
    EXPECT_EQ(external->children[1].children[0].action.kind, MenuActionKind::LoadLessonFile);
    EXPECT_EQ(external->children[1].children[0].action.path, "/l/mias/b.lec");
}

TEST(ContentMenus, LessonsMenuFollowsSetLanguageModesAndAppearance) {
    {  // English: only methods 1 and numeric offered, no special symbols; the current set is checked.
        CourseContent c = content({.language = 1});
        // selectLessonSet(1) moves the check mark to the numeric-keyboard set and changes the
        // header line to match.
        c.selectLessonSet(1);
        const MenuModel m = BuildLessonsMenu(c, {});
        EXPECT_EQ(describeVisibleItems(m.items),
                  (Lines{"Change course lessons by ...", "  Course Lessons for Normal Keyboard (1st Method)",
                         "  [x] Course Lessons for Numeric Keyboard",
                         "&Open Document with your own Lesson ...", "Download Extra Lessons from WEB ...",
                         "                  [ Numeric keyboard ]", "-", "Lesson nº 01", "Lesson nº 02"}));
    }
    // Basic and Turbo keep the external lessons and the open command but drop the set switcher,
    // the download and symbols items, the header and the separator.
    for (ReducedModes modes : {ReducedModes{.basic = true}, ReducedModes{.turbo = true}}) {
        const MenuModel m = BuildLessonsMenu(content({.modes = modes}), folder());
        EXPECT_EQ(describeVisibleItems(m.items),
                  (Lines{"Lecciones Externas", "  a.txt", "  mias", "    b.lec",
                         "&Abrir Documento con su propia Lección...", "Lección nº 01", "Lección nº 02",
                         "Lección nº 03"}));
    }
    {  // SubZero: no external lessons either.
        const MenuModel m = BuildLessonsMenu(content({.modes = {.subZero = true}}), folder());
        EXPECT_EQ(describeVisibleItems(m.items), (Lines{"&Abrir Documento con su propia Lección...",
                                                        "Lección nº 01", "Lección nº 02", "Lección nº 03"}));
    }
    {  // Basic Full Screen loses the Basic items but keeps the set header.
        const MenuModel m = BuildLessonsMenu(content({.basicFullScreen = true}), {});
        EXPECT_EQ(describeVisibleItems(m.items)[0], "&Abrir Documento con su propia Lección...");
        EXPECT_EQ(describeVisibleItems(m.items)[1], "            [ Teclado normal. (1º Método) ]");
    }
    {  // Classic appearance: only the lesson items.
        const MenuModel m = BuildLessonsMenu(content({.classic = true}), folder());
        EXPECT_EQ(describeVisibleItems(m.items), (Lines{"Lección nº 01", "Lección nº 02", "Lección nº 03"}));
    }
}

TEST(ContentMenus, ExamsMenuInSpanish) {
    const MenuModel m = BuildExamsMenu(content({}), folder());
    const Lines visible = describeVisibleItems(m.items);
    const Lines head = {"Examen de Lecciones externas",
                        "  a.txt",
                        "  mias",
                        "    b.lec",
                        "&Abrir Documento con su propio examen...",
                        "Generar un examen con las letras...",
                        "Realizar un examen &cronometrado...",
                        "Examinarse del conjunto de lecciones activas",
                        "  Examen de la lección nº 01",
                        "  Examen de la lección nº 02",
                        "  Examen de la lección nº 03",
                        "-",
                        "Ver/Imprimir examen nº 1",
                        "Realizar examen nº 1",
                        "-"};
    ASSERT_EQ(visible.size(), 11u + 15 * 3);  // 11 items before the built-in exams
    EXPECT_EQ(Lines(visible.begin(), visible.begin() + static_cast<long>(head.size())), head);
    EXPECT_EQ(visible.back(), "Realizar examen nº 15");
    // Built-in exams come in View and Take pairs. The last item starts exam 15 with index 14, and
    // the item before it views that exam.
    EXPECT_EQ(m.items.back().action.kind, MenuActionKind::StartExam);
    EXPECT_EQ(m.items.back().action.index, 14);
    EXPECT_EQ(m.items[m.items.size() - 2].action.kind, MenuActionKind::ViewExam);
    // items[4] is the group of lesson exams, and its third child starts the exam of lesson 3
    // (index 2).
    EXPECT_EQ(m.items[4].children[2].action.kind, MenuActionKind::StartLessonExam);
    EXPECT_EQ(m.items[4].children[2].action.index, 2);
    EXPECT_EQ(find(m, "mnuExamenesExternos")->children[0].action.kind, MenuActionKind::LoadExamFile);
}

TEST(ContentMenus, ExamsMenuInEnglishAndReducedModes) {
    {  // English: lesson exams only, no built-in exams.
        const MenuModel m = BuildExamsMenu(content({.language = 1}), {});
        EXPECT_EQ(describeVisibleItems(m.items),
                  (Lines{"&Open Document with your own exam ...", "Generate an exam with letters ...",
                         "Take a timed &test ...", "Examine set of active lessons", "  Lesson exam number 01",
                         "  Lesson exam number 02", "  Lesson exam number 03"}));
    }
    for (ReducedModes modes :
         {ReducedModes{.basic = true}, ReducedModes{.turbo = true}, ReducedModes{.subZero = true}}) {
        const MenuModel m = BuildExamsMenu(content({.modes = modes}), {});
        EXPECT_EQ(describeVisibleItems(m.items),
                  (Lines{"&Abrir Documento con su propio examen...", "Examen de la lección nº 01",
                         "Examen de la lección nº 02", "Examen de la lección nº 03"}));
    }
    {  // The generator and timed-test items stay hidden unless the launcher showed them.
        CourseContent c = content({});
        c.options.generatorItemsShown = false;
        const MenuModel m = BuildExamsMenu(c, {});
        // Hidden items stay in the model, so find still returns them with visible set to false.
        EXPECT_FALSE(find(m, "mnuGenerar")->visible);
        EXPECT_FALSE(find(m, "mnuRapitest")->visible);
    }
}

TEST(ContentMenus, ExamsMenuInTheClassicAppearanceKeepsTheFirstThreeExams) {
    EXPECT_EQ(describeVisibleItems(BuildExamsMenu(content({.classic = true}), folder()).items),
              (Lines{"Realizar examen nº 1", "Realizar examen nº 2", "Realizar examen nº 3"}));
    // In English there are no built-in exams: nothing is left.
    EXPECT_TRUE(
        describeVisibleItems(BuildExamsMenu(content({.language = 1, .classic = true}), {}).items).empty());
}

}  // namespace
}  // namespace teclora
