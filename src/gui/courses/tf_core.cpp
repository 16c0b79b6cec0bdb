// SPDX-License-Identifier: GPL-3.0-or-later
#include "gui/courses/tf_core.h"

#include <QMenu>
#include <QMenuBar>
#include <QScreen>
#include <QShowEvent>
#include <filesystem>

#include "core/app/modes.h"
#include "core/content/course_content.h"
#include "core/content/course_material.h"
#include "core/content/line_limit.h"
#include "core/courses/trainer_texts.h"
#include "core/foundation/cp1252.h"
#include "core/foundation/ini_file.h"
#include "core/foundation/text_table.h"
#include "core/foundation/version.h"
#include "gui/app/course_guide_host.h"
#include "gui/app/tf_acerca_azul.h"
#include "gui/app/window_services.h"
#include "gui/app/windows.h"
#include "gui/classic/classic_widgets.h"
#include "gui/common/course_drops.h"
#include "gui/common/help_window.h"
#include "gui/common/widget_colours.h"
#include "gui/courses/course_settings_file.h"
#include "gui/foundation/after_first_paint.h"
#include "gui/foundation/dialogs.h"
#include "gui/foundation/typing_keys.h"
#include "gui/foundation/windows_color.h"
#include "gui/games/tf_juego_agua.h"
#include "gui/games/tf_letra_escurridiza.h"
#include "gui/games/tf_letra_navegante.h"
#include "gui/guides/tf_manos.h"
#include "gui/guides/tf_teclado.h"
#include "platform/qt_text.h"

// Q_INIT_RESOURCE has to be used outside any namespace, so the resource set is registered from
// this file-scope helper; build calls it before the window's font, menus and panels are made.
static void initCoreResources() {
    Q_INIT_RESOURCE(classic);
}

namespace teclora {
namespace {

// The size build gives the window before applySettings moves and resizes it to the stored
// geometry.
constexpr int kDesignWidth = 789;
constexpr int kDesignHeight = 608;

// Typed text with every character the code page lacks dropped ("?" would be a letter to practise).
std::string codePageOnly(const QString& text) {
    // typedCharacters gives one value per character, and FormKeyPress shows that characters
    // outside the code page come out negative. Only positive values are kept, each as one byte, so
    // unmapped characters and zero are dropped rather than turned into a letter.
    std::string out;
    for (int ch : typedCharacters(text)) {
        if (ch > 0) out += static_cast<char>(ch);
    }
    return out;
}

}  // namespace

// The initialiser list hands output_ to engine_ and engine_ to text_. The callbacks let output_
// ask this window for a line total and report a session reset or a finished text.
TFCore::TFCore(WindowServices& services, Windows& windows, QWidget* parent)
    : QDialog(parent),
      services_(services),
      windows_(windows),
      output_(services, windows, timerPPM_,
              {.lineTotal = [this](const StatsSnapshot& s) { return lineTotal(s); },
               .sessionReset = [this] { sessionReset(); },
               .textFinished = [this] { clearTextState(); }}),
      engine_(
          output_,
          [this](std::string_view text) {
              // Returns 0 until build has created panels_, so any measuring done before then sees
              // every text as having no width.
              return panels_ ? typedTextWidth(panels_->zoneMetrics(), text) : 0;
          },
          services.context.language, services.context.cheatMode, clock_, EnginePolicy::core()),
      text_(engine_) {
    setObjectName("FCore");
    setWindowTitle(QString::fromUtf8("Curso de mecanografía Teclora Core."));
    // These two options are fixed for the window's life; fingerColours is set in build and
    // afterwards follows its tick.
    engine_.options.noBreakWords = true;  // the Core fitting rule
    engine_.options.matchCase = true;
    // With this window as parent and the name "TimerPPM", the member timer can be looked up among
    // the window's children.
    timerPPM_.setParent(this);  // findable as the window's timer
    timerPPM_.setObjectName("TimerPPM");
    // A one-second tick; each timeout goes to TimerPPMTimer and so to engine_.secondsTick.
    timerPPM_.setInterval(1000);
    connect(&timerPPM_, &QTimer::timeout, this, [this] { TimerPPMTimer(); });
    // The drop handler is not stored here; dropped paths reach DropFiles, which checks them and
    // opens the first.
    new CourseDrops(*this, [this](const std::vector<std::string>& paths) { DropFiles(paths); });
}

TFCore::~TFCore() = default;

// Fixes the mode for this window. Until prepare runs, trainerMode falls back to the program's mode
// flags.
void TFCore::prepare(LauncherOption option) {
    trainerMode_ = option == LauncherOption::PersonalTrainer;
    const char* caption = *trainerMode_ ? "CursoTeclora Personal Trainer " : "CursoTeclora.Core ";
    setWindowTitle(QString::fromLatin1(caption) + kVersionText + " " + kBuildText);
}

// prepare's choice wins when set; otherwise Personal Trainer applies only when that mode is on and
// Core is not.
bool TFCore::trainerMode() const {
    if (trainerMode_) return *trainerMode_;
    return services_.modes.test(Mode::PersonalTrainer) && !services_.modes.test(Mode::Core);
}

QString TFCore::settingsPath() const {
    return QString::fromStdString(
        (std::filesystem::path(services_.context.dataFolder) / kCoreSettingsFile).string());
}

// False until build has made the menus, so texts started before then are split without Enter.
bool TFCore::useEnter() const {
    return menus_ != nullptr && menus_->mnuUtilizarIntro->isChecked();
}

QMenuBar* TFCore::menuBarWidget() const {
    return menus_ ? menus_->bar : nullptr;
}

// ---------------------------------------------------------------------------------------------------
// Building

void TFCore::build() {
    // build runs once; setVisible, FormShow, command and rebuildMenus call it freely, and built_
    // guards the handlers that need menus_, panels_ or keys_.
    if (built_) return;
    built_ = true;
    initCoreResources();
    setFont(classicFont("Arial", 11));
    menus_ = new CoreMenuBar(this, services_.context.language, services_.dialogs, menuCommands());
    lessonMenus_ = new CoreLessonMenus(menus_->mnuLecciones, menus_->mnuExamenes, lessonCommands());
    panels_ = std::make_unique<CoreWindowPanels>(this);
    // output_ gets the panels before any key or refresh can reach it.
    output_.setPanels(panels_.get());
    engine_.options.fingerColours = true;
    keys_ = new ApplicationTypingKeys(
        this, [this](int ch) { FormKeyPress(ch); }, [this](int vk) { FormKeyUp(vk); });
    // The engine reads which keys are held from keys_, so this must follow keys_'s creation.
    engine_.setKeyStateProvider(&keys_->heldKeys());
    setFocusPolicy(Qt::StrongFocus);
    // The minimum height starts without the top panel; mnuVerPanelSuperiorClick raises it to
    // kCoreMinHeight when that panel is shown.
    setMinimumSize(kCoreMinWidth, kCoreMinHeight - kCoreTopPanelHeight);
    resize(kDesignWidth, kDesignHeight);
    // Fills the results panel from the engine's snapshot straight away.
    output_.refreshStats(engine_.snapshot());
}

CoreMenuCommands TFCore::menuCommands() {
    // Wraps a dialog so the clock is stopped (and the window built) before the dialog opens.
    const auto commandThen = [this](auto show) {
        return [this, show] {
            command();
            show();
        };
    };
    return {
        .beforeHelp = [this] { command(); },
        // Opening a menu is the start of a command: the clock stops there.
        .menuOpened = [this] { engine_.stopTimers(); },
        .juegoAgua = commandThen([this] { windows_.juegoAgua().exec(); }),
        .letraNavegante = commandThen([this] { windows_.letraNavegante().exec(); }),
        .letraEscurridiza = commandThen([this] { windows_.letraEscurridiza().exec(); }),
        .acercaDe = commandThen([this] { windows_.acercaAzul().exec(); }),
        .pausa = [this] { mnuPausaClick(); },
        .verResultados = [this] { mnuVerResultadosClick(); },
        .verPanelSuperior = [this] { mnuVerPanelSuperiorClick(); },
        .normasUso = [this] { mnuNormas_UsoClick(); },
        .colorFondo = [this] { mnuColorFondoClick(); },
        .colorTexto = [this] { mnuColorTextoClick(); },
        .teclado = [this] { mnuTecladoClick(); },
        .manos = [this] { mnuManosClick(); },
        .tecladoColorines = [this] { mnuTecladoColorinesClick(); },
        .sonidoTeclas = [this] { mnuSonidoTeclasClick(); },
        .sonidoErrores = [this] { mnuSonidoErroresClick(); },
        .utilizarIntro = [this] { mnuUtilizarIntroClick(); },
        .limitarLineas = [this] { mnuLimitarLineasClick(); },
    };
}

// The lesson menus call back through these; ownFile picks the exam or lesson variant by its flag.
CoreLessonCommands TFCore::lessonCommands() {
    return {
        .courseText = [this](int course, int index, bool exam) { StartCourseText(course, index, exam); },
        .finalExam = [this](int number) { StartFinalExam(number); },
        .trainerText = [this](int lesson, bool exam) { StartTrainerText(lesson, exam); },
        .fileText = [this](const std::string& path, bool exam) { OpenFileText(path, exam); },
        .ownFile = [this](bool exam) { exam ? mnuExamenPropioClick() : mnuLeccionPropiaClick(); },
        .readLessonsFolder =
            [this] {
                // The folder comes from the command-line arguments and the data folder; Word
                // availability is passed as a callback, so it is asked only when the scan needs
                // it.
                return scanLessonsFolder(
                    lessonsFolder(services_.modes.arguments(), services_.context.dataFolder),
                    [this] { return services_.documents.IsWordAvailable(); });
            },
    };
}

// fondo_ and texto_ hold colours as Windows colour integers, the form chooseColour writes and the
// settings file stores.
void TFCore::applyPanelColours() {
    panels_->setColours(fondo_, texto_);
}

int TFCore::zoneWidth() const {
    return CoreWindowPanels::zoneWidth(width());
}

// The menu bar takes the top strip, its height from its size hint, and the panels lay out in the
// rest. Nothing is placed before build.
void TFCore::layoutPanels() {
    if (!built_) return;
    const int top = menus_->bar->sizeHint().height();
    menus_->bar->setGeometry(0, 0, width(), top);
    panels_->layOut(top, size());
}

void TFCore::resizeEvent(QResizeEvent* e) {
    QDialog::resizeEvent(e);
    FormResize();
}

// After the panels move, the engine re-splits the text to the new zone width, so the line being
// typed can change length on a resize.
void TFCore::FormResize() {
    if (!built_) return;
    layoutPanels();
    engine_.resplitAfterResize(zoneWidth());
}

// ---------------------------------------------------------------------------------------------------
// Menus

void TFCore::RebuildMenus() {
    // The external entry point rebuilds with externalNow true; FormShow passes false.
    rebuildMenus(true);
}

// build comes first because lessonMenus_ exists only after it.
void TFCore::rebuildMenus(bool externalNow) {
    build();
    lessonMenus_->rebuild(courseMaterial(), services_.context.language.lessonLanguage(), trainerMode(),
                          externalNow);
}

// ---------------------------------------------------------------------------------------------------
// Showing and closing

void TFCore::setVisible(bool visible) {
    // Building before the first show gives the window its menus and panels before it appears.
    if (visible) build();
    QDialog::setVisible(visible);
}

void TFCore::showEvent(QShowEvent* e) {
    QDialog::showEvent(e);
    // Spontaneous show events come from the window system, for example a restore after minimising.
    // They skip FormShow, so the first text restarts only when the program itself shows the
    // window.
    if (!e->spontaneous()) FormShow();
}

void TFCore::changeEvent(QEvent* e) {
    QDialog::changeEvent(e);
    // Minimised, the seconds stop as they do for a menu; the next key starts them again.
    if (e->type() == QEvent::WindowStateChange && isMinimized() && built_) engine_.stopTimers();
}

// The order matters: settings are applied before the menus are rebuilt and the first text starts,
// so stored ticks such as Use Enter shape that text. The first text is trainer lesson 1 or course
// 1, index 0.
void TFCore::FormShow() {
    build();
    windows_.guideHost().setCourse(GuideCourseSlot::Core, this);
    panels_->setMode(trainerMode() ? QStringLiteral("Personal Trainer") : QStringLiteral("Core"));
    panels_->setUser(toQString(services_.context.userLabel));
    applySettings();
    rebuildMenus(false);
    applyHelpMenuLanguage(menus_->mnuAyuda, services_.context.language);
    if (trainerMode()) {
        StartTrainerText(1, false);
    } else {
        StartCourseText(1, 0, false);
    }
    activateWindow();
    setFocus();
}

void TFCore::applySettings() {
    const IniFile file = openCourseSettings(settingsPath().toStdString(), services_.dialogs,
                                            services_.context.language.value());
    QScreen* s = screen();
    // Without a screen, a 1280 by 1024 area at the origin stands in for the available geometry.
    const QRect avail = s ? s->availableGeometry() : QRect(0, 0, 1280, 1024);
    const CoreSettings st = readCoreSettings(file, {avail.width(), avail.height()});
    // Through the click handlers, so a stored option does what a click does. A guide ticked here comes
    // up once this window is on the screen, so its first paint does not hold up this window's.
    guideWindowsAfterPaint_ = true;
    // Only ticks that differ from the stored value are triggered, so each stored option runs its
    // click handler at most once.
    for (const auto& [action, field] : menus_->storedTicks()) {
        if (action->isChecked() != st.*field) action->trigger();
    }
    // Reset so that a later click on a guide tick shows the guide at once.
    guideWindowsAfterPaint_ = false;
    fondo_ = st.fondo;
    texto_ = st.texto;
    applyPanelColours();
    // Stored left and top are offsets from the available area's corner, the same offsets
    // currentSettings writes.
    setGeometry(avail.x() + st.left, avail.y() + st.top, st.width, st.height);
}

CoreSettings TFCore::currentSettings() const {
    CoreSettings s;
    for (const auto& [action, field] : menus_->storedTicks()) s.*field = action->isChecked();
    s.fondo = fondo_;
    s.texto = texto_;
    QScreen* sc = screen();
    const QRect avail = sc ? sc->availableGeometry() : QRect();
    // When maximised, the normal geometry is saved, so the next start restores the unmaximised
    // size and place.
    const QRect g = isMaximized() ? normalGeometry() : geometry();
    s.width = g.width();
    s.height = g.height();
    // With no screen, avail is an empty rectangle at the origin and the offsets are the absolute
    // position.
    s.left = g.x() - avail.x();
    s.top = g.y() - avail.y();
    return s;
}

// Timers stop before the settings are read and written; the keyboard and hands guides are hidden
// as the course closes. Nothing is saved if the window was never built.
void TFCore::FormClose() {
    if (!built_) return;
    engine_.stopTimers();
    const CoreSettings settings = currentSettings();
    saveCourseSettings(settingsPath().toStdString(), services_.dialogs, services_.context.language.value(),
                       [&settings](IniFile& file) { return writeCoreSettings(file, settings); });
    windows_.teclado().hide();
    windows_.manos().hide();
}

void TFCore::done(int r) {
    // Every close that goes through done saves the settings first.
    FormClose();
    QDialog::done(r);
}

// ---------------------------------------------------------------------------------------------------
// Texts

void TFCore::command() {
    // Each menu command builds the window if needed and stops the clock, so time spent in menus
    // and dialogs is not counted.
    build();
    engine_.stopTimers();
}

int TFCore::lineTotal(const StatsSnapshot& snapshot) const {
    // A Personal Trainer text counts its lines from the trainer, not from the engine's snapshot.
    return text_.trainerText() ? services_.context.trainer.lineCount() : snapshot.lineCount;
}

void TFCore::sessionReset() {
    text_.setExplanation({});
    // A cleared explanation leaves the Normas tick set, the state meaning the rules are not on
    // show.
    menus_->mnuNormas_Uso->setChecked(true);
}

void TFCore::clearTextState() {
    text_.clear();
}

// text_ is started before the title and explanation change. The guides then switch blocks, and
// showGuideNext lights the first key.
void TFCore::startText(const CoreText& text) {
    text_.start(text, useEnter(), zoneWidth());
    panels_->setTitle(text.title);
    setExplanation(text.explanation);
    // The blocks of the guides follow the course: the numeric keypad and the right hand for course 2.
    GuideSetup guides;
    guides.keyboard = text.keypad ? KeyboardBlock::NumericKeypad : KeyboardBlock::Main;
    guides.hands = text.keypad ? HandsShown::RightOnly : HandsShown::Both;
    guides.numLockOn = text.keypad;
    windows_.selectGuideBlocks(guides);
    showGuideNext();
}

void TFCore::StartCourseText(int course, int index, bool exam) {
    command();
    startText(coreCourseText(courseMaterial(), services_.context.language.lessonLanguage(), course, index,
                             exam, useEnter()));
}

void TFCore::StartFinalExam(int number) {
    command();
    startText(coreFinalExam(courseMaterial(), number, useEnter()));
}

void TFCore::StartTrainerText(int n, bool exam) {
    command();
    PersonalTrainer& trainer = services_.context.trainer;
    // The free-letters box is prefilled with the current letters. Cancelling returns with the
    // clock already stopped and the running text left as it was.
    if (n == kTrainerFreeLetters) {
        const TrainerInputBox box = trainerFreeLettersBox(exam);
        const std::optional<QString> answer = services_.dialogs.inputBox(
            toQString(box.caption), toQString(box.prompt), toQString(trainer.freeLetters()));
        regainKeys();
        if (!answer) return;
        // The answer is reduced to code-page characters before the trainer judges whether it has
        // enough letters.
        if (!trainer.acceptFreeLetters(codePageOnly(*answer))) {
            message(trainerTooFewLettersMessage());
            return;
        }
    }
    const CourseMaterial& material = courseMaterial();
    TrainerLabels labels;
    // An exact, case-sensitive comparison with the first command-line switch.
    const bool coreaSwitch = services_.modes.firstSwitch() == "/COREA";
    // If the trainer refuses to start, nothing changes and no message is shown.
    if (!trainer.start(n, exam, coreaSwitch, material.trainerExplanation(n), labels)) return;
    // Supplies one generated line per number, or nothing when the trainer says that line is not
    // due. It holds references to trainer and material, so both must outlive the running text.
    const auto lines = [this, &trainer, &material](int number) -> std::optional<std::string> {
        if (!trainer.lineDue(number)) return std::nullopt;
        return trainer.TrainerLine(services_.context.themeGenerator, material.trainerPool(trainer.lesson()),
                                   engine_.tally(), useEnter());
    };
    text_.startTrainer(n, exam, labels.title, lines, useEnter(), zoneWidth());
    panels_->setTitle(labels.title);
    setExplanation(labels.explanation);
    showGuideNext();
}

void TFCore::OpenFileText(const std::string& path, bool exam) {
    command();
    const CoreText text = coreFileText(path, exam, useEnter(), &services_.documents);
    // On an unusable file the previous text is dropped too: the session resets, the text state
    // clears and the stats show empty before the message.
    if (!coreTextUsable(text)) {
        engine_.resetSession();
        clearTextState();
        output_.refreshStats(engine_.snapshot());
        message(tableText(Txt::MsgDocumentLoadFailed, 0));
        return;
    }
    startText(text);
}

void TFCore::DropFiles(const std::vector<std::string>& paths) {
    command();
    // Any refusal is shown and nothing opens; otherwise only the first dropped path is opened, and
    // always as an exam.
    if (std::optional<std::string> refusal = coreDropRefusal(paths, services_.documents.IsWordAvailable())) {
        message(*refusal);
        return;
    }
    OpenFileText(paths.front(), true);
}

void TFCore::mnuLeccionPropiaClick() {
    openOwnFile(false);
}

void TFCore::mnuExamenPropioClick() {
    openOwnFile(true);
}

void TFCore::openOwnFile(bool exam) {
    command();
    FileDialogRequest request;
    request.title = QStringLiteral("Abrir archivo de texto");
    request.initialFolder = QString::fromStdString(services_.context.dataFolder);
    // Document formats are offered in the filter only when Word is available.
    const Txt filter = services_.documents.IsWordAvailable() ? Txt::FilterAllTextDocumentsAndLessons
                                                             : Txt::FilterAllTextAndLessons;
    request.filter = toQString(services_.context.language.text(filter));
    const std::optional<QString> file = services_.dialogs.openFile(request);
    // After the dialog, the keys come back to this window whether or not a file was picked; a
    // cancel opens nothing.
    regainKeys();
    if (file) OpenFileText(file->toStdString(), exam);
}

void TFCore::setExplanation(const std::string& text) {
    text_.setExplanation(text);
    panels_->setExplanation(text);
    // The tick is set whenever a new explanation is shown, since the rules are no longer on
    // display.
    menus_->mnuNormas_Uso->setChecked(true);
}

void TFCore::message(const std::string& cp1252) {
    services_.dialogs.ShowMessageBox(cp1252, MessageKind::Information);
    regainKeys();
}

// Typing goes on here after a dialog, even where no window manager hands the activation back.
void TFCore::regainKeys() {
    // Only a visible window is activated, so a message shown while hidden does not bring the
    // window up.
    if (isVisible()) activateWindow();
}

// ---------------------------------------------------------------------------------------------------
// Keys and the clock

void TFCore::FormKeyPress(int ch) {
    // Keys are ignored before build or when no text is active. Code 27, Escape, pauses instead of
    // typing.
    if (!built_ || !engine_.active()) return;
    if (ch == 27) {
        mnuPausaClick();
        return;
    }
    // A negative code means a character outside the code page; other codes go to the engine as one
    // byte.
    if (ch < 0) {
        engine_.keyPressOutsideCodePage();
    } else {
        engine_.keyPress(static_cast<unsigned char>(ch));
    }
}

void TFCore::FormKeyUp(int virtualKey) {
    if (built_) engine_.keyUp(virtualKey);
}

void TFCore::TimerPPMTimer() {
    // Visibility is passed so the engine can treat a hidden window's seconds differently.
    engine_.secondsTick(isVisible());
}

void TFCore::mnuPausaClick() {
    if (!built_) return;
    // Does nothing while the seconds are stopped. A second Escape after a pause therefore brings
    // no second message, because the first one already stopped the timers.
    if (!engine_.secondsRunning()) return;
    engine_.stopTimers();
    message(tableText(Txt::MsgProgramPaused, 0));
}

// ---------------------------------------------------------------------------------------------------
// Options

// A tick's command: the clock stops and the tick turns; its new state.
bool TFCore::toggle(QAction* tick) {
    command();
    // Turns the tick by hand and returns its new state, which callers copy into the option it
    // governs.
    tick->setChecked(!tick->isChecked());
    return tick->isChecked();
}

void TFCore::mnuVerResultadosClick() {
    panels_->resultsPanel()->setVisible(toggle(menus_->mnuVerResultados));
    // The results panel's visibility changes the layout, so the panels are laid out again and the
    // stats refilled.
    layoutPanels();
    output_.refreshStats(engine_.snapshot());
}

void TFCore::mnuVerPanelSuperiorClick() {
    const bool shown = toggle(menus_->mnuVerPanelSuperior);
    panels_->topPanel()->setVisible(shown);
    setMinimumHeight(shown ? kCoreMinHeight : kCoreMinHeight - kCoreTopPanelHeight);
    // Unless maximised, the window grows or shrinks by the top panel's height, so the panels below
    // keep their size. For example, a 608-pixel-high window becomes 608 + kCoreTopPanelHeight when
    // the panel is shown.
    if (!isMaximized()) resize(width(), height() + (shown ? kCoreTopPanelHeight : -kCoreTopPanelHeight));
    layoutPanels();
}

void TFCore::mnuNormas_UsoClick() {
    command();
    const std::string& rules = tableText(Txt::GeneralRules, 0);
    // Both sides go through multiline and fromQString, so the rules are recognised in the form the
    // panel holds them.
    const bool rulesShown = fromQString(panels_->explanation()) == fromQString(multiline(rules));
    // This toggles between the general rules (tick cleared) and the text's own explanation (tick
    // set).
    if (!rulesShown) {
        panels_->setExplanation(rules);
        menus_->mnuNormas_Uso->setChecked(false);
    } else {
        panels_->setExplanation(text_.explanation());
        menus_->mnuNormas_Uso->setChecked(true);
    }
}

void TFCore::mnuColorFondoClick() {
    chooseColour(fondo_);
}

void TFCore::mnuColorTextoClick() {
    chooseColour(texto_);
}

void TFCore::chooseColour(int& colour) {
    command();
    // The stored integer is turned into a QColor for the dialog; a cancelled dialog leaves the
    // colour and panels unchanged.
    if (std::optional<QColor> c =
            services_.dialogs.chooseColor(fromWindowsColor(static_cast<WindowsColor>(colour)))) {
        colour = static_cast<int>(toWindowsColor(*c));
        applyPanelColours();
    }
}

void TFCore::mnuTecladoClick() {
    // The chained assignment stores the new tick in the engine options and in on.
    const bool on = engine_.options.showKeyboard = toggle(menus_->mnuTeclado);
    setGuideWindowVisible(windows_.teclado(), menus_->mnuTeclado, on);
}

void TFCore::mnuManosClick() {
    const bool on = engine_.options.showHands = toggle(menus_->mnuManos);
    setGuideWindowVisible(windows_.manos(), menus_->mnuManos, on);
}

void TFCore::setGuideWindowVisible(QWidget& guide, QAction* item, bool on) {
    // During applySettings a guide is shown only after this window's first paint. The callback
    // checks again, so a tick cleared or a window hidden meanwhile keeps the guide hidden.
    if (on && guideWindowsAfterPaint_) {
        // Unless the item was unticked or this window closed meanwhile. A guide lights the next key
        // itself as it shows.
        afterFirstPaint(this, [this, &guide, item] {
            if (item->isChecked() && isVisible()) guide.setVisible(true);
        });
        return;
    }
    guide.setVisible(on);
    // A guide shown at once needs the next key lit, which showGuideNext does when a text is
    // active.
    if (on) showGuideNext();
}

void TFCore::mnuTecladoColorinesClick() {
    engine_.options.fingerColours = toggle(menus_->mnuTecladoColorines);
}

void TFCore::mnuSonidoTeclasClick() {
    services_.context.feedback.coreSwitches.keySound = toggle(menus_->mnuSonidoTeclas);
}

void TFCore::mnuSonidoErroresClick() {
    services_.context.feedback.coreSwitches.errorSound = toggle(menus_->mnuSonidoErrores);
}

void TFCore::mnuUtilizarIntroClick() {
    command();
    // Once typing has locked the Enter option, the tick stays as it is and a message explains why.
    if (engine_.enterOptionLocked()) {
        message(services_.context.language.text(Txt::MsgCannotChangeAfterTypingStart));
        return;
    }
    menus_->mnuUtilizarIntro->setChecked(!menus_->mnuUtilizarIntro->isChecked());
    // The text is re-split with the new Enter setting, so line breaks follow the tick at once.
    text_.switchEnter(useEnter());
}

void TFCore::mnuLimitarLineasClick() {
    command();
    // A text that cannot be limited is left alone with no message.
    if (!text_.limitable()) return;
    const int lang = services_.context.language.value();
    // A Personal Trainer text has no raw lines: its box offers its line count.
    const LineLimitQuestion box = lineLimitQuestion(
        lang, text_.trainerText() ? static_cast<size_t>(services_.context.trainer.lineCount())
                                  : text_.rawLineCount());
    const std::optional<QString> answer =
        services_.dialogs.inputBox(toQString(box.caption), toQString(box.prompt), toQString(box.defaultText));
    regainKeys();
    // A cancelled box passes 0 as the limit; otherwise coreLineLimitNumber reads the answer.
    const int count = answer ? coreLineLimitNumber(fromQString(*answer)) : 0;
    if (text_.trainerText()) {
        // For a trainer text the new count goes to the trainer together with the current line
        // number.
        services_.context.trainer.setLineCount(count, engine_.lineNumber());
    } else {
        text_.limitLines(count);
    }
    output_.refreshStats(engine_.snapshot());
}

// ---------------------------------------------------------------------------------------------------
// The guides

std::optional<GuideCourse> TFCore::guideCourse() const {
    // A hidden course offers no guide data, so the guides have nothing to light.
    if (!isVisible()) return std::nullopt;
    GuideCourse c;
    c.keys = const_cast<TFCore*>(this);
    c.fingerColours = menus_ && menus_->mnuTecladoColorines->isChecked();
    // engine_.position() is 1-based: on the line "abc", position 1 gives 'a', and position 4 is
    // past the end, so no next character is set.
    if (engine_.active() && engine_.position() <= static_cast<int>(engine_.currentLine().size()))
        c.nextCharacter =
            static_cast<unsigned char>(engine_.currentLine()[static_cast<size_t>(engine_.position() - 1)]);
    return c;
}

void TFCore::guideClosed(Guide guide) {
    if (!built_) return;
    // Closing a guide window clears its menu tick and engine option directly;
    // setGuideWindowVisible is not called.
    QAction* item = guide == Guide::Keyboard ? menus_->mnuTeclado : menus_->mnuManos;
    item->setChecked(false);
    (guide == Guide::Keyboard ? engine_.options.showKeyboard : engine_.options.showHands) = false;
}

void TFCore::showGuideNext() {
    // Redrawing after a key also refreshes the guides' lit key; with no active text there is
    // nothing to light.
    if (engine_.active()) engine_.refreshAfterKey();
}

}  // namespace teclora
