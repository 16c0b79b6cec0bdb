// SPDX-License-Identifier: GPL-3.0-or-later
// The classic window's pastime entries: the Pasatiempos submenu of Juegos and the main menu panel's
// group appear only with the pastimes library, in both languages; each entry calls its export with
// the sound flag, the Language, the data folder and which drawing entry was chosen, and the typing
// clock comes back as it was.

#include <QFile>
#include <QLibrary>
#include <QMenu>
#include <QTemporaryDir>
#include <QtTest>

#include "core/app/modes.h"
#include "core/app/program_context.h"
#include "core/foundation/feedback_recording_player.h"
#include "core/games/pastime_entries.h"
#include "gui/app/documents.h"
#include "gui/app/window_services.h"
#include "gui/app/windows.h"
#include "gui/classic/tform1.h"
#include "gui/foundation/scripted_dialogs.h"
#include "platform/plugins/plugin_libraries.h"

using namespace teclora;

namespace {

// Builds the path of the pastimes fixture library expected beside the test binary; initTestCase
// stops the run early with this path when the file is absent.
QString fixtureLibrary() {
    return QCoreApplication::applicationDirPath() +
           QStringLiteral("/plugin_fixture/libteclora_plugin_fixture.so");
}

// Each test builds its own Fixture, so every window starts from an empty data folder and a program
// folder that holds the pastimes library only when asked for.
struct Fixture {
    QTemporaryDir dataDir;
    QTemporaryDir programDir;  // where the program looks for its libraries
    ProgramContext context;
    Modes modes{{}, false};
    ScriptedDialogs dialogs;
    RecordingSoundPlayer sounds;
    std::unique_ptr<DocumentReader> documents = makeDocumentReader(modes);
    WindowServices services{context, modes, dialogs, sounds, *documents, [](const QString&) {}};
    std::unique_ptr<PluginLibraries> plugins;
    std::unique_ptr<Windows> windows;

    explicit Fixture(bool withPastimes) {
        context.dataFolder = dataDir.path().toStdString();
        // Copying the fixture under the pastimes plugin's file name is the only thing that makes
        // the library present; with false, programDir stays empty and the window sees no pastimes.
        if (withPastimes)
            QFile::copy(fixtureLibrary(),
                        programDir.filePath(QString::fromStdString(pluginFileName(PluginLibrary::Pastimes))));
        // Created after the copy so that the program folder it is given already holds the library,
        // then handed to services before Windows is built from them.
        plugins = std::make_unique<PluginLibraries>(programDir.path());
        services.plugins = plugins.get();
        windows = std::make_unique<Windows>(services);
    }
    TForm1& open() {
        TForm1& w = windows->form1();
        w.show();
        return w;
    }
    // Opens the library copy in programDir and reads its FixtureLog export, the record of the
    // calls the fixture has received; gives an empty string when the export cannot be resolved, as
    // happens with no copy.
    QString log() const {
        QLibrary lib(programDir.filePath(QString::fromStdString(pluginFileName(PluginLibrary::Pastimes))));
        auto f = reinterpret_cast<const char* (*)()>(lib.resolve("FixtureLog"));
        return f ? QString::fromUtf8(f()) : QString();
    }
};

// The visible items of the Juegos menu, separators as "-".
QStringList gamesMenu(TForm1& w) {
    QStringList out;
    for (QAction* a : w.findChild<QMenu*>("mnuJuegos")->actions())
        if (a->isVisible()) out << (a->isSeparator() ? QStringLiteral("-") : a->text());
    return out;
}

// Lists every action of the Pasatiempos submenu, visible or not, as objectName=text in menu order,
// so the comparisons check order and captions together.
QStringList pastimeCaptions(TForm1& w) {
    QStringList out;
    for (QAction* a : w.findChild<QMenu*>("mnuPasatiempos")->actions())
        out << a->objectName() + "=" + a->text();
    return out;
}

// A checkable action toggles on trigger, so it is triggered only when its state differs; setting
// the same value twice leaves it unchanged.
void setChecked(TForm1& w, const char* name, bool on) {
    QAction* a = w.findChild<QAction*>(name);
    if (a->isChecked() != on) a->trigger();
}

}  // namespace

class ClassicPastimesTest : public QObject {
    Q_OBJECT
  private slots:
    void initTestCase() { QVERIFY2(QFile::exists(fixtureLibrary()), qPrintable(fixtureLibrary())); }

    void withoutTheLibraryTheSubmenuItsSeparatorAndThePanelGroupStayHidden() {
        Fixture fx(false);
        TForm1& w = fx.open();
        QVERIFY(!w.findChild<QMenu*>("mnuPasatiempos")->menuAction()->isVisible());
        const QStringList items = gamesMenu(w);
        // Without the library no separator is visible anywhere in Juegos, which shows the one
        // before Pasatiempos is hidden along with the submenu.
        QVERIFY2(!items.contains("-"), qPrintable(items.join('|')));
        w.OpenMainMenuPanel();
        QTRY_VERIFY(w.findChild<QWidget*>("PanelMenuGigante")->isVisible());
        for (const char* name : {"PanelMenuPastimes", "PanelMenuMindReader", "PanelMenuSnake"})
            QVERIFY2(!w.findChild<QWidget*>(name)->isVisible(), name);
        // The typing games group stays visible, so only the pastimes widgets are tied to the
        // library.
        QVERIFY(w.findChild<QWidget*>("PanelMenuTypingGames")->isVisible());
    }

    void withTheLibraryAllSevenEntriesShowInBothLanguages() {
        Fixture fx(true);
        TForm1& w = fx.open();
        QMenu* menu = w.findChild<QMenu*>("mnuPasatiempos");
        QVERIFY(menu->menuAction()->isVisible());
        // Three visible items come before the separator, so positions 3 and 4 of the visible list
        // must be the separator and then Pasatiempos.
        QCOMPARE(gamesMenu(w).mid(3, 2), (QStringList{"-", "Pasatiempos"}));
        QCOMPARE(
            pastimeCaptions(w),
            (QStringList{"mnuAdivinoPensamiento=Te adivino el pensamiento...", "mnuBuscaminas=Buscaminas...",
                         "mnuTetris=Tetris...", "mnuMensajeDibujo=Mensaje en un dibujo...",
                         "mnuArchivoDibujo=Archivo en un dibujo...",
                         QString::fromUtf8("mnuMemoria=¿Qué tal estás de memoria...?"),
                         "mnuSerpiente=La serpiente..."}));
        // Switching to English retitles the submenu and recaptions every entry while object names
        // stay the same.
        w.findChild<QAction*>("mnuIdiomaIngles")->trigger();
        QCOMPARE(menu->title(), QStringLiteral("Hobbies"));
        QCOMPARE(
            pastimeCaptions(w),
            (QStringList{"mnuAdivinoPensamiento=I guess what you think...", "mnuBuscaminas=Mine digger...",
                         "mnuTetris=Tetris...", "mnuMensajeDibujo=Message in a drawing...",
                         "mnuArchivoDibujo=File in a drawing...", "mnuMemoria=How are you from memory ...?",
                         "mnuSerpiente=The snake..."}));
    }

    // Across the cases the expected call flag is 1 whenever either sound option is on and 0 only
    // with both off; the last Setup field is 0 for the message drawing entry and 1 for the file
    // drawing entry.
    void eachEntryCallsItsExportWithTheFlagLanguageFolderAndVariant() {
        Fixture fx(true);
        TForm1& w = fx.open();
        const QString folder = fx.dataDir.path();
        const QString module = QCoreApplication::applicationFilePath();  // no sound library here
        struct Case {
            bool keySound, errorSound;
            const char* entry;
            QString expected;
        } cases[] = {
            {true, true, "mnuMensajeDibujo", "Setup:0:" + folder + ":0|MsgIn:1"},
            {false, true, "mnuArchivoDibujo", "Setup:0:" + folder + ":1|MsgIn:1"},
            {true, false, "mnuAdivinoPensamiento", "Setup:0:" + folder + ":0|Adivina:" + module + ":1"},
            {false, false, "mnuAdivinoPensamiento", "Setup:0:" + folder + ":0|Adivina:" + module + ":0"},
            // The fixture lacks this export: the entry does nothing.
            {true, true, "mnuTetris", ""},
        };
        // Holds the log as it was before the current entry, so each case compares only what that
        // entry appended.
        QString before;
        for (const Case& c : cases) {
            setChecked(w, "mnuConSonidoTeclas", c.keySound);
            setChecked(w, "mnuConSonidoErrores", c.errorSound);
            w.findChild<QAction*>(c.entry)->trigger();
            const QString log = fx.log();
            QString added = log.mid(before.size());
            // Calls in the log are joined by '|'; for a log that grows from "A|B" to "A|B|C" the
            // added part "|C" becomes "C". The Tetris case appends nothing, giving "".
            if (added.startsWith('|')) added.remove(0, 1);
            QCOMPARE(added, c.expected);
            before = log;
        }
    }

    // Triggers the same entry once with the typing clock running and once with it stopped; each
    // time the clock must end in the state it had before, and both calls must reach the export.
    void theTypingClockComesBackAsItWas() {
        Fixture fx(true);
        TForm1& w = fx.open();
        QAction* entry = w.findChild<QAction*>("mnuAdivinoPensamiento");
        w.timerPPM().start();
        entry->trigger();
        QVERIFY(w.timerPPM().isActive());
        w.timerPPM().stop();
        entry->trigger();
        QVERIFY(!w.timerPPM().isActive());
        QVERIFY(fx.log().count("Adivina:") == 2);
    }

    void thePanelGroupShowsAndItsDrawingEntriesTellWhichOne() {
        Fixture fx(true);
        TForm1& w = fx.open();
        w.OpenMainMenuPanel();
        QTRY_VERIFY(w.findChild<QWidget*>("PanelMenuGigante")->isVisible());
        // Every entry listed by pastimeEntries must have its panel widget shown, not just the
        // group.
        for (const PastimeEntry& e : pastimeEntries())
            QVERIFY2(w.findChild<QWidget*>(e.panelName)->isVisible(), e.panelName);
        QVERIFY(w.findChild<QWidget*>("PanelMenuPastimes")->isVisible());
        // Lets pending layout and paint events run so the saved image and the geometry checks
        // below see the final placement.
        QApplication::processEvents();
        w.findChild<QWidget*>("PanelMenuGigante")
            ->grab()
            .save(QCoreApplication::applicationDirPath() + "/classic_pastimes_panel.png");
        // The group and the options beside the session groups, clear of the close label.
        auto* snake = w.findChild<QWidget*>("PanelMenuSnake");
        auto* close = w.findChild<QWidget*>("LabelCerrarPanel");
        // The snake entry passes if it ends either above the close label or entirely to its right.
        QVERIFY(snake->geometry().bottom() < close->geometry().top() ||
                snake->geometry().left() > close->geometry().right());
        // The typing games moved to the first column end above it.
        QVERIFY(w.findChild<QWidget*>("PanelMenuSlipperyLetterGame")->geometry().bottom() <
                close->geometry().top());
        auto* file = w.findChild<QWidget*>("PanelMenuFileInDrawing");
        // Clicking the file drawing panel entry must end the log with variant 1 followed by the
        // message call, the same as the menu entry.
        QTest::mouseClick(file, Qt::LeftButton);
        QVERIFY2(fx.log().endsWith(":1|MsgIn:1"), qPrintable(fx.log()));
    }

    void basicFullScreenKeepsThePanelWithoutPastimes() {
        Fixture fx(true);
        // The mode is set before the window is opened, so it is in effect when the window first
        // shows the panel.
        fx.modes.setFlag(Mode::BasicFullScreen);
        TForm1& w = fx.open();
        w.OpenMainMenuPanel();
        QTRY_VERIFY(w.findChild<QWidget*>("PanelMenuGigante")->isVisible());
        // The panel itself still opens in this mode while the pastimes group stays hidden even
        // though the library is present.
        QVERIFY(!w.findChild<QWidget*>("PanelMenuPastimes")->isVisible());
    }
};

QTEST_MAIN(ClassicPastimesTest)
#include "classic_pastimes_test.moc"
