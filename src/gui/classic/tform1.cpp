// SPDX-License-Identifier: GPL-3.0-or-later
#include "gui/classic/tform1.h"

#include <QApplication>
#include <QDateTime>
#include <QLabel>
#include <QLocale>
#include <QMenu>
#include <QMenuBar>
#include <QMouseEvent>
#include <QScreen>
#include <QWindow>

#include "core/app/modes.h"
#include "core/foundation/version.h"
#include "gui/app/window_services.h"
#include "gui/app/windows.h"
#include "gui/classic/classic_menus.h"
#include "gui/classic/classic_session_host.h"
#include "gui/classic/classic_widgets.h"
#include "gui/classic/explanation_panel.h"
#include "gui/classic/footer_strip.h"
#include "gui/classic/main_menu_on_demand.h"
#include "gui/classic/results_panel.h"
#include "gui/classic/title_strip.h"
#include "gui/classic/typing_zone.h"
#include "gui/classic/window_fade.h"
#include "gui/common/course_drops.h"
#include "gui/common/widget_colours.h"
#include "gui/foundation/after_first_paint.h"
#include "gui/foundation/dialogs.h"
#include "gui/foundation/typing_keys.h"
#include "gui/foundation/window_frame.h"
#include "gui/foundation/windows_color.h"
#include "gui/users/session_windows.h"
#include "platform/environment.h"
#include "platform/plugins/plugin_libraries.h"
#include "platform/qt_text.h"

static void initClassicResources() {
    Q_INIT_RESOURCE(classic);
}

namespace teclora {
namespace {

constexpr int kDesignWidth = 1088;
constexpr int kDesignHeight = 669;

QColor win(WindowsColor c) {
    return fromWindowsColor(c);
}

}  // namespace

TForm1::TForm1(WindowServices& services, Windows& windows, QWidget* parent)
    : QDialog(parent),
      services_(services),
      windows_(windows),
      engine_(
          *this,
          [this](std::string_view text) { return zoneMetrics_ ? typedTextWidth(*zoneMetrics_, text) : 0; },
          services.context.language, services.context.cheatMode, clock_) {
    // Everything else waits for the first show: the timed-test edition never pays for this window.
    setObjectName("Form1");
    setWindowTitle(QString::fromUtf8("Curso de mecanografía CursoTeclora ") + kVersionText + " " +
                   kBuildText);
    timerPPM_.setInterval(1000);
    connect(&timerPPM_, &QTimer::timeout, this, [this] { TimerPPMTimer(); });
    timerDespistados_.setInterval(6000);
    connect(&timerDespistados_, &QTimer::timeout, this, [this] { TimerDespistadosTimer(); });
    timer1_.setInterval(1000);
    connect(&timer1_, &QTimer::timeout, this, [this] { Timer1Timer(); });
    setWindowFlag(Qt::FramelessWindowHint);
}

TForm1::~TForm1() = default;

void TForm1::setGuides(GuideCalls* guides) {
    guides_ = guides ? guides : &nullGuides_;
}

void TForm1::prepareClassic() {
    services_.modes.setFlag(Mode::Classic);
    classic_ = true;
    setWindowFlag(Qt::FramelessWindowHint, false);  // the system's caption from the start
}

void TForm1::prepareNuevo() {
    showJuegos_ = true;
}

// ---------------------------------------------------------------------------------------------------
// Building

void TForm1::build() {
    if (built_) return;
    built_ = true;
    initClassicResources();
    setWindowTitle(QString::fromUtf8("Curso de mecanografía CursoTeclora ") + kVersionText + " " +
                   kBuildText);
    setBackground(this, Qt::white);
    setFont(classicFont("Arial", 11));
    zoneFont_ = copyLineFont();
    zoneMetrics_ = std::make_unique<QFontMetrics>(zoneFont_);
    content_ = std::make_unique<CourseContent>();
    content_->options.interfaceLanguage = services_.context.language.value();
    content_->options.generatorItemsShown = showJuegos_;
    content_->reloadTables(services_.context.language.lessonLanguage());
    services_.context.language.setLessonTablesReloader([this](int lessonLanguage) {
        content_->options.interfaceLanguage = services_.context.language.value();
        content_->reloadTables(lessonLanguage);
    });
    sessionUi_ = std::make_unique<SessionWindows>(services_, windows_);
    SessionSetup setup{services_.context.storeConfig(), services_.context.usersFileName, &services_.modes,
                       &services_.context.language};
    sessionHost_ = std::make_unique<ClassicSessionHost>(*this);
    session_ = std::make_unique<SessionCommands>(setup, *sessionHost_, *sessionUi_);
    sessionUi_->attach(*session_);
    languageCommands_ = std::make_unique<LanguageCommands>(services_.context.language, *sessionHost_);
    letterPlugin_ = services_.plugins && services_.plugins->canReadLetters();
    new CourseDrops(*this, [this](const std::vector<std::string>& paths) { dropFiles(paths); });

    buildMenus();
    buildParts();
    mainMenu_ = std::make_unique<MainMenuOnDemand>(services_.context.language, *this,
                                                   [this](MainMenuPanel& panel) { wireMainMenu(panel); });
    fade_ = new WindowFade(*this);

    // The key filter of the whole application, active while this window is the active one.
    keys_ = new ApplicationTypingKeys(
        this, [this](int ch) { FormKeyPress(ch); }, [this](int vk) { FormKeyUp(vk); });
    engine_.setKeyStateProvider(&keys_->heldKeys());
    setFocusPolicy(Qt::StrongFocus);
    // The warning of a deactivated window follows the application: one of our own windows taking the
    // focus (results, reports, the pause box, a dialog) does not take it from the learner.
    connect(qApp, &QGuiApplication::applicationStateChanged, this, [this](Qt::ApplicationState state) {
        if (state == Qt::ApplicationActive) {
            ApplicationActivate();
        } else {
            ApplicationDeactivate();
        }
    });
    ApplyLanguage();
}

void TForm1::buildParts() {
    title_ = new TitleStrip(*this, menus_->titleMenus(), menus_->pause());
    zone_ = new TypingZone(*this, zoneFont_);
    results_ = new ResultsPanel(*this);
    explanation_ = new ExplanationPanel(*this);
    footer_ = new FooterStrip(*this);
    const auto busy = [this] { return fading(); };
    title_->busy = busy;
    title_->onMenu = [this](QMenu* menu, QLabel* label) { ShowTitleMenu(menu, label); };
    title_->onPause = [this] { engine_.pause(); };
    title_->onSignUp = [this] { command([this] { session_->registerUser(); }); };
    title_->onLogIn = [this] { command([this] { session_->logInOrOut(); }); };
    title_->onMinimise = [this] { showMinimized(); };
    title_->onClose = [this] { close(); };
    title_->onOpenMainMenu = [this] { OpenMainMenuPanel(); };
    results_->busy = busy;
    results_->onToggle = [this] { toggleResults(); };
    results_->onScoresAsked = [this] { engine_.stopTimers(); };
    results_->onCorner = [this](int corner) { corner == 0 ? LabelCond11Click() : LabelCond22Click(); };
    footer_->busy = busy;
    footer_->onAppearanceSwitch = [this] { ApplyAppearance(!classic_); };
    // A press on any background piece moves the window, as its caption would.
    std::vector<QWidget*> backgrounds = title_->backgrounds();
    for (const auto& more : {zone_->backgrounds(), results_->backgrounds(), explanation_->backgrounds(),
                             std::vector<QWidget*>{footer_->panel()}})
        backgrounds.insert(backgrounds.end(), more.begin(), more.end());
    for (QWidget* w : backgrounds) w->installEventFilter(this);
}

void TForm1::ApplyLanguage() {
    if (!built_) return;
    const Language& lang = services_.context.language;
    const auto t = [&lang](Txt id) { return toQString(lang.text(id)); };
    menus_->applyLanguage(session_->loggedIn(), letterPlugin_);
    if (services_.plugins) services_.plugins->setLetterLanguage(lang.value());
    title_->applyLanguage(lang, session_->loggedIn());
    mainMenu_->applyLanguage();
    results_->applyLanguage(lang);
    zone_->setHint(t(Txt::PanelWritingArea));
    explanation_->applyLanguage(lang);
    engine_.refreshAfterKey();
    refreshStats(engine_.snapshot());
    layoutWindow();
}

// ---------------------------------------------------------------------------------------------------
// Showing, sizing and layout

void TForm1::showEvent(QShowEvent* e) {
    QDialog::showEvent(e);
    if (!firstShowDone_) {
        firstShowDone_ = true;
        FormShow();
    }
    timer1_.start();
    Timer1Timer();
}

void TForm1::hideEvent(QHideEvent* e) {
    QDialog::hideEvent(e);
    // Idle means no CPU: nothing ticks while the window is hidden.
    timer1_.stop();
    engine_.stopTimers();
}

void TForm1::FormShow() {
    build();
    // The sound device opens once the window is on the screen.
    if (services_.prepareSounds) afterFirstPaint(this, services_.prepareSounds);
    applyVariant();
    const VariantRules& rules = variantRules(variant_);
    const FirstShowPlan plan = placeOnScreen();
    if (rules.placement == FirstPlacement::Maximised) showMaximized();
    if (!rules.titlePanel) titleShown_ = false;
    ApplyAppearance(classic_);
    ApplyFont(zoneFont_);
    const Language& lang = services_.context.language;
    if (plan.lowResolutionMessage) {
        services_.dialogs.ShowMessageBox(multiline(lang.text(Txt::MsgScreenResolutionTooLow) + "\r\n" +
                                                   lang.text(Txt::MsgRecommendedResolution)),
                                         MessageKind::Warning);
    }
    if (plan.guidesOn) engine_.options.showHands = engine_.options.showKeyboard = true;
    // Once on the screen its frame is known: the window is fitted again so that the frame, not only
    // the client area, leaves the guides their room. The lesson lights the guides from its first key;
    // their windows come up below this one then, so their first paint does not hold up its own.
    afterFirstPaint(this, [this, guidesOn = plan.guidesOn] {
        if (!isMaximized()) placeOnScreen();
        if (guidesOn) setGuidesShown(engine_.options.showHands, engine_.options.showKeyboard);
    });
    if (rules.corkBoardAtFirstShow && !corkBoard_) mnuBannerVisibleClick();
    languageCommands_->chooseFromSystem(currentLocaleEnvironment());
    applyLanguageMenu();
    mainMenu_->setLessonCount(content_->lessonCount());
    engine_.setInterruptOnErrors(true);
    if (classic_) {
        titleShown_ = false;
        title2Shown_ = false;
    }
    SelectLesson(0);
    if (pendingStart_) {
        content_->loadText(*pendingStart_);
        startLesson(*pendingStart_);
        pendingStart_.reset();
    }
    layoutWindow();
    activateWindow();
    setFocus();
    // A document named on the command line, once the window is up.
    QTimer::singleShot(0, this, [this] { command([this] { commandLineDocument(); }); });
}

FirstShowPlan TForm1::placeOnScreen() {
    QScreen* screen = this->screen() ? this->screen() : QGuiApplication::primaryScreen();
    const QRect avail = screen ? screen->availableGeometry() : QRect(0, 0, kDesignWidth, kDesignHeight);
    const QMargins m = windowFrameMargins(*this);
    const FrameMargins frame{m.left(), m.top(), m.right(), m.bottom()};
    const FirstShowPlan plan = firstShowPlan(variant_, {avail.x(), avail.y(), avail.width(), avail.height()},
                                             guides_->keyboardHeight(), frame);
    plannedMinimumWidth_ = plan.minimum.width;
    setMinimumSize(plan.minimum.width, plan.minimum.height);
    setGeometry(plan.geometry.x, plan.geometry.y, plan.geometry.width, plan.geometry.height);
    // The title strip may need more than the plan's minimum.
    updateMinimumWidth();
    return plan;
}

void TForm1::resizeEvent(QResizeEvent* e) {
    QDialog::resizeEvent(e);
    FormResize();
}

void TForm1::FormResize() {
    if (!built_) return;
    // A window manager keeps the minimum size; without one (a bare X server) the window is brought
    // back to it here, in one step.
    if (width() < minimumWidth() || height() < minimumHeight()) {
        resize(std::max(width(), minimumWidth()), std::max(height(), minimumHeight()));
        return;
    }
    // Only a window wider than the screen is brought back inside it.
    if (QScreen* s = screen()) {
        const int screenWidth = s->availableGeometry().width();
        if (width() > screenWidth) {
            resize(screenWidth - 5, height());
            return;
        }
    }
    engine_.stopTimers();
    layoutWindow();
}

int TForm1::zoneHeightFor(int pixels) const {
    return zone_->heightFor(classicFont("Courier New", pixels, zoneFont_.bold(), zoneFont_.italic()),
                            nextShown_);
}

void TForm1::ApplyFont(const QFont& requested) {
    build();
    QFont font = requested;
    font.setKerning(false);
    // A font so large that the window would pass the screen is brought down to the largest that fits.
    if (QScreen* s = screen()) {
        const int other =
            kTitleHeight + kFooterHeight + 200 + (menus_->bar()->isVisible() ? menus_->bar()->height() : 0);
        const int pixels = clampFontPixels(
            font.pixelSize() > 0 ? font.pixelSize() : QFontMetrics(font).height(),
            [this](int px) { return zoneHeightFor(px); }, other, s->availableGeometry().height());
        font.setPixelSize(pixels);
    }
    zoneFont_ = font;
    zoneMetrics_ = std::make_unique<QFontMetrics>(zoneFont_);
    zone_->setTypingFont(font);
    layoutWindow();
    engine_.applyFont([this](std::string_view text) { return typedTextWidth(*zoneMetrics_, text); },
                      zone_->textWidth(), zone_->panel()->width());
    zone_->placeArrow();
}

void TForm1::layoutWindow() {
    if (!built_) return;
    const AppearanceValues& look = appearanceValues(classic_);
    const int w = width();
    int top = 0;
    int bottom = height();
    // Turbo brings the menu bar back with its caption bar, in either appearance.
    const VariantRules& rules = variantRules(variant_);
    const bool menuBar = look.menuBarShown || rules.caption == CaptionRule::Always;
    menus_->bar()->setVisible(menuBar);
    if (menuBar) {
        menus_->bar()->setGeometry(0, 0, w, menus_->bar()->sizeHint().height());
        top += menus_->bar()->height();
    }
    // Turbo has neither title panel; SubZero keeps the title (its menus) without the slim one.
    QWidget* title = title_->panel();
    title->setVisible(titleShown_ && rules.titlePanel);
    title_->banner()->setVisible(title2Shown_ && rules.slimTitle);
    if (title_->banner()->isVisible()) top += title_->layoutBanner(top, w);
    if (title->isVisible()) {
        title->setGeometry(0, top, w, kTitleHeight);
        layoutTitle();
        top += kTitleHeight;
    }
    const bool footer = !look.systemCaption && !title2Shown_;
    footer_->place(footer, bottom, w);
    if (footer) bottom -= kFooterHeight;
    layoutZone();
    QWidget* zone = zone_->panel();
    const int zoneH = zone->height();
    if (look.zoneAtBottom) {
        zone->move(0, bottom - zoneH);
        bottom -= zoneH;
    } else {
        zone->move(0, top);
        top += zoneH;
    }
    const int middle = std::max(0, bottom - top);
    // Built while the window was already showing: the regions are shown here.
    zone->show();
    results_->showResults(resultsShown_, rules.faceShown);
    results_->place(top, middle);
    explanation_->place(QRect(kResultsWidth, top, w - kResultsWidth, middle),
                        look.backgroundLogo && rules.backgroundLogo);
    mainMenu_->setGeometry(QRect(0, 0, w, height()));
    fade_->fitShield();
    zone_->placeArrow();
    updateMinimumWidth();
}

void TForm1::updateMinimumWidth() {
    if (plannedMinimumWidth_ == 0) return;
    if (!title_->panel()->isVisible()) {
        if (minimumWidth() != plannedMinimumWidth_) setMinimumWidth(plannedMinimumWidth_);
        return;
    }
    // Part of the minimum, not a loop of 5-pixel steps: a window manager that refused a step would
    // never let the loop end.
    int wanted = title_->neededWidth(width());
    if (QScreen* s = screen()) wanted = std::min(wanted, s->availableGeometry().width() - 5);
    const int minimum = std::max(plannedMinimumWidth_, wanted);
    if (minimum != minimumWidth()) setMinimumWidth(minimum);
}

void TForm1::layoutTitle() {
    title_->layout(toQString(services_.context.userLabel));
}

void TForm1::layoutZone() {
    const int innerWidth = zone_->layout(width(), zoneMetrics_->height(), nextShown_);
    if (engine_.active()) engine_.resplitAfterResize(innerWidth);
    engine_.setZoneWidth(innerWidth);
}

// ---------------------------------------------------------------------------------------------------
// Appearances, title panels and the main menu panel

void TForm1::ApplyAppearance(bool classic) {
    build();
    classic_ = classic;
    optionAction(ClassicOption::AparienciaClasica)->setChecked(classic);
    applyColours();
    updateCaption();
    layoutWindow();
    refreshStats(engine_.snapshot());
    engine_.refreshAfterKey();
}

void TForm1::applyColours() {
    const AppearanceValues& look = appearanceValues(classic_);
    zone_->applyColours(look);
    // Each appearance brings its own colour of the text to copy; the font dialog may choose another.
    fontColour_ = win(look.copyColour);
    applyCopyColour();
    explanation_->applyColours(look);
    results_->applyColours(look, classic_);
    setFace(face_);
}

void TForm1::applyCopyColour() {
    zone_->setCopyColour(fontColour_);
}

void TForm1::setCaptionShown(bool systemCaption) {
    const bool frameless = !systemCaption;
    if (bool(windowFlags() & Qt::FramelessWindowHint) == frameless) return;
    Qt::WindowFlags flags = windowFlags();
    flags.setFlag(Qt::FramelessWindowHint, frameless);
    if (isVisible() && windowHandle()) {
        // Hiding a modal window would end its run: the frame changes on the shown window instead.
        overrideWindowFlags(flags);
        windowHandle()->setFlags(flags);
    } else {
        setWindowFlags(flags);
    }
}

void TForm1::updateCaption() {
    const VariantRules& rules = variantRules(variant_);
    // The guides follow the appearance and the cork-board menu, whatever the variant does to this
    // window's own caption.
    const bool standard = appearanceValues(classic_).systemCaption || title2Shown_;
    setCaptionShown(rules.caption == CaptionRule::Always ||
                    (rules.caption == CaptionRule::FollowAppearance && standard));
    guides_->setGuideFrame({standard, rules.guidesOnTop, rules.guideCloseLabels});
}

void TForm1::mnuBannerVisibleClick() {
    if (classic_) return;  // the cork-board menu belongs to the default appearance
    engine_.stopTimers();
    corkBoard_ = !corkBoard_;
    titleShown_ = !corkBoard_;
    title2Shown_ = corkBoard_;
    updateCaption();
    layoutWindow();
    guides_->setHandsVisible(engine_.options.showHands);
}

QAction* TForm1::optionAction(ClassicOption option) const {
    return menus_ ? menus_->option(option) : nullptr;  // the menus come with the first show
}

bool TForm1::mainMenuOpen() const {
    return mainMenu_ && mainMenu_->isOpen();
}

void TForm1::fadeThen(const std::function<void()>& middle) {
    fade_->run(middle, WindowFade::available() && variantRules(variant_).fades && isVisible());
}

bool TForm1::fading() const {
    return fade_ && fade_->running();
}

void TForm1::ShowTitleMenu(QMenu* menu, QLabel* label) {
    if (fading()) return;
    if (menu == menus_->lessons()) rebuildLessonMenus();
    engine_.stopTimers();
    title_->hover(label, false);
    menu->popup(label->mapToGlobal(QPoint(0, label->height())));
}

void TForm1::toggleResults() {
    engine_.stopTimers();
    refreshStats(engine_.snapshot());
    resultsShown_ = !resultsShown_;
    results_->showResults(resultsShown_, variantRules(variant_).faceShown);
    results_->showFaceOverScores();
    optionAction(ClassicOption::VerResultados)->setChecked(resultsShown_);
}

bool TForm1::eventFilter(QObject* watched, QEvent* event) {
    // Only the background pieces come here: a press moves the window, as its caption would.
    if (!built_ || event->type() != QEvent::MouseButtonPress) return QDialog::eventFilter(watched, event);
    if (static_cast<QMouseEvent*>(event)->button() != Qt::LeftButton || fading()) return false;
    if (variantRules(variant_).dragging && windowHandle()) windowHandle()->startSystemMove();
    return true;
}

// ---------------------------------------------------------------------------------------------------
// Keys, timers and activation

void TForm1::FormKeyPress(int ch) {
    if (fading() || mainMenuOpen()) return;
    if (ch < 0) {
        engine_.keyPressOutsideCodePage();
    } else {
        engine_.keyPress(static_cast<unsigned char>(ch));
    }
}

void TForm1::FormKeyUp(int virtualKey) {
    if (fading() || mainMenuOpen()) return;
    engine_.keyUp(virtualKey);
}

void TForm1::TimerPPMTimer() {
    engine_.secondsTick(isVisible());
}

void TForm1::TimerDespistadosTimer() {
    engine_.idleTimeout();
}

void TForm1::Timer1Timer() {
    if (!built_ || !isVisible()) return;
    const QLocale locale(services_.context.language.isEnglish() ? QLocale::English : QLocale::Spanish);
    title_->showTime(QDateTime::currentDateTime(), locale);
    if (title_->panel()->isVisible()) layoutTitle();
}

void TForm1::ApplicationDeactivate() {
    if (built_ && isVisible()) engine_.windowDeactivated();
}

void TForm1::ApplicationActivate() {
    if (built_) engine_.windowActivated();
}

void TForm1::LabelCond11Click() {
    if (built_ && corkSwitches_.flip(0)) mnuBannerVisibleClick();
}

void TForm1::LabelCond22Click() {
    if (built_ && corkSwitches_.flip(1)) mnuBannerVisibleClick();
}

void TForm1::done(int r) {
    engine_.stopTimers();
    guides_->setHandsVisible(false);
    guides_->setKeyboardVisible(false);
    QDialog::done(r);
}

}  // namespace teclora
