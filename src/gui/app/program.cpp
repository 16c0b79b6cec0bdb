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
#include "platform/font_preparation.h"
#include "platform/keyboard/num_lock.h"
#include "platform/plugins/plugin_libraries.h"
#include "platform/process.h"
#include "platform/qt_translations.h"
#include "platform/session_bus_ahead.h"

namespace teclora {
namespace {

// The splash's pacing: off in this build, so no window waits for the progress strip.
constexpr int kSplashPacingMs = 0;
// Once the first window has painted, the splash is freed and what start-up allocated and freed (files
// read, pictures parsed and rendered, windows laid out) goes back to the system.
constexpr int kTrimAfterStartMs = 1000;

// Names and look: the desktop matches the windows to their menu entry.
void setUpApplication(bool timedTestEdition) {
    installProgramStyle();
    QApplication::setApplicationName(QStringLiteral("Teclora"));
    // No display name: Qt would append it to every window title. The desktop matches the windows to
    // their menu entry through the desktop file name instead.
    QGuiApplication::setDesktopFileName(timedTestEdition ? QStringLiteral("teclora")
                                                         : QStringLiteral("teclora-course"));
}

// The data folder and the users file in it, with what interrupted saves left behind removed; false
// (and the learner told why) when there is no folder to work in.
bool prepareDataFolder(ProgramContext& context) {
    std::string error;
    if (!setUpDataFolder(QCoreApplication::arguments(), context.dataFolder, error)) {
        // A program started from the desktop has no terminal: the message box says it too.
        std::fprintf(stderr, "%s\n", error.c_str());
        chooseLanguageFromSystem(context.language, currentLocaleEnvironment());
        TFMensajes::ShowMessageBox(QString::fromStdString(error), MessageKind::Error,
                                   context.language.value());
        return false;
    }
    context.usersFileName = chooseUsersFileName(context.dataFolder);
    removeInterruptedSaves(context.dataFolder, context.usersFileName);
    return true;
}

std::unique_ptr<TFSplash> showSplash(const Modes& modes) {
    auto splash = std::make_unique<TFSplash>(
        QString::fromStdString(modes.splashModeName()),
        modes.test(Mode::Turbo) || modes.test(Mode::SubZero) ? 0 : kSplashPacingMs);
    splash->show();
    // A splash paints itself as it shows; painting it again would first wait for the display to take
    // the first picture.
    if (!splash->painted()) splash->repaint();
    splash->step();
    return splash;
}

// The splash takes the rest of its steps, so its progress keeps its pace, and closes at once. It is
// freed with the start-up leftovers: freeing a window waits for the display, which would hold up the
// mode's first window by a few milliseconds.
void finishSplash(TFSplash& splash) {
    while (splash.progress() < TFSplash::kStripWidth) splash.step();
    splash.close();
}

// What the windows are given, and the optional outside libraries, loaded once for the run where
// something can use them: with the classic window, for the launcher's board (its pastimes) or for the
// sounds (the sound library).
class ProgramServices {
  public:
    ProgramServices(ProgramContext& context, Modes& modes, bool timedTestEdition)
        : dialogs_(context.language),
          documents_(makeDocumentReader(modes)),
          services_{context, modes, dialogs_, sounds_, *documents_},
          timedTestEdition_(timedTestEdition) {
        services_.loadPlugins = [this] { loadPlugins(); };
        numLock_ = makeSystemNumLock();
        services_.numLock = numLock_.get();
        services_.openPage = [](const QString& path) {
            QDesktopServices::openUrl(QUrl::fromLocalFile(path));
        };
        // The sound device is opened when typing is about to start, not at start-up.
        services_.prepareSounds = [this] {
            if (!sounds_.ready()) sounds_.setPlayer(makeProgramSoundPlayer(loadPlugins()));
        };
    }

    WindowServices& windows() { return services_; }
    LazyDocumentReader& documents() { return *documents_; }

    PluginLibraries* loadPlugins() {
        if (!plugins_ && !timedTestEdition_) {
            plugins_ = std::make_unique<PluginLibraries>(QCoreApplication::applicationDirPath());
            services_.plugins = plugins_.get();
        }
        return plugins_.get();
    }

  private:
    // In the order start-up has always made them; they go in the reverse order.
    QtDialogs dialogs_;
    LateSoundPlayer sounds_;
    std::unique_ptr<LazyDocumentReader> documents_;
    std::unique_ptr<PluginLibraries> plugins_;
    WindowServices services_;
    std::unique_ptr<NumLock> numLock_;
    bool timedTestEdition_;
};

// The launcher ends the run when its front-end closes (the loop may not be running yet).
void connectLauncher(TFLanzador& lanzador, bool& quitRequested, ShutdownRoutine& shutdown,
                     ProgramServices& services) {
    lanzador.setCloseMainWindow([&quitRequested] {
        quitRequested = true;
        QCoreApplication::quit();
    });
    lanzador.setShutdown([&shutdown](const std::string& reason) { shutdown.run(reason); });
    lanzador.setPastimesLoader([&services] { return services.loadPlugins(); });
}

}  // namespace

int runProgram(int argc, char* argv[], bool timedTestEdition) {
    // Reading the font configuration needs no application object: it overlaps connecting to the display.
    FontPreparation fonts;
    QApplication app(argc, argv);
    fonts.buildDatabase();
    const SessionBusAhead bus;
    const auto fontsDone = qScopeGuard([&fonts] { fonts.finish(); });
    setUpApplication(timedTestEdition);

    ProgramContext context;
    QtTranslations qtTexts;
    context.language.setSystemTextsSwitch([&qtTexts](int language) { qtTexts.apply(language); });
    qtTexts.apply(context.language.value());
    if (!prepareDataFolder(context)) return 1;

    Modes modes(withoutDataDirArgument(std::vector<std::string>(argv + 1, argv + argc)), timedTestEdition);

    initFoundationResources();
    std::mutex networkLock;
    ShutdownRoutine shutdown(networkLock);
    auto splash = showSplash(modes);

    ProgramServices services(context, modes, timedTestEdition);
    // Each window is made when first needed; the splash steps for those made while it shows.
    Windows windows(services.windows(), [&splash] { splash->step(); });
    showConversionNotices(services.documents(),
                          [&windows]() -> TFGenerandoHTML& { return windows.generandoHTML(); });
    TFLanzador& lanzador = windows.lanzador();

    measureProcessorSpeed([&context](long long mhz) { context.processorSpeed = mhz; });
    windows.setCreated({});
    finishSplash(*splash);

    bool quitRequested = false;
    connectLauncher(lanzador, quitRequested, shutdown, services);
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
