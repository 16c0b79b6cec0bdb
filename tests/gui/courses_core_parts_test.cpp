// SPDX-License-Identifier: GPL-3.0-or-later
// The Core window's parts on their own: the lesson menus run the right command for each item and read
// the external-lessons folder once, when first opened; the option ticks leave the tick to their command;
// the panels lay out around the results and the top panel; the text session re-prepares its lines for
// the Enter option and limits them; an options file that cannot be used or written is named.

#include <QDir>
#include <QFileInfo>
#include <QLabel>
#include <QMenu>
#include <QProgressBar>
#include <QTemporaryDir>
#include <QtTest>
#include <filesystem>

#include "core/classic/cheat_mode.h"
#include "core/classic/typing_engine.h"
#include "core/content/course_material.h"
#include "core/courses/trainer.h"
#include "core/courses/trainer_texts.h"
#include "core/foundation/clock.h"
#include "core/foundation/language.h"
#include "gui/courses/core_lesson_menus.h"
#include "gui/courses/core_menu_bar.h"
#include "gui/courses/core_text_session.h"
#include "gui/courses/core_window_panels.h"
#include "gui/courses/course_settings_file.h"
#include "gui/foundation/scripted_dialogs.h"

using namespace teclora;

namespace {

// What the lesson menus asked the window to do, one line a command.
struct RecordedCommands {
    // Each command the menus ran is kept as one line of text, so a single QCOMPARE checks both
    // which command ran and its arguments; the flags go through QString::arg's integer overload
    // and so print as 0 or 1.
    QStringList calls;
    // Counts every call to readLessonsFolder, which is how the tests prove the folder is read only
    // when first needed and only once.
    int folderReads = 0;
    // The entries the folder read hands back; a test fills this before the menus first open.
    std::vector<LessonFolderEntry> folder;

    // The lambdas capture this, so the RecordedCommands must outlive the CoreLessonMenus that
    // keeps them; each test declares rec before menus, so the menus are destroyed first.
    CoreLessonCommands commands() {
        return {
            .courseText = [this](int c, int i,
                                 bool e) { calls << QString("course %1 %2 %3").arg(c).arg(i).arg(e); },
            .finalExam = [this](int n) { calls << QString("final %1").arg(n); },
            .trainerText = [this](int n, bool e) { calls << QString("trainer %1 %2").arg(n).arg(e); },
            .fileText = [this](
                            const std::string& p,
                            bool e) { calls << QString("file %1 %2").arg(QString::fromStdString(p)).arg(e); },
            .ownFile = [this](bool e) { calls << QString("own %1").arg(e); },
            .readLessonsFolder =
                [this] {
                    // The read is counted before the stored entries are returned, so even a read
                    // that yields nothing shows up in folderReads.
                    ++folderReads;
                    return folder;
                },
        };
    }
};

// Looks only at the menu's direct actions and returns the first exact text match; nullptr on no
// match, which the callers turn into a failed check.
QAction* item(QMenu* menu, const QString& text) {
    for (QAction* a : menu->actions()) {
        if (a->text() == text) return a;
    }
    return nullptr;
}

// Gives nullptr both when no item has that text and when the matching item has no submenu.
QMenu* submenu(QMenu* menu, const QString& text) {
    QAction* a = item(menu, text);
    return a ? a->menu() : nullptr;
}

// The false third field and the empty child list set a plain file apart from the folder entry
// built with true and children in the external-folder test.
LessonFolderEntry file(const char* caption, const char* path) {
    return {caption, path, false, {}};
}

}  // namespace

class CorePartsTest : public QObject {
    Q_OBJECT
  private slots:
    // Each case names a top menu, an optional submenu title, an item text and the one command line
    // that item must produce; for example, "Lección 4" of course 2 gives "course 2 3 0", so the
    // lesson index is zero-based and the exam flag is 0 for the lessons menu.
    void lessonMenusRunTheirItemsCommands() {
        QMenu lessons, exams;
        RecordedCommands rec;
        CoreLessonMenus menus(&lessons, &exams, rec.commands());
        menus.rebuild(courseMaterial(), 0, false, false);
        struct Case {
            QMenu* menu;
            QString sub, text, call;
        };
        const Case cases[] = {
            {&lessons, QString::fromUtf8("Lecciones del \"Curso nº 2\""), QString::fromUtf8("Lección 4"),
             "course 2 3 0"},
            {&exams, QString::fromUtf8("Examinarse de las lecciones del \"Curso nº 5\""),
             QString::fromUtf8("Examen Lección 1"), "course 5 0 1"},
            {&exams, QString::fromUtf8("Exámenes \"Finales\""), QString::fromUtf8("Realizar examen nº 15"),
             "final 15"},
            {&lessons, "Lecciones del \"Entrenador Personal\"(Adaptativas)",
             QString::fromUtf8("Realizar lección nº 11"), "trainer 11 0"},
            {&exams, "Exámenes del \"Entrenador Personal\"(Adaptativos)",
             "Realizar examen con las letras que desee...", QString("trainer %1 1").arg(kTrainerFreeLetters)},
            {&lessons, {}, "Realizar una Lección propia...", "own 0"},
            {&exams, {}, "Realizar un examen propio...", "own 1"},
        };
        // An empty submenu title means the item sits directly in the top menu; calls is cleared
        // before each trigger so every case sees only its own command.
        for (const Case& c : cases) {
            QMenu* menu = c.sub.isEmpty() ? c.menu : submenu(c.menu, c.sub);
            // The submenu title is the failure message, so a missing menu is named in the output.
            QVERIFY2(menu, qPrintable(c.sub));
            QAction* a = item(menu, c.text);
            QVERIFY2(a, qPrintable(c.text));
            rec.calls.clear();
            a->trigger();
            QCOMPARE(rec.calls, QStringList{c.call});
        }
    }

    void trainerModeHasOnlyTheTrainersItems() {
        QMenu lessons, exams;
        RecordedCommands rec;
        CoreLessonMenus menus(&lessons, &exams, rec.commands());
        // The second rebuild, with its third argument true, must leave only the trainer's items,
        // even though the first rebuild had filled the course menus.
        menus.rebuild(courseMaterial(), 0, false, true);
        menus.rebuild(courseMaterial(), 0, true, false);
        // Eleven lessons and the free-letters item each; nothing left of the courses' menus.
        QCOMPARE(lessons.actions().size(), kTrainerLastLesson + 1);
        QCOMPARE(exams.actions().size(), kTrainerLastLesson + 1);
        // The third exams item, at index 2, gives "trainer 3 1": items are numbered from 1 and the
        // exams menu passes the exam flag 1.
        exams.actions().at(2)->trigger();
        QCOMPARE(rec.calls, QStringList{"trainer 3 1"});
    }

    void externalFolderIsReadOnceWhenAMenuFirstOpens() {
        QMenu lessons, exams;
        RecordedCommands rec;
        LessonFolderEntry folder{"Sub", "/x/Sub", true, {file("b.txt", "/x/Sub/b.txt")}};
        rec.folder = {file("a.lec", "/x/a.lec"), folder};
        CoreLessonMenus menus(&lessons, &exams, rec.commands());
        menus.rebuild(courseMaterial(), 0, false, false);
        // Building the menus alone reads nothing and adds no external submenu.
        QCOMPARE(rec.folderReads, 0);
        QVERIFY(!lessons.findChild<QMenu*>("mnuLeccionesExternas"));
        // The exams menu opens first and the lessons menu second, yet the count below stays at 1:
        // one read feeds both menus.
        emit exams.aboutToShow();
        emit lessons.aboutToShow();
        QCOMPARE(rec.folderReads, 1);
        auto* external = lessons.findChild<QMenu*>("mnuLeccionesExternas");
        auto* externalExams = exams.findChild<QMenu*>("mnuExamenesExternos");
        QVERIFY(external && externalExams);
        // Before the own-file item, with a separator of its own.
        const QList<QAction*> all = lessons.actions();
        // Position around the external submenu: a separator before it, a separator after it, then
        // the own-file item.
        const auto at = all.indexOf(external->menuAction());
        QVERIFY(all.at(at - 1)->isSeparator());
        QVERIFY(all.at(at + 1)->isSeparator());
        QCOMPARE(all.at(at + 2)->text(), QString("Realizar una Lección propia..."));
        // The nested file, taken from the exams copy, arrives with flag 1; the top-level file from
        // the lessons copy arrives with flag 0.
        submenu(externalExams, "Sub")->actions().at(0)->trigger();
        item(external, "a.lec")->trigger();
        QCOMPARE(rec.calls, (QStringList{"file /x/Sub/b.txt 1", "file /x/a.lec 0"}));
        // Asked for now, the folder is read at once; a rebuild forgets the old items.
        menus.rebuild(courseMaterial(), 0, false, true);
        QCOMPARE(rec.folderReads, 2);
        // Four is two files, a.lec and b.txt, counted once in each of the two menus; if the paths
        // from the first build were kept, it would be eight.
        QCOMPARE(menus.externalPaths().size(), size_t{4});  // each file once in either menu
    }

    void ticksLeaveTheirTickToTheCommand() {
        QWidget window;
        Language language;
        ScriptedDialogs dialogs;
        int calls = 0, opened = 0;
        CoreMenuCommands commands;
        const auto none = [] {};
        // Every command is set to a no-op, so whatever the bar calls while it is built or used is
        // never an empty std::function.
        commands.beforeHelp = commands.juegoAgua = commands.letraNavegante = commands.letraEscurridiza =
            commands.acercaDe = commands.pausa = commands.verPanelSuperior = commands.normasUso =
                commands.colorFondo = commands.colorTexto = commands.teclado = commands.manos =
                    commands.tecladoColorines = commands.sonidoTeclas = commands.sonidoErrores =
                        commands.utilizarIntro = commands.limitarLineas = none;
        commands.menuOpened = [&] { ++opened; };
        // bar is declared before the lambda so the lambda can reach the tick; it is only assigned
        // after construction, before any trigger.
        CoreMenuBar* bar = nullptr;
        commands.verResultados = [&] {
            ++calls;
            bar->mnuVerResultados->setChecked(!bar->mnuVerResultados->isChecked());
        };
        bar = new CoreMenuBar(&window, language, dialogs, commands);
        QVERIFY(!bar->mnuVerResultados->isChecked());
        bar->mnuVerResultados->trigger();
        QCOMPARE(calls, 1);
        // If the action toggled its own tick as well, the two flips would cancel and it would end
        // up unticked.
        QVERIFY(bar->mnuVerResultados->isChecked());  // once, by the command, not twice
        // These two options start ticked in a new bar.
        QVERIFY(bar->mnuNormas_Uso->isChecked() && bar->mnuSonidoTeclas->isChecked());
        // Each of the five menus runs menuOpened once when it is about to show, so opened reaches
        // 5.
        for (QMenu* m :
             {bar->mnuLecciones, bar->mnuExamenes, bar->mnuJuegos, bar->mnuOpciones, bar->mnuAyuda})
            emit m->aboutToShow();
        QCOMPARE(opened, 5);
    }

    void panelsLayOutAroundTheResultsAndTheTopPanel() {
        QWidget window;
        window.resize(789, 608);
        CoreWindowPanels panels(&window);
        window.show();  // the panels' places follow what is visible
        auto* lines = window.findChild<QWidget*>("PanelLineas");
        auto* main = window.findChild<QWidget*>("PanelPrincipal");
        auto* explica = window.findChild<QWidget*>("PanelExplica");
        panels.layOut(20, window.size());
        // The main panel starts below the 20-pixel offset and stops above the 140-pixel lines
        // panel: 608 - 140 - 20 = 448 high, with the lines panel at y = 468.
        QCOMPARE(main->geometry(), QRect(0, 20, 789, 608 - 140 - 20));
        QCOMPARE(lines->geometry(), QRect(0, 608 - 140, 789, 140));
        QCOMPARE(explica->x(), 0);
        panels.topPanel()->show();
        panels.resultsPanel()->show();
        panels.layOut(20, window.size());
        QCOMPARE(panels.topPanel()->geometry(), QRect(0, 20, 789, kCoreTopPanelHeight));
        QCOMPARE(main->y(), 20 + kCoreTopPanelHeight);
        // With the results panel shown, the explanation panel moves from x 0 to x 169.
        QCOMPARE(explica->x(), 169);
        // 789 gives 773, sixteen less; 3 gives 1 rather than 3 - 16 = -13, so a tiny window still
        // has a positive zone width.
        QCOMPARE(CoreWindowPanels::zoneWidth(789), 773);
        QCOMPARE(CoreWindowPanels::zoneWidth(3), 1);
    }

    void panelsShowTheStats() {
        QWidget window;
        CoreWindowPanels panels(&window);
        CoreStats stats;
        stats.labelTiempo = "Tiempo: 1 m. 2 sg.";
        stats.labelNota = "Nota: 90";
        stats.totalMax = 10;
        stats.totalPosition = 4;
        stats.lineMax = 30;
        stats.linePosition = 7;
        panels.showStats(stats);
        QCOMPARE(window.findChild<QLabel*>("LabelTiempo")->text(), QString("Tiempo: 1 m. 2 sg."));
        QCOMPARE(window.findChild<QLabel*>("LabelNota")->text(), QString("Nota: 90"));
        auto* total = window.findChild<QProgressBar*>("PBTotal");
        auto* line = window.findChild<QProgressBar*>("PBLinea");
        QCOMPARE(total->value(), 4);
        QCOMPARE(line->value(), 7);
        // totalPosition is optional; left empty, showStats keeps the total bar's last value.
        stats.totalPosition.reset();  // the bar stays where it was
        panels.showStats(stats);
        QCOMPARE(total->value(), 4);
        // Full progress sets each bar to its maximum: 10 for the total and 30 for the line.
        panels.showFullProgress();
        QCOMPARE(total->value(), 10);
        QCOMPARE(line->value(), 30);
        // Windows line ends become plain newlines in the stored explanation.
        panels.setExplanation("uno\r\ndos");
        QCOMPARE(panels.explanation(), QString("uno\ndos"));
        panels.clearText();
        QVERIFY(panels.explanation().isEmpty());
    }

    void textSessionPreparesAndLimitsItsLines() {
        Language language;
        CheatMode cheat;
        SystemClock clock;
        NullTypingOutput out;
        // The width lambda counts ten units per character of the text.
        TypingEngine engine(
            out, [](std::string_view t) { return static_cast<int>(t.size()) * 10; }, language, cheat, clock,
            EnginePolicy::core());
        CoreTextSession session(engine);
        // Before any text is started there is nothing to limit.
        QVERIFY(!session.limitable());
        CoreText text;
        text.rawLines = {"uno", "dos", "tres"};
        text.workingLines = {"uno ", "dos ", "tres "};
        text.course = 3;
        text.lesson = 4;
        session.start(text, false, 1000);
        QVERIFY(engine.active());
        QCOMPARE(session.course(), 3);
        QCOMPARE(session.lesson(), 4);
        QVERIFY(session.limitable());
        // The engine gets the working lines, which end in a space, not the raw lines.
        QCOMPARE(engine.currentLine(), std::string("uno "));
        // Enter: each line ends in the end-of-line mark instead of a space.
        session.switchEnter(true);
        // The line is rebuilt from the raw "uno", with the 0xB6 mark in place of the space.
        QCOMPARE(engine.currentLine(), std::string("uno\xB6"));
        session.limitLines(2);
        // Limiting to 2 drops the third of the three lines.
        QCOMPARE(engine.lineCount(), 2);
        // Clearing empties the raw lines and sets the course back to 0.
        session.clear();
        QCOMPARE(session.rawLineCount(), size_t{0});
        QCOMPARE(session.course(), 0);
        int asked = 0;
        session.startTrainer(
            5, false, "Trainer",
            [&asked](int n) -> std::optional<std::string> {
                ++asked;
                // Line numbers 1 and 2 get "abc "; any higher number gets no text.
                return n <= 2 ? std::optional<std::string>("abc ") : std::nullopt;
            },
            false, 1000);
        QVERIFY(session.trainerText());
        // A trainer text shows in the session as course -1.
        QCOMPARE(session.course(), -1);
        QVERIFY(asked > 0);
        QVERIFY(session.limitable());  // a trainer text has no raw lines, yet its count can be limited
    }

    void settingsFileNamesWhatItCannotUse() {
        QTemporaryDir dir;
        ScriptedDialogs dialogs;
        const std::string good = dir.filePath("CursoTeclora.Core.ini").toStdString();
        // A folder where the file should be: read as the defaults with a warning, never replaced.
        const std::string folder = dir.filePath("folder.ini").toStdString();
        // A directory takes the file's name, so the path can be neither read nor written as a
        // file.
        QVERIFY(QDir(dir.path()).mkdir("folder.ini"));

        // The callback's own result is what saveCourseSettings returns; a save that works shows no
        // dialog.
        QVERIFY(saveCourseSettings(good, dialogs, 0,
                                   [](IniFile& f) { return f.writeInteger("opciones", "fondo", 7); }));
        QCOMPARE(openCourseSettings(good, dialogs, 0).readInteger("opciones", "fondo", 0), 7);
        QVERIFY(dialogs.asked().empty());

        // The given default 3 comes back because the path could not be read, along with exactly
        // one warning that names the path.
        QCOMPARE(openCourseSettings(folder, dialogs, 0).readInteger("opciones", "fondo", 3), 3);
        QCOMPARE(dialogs.asked().size(), size_t{1});
        QCOMPARE(dialogs.asked().back().kind, MessageKind::Warning);
        QVERIFY(dialogs.asked().back().text.contains("folder.ini"));

        // The failed save returns false and adds an error naming the path, and the directory stays
        // where it was.
        QVERIFY(!saveCourseSettings(folder, dialogs, 0,
                                    [](IniFile& f) { return f.writeInteger("opciones", "fondo", 7); }));
        QCOMPARE(dialogs.asked().size(), size_t{2});
        QCOMPARE(dialogs.asked().back().kind, MessageKind::Error);
        QVERIFY(dialogs.asked().back().text.contains("folder.ini"));
        QVERIFY(QFileInfo(QString::fromStdString(folder)).isDir());
    }
};

QTEST_MAIN(CorePartsTest)
#include "courses_core_parts_test.moc"
