/*
 * Holds every program window, each created on first request and kept until the registry is
 * destroyed. Most accessors go through `once`, which builds the window, hooks it to the language
 * switch when it has ApplyLanguage and a hook slot is given, and records it in creation order.
 * Windows needing extra wiring repeat those steps by hand. The two guides are made only as a pair,
 * joined to the shared guide host and to each other, and course windows register in the host's
 * slots. The constructor wires the launcher front-ends and the host's answers about the classic
 * window, and the destructor undoes those links before the members go.
 */
#include "gui/app/windows.h"

#include <algorithm>
#include <optional>
#include <utility>

#include "core/content/course_content.h"
#include "core/content/course_material.h"
#include "core/content/lesson_set.h"
#include "gui/app/course_guide_host.h"
#include "gui/app/tf_acerca_azul.h"
#include "gui/app/tf_lanzador.h"
#include "gui/app/window_guides.h"
#include "gui/app/window_services.h"
#include "gui/classic/tform1.h"
#include "gui/content/tf_generar.h"
#include "gui/courses/tf_core.h"
#include "gui/courses/tf_curso_teclado.h"
#include "gui/courses/tf_main_nenux.h"
#include "gui/exams/tf_generando_html.h"
#include "gui/exams/tf_rapitest.h"
#include "gui/exams/tf_resultados_examen.h"
#include "gui/exams/tf_ver_examen.h"
#include "gui/foundation/window_frame.h"
#include "gui/games/tf_juego_agua.h"
#include "gui/games/tf_letra_escurridiza.h"
#include "gui/games/tf_letra_navegante.h"
#include "gui/guides/tf_manos.h"
#include "gui/guides/tf_teclado.h"
#include "gui/users/tf_cargar.h"
#include "gui/users/tf_resultados.h"
#include "gui/users/tf_usuarios.h"
#include "platform/keyboard/num_lock.h"

namespace teclora {

namespace {

// The classic window's answers to the guides; a classic window never made is not on the screen.
void answerGuidesForClassicWindow(CourseGuideHost& host, const std::unique_ptr<TForm1>& form1) {
    // Each lambda captures the `form1_` smart pointer by reference, not the window. So they see
    // the classic window once form1() makes it, and before that they answer false, no frame, no
    // action or empty margins.
    host.caseMattersFn = [&form1] { return form1 && form1->caseMatters(); };
    host.classicFrameFn = [&form1]() -> std::optional<QRect> {
        if (!form1 || !form1->isVisible()) return std::nullopt;
        return outerGeometry(*form1);
    };
    // The keyboard's W and B keys flip the classic window's second pair of hidden switches.
    host.cond11Fn = [&form1] {
        if (form1) form1->LabelCond11Click();
    };
    host.cond22Fn = [&form1] {
        if (form1) form1->LabelCond22Click();
    };
    host.classicMarginsFn = [&form1] { return form1 ? windowFrameMargins(*form1) : QMargins(); };
}

// A front-end that opens its window modally, whatever the option.
template <typename W>
Windows::FrontEnd modal(Windows& windows, W& (Windows::*window)()) {
    // Calls the member accessor, which creates the window on first use, and returns its exec()
    // result. The launcher option is ignored.
    return [&windows, window](LauncherOption) { return (windows.*window)().exec(); };
}

// The window each launcher target opens.
void setLauncherFrontEnds(Windows& windows) {
    // Each pair fills one slot of the front-end table. Targets not listed here keep an empty
    // FrontEnd.
    const std::pair<LauncherTarget, Windows::FrontEnd> frontEnds[] = {
        {LauncherTarget::TimedTest, modal(windows, &Windows::rapitest)},
        {LauncherTarget::Generator, modal(windows, &Windows::generar)},
        {LauncherTarget::LetterRain, modal(windows, &Windows::juegoAgua)},
        {LauncherTarget::NavigatingLetter, modal(windows, &Windows::letraNavegante)},
        {LauncherTarget::SlipperyLetter, modal(windows, &Windows::letraEscurridiza)},
        {LauncherTarget::ChildrenCourse, modal(windows, &Windows::mainNenux)},
        {LauncherTarget::KeyboardCourse, modal(windows, &Windows::cursoTeclado)},
        {LauncherTarget::MainWindow,
         [&windows](LauncherOption option) {
             // The classic window is prepared with only the option's preparation, then started
             // with run() rather than exec().
             windows.form1().prepare(launcherOption(option).preparation);
             return windows.form1().run();
         }},
        // The Core window speaks Spanish in both languages: its menus are rebuilt on every show.
        {LauncherTarget::CoreWindow,
         [&windows](LauncherOption option) {
             // Unlike the classic window, Core is given the whole option.
             windows.core().prepare(option);
             return windows.core().exec();
         }},
    };
    for (const auto& [target, open] : frontEnds) windows.setFrontEnd(target, open);
    // A generated theme practised as an exam in the classic window.
    windows.generatedExam = [&windows](const LessonStart& start) {
        // The classic window is created here if it does not exist yet.
        return windows.form1().runGeneratedExam(start);
    };
}

}  // namespace

Windows::Windows(WindowServices& services, std::function<void()> created)
    : services_(services), created_(std::move(created)) {
    // The feedback service plays through the given player from here until the destructor clears
    // it.
    services.context.feedback.setPlayer(services.sounds);
    // The host must exist before the classic-window answers are attached to it. Those answers
    // capture `form1_` by reference, so the classic window can be made later.
    guideHost_ = std::make_unique<CourseGuideHost>();
    answerGuidesForClassicWindow(*guideHost_, form1_);
    // WindowGuides holds a reference to this registry and reaches the guides through its
    // accessors, so making it creates no window.
    guides_ = std::make_unique<WindowGuides>(*this);
    setLauncherFrontEnds(*this);
}

// Members are destroyed in reverse declaration order: the guides, the guide wrapper and the
// classic window go before the host. These steps first cut every pointer into them, so nothing
// left calls into a destroyed window.
Windows::~Windows() {
    guideHost_->setCourse(GuideCourseSlot::Core, nullptr);
    if (form1_) form1_->setGuides(nullptr);  // the guides go first
    guideHost_->setCourse(GuideCourseSlot::KeyboardCourse, nullptr);
    if (teclado_) teclado_->setHost(nullptr);
    if (manos_) manos_->setHost(nullptr);
    // Pairs with setPlayer in the constructor.
    services_.context.feedback.clearPlayer();
    // A window never created has no hook: clearing its slot changes nothing.
    Language& language = services_.context.language;
    // Walks every language slot by its integer value, 0 to kLanguageWindowCount - 1, whether or
    // not its window was made.
    for (int w = 0; w < kLanguageWindowCount; ++w) language.unregisterWindow(static_cast<LanguageWindow>(w));
}

// Records the window, then reports progress. Each accessor calls this only when it actually
// creates its window, so `order_` holds each id at most once.
void Windows::created(WindowId id) {
    order_.push_back(id);
    if (created_) created_();
}

// A linear search over at most one entry per WindowId.
bool Windows::exists(WindowId id) const {
    return std::find(order_.begin(), order_.end(), id) != order_.end();
}

// Returns a copy of the creation order.
std::vector<WindowId> Windows::existing() const {
    return order_;
}

// Builds W from the forwarded arguments only while the slot is empty. Later calls ignore the
// arguments and return the existing window.
template <typename W, typename... Args>
W& Windows::once(std::unique_ptr<W>& window, WindowId id, std::optional<LanguageWindow> hook,
                 Args&&... args) {
    if (!window) {
        window = std::make_unique<W>(std::forward<Args>(args)...);
        // The hook is registered only when W has ApplyLanguage() and a slot is given. Windows
        // passed std::nullopt (TFVerExamen, TFGenerandoHTML, TFCargar) get no language hook.
        if constexpr (requires(W & w) { w.ApplyLanguage(); }) {
            if (hook)
                services_.context.language.registerWindow(*hook, [w = window.get()] { w->ApplyLanguage(); });
        }
        created(id);
    }
    return *window;
}

// Built by hand rather than through `once`: the plugins load before the window, and the window
// needs the guides and its host slot.
TForm1& Windows::form1() {
    if (!form1_) {
        // The outside libraries come with the classic window. It is created hidden and builds its
        // controls on first show.
        if (services_.loadPlugins) services_.loadPlugins();
        // The window receives `services_`, so it sees `plugins` as loadPlugins left it.
        form1_ = std::make_unique<TForm1>(services_, *this);
        // The classic window reaches the two guides only through this wrapper, which the
        // destructor detaches first.
        form1_->setGuides(guides_.get());
        guideHost_->setCourse(GuideCourseSlot::Classic, form1_.get());
        services_.context.language.registerWindow(LanguageWindow::TForm1,
                                                  [this] { form1_->ApplyLanguage(); });
        created(WindowId::TForm1);
    }
    return *form1_;
}

// Builds both guides at once, so whichever accessor runs first creates the pair, recorded keyboard
// then hands.
void Windows::createGuides() {
    Language& language = services_.context.language;
    teclado_ = std::make_unique<TFTeclado>(language, services_.context.cheatMode);
    manos_ = std::make_unique<TfManos>(language);
    // Both guides share the one host, which carries the classic-window answers and the registered
    // courses.
    teclado_->setHost(guideHost_.get());
    manos_->setHost(guideHost_.get());
    // Each guide points at the other, so each can place itself beside its partner.
    teclado_->setPartner(manos_.get());
    manos_->setPartner(teclado_.get());
    language.registerWindow(LanguageWindow::TFTeclado, [this] { teclado_->ApplyLanguage(); });
    language.registerWindow(LanguageWindow::TfManos, [this] { manos_->ApplyLanguage(); });
    created(WindowId::TFTeclado);
    created(WindowId::TfManos);
}

// Creates the guides if needed. When a NumLock service exists, set() is called for every setup,
// keypad or not, because the `&&` only skips it when there is no service.
void Windows::selectGuideBlocks(const GuideSetup& setup) {
    const bool keypad = setup.keyboard == KeyboardBlock::NumericKeypad;
    teclado().ShowKeypadBlock(keypad);
    manos().ShowRightHandPanel(setup.hands == HandsShown::RightOnly);
    const bool switched = services_.numLock && services_.numLock->set(setup.numLockOn);
    // The hint shows only for the keypad block, with Num Lock wanted and not switched by the
    // program. For example, keypad, numLockOn true and no NumLock service gives switched false, so
    // the hint shows.
    teclado().ShowNumLockHint(keypad && setup.numLockOn && !switched);
}

TFTeclado& Windows::teclado() {
    if (!teclado_) createGuides();
    return *teclado_;
}

TfManos& Windows::manos() {
    if (!manos_) createGuides();
    return *manos_;
}

TFLanzador& Windows::lanzador() {
    // `once` alone would return the existing launcher; this outer check makes the close-guides
    // hook attach only once.
    if (!lanzador_) {
        once(lanzador_, WindowId::TFLanzador, LanguageWindow::TFLanzador, services_, *this);
        lanzador_->setCloseGuides([this] { closeGuides(); });
    }
    return *lanzador_;
}

void Windows::closeGuides() {
    // Guides never made are not on the screen: closing them does not make them.
    if (teclado_) teclado_->close();
    if (manos_) manos_->close();
}

TFJuegoAgua& Windows::juegoAgua() {
    return once(juegoAgua_, WindowId::TFJuegoAgua, LanguageWindow::TFJuegoAgua, services_);
}

TFLetraEscurridiza& Windows::letraEscurridiza() {
    return once(letraEscurridiza_, WindowId::TFLetraEscurridiza, LanguageWindow::TFLetraEscurridiza,
                services_);
}

TFLetraNavegante& Windows::letraNavegante() {
    return once(letraNavegante_, WindowId::TFLetraNavegante, LanguageWindow::TFLetraNavegante, services_);
}

TFUsuarios& Windows::usuarios() {
    return once(usuarios_, WindowId::TFUsuarios, LanguageWindow::TFUsuarios, services_);
}

TFResultados& Windows::resultados() {
    return once(resultados_, WindowId::TFResultados, LanguageWindow::TFResultados, services_, *this);
}

TFVerExamen& Windows::verExamen() {
    return once(verExamen_, WindowId::TFVerExamen, std::nullopt, services_);
}

TFResultadosExamen& Windows::resultadosExamen() {
    return once(resultadosExamen_, WindowId::TFResultadosExamen, LanguageWindow::TFResultadosExamen,
                services_, *this);
}

TFGenerandoHTML& Windows::generandoHTML() {
    return once(generandoHTML_, WindowId::TFGenerandoHTML, std::nullopt, services_.context.language);
}

TFGenerar& Windows::generar() {
    return once(generar_, WindowId::TFGenerar, LanguageWindow::TFGenerar, services_);
}

TFAcercaAzul& Windows::acercaAzul() {
    return once(acercaAzul_, WindowId::TFAcercaAzul, LanguageWindow::TFAcercaAzul,
                services_.context.language);
}

TFRapitest& Windows::rapitest() {
    return once(rapitest_, WindowId::TFRapitest, LanguageWindow::TFRapitest, services_, *this);
}

TFCargar& Windows::cargar() {
    return once(cargar_, WindowId::TFCargar, std::nullopt, services_);
}

TFMainNenux& Windows::mainNenux() {
    if (!mainNenux_) {
        // The children's course speaks Spanish only: it needs no language hook.
        mainNenux_ = std::make_unique<TFMainNenux>(services_, this);
        // The children's course reads the classic window's tables on each call, so it follows the
        // classic window once that is built.
        mainNenux_->classicTables = [this]() -> const LessonSetTables& { return classicTables(); };
        created(WindowId::TFMainNenux);
    }
    return *mainNenux_;
}

TFCore& Windows::core() {
    if (!core_) {
        core_ = std::make_unique<TFCore>(services_, *this);
        // This slot is the first one the destructor clears.
        guideHost_->setCourse(GuideCourseSlot::Core, core_.get());
        created(WindowId::TFCore);
    }
    return *core_;
}

TFCursoTeclado& Windows::cursoTeclado() {
    if (!cursoTeclado_) {
        // The keyboard course types the classic window's current lesson set; its captions are Spanish
        // in both languages, so it has no language hook.
        cursoTeclado_ = std::make_unique<TFCursoTeclado>(
            services_, *this, [this]() -> const LessonSetTables& { return classicTables(); });
        // Shares the classic window's guide wrapper, so both course windows drive the same two
        // guides.
        cursoTeclado_->setGuides(guides_.get());
        // The destructor clears this slot after detaching the classic window's guides.
        guideHost_->setCourse(GuideCourseSlot::KeyboardCourse, cursoTeclado_.get());
        created(WindowId::TFCursoTeclado);
    }
    return *cursoTeclado_;
}

const LessonSetTables& Windows::classicTables() const {
    // The classic window's current set once it is built; before that, the set it starts with.
    if (form1_ && form1_->built()) return form1_->content().currentTables();
    // Falls back to the first method's set in the current lesson language.
    return courseMaterial().lessonSet(kSetMethod1, services_.context.language.lessonLanguage());
}

}  // namespace teclora
