// SPDX-License-Identifier: GPL-3.0-or-later
#include "gui/courses/tf_curso_teclado.h"

#include <QFileInfo>
#include <QKeyEvent>
#include <QLabel>
#include <QMenuBar>
#include <QScreen>
#include <QSplitter>
#include <QTime>
#include <QVBoxLayout>
#include <algorithm>

#include "core/content/external_document.h"
#include "core/content/external_lesson.h"
#include "core/content/prepare_lines.h"
#include "core/foundation/cp1252.h"
#include "core/foundation/feedback_sounds.h"
#include "core/foundation/version.h"
#include "gui/app/tf_acerca_azul.h"
#include "gui/app/window_services.h"
#include "gui/app/windows.h"
#include "gui/classic/guide_calls.h"
#include "gui/common/widget_colours.h"
#include "gui/content/tf_generar.h"
#include "gui/courses/course_settings_file.h"
#include "gui/courses/keyboard_course_views.h"
#include "gui/courses/tf_forma_lupa.h"
#include "gui/foundation/after_first_paint.h"
#include "gui/foundation/dialogs.h"
#include "gui/foundation/typing_keys.h"
#include "gui/foundation/windows_color.h"
#include "gui/users/tf_cargar.h"
#include "platform/environment.h"
#include "platform/qt_text.h"

namespace teclora {
namespace {

// The design size. The constructor uses it both as the minimum size and as the starting size.
constexpr int kDesignWidth = 1024;
constexpr int kDesignHeight = 540;
// Colours are held as WindowsColor values and turned into QColor by fromWindowsColor where they
// are used. One is the window's first background, which applyOptions replaces with
// options_.windowBackground. The other is the splitter's drag bar.
constexpr WindowsColor kDesignBackground = 13162455;
constexpr WindowsColor kDragBarColor = 12303359;
}  // namespace

// Sets only the caption, the size and the three timers. The controls are made by build() on the
// first show, so the constructor touches no widget pointer.
TFCursoTeclado::TFCursoTeclado(WindowServices& services, Windows& windows, KeyboardCourse::Lessons lessons,
                               QWidget* parent)
    : QDialog(parent), services_(services), windows_(windows), course_(std::move(lessons)) {
    setObjectName("FCursoTeclado");
    // Default build of each named command, which the menus call. optionsChanged both applies and
    // stores. colourSelection only applies, because richView_ is kept outside options_. menuOpened
    // stops the course clock and then runs syncTimers, so the one-second timer is idle while a
    // menu is open.
    const QString caption = QString("CursoTeclora.Teclado %1 %2 (comp. 9.0)").arg(kVersionText, kBuildText);
    setWindowTitle(QString::fromUtf8("Curso de mecanografía ") + caption);
    setMinimumSize(kDesignWidth, kDesignHeight);
    resize(kDesignWidth, kDesignHeight);
    setBackground(this, fromWindowsColor(kDesignBackground));
    // Parented, so the window's timers can be asked for as its children.
    for (QTimer* t : {&timer_, &timerHora_, &timerLabelC_}) t->setParent(this);
    timer_.setObjectName("Timer");
    timerHora_.setObjectName("TimerHora");
    timerLabelC_.setObjectName("TimerLabelC");
    // Drives TimerTimer once a second, which ticks course_ and refreshes the times. Only
    // syncTimers starts or stops it, so it runs only while the window is on screen and the course
    // clock runs.
    timer_.setInterval(1000);
    connect(&timer_, &QTimer::timeout, this, [this] { TimerTimer(); });
    // Single-shot because TimerHoraTimer rearms it each time with the delay to the next turn of
    // the minute, which varies.
    timerHora_.setSingleShot(true);
    connect(&timerHora_, &QTimer::timeout, this, [this] { TimerHoraTimer(); });
    // Each tick flips the magnifier letter, so it blinks 200 ms on and 200 ms off while syncTimers
    // keeps the timer running.
    timerLabelC_.setInterval(200);
    connect(&timerLabelC_, &QTimer::timeout, this, [this] { TimerLabelCTimer(); });
}

TFCursoTeclado::~TFCursoTeclado() = default;

// With an empty data folder the bare file name is returned, so the options file is looked up
// relative to the working directory. With a folder "d" the result is "d/" followed by the file
// name.
std::string TFCursoTeclado::optionsFileName() const {
    const std::string& folder = services_.context.dataFolder;
    return folder.empty() ? kKeyboardCourseOptionsFile : folder + "/" + kKeyboardCourseOptionsFile;
}

TFFormaLupa& TFCursoTeclado::formaLupa() {
    // Created on first use and kept, so later shape choices reuse the same dialog.
    if (!formaLupa_) formaLupa_ = std::make_unique<TFFormaLupa>(this);
    return *formaLupa_;
}

// ---- Building ----

void TFCursoTeclado::build() {
    // showEvent calls build on every show; this flag limits the work to the first one.
    if (built_) return;
    built_ = true;
    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->setSpacing(0);
    auto* menuBar = new QMenuBar(this);
    layout->setMenuBar(menuBar);
    header_ = new KeyboardCourseHeader(this);
    layout->addWidget(header_);
    panelLinea_ = new FixedLineView(this);
    panelLineaNueva_ = new MagnifierLineView(this);
    layout->addWidget(panelLinea_);
    layout->addWidget(panelLineaNueva_);
    buildTextArea(layout);
    buildStatusBar(layout);
    menus_ = new KeyboardCourseMenus(menuBar, options_, menuCommands());
    // Every child is made unfocusable and the window takes strong focus, so typing always reaches
    // the dialog. keys_ is handed the two key handlers.
    for (QWidget* w : findChildren<QWidget*>()) w->setFocusPolicy(Qt::NoFocus);
    setFocusPolicy(Qt::StrongFocus);
    keys_ = new ApplicationTypingKeys(
        this, [this](int ch) { FormKeyPress(ch); }, [this](int vk) { FormKeyUp(vk); });
    // Measures the width of each of the 256 byte values in the typing line's font. startOwnText
    // wraps own texts with this table, so it must exist before any text is started.
    const QFontMetrics fm(panelLinea_->lineFont());
    for (int c = 0; c < 256; ++c) {
        charWidths_[static_cast<size_t>(c)] =
            fm.horizontalAdvance(toQString(std::string(1, static_cast<char>(c))));
    }
}

// The full text over the explanation, with the bar that shares the height between them.
void TFCursoTeclado::buildTextArea(QBoxLayout* layout) {
    splitter_ = new QSplitter(Qt::Vertical, this);
    splitter_->setObjectName("SplitterMemoLec");
    // Neither pane can be dragged down to nothing; the handle stops at each pane's minimum.
    splitter_->setChildrenCollapsible(false);
    panelMemoLec_ = new QWidget(splitter_);
    panelMemoLec_->setObjectName("PanelMemoLec");
    auto* memoLayout = new QVBoxLayout(panelMemoLec_);
    memoLayout->setContentsMargins(0, 0, 0, 0);
    auto* scrollBox = new QWidget(panelMemoLec_);
    scrollBox->setObjectName("ScrollBoxRichLec");
    auto* scrollLayout = new QVBoxLayout(scrollBox);
    scrollLayout->setContentsMargins(0, 0, 0, 0);
    // Both full-text views sit in the same box. applyOptions shows exactly one of them, chosen by
    // richView_.
    richLec_ = new FullTextView(true, scrollBox);
    memoLec_ = new FullTextView(false, scrollBox);
    scrollLayout->addWidget(richLec_);
    scrollLayout->addWidget(memoLec_);
    memoLayout->addWidget(scrollBox);
    panelExplicacion_ = new QFrame(splitter_);
    panelExplicacion_->setObjectName("PanelExplicacion");
    auto* explLayout = new QVBoxLayout(panelExplicacion_);
    explLayout->setContentsMargins(12, 6, 12, 6);
    labelExplicacion_ =
        keyboardCourseLabel(panelExplicacion_, "LabelExplicacion", {}, keyboardCourseArial(14, false));
    labelExplicacion_->setWordWrap(true);
    labelExplicacion_->setAlignment(Qt::AlignLeft | Qt::AlignTop);
    explLayout->addWidget(labelExplicacion_);
    splitter_->addWidget(panelMemoLec_);
    splitter_->addWidget(panelExplicacion_);
    // The panes start at 200 and 150 pixels. In a vertical QSplitter, handle(1) is the bar between
    // the first and second pane.
    splitter_->setSizes({200, 150});
    splitter_->setHandleWidth(7);
    QSplitterHandle* handle = splitter_->handle(1);
    handle->setObjectName("PanelSeparacion");
    handle->setToolTip(QString::fromUtf8(
        "Arrastre esta barra de separación para distribuir el espacio entre la lección y las explicaciones"));
    setBackground(handle, fromWindowsColor(kDragBarColor));
    // Stretch factor 1 gives the splitter all spare height, so the header, the line views and the
    // status bar keep their natural heights.
    layout->addWidget(splitter_, 1);
}

void TFCursoTeclado::buildStatusBar(QBoxLayout* layout) {
    auto* status = new QFrame(this);
    status->setObjectName("StatusBar");
    status->setFrameShape(QFrame::StyledPanel);
    // The bar has a fixed height of 24. The stretch factors 2, 2 and 1 share its width so that
    // user and time each get two fifths and the clock one fifth.
    status->setFixedHeight(24);
    auto* statusLayout = new QHBoxLayout(status);
    statusLayout->setContentsMargins(6, 0, 6, 0);
    const QFont font = keyboardCourseArial(12, false);
    panelUsuario_ = keyboardCourseLabel(status, "PanelUsuario", {}, font);
    panelUsuario_->setText("Usuario:");
    panelTiempoUso_ = keyboardCourseLabel(status, "PanelTiempoUso", {}, font);
    panelInformacion_ = keyboardCourseLabel(status, "PanelInformacion", {}, font);
    statusLayout->addWidget(panelUsuario_, 2);
    statusLayout->addWidget(panelTiempoUso_, 2);
    statusLayout->addWidget(panelInformacion_, 1);
    layout->addWidget(status);
}

KeyboardCourseCommands TFCursoTeclado::menuCommands() {
    const auto optionsChanged = [this] {
        applyOptions();
        storeOptions();
    };
    return {
        .temaPropio = [this] { TemaPropioClick(); },
        .generadorTemas = [this] { MnuGeneradorTemasClick(); },
        .guardar = [this] { MnuGuardarClick(); },
        .cargar = [this] { MnuCargarClick(); },
        .salir = [this] { close(); },
        .autor = [this] { windows_.acercaAzul().exec(); },
        .pausa = [this] { MnuPausaClick(); },
        .tema = [this](int n) { TemaClick(n); },
        .chooseColor = [this](WindowsColor* option) { chooseColor(option); },
        .chooseFont = [this] { chooseFont(); },
        .chooseShape = [this] { chooseShape(); },
        .showGuide = [this](Guide guide, bool shown) { showGuide(guide, shown); },
        .selectView = [this](KeyboardCourseView view) { SelectView(view); },
        .colourSelection =
            [this](bool coloured) {
                richView_ = coloured;
                applyOptions();
            },
        .optionTicked = optionsChanged,
        .menuOpened =
            [this] {
                course_.stopClock();
                syncTimers();
            },
    };
}

// ---- Showing ----

void TFCursoTeclado::showEvent(QShowEvent* e) {
    // Builds the controls before the base show, so they appear with the window. FormShow runs only
    // on the first show; it loads the options and the first tema. The steps after it run on every
    // show.
    build();
    QDialog::showEvent(e);
    if (!shownOnce_) {
        shownOnce_ = true;
        FormShow();
    }
    updateMenus();
    // Called directly so the spoken time is shown at once and the minute timer is armed.
    TimerHoraTimer();
    syncTimers();
    // The sound device opens once the window is on the screen.
    if (services_.prepareSounds) afterFirstPaint(this, services_.prepareSounds);
    // Guides whose option is on are shown again, matching hideEvent, which hid them.
    if (options_.keyboardGuide && guides_) guides_->setKeyboardVisible(true);
    if (options_.handsGuide && guides_) guides_->setHandsVisible(true);
    moveGuides();
    activateWindow();
    setFocus();
}

void TFCursoTeclado::hideEvent(QHideEvent* e) {
    // After the base hide, isVisible() is false. syncTimers therefore stops the clock and blink
    // timers and finishes any falling-letter drop.
    QDialog::hideEvent(e);
    syncTimers();
    timerHora_.stop();
    // The guides belong to the program; they leave with the course that showed them.
    if (guides_) {
        if (options_.keyboardGuide) guides_->setKeyboardVisible(false);
        if (options_.handsGuide) guides_->setHandsVisible(false);
    }
}

// The options read from the file are built on the current options_. stored_ keeps a copy of what
// the file holds, which storeOptions hands to the writer.
void TFCursoTeclado::FormShow() {
    const IniFile file =
        openCourseSettings(optionsFileName(), services_.dialogs, services_.context.language.value());
    options_ = readKeyboardCourseOptions(file, options_);
    stored_ = options_;
    applyOptions();
    if (const QScreen* screen = this->screen()) {
        const QRect avail = screen->availableGeometry();
        // Centres the window horizontally, 15 pixels below the top of the available area. For
        // example, an area at x 0 that is 1920 wide and a frame 1040 wide give x = 440.
        move(avail.x() + (avail.width() - frameGeometry().width()) / 2, avail.y() + 15);
    }
    chooseLanguageFromSystem(services_.context.language, currentLocaleEnvironment());
    // Starts on tema 1. afterChange loads its text and shows any messages it returns.
    afterChange(course_.selectTema(1));
}

void TFCursoTeclado::updateMenus() {
    menus_->showCourse(course_.lessonCount(), course_.tema(), course_.typingTema());
}

// Pushes every option into the views. It is called after each change, whether from the file, a
// menu tick or a dialog.
void TFCursoTeclado::applyOptions() {
    const auto c = [](WindowsColor w) { return fromWindowsColor(w); };
    setBackground(this, c(options_.windowBackground));
    QList<QLabel*> labels = header_->statisticsLabels();
    labels << labelExplicacion_ << panelUsuario_ << panelTiempoUso_ << panelInformacion_;
    for (QLabel* l : labels) setTextColour(l, c(options_.labelsColor));
    panelLinea_->setLook({c(options_.textColor), c(options_.background), options_.letterVisible,
                          options_.pointerVisible, options_.fallingLetters});
    panelLineaNueva_->setLook({c(options_.magnifierLineBackground), c(options_.typedPartColor),
                               c(options_.restColor), c(options_.magnifierColor),
                               c(options_.magnifierLetterColor), options_.shape});
    QFont font(toQString(options_.font.name));
    // Font sizes are stored in points and set here in pixels at 4/3. With integer arithmetic, 12
    // points become 16 pixels and 10 points become 13 pixels.
    font.setPixelSize(options_.font.size * 4 / 3);
    font.setBold(options_.font.bold);
    font.setItalic(options_.font.italic);
    const FullTextView::Look full{c(options_.fullBackground), c(options_.font.color), QColor(255, 0, 0),
                                  font};
    richLec_->setLook(full);
    memoLec_->setLook(full);
    richLec_->setVisible(richView_);
    memoLec_->setVisible(!richView_);

    menus_->showOptions(options_);
    panelLinea_->setVisible(options_.view == KeyboardCourseView::Fixed);
    panelLineaNueva_->setVisible(options_.view == KeyboardCourseView::Magnifier);
    const bool fullView = options_.view == KeyboardCourseView::Full;
    // isVisibleTo(this) tests the panel's own hidden state, so this also works before the window
    // is on screen.
    if (fullView && !panelMemoLec_->isVisibleTo(this)) {
        // A panel shown again in a splitter comes back at its smallest: give it the design's height.
        panelMemoLec_->show();
        // At least 350 pixels are shared out. A splitter 300 high therefore gets sizes 200 and
        // 150, the same as build gives.
        const int total = std::max(splitter_->height(), 350);
        splitter_->setSizes({200, total - 200});
    }
    panelMemoLec_->setVisible(fullView);
    // The view may have changed, so the current line is redrawn. The blink timer is re-checked
    // because it runs only in the Magnifier view.
    refreshLine();
    syncTimers();
}

// stored_ follows options_ only when the save succeeds. After a failed save it still holds the
// last values written.
void TFCursoTeclado::storeOptions() {
    const auto write = [this](IniFile& file) { return writeKeyboardCourseOptions(file, options_, &stored_); };
    if (saveCourseSettings(optionsFileName(), services_.dialogs, services_.context.language.value(), write))
        stored_ = options_;
}

// option points into options_. Cancelling the dialog leaves it unchanged and writes nothing.
void TFCursoTeclado::chooseColor(WindowsColor* option) {
    const auto chosen = services_.dialogs.chooseColor(fromWindowsColor(*option));
    if (!chosen) return;
    *option = toWindowsColor(*chosen);
    applyOptions();
    storeOptions();
}

void TFCursoTeclado::chooseFont() {
    QFont current(toQString(options_.font.name));
    current.setPointSize(options_.font.size);
    current.setBold(options_.font.bold);
    current.setItalic(options_.font.italic);
    const auto chosen = services_.dialogs.chooseFont(current);
    if (!chosen) return;
    options_.font.name = fromQString(chosen->family());
    // A font chosen by pixel size has no point size, so it is converted at 3/4; 16 pixels become
    // 12 points. If neither size is positive, the old size stays.
    const int points = chosen->pointSize() > 0 ? chosen->pointSize() : chosen->pixelSize() * 3 / 4;
    if (points > 0) options_.font.size = points;
    options_.font.bold = chosen->bold();
    options_.font.italic = chosen->italic();
    applyOptions();
    storeOptions();
}

void TFCursoTeclado::chooseShape() {
    const auto shape = formaLupa().choose(options_.shape);
    if (!shape) return;
    options_.shape = *shape;
    applyOptions();
    storeOptions();
}

void TFCursoTeclado::SelectView(KeyboardCourseView view) {
    options_.view = view;
    applyOptions();
    storeOptions();
}

// ---- Guides ----

std::optional<GuideCourse> TFCursoTeclado::guideCourse() const {
    // A hidden window offers no course to the guides. keys must point to a non-const this, which
    // the const method only has through const_cast.
    if (!isVisible()) return std::nullopt;
    GuideCourse c;
    c.keys = const_cast<TFCursoTeclado*>(this);
    c.fingerColours = options_.fingerColours;
    // With no next character, nextCharacter keeps the value GuideCourse gives it by default.
    if (const auto next = course_.nextCharacter()) c.nextCharacter = *next;
    return c;
}

void TFCursoTeclado::guideClosed(Guide guide) {
    // Only a guide closed beside this window is the learner's choice; the launcher closes them after
    // it, which changes no option.
    if (!isVisible()) return;
    // The matching option is picked by reference. If it is already off, nothing changes and
    // nothing is written.
    bool& option = guide == Guide::Keyboard ? options_.keyboardGuide : options_.handsGuide;
    if (!option) return;
    option = false;
    // applyOptions uses the built controls, so it is skipped before the first show; the option is
    // stored either way.
    if (built_) applyOptions();
    storeOptions();
}

void TFCursoTeclado::showGuide(Guide guide, bool shown) {
    (guide == Guide::Keyboard ? options_.keyboardGuide : options_.handsGuide) = shown;
    if (guides_) {
        if (guide == Guide::Keyboard) {
            guides_->setKeyboardVisible(shown);
        } else {
            guides_->setHandsVisible(shown);
        }
    }
    storeOptions();
    moveGuides();
    activateWindow();
}

void TFCursoTeclado::moveGuides() {
    if (!guides_) return;
    const auto next = course_.nextCharacter();
    // 0 is sent when the course has no next character.
    const unsigned char ch = next ? *next : 0;
    if (options_.handsGuide) guides_->MostrarDedo(ch, options_.fingerColours);
    if (options_.keyboardGuide) guides_->ResaltarTecla(ch, options_.fingerColours);
}

// ---- Texts ----

void TFCursoTeclado::TemaClick(int tema) {
    afterChange(course_.selectTema(tema));
}

void TFCursoTeclado::TemaPropioClick() {
    const Language& lang = services_.context.language;
    FileDialogRequest request;
    request.title = "Abrir archivo de texto";
    request.filter =
        toQString(lang.text(services_.documents.IsWordAvailable() ? Txt::FilterAllTextDocumentsAndLessons
                                                                  : Txt::FilterAllTextAndLessons));
    request.filterIndex = 2;
    request.initialFolder = toQString(services_.context.dataFolder);
    request.mustExist = true;
    const auto file = services_.dialogs.openFile(request);
    if (!file) return;
    const std::string path = fromQString(*file);
    ExternalText text = readExternalText(file->toStdString(), &services_.documents);
    // A cancelled read returns quietly. Any other failure shows an error and leaves the current
    // text.
    if (text.status == LoadStatus::Cancelled) return;
    if (text.status != LoadStatus::Ok) {
        // The text being typed stays as it was.
        services_.dialogs.ShowMessageBox(lang.text(Txt::MsgDocumentLoadFailed), MessageKind::Error);
        return;
    }
    // The file's lines are wrapped like any own text. The path is passed on for its explanation.
    startOwnText(splitLines(text.text), false, path);
}

void TFCursoTeclado::MnuGeneradorTemasClick() {
    TFGenerar& generar = windows_.generar();
    // Only an accepted dialog starts a text. A generated theme has no file path, so an empty one
    // is passed.
    generar.setPractiseAvailable(true);
    if (generar.exec() != QDialog::Accepted) return;
    startOwnText(generar.themeLines(), true, {});
}

void TFCursoTeclado::startOwnText(const std::vector<std::string>& lines, bool generated,
                                  const std::string& path) {
    std::string text;
    // Each line is joined with CRLF before wrapping.
    for (const std::string& line : lines) text += line + "\r\n";
    // Wrapped once, to the typing line as it is now: a later resize does not renumber the lines.
    const auto width = [this](unsigned char c) { return charWidths_[c]; };
    const std::vector<std::string> wrapped =
        wrapWords(text, width, this->width() - 2 * panelLinea_->lineLeft());
    const int count = static_cast<int>(wrapped.size());
    afterChange(course_.startText(
        wrapped, generated ? generatedThemeExplanation(count) : ownFileExplanation(path, count)));
}

void TFCursoTeclado::MnuGuardarClick() {
    std::string name;
    // If savePoint returns false, nothing changes. Otherwise the user label shows the name that
    // came back.
    if (!windows_.cargar().savePoint(course_.position(), &name)) return;
    panelUsuario_->setText("Usuario: " + toQString(name));
}

void TFCursoTeclado::MnuCargarClick() {
    std::string name;
    const auto point = windows_.cargar().loadPoint(course_.position(), &name);
    if (!point) return;
    // restore returns a message when it refuses the point. The warning is shown, and the label and
    // views stay as they were.
    if (const auto refusal = course_.restore(*point, services_.context.language.value())) {
        services_.dialogs.ShowMessageBox(*refusal, MessageKind::Warning);
        return;
    }
    panelUsuario_->setText("Usuario: " + toQString(name));
    // No messages to show. afterChange still reloads the full text if the restore changed its
    // version.
    afterChange({});
}

void TFCursoTeclado::MnuPausaClick() {
    // The clock's state is remembered, so the clock restarts after the modal message only if it
    // was running before.
    const bool running = course_.clockRunning();
    course_.stopClock();
    syncTimers();
    services_.dialogs.ShowMessageBox(cp("    PAUSA.           Pulse OK para continuar"),
                                     MessageKind::Information);
    if (running) course_.startClock();
    syncTimers();
}

// ---- Keys ----

void TFCursoTeclado::FormKeyPress(int ch) {
    // Keys are ignored until the controls exist and FormShow has loaded the options and first
    // tema.
    if (!built_ || !shownOnce_) return;
    const KeyboardCourseKey k = course_.keyPress(ch);
    if (k.hit) services_.context.feedback.PlayFeedback(kSoundHit);
    if (k.missed) {
        services_.context.feedback.PlayFeedback(kSoundMiss);
        // A miss forces the magnifier letter visible whatever the blink phase.
        panelLineaNueva_->setLetterShown(true);
    }
    afterChange(k.messages);
}

void TFCursoTeclado::FormKeyUp(int virtualKey) {
    // Only virtual key 9 is acted on at key-up. It is fed into FormKeyPress as character 9.
    if (virtualKey == 9) FormKeyPress(9);
}

void TFCursoTeclado::keyPressEvent(QKeyEvent* e) {
    // Home, End and the arrows move nothing in the course.
    switch (e->key()) {
        case Qt::Key_Home:
        case Qt::Key_End:
        case Qt::Key_Left:
        case Qt::Key_Right:
        case Qt::Key_Up:
        case Qt::Key_Down:
            e->accept();
            return;
        default:
            QDialog::keyPressEvent(e);
    }
}

// ---- Refreshing ----

void TFCursoTeclado::afterChange(const std::vector<std::string>& messages) {
    // The single refresh after every course change. The full text is reloaded only when course_'s
    // text version differs from the cached one, so ordinary keystrokes redraw just the line, the
    // statistics and the timers. The modal messages come last, after the views are up to date.
    if (course_.textVersion() != textVersion_) loadFullText();
    refreshLine();
    refreshStats();
    syncTimers();
    showMessages(messages);
}

void TFCursoTeclado::loadFullText() {
    // Both full-text views get the same lines and start. The menus and times are refreshed too,
    // because a new text can change the tema.
    textVersion_ = course_.textVersion();
    const KeyboardCourseText& t = course_.text();
    QStringList lines;
    lines.reserve(static_cast<qsizetype>(t.shown.size()));
    for (const std::string& line : t.shown) lines.push_back(toQString(line));
    richLec_->setText(lines, t.shownStart);
    memoLec_->setText(lines, t.shownStart);
    labelExplicacion_->setText(toQString(course_.explanation()));
    updateMenus();
    refreshTimes();
}

void TFCursoTeclado::refreshLine() {
    // Only the panel of the current view is drawn. The others catch up when a view change runs
    // applyOptions, which calls this again.
    if (!built_) return;
    const QString model = toQString(course_.modelLine());
    switch (options_.view) {
        case KeyboardCourseView::Fixed:
            panelLinea_->setLine(model, static_cast<int>(course_.typed().size()),
                                 toQString(course_.pointerText()));
            break;
        case KeyboardCourseView::Magnifier:
            panelLineaNueva_->setParts(toQString(course_.magnifierTyped()),
                                       toQString(course_.magnifierLetter()),
                                       toQString(course_.magnifierRest()));
            break;
        case KeyboardCourseView::Full:
            (richView_ ? richLec_ : memoLec_)->setOffset(course_.offset());
            break;
    }
    header_->showError(course_.errorShown(), course_.errorText());
    moveGuides();
}

void TFCursoTeclado::refreshStats() {
    header_->showStats(course_.stats());
}

void TFCursoTeclado::refreshTimes() {
    header_->showSpeed(course_.speedText());
    panelTiempoUso_->setText(toQString(course_.timeText()));
}

// Only window state changes matter here. Minimising stops the minute timer. Restoring calls
// TimerHoraTimer, which shows the time at once and rearms the timer.
void TFCursoTeclado::changeEvent(QEvent* e) {
    QDialog::changeEvent(e);
    if (e->type() != QEvent::WindowStateChange) return;
    // Minimised: nothing ticks; back on the screen, the clock catches up with the time.
    syncTimers();
    if (isMinimized()) {
        timerHora_.stop();
    } else if (isVisible()) {
        TimerHoraTimer();
    }
}

void TFCursoTeclado::syncTimers() {
    // Each timer's wanted state is derived from visibility, the course state and the view. A timer
    // is touched only when it differs from isActive(), since QTimer::start on a running timer
    // would restart its interval.
    const bool visible = isVisible() && !isMinimized();
    const bool clock = visible && course_.clockRunning();
    if (clock != timer_.isActive()) clock ? timer_.start() : timer_.stop();
    const bool blink = visible && course_.blinking() && options_.view == KeyboardCourseView::Magnifier;
    if (blink != timerLabelC_.isActive()) blink ? timerLabelC_.start() : timerLabelC_.stop();
    // When blinking stops, the letter is left visible so it never stays hidden.
    if (!blink && panelLineaNueva_) panelLineaNueva_->setLetterShown(true);
    if (!visible && panelLinea_) panelLinea_->finishDrop();
}

void TFCursoTeclado::showMessages(const std::vector<std::string>& messages) {
    // Each message gets its own modal box, in order.
    for (const std::string& m : messages) services_.dialogs.ShowMessageBox(m, MessageKind::Information);
}

// ---- Timers ----

void TFCursoTeclado::TimerTimer() {
    course_.tick();
    refreshTimes();
}

// Shows the spoken time and arms the next wake-up.
void TFCursoTeclado::TimerHoraTimer() {
    const QTime now = QTime::currentTime();
    panelInformacion_->setText(toQString(spokenClock(now.hour(), now.minute())));
    // The clock shows minutes: it wakes once a minute, at the turn of the minute.
    if (isVisible() && !isMinimized()) timerHora_.start(60000 - (now.second() * 1000 + now.msec()) + 20);
}

void TFCursoTeclado::TimerLabelCTimer() {
    // Each tick inverts the letter's shown state; syncTimers decides whether ticks come at all.
    panelLineaNueva_->setLetterShown(!panelLineaNueva_->letterShown());
}

}  // namespace teclora
