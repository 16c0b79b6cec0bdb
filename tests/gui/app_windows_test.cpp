// SPDX-License-Identifier: GPL-3.0-or-later
// The window registry makes each window on first use: starting a mode creates only the windows that
// mode shows, and a window made late speaks the current language and follows later changes.

#include <QApplication>
#include <QFile>
#include <QMenu>
#include <QTemporaryDir>
#include <QTimer>
#include <QtTest>
#include <set>

#include "core/app/program_context.h"
#include "core/foundation/feedback_recording_player.h"
#include "gui/app/documents.h"
#include "gui/app/tf_lanzador.h"
#include "gui/app/window_services.h"
#include "gui/app/windows.h"
#include "gui/classic/tform1.h"
#include "gui/courses/tf_core.h"
#include "gui/foundation/scripted_dialogs.h"
#include "gui/games/tf_juego_agua.h"

using namespace teclora;

namespace {

// This is the same wiring as Board, but services uses reader when one is given. documents is still
// created, so every member stays valid. The users file also lives in the temporary folder.
struct Program {
    // `reader`: the document reader to use instead of the program's.
    Program(std::vector<std::string> args, bool timedTestEdition, DocumentReader* reader = nullptr)
        : modes(std::move(args), timedTestEdition),
          documents(makeDocumentReader(modes)),
          services{context, modes, dialogs, sounds, reader ? *reader : *documents},
          windows(services) {
        context.dataFolder = dir.path().toStdString();
        context.usersFileName = dir.filePath("CursoTeclora.dat").toStdString();
    }
    QTemporaryDir dir;
    ProgramContext context;
    Modes modes;
    ScriptedDialogs dialogs;
    RecordingSoundPlayer sounds;
    std::unique_ptr<LazyDocumentReader> documents;
    WindowServices services;
    Windows windows;
};

// Counts the questions about the word processor (asking may start it: a second or more).
struct CountingDocuments : DocumentReader {
    bool IsWordAvailable() override {
        ++asked;
        return false;
    }
    DocumentText ReadWordDocument(const std::string&) override { return {}; }
    int asked = 0;
};

// Separators become "-", so a menu's layout can be compared as a plain list.
QStringList actionTexts(const QMenu* menu) {
    QStringList texts;
    for (const QAction* a : menu->actions()) texts << (a->isSeparator() ? QString("-") : a->text());
    return texts;
}

// kNames is indexed by the WindowId value. The static_assert checks only the count, so the order
// must follow the enum by hand. The std::set lists ids in enum order.
QString names(const std::set<WindowId>& ids) {
    static const char* const kNames[] = {"TForm1",           "TFTeclado",          "TfManos",
                                         "TFLanzador",       "TFJuegoAgua",        "TFLetraEscurridiza",
                                         "TFLetraNavegante", "TFUsuarios",         "TFResultados",
                                         "TFVerExamen",      "TFResultadosExamen", "TFGenerandoHTML",
                                         "TFGenerar",        "TFAcercaAzul",       "TFRapitest",
                                         "TFCargar",         "TFMainNenux",        "TFCore",
                                         "TFCursoTeclado"};
    static_assert(std::size(kNames) == static_cast<size_t>(WindowId::Count_));
    QStringList list;
    for (WindowId id : ids) list << kNames[static_cast<size_t>(id)];
    return list.join(' ');
}

}  // namespace

class WindowsTest : public QObject {
    Q_OBJECT
  private slots:
    void init() { qputenv("LC_ALL", "es_ES.UTF-8"); }
    void cleanup() { qunsetenv("LC_ALL"); }

    void aModeCreatesOnlyTheWindowsItShows() {
        using W = WindowId;
        const std::set<W> guides{W::TFTeclado, W::TfManos};
        const auto with = [](std::set<W> a, const std::set<W>& b) {
            a.insert(b.begin(), b.end());
            return a;
        };
        struct Case {
            const char* name;
            std::vector<std::string> args;
            bool timedTestEdition;
            std::set<W> made;  // the windows made once the mode's window is up
        };
        const Case cases[] = {
            {"timed-test edition", {}, true, {W::TFLanzador, W::TFRapitest}},
            {"course launcher", {}, false, {W::TFLanzador}},
            {"/Crono", {"/Crono"}, false, {W::TFLanzador, W::TFRapitest}},
            {"/Classic", {"/Classic"}, false, with({W::TFLanzador, W::TForm1}, guides)},
            {"/Turbo", {"/Turbo"}, false, with({W::TFLanzador, W::TForm1}, guides)},
            // The Core window keeps the guides in step with its lesson even while they are hidden.
            {"/Core", {"/Core"}, false, with({W::TFLanzador, W::TFCore}, guides)},
            {"/Teclado", {"/Teclado"}, false, {W::TFLanzador, W::TFCursoTeclado}},
            {"/Infantil", {"/Infantil"}, false, {W::TFLanzador, W::TFMainNenux}},
            {"/Lluvia", {"/Lluvia"}, false, {W::TFLanzador, W::TFJuegoAgua}},
            {"/Navegante", {"/Navegante"}, false, {W::TFLanzador, W::TFLetraNavegante}},
            {"/Escurridiza", {"/Escurridiza"}, false, {W::TFLanzador, W::TFLetraEscurridiza}},
            {"/Generar", {"/Generar"}, false, {W::TFLanzador, W::TFGenerar}},
        };
        // Each case uses a fresh Program, and before FormShow no window may exist. The close and
        // shutdown callbacks are no-ops, so closing the mode's window cannot end the test.
        for (const Case& c : cases) {
            Program program(c.args, c.timedTestEdition);
            Windows& windows = program.windows;
            QVERIFY2(windows.existing().empty(), c.name);
            windows.lanzador().setCloseMainWindow([] {});
            windows.lanzador().setShutdown([](const std::string&) {});

            // Read while the mode's window is up (after its first paint), then closed as a learner would.
            std::set<W> whileShown;
            QString active;
            bool closed = false;
            // The callback runs from the timer inside the modal loop that FormShow enters. It acts
            // only once a modal widget is visible, and waits 50 ms for its first paint before
            // recording. Rejecting the dialog is what lets FormShow return.
            const std::function<void()> look = [&] {
                QWidget* modal = QApplication::activeModalWidget();
                if (modal == nullptr || !modal->isVisible()) return;
                QTest::qWait(50);
                active = modal->objectName();
                for (W id : windows.existing()) {
                    QVERIFY(windows.exists(id));
                    whileShown.insert(id);
                }
                if (auto* dialog = qobject_cast<QDialog*>(modal)) dialog->reject();
                closed = true;
            };
            QTimer poll;
            QObject::connect(&poll, &QTimer::timeout, [&] {
                if (!closed) look();
            });
            poll.start(10);
            windows.lanzador().FormShow();
            poll.stop();
            // Launching without switches in the course edition opens no modal window; FormShow
            // returns with the chooser up, and the set is read afterwards.
            if (c.args.empty() && !c.timedTestEdition) {
                // The chooser waits for a choice: nothing else is made.
                QVERIFY(windows.lanzador().isVisible());
                for (W id : windows.existing()) whileShown.insert(id);
            } else {
                QVERIFY2(closed, c.name);
            }
            // On failure the message shows the mode, the active modal's object name, and the made
            // and expected sets by name.
            QVERIFY2(whileShown == c.made,
                     qPrintable(QString("%1 (%2): made %3, expected %4")
                                    .arg(c.name, active, names(whileShown), names(c.made))));
        }
    }

    // A second Windows is built over CountingDocuments, so every question about the word processor
    // is counted. Program's own windows are never used here.
    void aFirstShowLooksForNoWordProcessor() {
        // A lesson file in the external-lessons folder: the Core window lists it once a menu opens.
        for (const char* mode : {"/Core", "/Classic"}) {
            Program program({mode}, false);
            CountingDocuments documents;
            WindowServices services{program.context, program.modes, program.dialogs, program.sounds,
                                    documents};
            Windows windows(services);
            QFile lesson(program.dir.filePath("uno.lec"));
            QVERIFY(lesson.open(QIODevice::WriteOnly));
            lesson.write("abc");
            lesson.close();
            // A document in the folder: listing it needs to know whether the word processor runs.
            QFile document(program.dir.filePath("dos.docx"));
            QVERIFY(document.open(QIODevice::WriteOnly));
            document.close();
            QWidget* window = nullptr;
            if (QString(mode) == "/Core") {
                // The Core window is prepared for its option before it is shown.
                windows.core().prepare(LauncherOption::Core);
                window = &windows.core();
            } else {
                window = &windows.form1();
            }
            window->show();
            QVERIFY(QTest::qWaitForWindowExposed(window));
            QTest::qWait(50);  // what waits for the first paint has run
            // Showing and the first paint must not ask about the word processor. Classic stops at
            // this check.
            QCOMPARE(documents.asked, 0);
            if (window != &windows.core()) continue;

            auto* lessons = window->findChild<QMenu*>("mnuLecciones");
            QVERIFY(lessons);
            QVERIFY(!actionTexts(lessons).contains("Lecciones externas"));
            // Emitting aboutToShow fills the menu; listing dos.docx is what asks the word
            // processor, exactly once.
            emit lessons->aboutToShow();
            QCOMPARE(documents.asked, 1);
            // Where it always was: after the courses, before the learner's own lesson.
            const QStringList texts = actionTexts(lessons);
            const qsizetype external = texts.indexOf("Lecciones externas");
            QVERIFY2(external > 0, qPrintable(texts.join('|')));
            // The four entries starting just before "Lecciones externas" pin its place: between
            // separators, ahead of the learner's own lesson.
            QCOMPARE(texts.mid(external - 1, 4),
                     QStringList({"-", "Lecciones externas", "-",
                                  QString::fromUtf8("Realizar una Lección propia...")}));
            auto* exams = window->findChild<QMenu*>("mnuExamenes");
            QVERIFY(actionTexts(exams).contains("Examen de Lecciones externas"));
            // Opening the exams menu must not ask again, and the lessons menu must not gain a
            // second external entry.
            emit exams->aboutToShow();  // read once per show
            QCOMPARE(documents.asked, 1);
            QCOMPARE(actionTexts(lessons).count("Lecciones externas"), 1);
            window->hide();
        }
    }

    // The language is switched to English before the rain game's window exists. On first use the
    // window takes English, then follows the switch to Spanish. Asking again returns the same
    // instance, and it is the only window made.
    void aWindowMadeLateSpeaksTheCurrentLanguageAndFollowsChanges() {
        Program program({}, false);
        Language& language = program.context.language;
        language.setLanguage(kEnglish);
        QVERIFY(!program.windows.exists(WindowId::TFJuegoAgua));
        TFJuegoAgua& rain = program.windows.juegoAgua();
        QVERIFY(program.windows.exists(WindowId::TFJuegoAgua));
        QCOMPARE(rain.windowTitle(), QString("Rain of letters"));
        language.setLanguage(kSpanish);
        QCOMPARE(rain.windowTitle(), QString("Lluvia de letras"));
        // Asked again, the same window.
        QCOMPARE(&program.windows.juegoAgua(), &rain);
        QCOMPARE(program.windows.existing(), std::vector<WindowId>{WindowId::TFJuegoAgua});
    }
};

QTEST_MAIN(WindowsTest)
#include "app_windows_test.moc"
