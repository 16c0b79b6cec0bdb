#include "gui/app/program.h"

#include <QApplication>
#include <QDesktopServices>
#include <QScopeGuard>
#include <QTimer>
#include <QUrl>
#include <cstdio>
#include <memory>
#include <mutex>
#ifdef __GLIBC__
#include <malloc.h>
#endif

#include "core/app/interrupted_saves.h"
#include "core/app/modes.h"
#include "core/app/program_context.h"
#include "core/app/shutdown.h"
#include "core/foundation/data_folder.h"
#include "gui/app/documents.h"
#include "gui/app/late_sound_player.h"
#include "gui/app/tf_lanzador.h"
#include "gui/app/tf_splash.h"
#include "gui/app/window_services.h"
#include "gui/app/windows.h"
#include "gui/classic/tform1.h"
#include "gui/exams/tf_generando_html.h"
#include "gui/exams/tf_rapitest.h"
#include "gui/foundation/foundation_resources.h"
#include "gui/foundation/program_sounds.h"
#include "gui/foundation/program_style.h"
#include "gui/foundation/qt_dialogs.h"
#include "gui/foundation/tf_mensajes.h"
#include "platform/environment.h"
#include "platform/keyboard/num_lock.h"
#include "platform/font_preparation.h"
#include "platform/session_bus_ahead.h"
#include "platform/plugins/plugin_libraries.h"
#include "platform/process.h"
#include "platform/qt_translations.h"

namespace teclora {
namespace {

// The splash's pacing: off in this build, so no window waits for the progress strip.
constexpr int kSplashPacingMs = 0;
// Once the first window has painted, the splash is freed and what start-up allocated and freed (files
// read, pictures parsed and rendered, windows laid out) goes back to the system.
constexpr int kTrimAfterStartMs = 1000;

}  // namespace

int runProgram(int argc, char* argv[], bool timedTestEdition) {
    // Reading the font configuration needs no application object: it overlaps connecting to the display.
    FontPreparation fonts;
    QApplication app(argc, argv);
    fonts.buildDatabase();
    const SessionBusAhead bus;
    const auto fontsDone = qScopeGuard([&fonts] { fonts.finish(); });
    installProgramStyle();
    QApplication::setApplicationName(QStringLiteral("Teclora"));
    // No display name: Qt would append it to every window title. The desktop matches the windows to
    // their menu entry through the desktop file name instead.
    QGuiApplication::setDesktopFileName(timedTestEdition ? QStringLiteral("teclora")
                                                         : QStringLiteral("teclora-course"));

    ProgramContext context;
    std::string error;
    QtTranslations qtTexts;
    context.language.setSystemTextsSwitch([&qtTexts](int language) { qtTexts.apply(language); });
    qtTexts.apply(context.language.value());
    if (!setUpDataFolder(QCoreApplication::arguments(), context.dataFolder, error)) {
        // A program started from the desktop has no terminal: the message box says it too.
        std::fprintf(stderr, "%s\n", error.c_str());
        chooseLanguageFromSystem(context.language, currentLocaleEnvironment());
        TFMensajes::ShowMessageBox(QString::fromStdString(error), MessageKind::Error,
                                   context.language.value());
        return 1;
    }
    context.usersFileName = chooseUsersFileName(context.dataFolder);
    removeInterruptedSaves(context.dataFolder, context.usersFileName);

    Modes modes(withoutDataDirArgument(std::vector<std::string>(argv + 1, argv + argc)), timedTestEdition);

    initFoundationResources();
    std::mutex networkLock;
    ShutdownRoutine shutdown(networkLock);

    auto splash = std::make_unique<TFSplash>(
        QString::fromStdString(modes.splashModeName()),
        modes.test(Mode::Turbo) || modes.test(Mode::SubZero) ? 0 : kSplashPacingMs);
    splash->show();
    // A splash paints itself as it shows; painting it again would first wait for the display to take
    // the first picture.
    if (!splash->painted()) splash->repaint();
    splash->step();

    QtDialogs dialogs(context.language);
    LateSoundPlayer sounds;
    std::unique_ptr<LazyDocumentReader> documents = makeDocumentReader(modes);
    // The optional outside libraries, loaded once for the run where something can use them: with the
    // classic window, for the launcher's board (its pastimes) or for the sounds (the sound library).
    std::unique_ptr<PluginLibraries> plugins;
    WindowServices services{context, modes, dialogs, sounds, *documents};
    const auto loadPlugins = [&plugins, &services, timedTestEdition]() -> PluginLibraries* {
        if (!plugins && !timedTestEdition) {
            plugins = std::make_unique<PluginLibraries>(QCoreApplication::applicationDirPath());
            services.plugins = plugins.get();
        }
        return plugins.get();
    };
    services.loadPlugins = [loadPlugins] { loadPlugins(); };
    const std::unique_ptr<NumLock> numLock = makeSystemNumLock();
    services.numLock = numLock.get();
    services.openPage = [](const QString& path) { QDesktopServices::openUrl(QUrl::fromLocalFile(path)); };
    // The sound device is opened when typing is about to start, not at start-up.
    services.prepareSounds = [&sounds, loadPlugins] {
        if (!sounds.ready()) sounds.setPlayer(makeProgramSoundPlayer(loadPlugins()));
    };
    // Each window is made when first needed; the splash steps for those made while it shows and
    // takes the rest of its steps before it closes, so its progress keeps its pace.
    Windows windows(services, [&splash] { splash->step(); });
    showConversionNotices(*documents, [&windows]() -> TFGenerandoHTML& { return windows.generandoHTML(); });
    TFLanzador& lanzador = windows.lanzador();

    measureProcessorSpeed([&context](long long mhz) { context.processorSpeed = mhz; });
    windows.setCreated({});
    while (splash->progress() < TFSplash::kStripWidth) splash->step();
    // Closed at once, freed with the start-up leftovers below: freeing a window waits for the display,
    // which would hold up the mode's first window by a few milliseconds.
    splash->close();

    bool quitRequested = false;
    // The launcher ends the run when its front-end closes (the loop may not be running yet).
    lanzador.setCloseMainWindow([&quitRequested] {
        quitRequested = true;
        QCoreApplication::quit();
    });
    lanzador.setShutdown([&shutdown](const std::string& reason) { shutdown.run(reason); });
    lanzador.setPastimesLoader(loadPlugins);
    QApplication::setQuitOnLastWindowClosed(false);
    // Raised before the launcher shows: in the timed-test edition its show runs the whole test, whose
    // keys and sounds must not wait behind other programs.
    raiseProcessPriority();
    // Set before the launcher shows: in the timed-test edition its show lasts the whole test.
    QTimer::singleShot(kTrimAfterStartMs, [&splash] {
        splash.reset();
#ifdef __GLIBC__
        malloc_trim(0);
#endif
    });
    lanzador.FormShow();
    int code = 0;
    if (!quitRequested) code = QApplication::exec();
    shutdown.run("alfinaldeldpr");
    return code;
}

}  // namespace teclora
