/*
 * Builds and runs the launcher board. FormShow does one of three things: it opens the timed test,
 * starts the option a command-line switch names, or builds the chalk board once and shows it.
 * Board labels and shortcut icons send their clicks to OptionClick, ShortcutClick and
 * PastimeClick. Every path that starts something, and the close, ends in endProgram. endProgram
 * sets ending_ for good and calls the close-main-window callback. The board background is a cached
 * pixmap, and typistTimer_ steps the typist animation while syncTypist keeps that timer running
 * only while the board is on screen.
 */
#include "gui/app/tf_lanzador.h"

#include <QCloseEvent>
#include <QCoreApplication>
#include <QDir>
#include <QFileInfo>
#include <QLabel>
#include <QMouseEvent>
#include <QPainter>
#include <QProxyStyle>
#include <QStandardPaths>
#include <QSvgRenderer>
#include <QWindow>
#include <memory>

#include "core/app/desktop_shortcut.h"
#include "core/content/generator_exam.h"
#include "core/foundation/cp1252.h"
#include "core/foundation/data_folder.h"
#include "gui/app/window_services.h"
#include "gui/app/windows.h"
#include "gui/common/placement.h"
#include "gui/common/widget_colours.h"
#include "gui/content/tf_generar.h"
#include "gui/exams/tf_rapitest.h"
#include "gui/foundation/dialogs.h"
#include "gui/foundation/foundation_resources.h"
#include "gui/foundation/svg_picture.h"
#include "gui/foundation/typing_keys.h"
#include "platform/environment.h"
#include "platform/plugins/plugin_libraries.h"
#include "platform/qt_text.h"

// Kept outside the namespace, since Q_INIT_RESOURCE names the resource's init function
// unqualified.
static void initLauncherResources() {
    Q_INIT_RESOURCE(launcher);
}

namespace teclora {
namespace {

constexpr int kBoardWidth = 755;
constexpr int kBoardHeight = 389;
// Board hints stay up for one minute.
constexpr int kHintMs = 60000;
// About five and a half typist frames a second.
constexpr int kTypistFrameMs = 180;
const QColor kChalkYellow(0xFF, 0xE1, 0x4D);
const QColor kChalkRed(0xFF, 0x4A, 0x3D);
const QColor kChalkFaded(0x9A, 0xA8, 0x8E);
const QColor kChalkWhite(0xF5, 0xF0, 0xDC);

// The board's lettering: "Comic Sans MS", drawn with Comic Neue on this system.
QFont comicFont(int pixels, bool bold) {
    // The static initialiser runs the substitution once, on the first call; later calls only build
    // the font.
    static const bool substituted = [] {
        QFont::insertSubstitution(QStringLiteral("Comic Sans MS"), QStringLiteral("Comic Neue"));
        return true;
    }();
    (void)substituted;
    QFont f(QStringLiteral("Comic Sans MS"));
    f.setPixelSize(pixels);
    f.setBold(bold);
    return f;
}

// An SVG drawn once into a picture of `size` for a device of `ratio`; paints only lay the picture down.
QPixmap renderedPicture(QSvgRenderer& svg, QSize size, qreal ratio) {
    // The pixmap is sized in device pixels and carries the ratio, so drawing it at (0,0) covers
    // `size` logical pixels. For example, 755x389 at ratio 2 gives a 1510x778 pixmap.
    QPixmap pixmap(size * ratio);
    pixmap.setDevicePixelRatio(ratio);
    pixmap.fill(Qt::transparent);
    QPainter p(&pixmap);
    svg.render(&p, QRectF(QPointF(0, 0), QSizeF(size)));
    return pixmap;
}

// Frames of the typist, ready to paint (parsed once).
std::vector<std::unique_ptr<QSvgRenderer>> typistFrames() {
    std::vector<std::unique_ptr<QSvgRenderer>> frames;
    for (int i = 1; i <= 4; ++i) {
        // The files typist_1 to typist_4, in the order the animation plays them.
        frames.push_back(std::make_unique<QSvgRenderer>(QStringLiteral(":/launcher/typist_%1.svg").arg(i)));
    }
    return frames;
}

// The board's hints appear at once (the rest of the program keeps the usual delay).
class InstantHintStyle : public QProxyStyle {
  public:
    int styleHint(StyleHint hint, const QStyleOption* option, const QWidget* widget,
                  QStyleHintReturn* returnData) const override {
        // Only the tooltip wake-up delay is changed; every other hint comes from the proxied
        // style.
        if (hint == QStyle::SH_ToolTip_WakeUpDelay) return 0;
        return QProxyStyle::styleHint(hint, option, widget, returnData);
    }
};

}  // namespace

// A board label: yellow chalk, red while the mouse is over it (enter and leave events, no mouse grab).
class BoardLabel : public QLabel {
  public:
    BoardLabel(QWidget* parent, const char* name, const QFont& font) : QLabel(parent) {
        setObjectName(name);
        setFont(font);
        setTextFormat(Qt::PlainText);
        setToolTipDuration(kHintMs);
        // Starts active: pointing cursor and yellow chalk.
        setActive(true);
    }
    // May stay empty; mouseReleaseEvent checks it before calling.
    std::function<void()> onClick;

    void setActive(bool active) {
        active_ = active;
        // An inactive label gets the plain arrow and faded chalk, and enterEvent does not turn it
        // red.
        setCursor(active ? pointingCursor() : QCursor(Qt::ArrowCursor));
        setTextColour(this, active ? kChalkYellow : kChalkFaded);
    }
    bool active() const { return active_; }
    // Read back from the palette, so it is true exactly while enterEvent's red is applied.
    bool highlighted() const { return palette().color(QPalette::WindowText) == kChalkRed; }

  protected:
    void enterEvent(QEnterEvent*) override {
        if (active_) setTextColour(this, kChalkRed);
    }
    void leaveEvent(QEvent*) override { setTextColour(this, active_ ? kChalkYellow : kChalkFaded); }
    void mouseReleaseEvent(QMouseEvent* e) override {
        // Fires on release only if the pointer is still inside the label, so pressing and dragging
        // off cancels the click.
        if (e->button() == Qt::LeftButton && rect().contains(e->position().toPoint()) && onClick) onClick();
    }

  private:
    bool active_ = true;
};

// The typist at the keyboard: its frames change on the launcher's timer.
class TypistAnimation : public QWidget {
  public:
    explicit TypistAnimation(QWidget* parent) : QWidget(parent), frames_(typistFrames()) {
        setObjectName("ImgTipografo");
        setAttribute(Qt::WA_TransparentForMouseEvents);
    }
    void next() {
        // Wraps around, so with four frames it runs 0, 1, 2, 3, 0.
        frame_ = (frame_ + 1) % static_cast<int>(frames_.size());
        // Only the hands move from one frame to the next: the part that differs is repainted.
        const auto i = static_cast<size_t>(frame_);
        // Before the first paint changes_ is empty and the whole widget is repainted.
        update(i < changes_.size() ? changes_[i] : rect());
    }

  protected:
    void paintEvent(QPaintEvent*) override {
        const qreal ratio = devicePixelRatioF();
        // Renders again when nothing is cached yet, or the widget's size or the screen's ratio has
        // changed. findChanges then works out the changed boxes again for the new pixels.
        if (pictures_.empty() || pictures_.front().size() != size() * ratio ||
            pictures_.front().devicePixelRatio() != ratio) {
            pictures_.clear();
            for (const auto& frame : frames_) pictures_.push_back(renderedPicture(*frame, size(), ratio));
            findChanges(ratio);
        }
        QPainter p(this);
        p.drawPixmap(0, 0, pictures_[static_cast<size_t>(frame_)]);
    }

  private:
    // For each frame, the box (in the widget's pixels) where it differs from the one before it.
    void findChanges(qreal ratio) {
        changes_.clear();
        std::vector<QImage> images;
        for (const QPixmap& picture : pictures_) images.push_back(picture.toImage());
        for (size_t i = 0; i < images.size(); ++i) {
            const QImage& a = images[i];
            // The frame before, taken cyclically: with four images, frame 0 is compared with image
            // (0 + 3) % 4 = 3.
            const QImage& b = images[(i + images.size() - 1) % images.size()];
            QRect box;
            for (int y = 0; y < a.height(); ++y) {
                for (int x = 0; x < a.width(); ++x) {
                    // The union grows into the bounding box of every differing pixel.
                    if (a.pixel(x, y) != b.pixel(x, y)) box |= QRect(x, y, 1, 1);
                }
            }
            // Device pixels to the widget's, rounded outwards.
            changes_.push_back(
                QRectF(box.x() / ratio, box.y() / ratio, box.width() / ratio, box.height() / ratio)
                    .toAlignedRect());
        }
    }

    std::vector<std::unique_ptr<QSvgRenderer>> frames_;
    std::vector<QPixmap> pictures_;  // the frames at the widget's size, rendered once
    std::vector<QRect> changes_;
    int frame_ = 0;
};

TFLanzador::TFLanzador(WindowServices& services, Windows& windows, QWidget* parent)
    : QDialog(parent, Qt::FramelessWindowHint), services_(services), windows_(windows) {
    setObjectName("FLanzador");
    typistTimer_.setParent(this);  // findable as the window's timer
    typistTimer_.setObjectName("TypistAnimation");
    typistTimer_.setInterval(kTypistFrameMs);
    connect(&typistTimer_, &QTimer::timeout, this, [this] {
        // The timer can fire only after buildBoard, but the guard covers an unbuilt board.
        if (imgTipografo_) imgTipografo_->next();
    });
    // Before the board is built this only sets the window title.
    ApplyLanguage();
}

TFLanzador::~TFLanzador() = default;

bool TFLanzador::isAvailable(LauncherOption option) const {
    // An option is available when its target's front-end function is set.
    return static_cast<bool>(windows_.frontEnd(launcherOption(option).target));
}

void TFLanzador::ApplyLanguage() {
    const Language& lang = services_.context.language;
    const auto t = [&lang](Txt id) { return toQString(lang.text(id)); };
    setWindowTitle(t(Txt::LauncherTypingCourse));
    // The labels below exist only after buildBoard.
    if (!built_) return;
    labelTitulo_->setText(QStringLiteral("Teclora  ·  ") + t(Txt::LauncherTypingCourse));
    for (const auto& o : launcherOptions()) {
        // Indexed by the option's enum value, so each option listed here needs a label and icon
        // made by addOptionEntry.
        BoardLabel* l = optionLabels_[static_cast<size_t>(o.option)];
        // Uses the translated board text when the option has one, otherwise its fixed UTF-8 name.
        l->setText(o.boardText ? t(*o.boardText) : QString::fromUtf8(o.boardName));
        // Labels are placed with move only, so their size must follow the new text.
        l->adjustSize();
        QString hint = t(o.hint) + "\n" + t(o.description);
        // Unavailable options stay on the board, faded, with this extra line explaining why.
        if (!isAvailable(o.option)) hint += "\n" + t(Txt::LauncherOptionUnavailable);
        l->setToolTip(hint);
        shortcutIcons_[static_cast<size_t>(o.option)]->setToolTip(t(Txt::LauncherCreateShortcut));
    }
}

void TFLanzador::buildBoard() {
    // Builds only once; FormShow can run again after Generar returns.
    if (built_) return;
    // Registers the resources before any ":/launcher/..." SVG below is loaded.
    initLauncherResources();
    initFoundationResources();
    setFixedSize(kBoardWidth, kBoardHeight);
    boardPicture_ = new QSvgRenderer(QStringLiteral(":/launcher/board.svg"), this);
    buildTitleBar();
    buildHeadings();
    buildOptionColumns();
    // Whether pastimes show decides where the typist sits.
    const bool pastimes = buildPastimes();

    imgTipografo_ = new TypistAnimation(this);
    // With pastimes the typist sits at (300,262), under the middle column. Without them it sits at
    // (540,250), where the pastimes list would be.
    imgTipografo_->setGeometry(pastimes ? 300 : 540, pastimes ? 262 : 250, 180, 100);

    auto* hints = new InstantHintStyle;
    hints->setParent(this);
    // Applied after every child is created; a widget added later keeps the usual hint delay. The
    // dialog owns the style through setParent.
    for (QWidget* w : findChildren<QWidget*>()) w->setStyle(hints);

    // Typed characters reach FormKeyPress only once the board exists.
    typingKeys_ = new TypingKeys(this, [this](int ch) { FormKeyPress(ch); });
    // Set before ApplyLanguage so that it fills the labels just made.
    built_ = true;
    ApplyLanguage();
}

void TFLanzador::buildTitleBar() {
    labelTitulo_ = new QLabel(this);
    labelTitulo_->setObjectName("LabelTitulo");
    labelTitulo_->setFont(comicFont(24, true));
    setTextColour(labelTitulo_, kChalkWhite);
    labelTitulo_->setGeometry(30, 22, 640, 34);
    // The help text uses CRLF line ends; the tooltip wants plain newlines.
    labelTitulo_->setToolTip(toQString(launcherSwitchesHelp()).replace("\r\n", "\n"));
    labelTitulo_->setToolTipDuration(kHintMs);

    labelCerrar_ = new BoardLabel(this, "LabelCerrar", comicFont(24, true));
    labelCerrar_->setText("X");
    labelCerrar_->setAlignment(Qt::AlignCenter);
    labelCerrar_->setGeometry(700, 22, 28, 30);
    // The "X" takes the same path as Escape.
    labelCerrar_->onClick = [this] { LabelCerrarClick(); };
}

void TFLanzador::buildHeadings() {
    struct Heading {
        const char* name;
        const char* text;
        int x;
        int y;
    };
    // Positions in board pixels. The pastimes heading must stay last, because buildHeadings picks
    // it by position.
    static constexpr Heading kHeadings[] = {
        {"LabelModalidades", "Modalidades más usadas", 34, 62},
        {"LabelOtras", "Otras modalidades", 280, 62},
        {"LabelJuegos", "Juegos de mecanografía", 512, 62},
        {"LabelPasatiempos", "Pasatiempos", 512, 196},
    };
    for (const Heading& heading : kHeadings) {
        auto* h = new QLabel(QString::fromUtf8(heading.text), this);
        h->setObjectName(heading.name);
        h->setFont(comicFont(19, true));
        setTextColour(h, kChalkYellow);
        h->move(heading.x, heading.y);
        h->adjustSize();
        headings_.push_back(h);
    }
    // The last heading is "Pasatiempos", which buildPastimes shows or hides.
    headingPastimes_ = headings_.back();
}

void TFLanzador::buildOptionColumns() {
    // The board's columns and the options in each.
    struct Column {
        int x;
        std::vector<LauncherOption> options;
    };
    using O = LauncherOption;
    // Each column's x matches its heading's x, 34, 280 and 512.
    const Column columns[] = {
        {34, {O::Nuevo, O::Classic, O::Basic, O::BasicFullScreen, O::Lite, O::Turbo, O::SubZero}},
        {280, {O::Core, O::PersonalTrainer, O::Infantil, O::Teclado, O::Crono, O::Generar}},
        {512, {O::Lluvia, O::Navegante, O::Escurridiza}},
    };
    const QFont optionFont = comicFont(17, false);
    for (const Column& column : columns) {
        // Rows start at 96 and are 28 apart; the seventh entry of a column sits at 96 + 6 * 28 =
        // 264.
        int y = 96;
        for (O option : column.options) {
            addOptionEntry(option, QPoint(column.x, y), optionFont);
            y += 28;
        }
    }
}

void TFLanzador::addOptionEntry(LauncherOption option, QPoint at, const QFont& font) {
    const auto& o = launcherOption(option);
    auto* icon = new SvgPicture(QStringLiteral(":/launcher/shortcut.svg"), this);
    // Spaces are removed from the name, so an option's shortcut name gives an object name without
    // spaces.
    icon->setObjectName(QStringLiteral("ImgAcceso%1").arg(o.shortcutName).remove(' '));
    // The icon sits 4 pixels lower than the label's top, and the label starts 22 pixels to its
    // right.
    icon->setGeometry(at.x(), at.y() + 4, 16, 16);
    icon->setCursor(pointingCursor());
    icon->setToolTipDuration(kHintMs);
    icon->setVisible(true);  // Linux desktops take .desktop shortcuts
    connect(icon, &SvgPicture::clicked, this, [this, option] { ShortcutClick(option); });
    shortcutIcons_[static_cast<size_t>(option)] = icon;

    auto* l = new BoardLabel(this, "", font);
    l->setObjectName(QStringLiteral("LabelPizarra%1").arg(o.shortcutName).remove(' '));
    l->move(at.x() + 22, at.y());
    // An unavailable option keeps its onClick; OptionClick ignores it because its front-end is
    // empty.
    l->setActive(isAvailable(option));
    l->onClick = [this, option] { OptionClick(option); };
    optionLabels_[static_cast<size_t>(option)] = l;
}

bool TFLanzador::buildPastimes() {
    // The loader is asked only while no library has been set; a null result leaves pastimes
    // hidden.
    if (!pastimes_ && loadPastimes_) pastimes_ = loadPastimes_();
    // The labels below are created even when hidden, so each index always matches
    // launcherPastimes.
    const bool pastimes = pastimes_ && pastimes_->hasPastimes();
    headingPastimes_->setVisible(pastimes);
    int y = 226;
    int index = 0;
    for (const auto& p : launcherPastimes()) {
        // Listed at x 534, from y 226, 24 pixels apart.
        auto* l = new BoardLabel(this, "", comicFont(15, false));
        l->setObjectName(QStringLiteral("LabelPasatiempo%1").arg(index));
        l->setText(QString::fromUtf8(p.name));
        l->move(534, y);
        l->adjustSize();
        l->setVisible(pastimes);
        l->onClick = [this, index] { PastimeClick(index); };
        pastimeLabels_.push_back(l);
        y += 24;
        ++index;
    }
    return pastimes;
}

void TFLanzador::paintEvent(QPaintEvent* e) {
    // Before the board is built (for example the timed test at size 0), the plain dialog paints.
    if (!built_) return QDialog::paintEvent(e);
    // The typist's frames repaint the board under them: lay down a kept picture, never the SVG.
    const qreal ratio = devicePixelRatioF();
    // Redrawing the SVG for each 180 ms typist repaint would be costly. The SVG is drawn again
    // only when the size or the ratio changes.
    if (board_.size() != size() * ratio || board_.devicePixelRatio() != ratio)
        board_ = renderedPicture(*boardPicture_, size(), ratio);
    QPainter p(this);
    p.drawPixmap(0, 0, board_);
}

void TFLanzador::FormShow() {
    // The language is chosen from the system locale on every show.
    chooseLanguageFromSystem(services_.context.language, currentLocaleEnvironment());
    if (services_.modes.timedTestEdition()) {
        // Shown at size 0: the timed test opens at once.
        resize(0, 0);
        ImgRapitestClick();
        return;
    }
    // A switch on the command line goes straight to its option; the chooser is not shown (nor built).
    const auto option = launcherOptionForCommandLine(services_.modes);
    // A switch whose front-end is not in this build falls through to the board.
    if (option && isAvailable(*option)) {
        OptionClick(*option);
        return;
    }
    buildBoard();
    // Runs on every show, so hints reflect the current language and availability.
    ApplyLanguage();
    showBoard();
}

void TFLanzador::showBoard() {
    centerOnScreen(this);
    show();
    activateWindow();
    // Focus lets typed keys reach FormKeyPress.
    setFocus();
}

void TFLanzador::syncTypist() {
    // The typist types only while the board is on the screen.
    if (built_ && !ending_ && isVisible() && !isMinimized() && width() > 0) {
        // Only started when stopped; calling start on a running timer would restart its interval.
        if (!typistTimer_.isActive()) typistTimer_.start();
    } else {
        typistTimer_.stop();
    }
}

void TFLanzador::showEvent(QShowEvent* e) {
    QDialog::showEvent(e);
    syncTypist();
}

void TFLanzador::hideEvent(QHideEvent* e) {
    // Stopped here, before the base handles the event, so no frame ticks once the board is hidden.
    typistTimer_.stop();
    QDialog::hideEvent(e);
}

void TFLanzador::changeEvent(QEvent* e) {
    // Minimising and restoring change the window state, which starts or stops the typist.
    if (e->type() == QEvent::WindowStateChange) syncTypist();
    QDialog::changeEvent(e);
}

void TFLanzador::ImgRapitestClick() {
    // The timed-test picture is the same as the Crono option.
    OptionClick(LauncherOption::Crono);
}

void TFLanzador::OptionClick(LauncherOption option) {
    const LauncherOptionInfo& o = launcherOption(option);
    const Windows::FrontEnd& open = windows_.frontEnd(o.target);
    // Ignored when the front-end is missing or the program is already ending.
    if (!open || ending_) return;
    if (option == LauncherOption::Generar) {
        runGenerar();
        return;
    }
    // The timed test opens over the launcher; the other front-ends replace it.
    if (option != LauncherOption::Crono && services_.modes.hasNoSwitch()) hide();
    // The option's mode flags are set before its front-end opens.
    for (int i = 0; i < o.flagCount; ++i) services_.modes.setFlag(o.flags[i]);
    open(option);
    if (launcherClosesGuides(o.target) && closeGuides_) closeGuides_();
    // Every option but Generar ends the program once open returns, so the launcher never comes
    // back after them.
    endProgram();
}

void TFLanzador::runGenerar() {
    const Windows::FrontEnd& open = windows_.frontEnd(LauncherTarget::Generator);
    const bool noSwitch = services_.modes.hasNoSwitch();
    if (noSwitch) hide();
    services_.modes.setFlag(Mode::Generar);
    TFGenerar& generator = windows_.generar();
    // Practise is offered only when the generated-exam callback is set.
    generator.setPractiseAvailable(static_cast<bool>(windows_.generatedExam));
    // Practise runs only when the generator is accepted and a callback exists.
    if (open(LauncherOption::Generar) == QDialog::Accepted && windows_.generatedExam) {
        windows_.generatedExam(generatedExamStart(generator.themeLines(), generator.typedLetters(),
                                                  /*useEnter=*/false, services_.context.language.value()));
        endProgram();
        return;
    }
    // Without a theme to practise: back to the chooser (shown afresh), unless a switch brought us here.
    if (noSwitch) {
        // Going back to FormShow rebuilds nothing; it picks the language again and shows the
        // board.
        FormShow();
    } else {
        endProgram();
    }
}

void TFLanzador::PastimeClick(int index) {
    const auto pastimes = launcherPastimes();
    // Ignored without a pastimes library or with an index outside the list.
    if (!pastimes_ || index < 0 || index >= static_cast<int>(pastimes.size())) return;
    hide();
    const PastimeCall call{services_.context.language.value(),
                           QString::fromStdString(services_.context.dataFolder), kPastimeVariantMessage};
    pastimes_->showPastime(pastimes[static_cast<size_t>(index)].pastime,
                           services_.context.feedback.switches.any(), call);
    endProgram();
}

std::string TFLanzador::toldDataFolder() const {
    // A data folder given on the command line or in the environment goes with the shortcut: started
    // from the desktop, the program would otherwise look in its default folder.
    QStringList arguments = QCoreApplication::arguments();
    // Drops the first argument, the program itself, before searching for the data-folder switch.
    if (!arguments.isEmpty()) arguments.removeFirst();
    std::vector<std::string> args;
    for (const QString& a : arguments) args.push_back(a.toStdString());
    // Told by a data-folder argument or by a non-empty TECLORA_DATA_DIR.
    const bool told = dataDirArgument(args) || !qEnvironmentVariableIsEmpty("TECLORA_DATA_DIR");
    return told ? services_.context.dataFolder : std::string();
}

void TFLanzador::ShortcutClick(LauncherOption option) {
    Dialogs& dialogs = services_.dialogs;
    // The desktop folder of the user's settings when it exists; a chooser started on a folder that
    // does not exist cannot choose anything.
    QString start = QStandardPaths::writableLocation(QStandardPaths::DesktopLocation);
    // Falls back to the home folder.
    if (!QFileInfo(start).isDir()) start = QDir::homePath();
    const auto chosen = dialogs.chooseFolder(toQString(shortcutFolderTitle()), start);
    // A cancelled or empty choice writes nothing and only warns.
    if (!chosen || chosen->isEmpty()) {
        dialogs.ShowMessageBox(shortcutNotCreatedMessage(), MessageKind::Warning);
        return;
    }
    QString folder = *chosen;
    // writeShortcut is given the folder with a trailing slash.
    if (!folder.endsWith('/')) folder += '/';
    // setProgramFile overrides the running program's own path.
    const QString program = programFile_.isEmpty() ? QCoreApplication::applicationFilePath() : programFile_;
    const std::string target = shortcutTarget(services_.modes, program.toStdString());
    if (writeShortcut(folder.toStdString(), option, target, nullptr, toldDataFolder())) {
        dialogs.ShowMessageBox(shortcutCreatedMessage(folder.toStdString(), option),
                               MessageKind::Information);
    } else {
        dialogs.ShowMessageBox(shortcutFailedMessage(), MessageKind::Error);
    }
}

void TFLanzador::FormKeyPress(int ch) {
    // 27 is Escape, treated like the "X".
    if (ch == 27) {
        LabelCerrarClick();
        return;
    }
    // Keys that map to no option are ignored.
    if (const auto option = launcherOptionForKey(ch)) OptionClick(*option);
}

void TFLanzador::LabelCerrarClick() {
    // Guards against a second close once ending has begun.
    if (ending_) return;
    if (shutdown_) shutdown_("TFLanzador.FormCloseQuery");
    hide();
    endProgram();
}

void TFLanzador::endProgram() {
    // One-shot: ending_ makes later option clicks, closes and repeated calls do nothing.
    if (ending_) return;
    ending_ = true;
    typistTimer_.stop();
    if (closeMainWindow_) closeMainWindow_();
}

void TFLanzador::closeEvent(QCloseEvent* e) {
    // Closed by the desktop (Alt+F4): as Esc.
    if (!services_.modes.timedTestEdition() && !ending_) LabelCerrarClick();
    QDialog::closeEvent(e);
}

void TFLanzador::mousePressEvent(QMouseEvent* e) {
    // The board has no border: it is dragged by its frame.
    if (built_ && e->button() == Qt::LeftButton && windowHandle()) {
        // The window manager drags the window. This works only after the board is built, so the
        // size-0 timed-test launcher is never dragged.
        windowHandle()->startSystemMove();
        return;
    }
    QDialog::mousePressEvent(e);
}

}  // namespace teclora
