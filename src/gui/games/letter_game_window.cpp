// SPDX-License-Identifier: GPL-3.0-or-later
#include "gui/games/letter_game_window.h"
#include "gui/common/widget_colours.h"

#include <QCheckBox>
#include <QCloseEvent>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QPainter>
#include <QRadioButton>

#include "gui/app/window_services.h"
#include "gui/common/placement.h"
#include "gui/foundation/dialogs.h"
#include "gui/foundation/typing_keys.h"
#include "gui/games/game_look.h"
#include "platform/qt_text.h"

namespace teclora {
namespace {

// The pops and slides run at their own pace, not the screen's, and only while they last.
constexpr int kFrameMs = 40;

}  // namespace

// timer1_ paces the game's steps. frameTimer_ only repaints the play area, the part above the
// panel, every 40 ms (25 frames a second) while an animation lasts. The TypingKeys filter watches
// this window's own events, so the window must hold the focus for keys to reach FormKeyPress.
LetterGameWindow::LetterGameWindow(WindowServices& services, const Layout& layout, QWidget* parent)
    : QDialog(parent), services_(services), layout_(layout) {
    initGamesResources();
    setWindowFlags(Qt::Dialog | Qt::WindowStaysOnTopHint | Qt::WindowTitleHint | Qt::WindowSystemMenuHint |
                   Qt::WindowCloseButtonHint | Qt::MSWindowsFixedSizeDialogHint);
    setFixedSize(layout.client);
    // Parented, so the window's timers can be asked for as its children.
    timer1_.setParent(this);
    frameTimer_.setParent(this);
    timer1_.setObjectName("Timer1");
    connect(&timer1_, &QTimer::timeout, this, [this] { Timer1Timer(); });
    frameTimer_.setObjectName("Animation");
    frameTimer_.setInterval(kFrameMs);
    connect(&frameTimer_, &QTimer::timeout, this, [this] { update(0, 0, width(), playHeight()); });
    clock_.start();
    // Every typed character, composed accents included, goes to the game.
    typingKeys_ = new TypingKeys(this, [this](int ch) { FormKeyPress(ch); });
}

LetterGameWindow::~LetterGameWindow() = default;

void LetterGameWindow::build() {
    // Runs once: built_ makes later calls from setVisible, FormShow or the start button do
    // nothing. buildPanel must come before buildOptions, whose widgets live on panel1_.
    if (built_) return;
    built_ = true;
    buildScores();
    buildPanel();
    buildOptions();
    buildGame();
}

// The four scores on the sky, in pairs on dark plates.
void LetterGameWindow::buildScores() {
    // Scores 0 and 1 are aligned left and scores 2 and 3 right, each in its rectangle from the
    // layout.
    for (int i = 0; i < 4; ++i)
        scores_[i] =
            gameLabel(this, layout_.scoreNames[i], Qt::white, comicFont(13, true), layout_.scoreRects[i],
                      (i < 2 ? Qt::AlignLeft : Qt::AlignRight) | Qt::AlignVCenter);

    // White scores on the sky: a dark plate under each pair keeps them readable.
    addPlate({scores_[0], scores_[1]}, QColor(27, 42, 107, 225));
    // Each addPlate call appends one entry to plates_. paintEvent draws the plates in that order,
    // beneath the child labels.
    addPlate({scores_[2], scores_[3]}, QColor(27, 42, 107, 225));
}

// The silver panel under the game, with start and end (one shows at a time).
void LetterGameWindow::buildPanel() {
    const int w = layout_.client.width();
    panel1_ = new QFrame(this);
    panel1_->setObjectName("Panel1");
    // The panel starts where the play area ends, at playHeight, across the full width.
    panel1_->setGeometry(0, playHeight(), w, layout_.panelHeight);
    setBackground(panel1_, look::kSilver);

    buttonComenzar_ = new GameButton(panel1_, "ButtonComenzar", look::kGrass);
    // Centred vertically: with a panel height of 60, the 34-high button sits at y 13.
    buttonComenzar_->setGeometry(10, (layout_.panelHeight - 34) / 2, 170, 34);
    connect(buttonComenzar_, &QAbstractButton::clicked, this, [this] { ButtonComenzarClick(); });
    buttonTerminar_ = new GameButton(panel1_, "ButtonTerminar", look::kCoral);
    // The stop button takes the start button's exact place. showPlaying keeps only one of them
    // visible.
    buttonTerminar_->setGeometry(buttonComenzar_->geometry());
    buttonTerminar_->hide();
    connect(buttonTerminar_, &QAbstractButton::clicked, this, [this] { ButtonTerminarClick(); });
}

// The level and the letters to practise.
void LetterGameWindow::buildOptions() {
    const int w = layout_.client.width();
    panelNLetras_ = new QFrame(panel1_);
    panelNLetras_->setObjectName("PanelNLetras");
    // Starts at x 190, just right of the 170-wide start button placed at x 10.
    panelNLetras_->setGeometry(190, 0, w - 190, layout_.panelHeight);
    radioGroupModalidad_ = new QGroupBox(panelNLetras_);
    radioGroupModalidad_->setObjectName("RadioGroupModalidad");
    radioGroupModalidad_->setFont(comicFont(12, true));
    radioGroupModalidad_->setGeometry(0, 2, 230, layout_.panelHeight - 6);
    setTextColour(radioGroupModalidad_, look::kNavy);
    for (int i = 0; i < 3; ++i) {
        levels_[i] = new QRadioButton(radioGroupModalidad_);
        levels_[i]->setFont(comicFont(13, false));
        levels_[i]->setFocusPolicy(Qt::NoFocus);
        levels_[i]->setGeometry(8 + i * 74, 28, 74, 24);
    }
    // Radio buttons that share the group box as parent are auto-exclusive, so one level stays
    // checked, the first by default.
    levels_[0]->setChecked(true);

    checkLetras_ = new QCheckBox(panelNLetras_);
    checkLetras_->setObjectName("CheckLetras");
    checkLetras_->setFont(comicFont(13, false));
    checkLetras_->setFocusPolicy(Qt::NoFocus);
    checkLetras_->setChecked(true);
    checkLetras_->setGeometry(240, 6, w - 190 - 244, 24);
    connect(checkLetras_, &QCheckBox::clicked, this, [this] { CheckLetrasClick(); });
    labelLetras_ =
        gameLabel(panelNLetras_, "LabelLetras", look::kNavy, comicFont(13, false), QRect(240, 36, 56, 24));
    editLetras_ = new QLineEdit(panelNLetras_);
    editLetras_->setObjectName("EditLetras");
    editLetras_->setFont(comicFont(14, false));
    editLetras_->setGeometry(298, 34, w - 190 - 304, 26);
    // The own-letters row stays hidden while "all letters" is checked. CheckLetrasClick shows it.
    labelLetras_->hide();
    editLetras_->hide();
}

LetterGameSetup LetterGameWindow::setup() const {
    LetterGameSetup s;
    s.language = services_.context.language.value();
    // Before build(), only the language is filled in. The level and the letters keep
    // LetterGameSetup's defaults.
    if (!built_) return s;
    for (int i = 0; i < 3; ++i)
        if (levels_[i]->isChecked()) s.level = static_cast<GameLevel>(i);
    s.letters.allLetters = checkLetras_->isChecked();
    s.letters.letters = fromQString(editLetras_->text());
    return s;
}

void LetterGameWindow::ApplyLanguage() {
    const Language& language = services_.context.language;
    const auto t = [&language](Txt id) { return toQString(language.text(id)); };
    setWindowTitle(t(layout_.caption));
    // The title is set even before build, since it needs none of the panels.
    if (!built_) return;
    buttonComenzar_->setText(t(Txt::GameStart));
    buttonTerminar_->setText(t(Txt::GameStop));
    radioGroupModalidad_->setTitle(t(Txt::GameLevels));
    levels_[0]->setText(t(Txt::GameLevelRookie));
    levels_[1]->setText(t(Txt::GameLevelMedium));
    levels_[2]->setText(t(Txt::GameLevelExpert));
    checkLetras_->setText(t(Txt::GameAllLetters));
    labelLetras_->setText(t(Txt::GameLettersLabel));
    applyGameLanguage();
    refreshScores();
}

void LetterGameWindow::addPlate(std::vector<QLabel*> labels, const QColor& colour) {
    plates_.push_back({std::move(labels), colour});
}

std::vector<QRect> LetterGameWindow::plateRects() const {
    std::vector<QRect> rects;
    for (const Plate& plate : plates_) {
        QRect united;
        for (const QLabel* label : plate.labels) {
            // A hidden or empty label adds nothing. A plate with no labels left gives a null
            // rectangle, which paintEvent skips, so the indexes still match plates_.
            if (label->isHidden() || label->text().isEmpty()) continue;
            // These are the text's own bounds inside the label, with the score texts' tabs
            // expanded, so the plate fits the text rather than the whole label.
            const QRect text = QFontMetrics(label->font())
                                   .boundingRect(label->geometry(),
                                                 int(label->alignment()) | Qt::TextExpandTabs, label->text());
            united = united.united(text);
        }
        rects.push_back(united.isNull() ? QRect() : united.adjusted(-8, -2, 8, 2));
    }
    return rects;
}

void LetterGameWindow::refreshScores() {
    if (!built_) return;
    // The window paints the plates, not the labels, so the plate areas are measured before and
    // after the texts change. Only the union of each changed pair is repainted.
    std::vector<QRect> before = plateRects();
    const Language& language = services_.context.language;
    const auto t = [&language](Txt id) { return toQString(language.text(id)); };
    const GameScore& s = score();
    // A tab separates each caption from its number. The highest score has no tab.
    scores_[0]->setText(t(Txt::GamePositivePoints) + '\t' + QString::number(s.positive));
    scores_[1]->setText(t(Txt::GameNegativePoints) + '\t' + QString::number(s.negative));
    scores_[2]->setText(t(Txt::GameTotal) + '\t' + QString::number(s.total()));
    scores_[3]->setText(t(Txt::GameHighestScore) + QString::number(s.highest));
    // A plate grows and shrinks with its texts.
    const std::vector<QRect> after = plateRects();
    for (std::size_t i = 0; i < after.size(); ++i)
        if (after[i] != before[i]) update(after[i].united(before[i]));
}

void LetterGameWindow::showPlaying(bool playing) {
    panelNLetras_->setVisible(!playing);
    buttonComenzar_->setVisible(!playing);
    buttonTerminar_->setVisible(playing);
    // The focus goes back to the window, where the typing filter listens.
    if (playing) setFocus();
}

void LetterGameWindow::ButtonComenzarClick() {
    build();
    // prepareSounds is optional and is called only when it is set.
    if (services_.prepareSounds) services_.prepareSounds();
    startGame();
    refreshScores();
    setFocus();
    // resumeTimers needs gameRunning(), so it comes after startGame. The panel switches to its
    // playing state on the first tick.
    resumeTimers();
}

void LetterGameWindow::ButtonTerminarClick() {
    // The tick timer is stopped before stopGame, so no tick runs against a stopped game.
    timer1_.stop();
    stopGame();
    // showPlaying needs the panels, so it is skipped before build.
    if (built_) showPlaying(false);
}

void LetterGameWindow::Timer1Timer() {
    // A tick that arrives while the window is hidden or the game is stopped is ignored.
    if (!isVisible() || !gameRunning()) return;
    const GameEvents events = tickGame(setup());
    playGameSounds(services_, events);
    refreshScores();
    // A refused letter pool stops the ticks and shows the error. The start button stays up, and
    // the focus goes to the letters box if it is shown.
    if (events.refused != PoolProblem::None) {
        timer1_.stop();
        services_.dialogs.ShowMessageBox(services_.context.language.text(poolProblemText(events.refused)),
                                         MessageKind::Error);
        if (editLetras_->isVisible()) editLetras_->setFocus();
        return;
    }
    // The interval is read again after every tick, so a change of pace takes effect from the next
    // one.
    timer1_.setInterval(gameInterval());
    showPlaying(true);
    if (events.ended) {
        ButtonTerminarClick();
    } else {
        afterTick();
    }
    animate();
}

void LetterGameWindow::FormKeyPress(int ch) {
    // Escape ends a running game and is ignored otherwise. The typing filter keeps it from closing
    // the dialog.
    if (ch == 27) {
        if (gameRunning()) ButtonTerminarClick();
        return;
    }
    if (!gameRunning()) {
        // "Comenzar (ENTER)": the default button, also while the letters box has the focus.
        if (ch == 13 && built_ && buttonComenzar_->isVisible()) ButtonComenzarClick();
        return;
    }
    if (ch < 0) ch = 0;  // outside the code page: matches no letter
    // The setup is read again at every key.
    const GameEvents events = keyGame(static_cast<char>(ch), setup());
    playGameSounds(services_, events);
    refreshScores();
    if (events.refused != PoolProblem::None) {
        timer1_.stop();
        services_.dialogs.ShowMessageBox(services_.context.language.text(poolProblemText(events.refused)),
                                         MessageKind::Error);
    } else if (events.ended) {
        ButtonTerminarClick();
    } else if (gameRunning()) {
        timer1_.setInterval(gameInterval());
        // The panel switches to its playing state only when the key produced a sound.
        if (!events.sounds.empty()) showPlaying(true);
    }
    animate();
}

void LetterGameWindow::CheckLetrasClick() {
    // Unchecking "all letters" means the player's own letters: the row shows and takes the focus.
    // Checking it again hands the focus back to the window.
    const bool own = !checkLetras_->isChecked();
    labelLetras_->setVisible(own);
    editLetras_->setVisible(own);
    if (own) {
        editLetras_->setFocus();
    } else {
        setFocus();
    }
}

void LetterGameWindow::FormShow() {
    // Runs on each non-spontaneous show. It builds if needed, relabels in the current language,
    // clears the play area and centres the window.
    build();
    ApplyLanguage();
    clearPlayArea();
    centerOnScreen(this);
    update();
}

void LetterGameWindow::FormClose() {
    if (gameRunning()) ButtonTerminarClick();
}

void LetterGameWindow::animate() {
    // The timer is started only when idle, so repeated calls do not restart its 40 ms period.
    if (isVisible() && !isMinimized() && !frameTimer_.isActive()) frameTimer_.start();
}

void LetterGameWindow::resumeTimers() {
    if (!isVisible() || isMinimized() || !gameRunning()) return;
    // A QTimer's interval is 0 until it is set, and then the game's own interval is used.
    if (!timer1_.isActive()) timer1_.start(timer1_.interval() > 0 ? timer1_.interval() : gameInterval());
    // The next paint goes on with an animation that was cut short.
    update(0, 0, width(), playHeight());
}

void LetterGameWindow::paintEvent(QPaintEvent*) {
    QPainter p(this);
    // The blue fill shows under the panel. The background picture covers only the play area, at
    // the window's width.
    p.fillRect(rect(), look::kBlue);
    p.drawPixmap(0, 0,
                 gamePicture(QString::fromLatin1(layout_.background), QSize(width(), playHeight()),
                             devicePixelRatioF()));
    p.setRenderHint(QPainter::Antialiasing);
    const std::vector<QRect> plates = plateRects();
    for (std::size_t i = 0; i < plates.size(); ++i) {
        if (plates[i].isNull()) continue;
        p.setPen(Qt::NoPen);
        p.setBrush(plates_[i].colour);
        p.drawRoundedRect(QRectF(plates[i]), 8, 8);
    }
    // paintGame reports whether an animation is still running. When it is not, the frame timer
    // stops until animate() is called again.
    if (!paintGame(p, nowMs())) {
        frameTimer_.stop();
    } else {
        animate();
    }
}

void LetterGameWindow::setVisible(bool visible) {
    // Building here makes the child widgets exist before the first show, whether it comes from
    // show() or exec().
    if (visible) build();
    QDialog::setVisible(visible);
}

void LetterGameWindow::showEvent(QShowEvent* e) {
    QDialog::showEvent(e);
    // Coming back from the taskbar is no new show: the game goes on where it was.
    if (!e->spontaneous()) FormShow();
    // resumeTimers runs on every show, spontaneous or not.
    resumeTimers();
}

void LetterGameWindow::hideEvent(QHideEvent* e) {
    // Nothing ticks while the window is away.
    timer1_.stop();
    frameTimer_.stop();
    QDialog::hideEvent(e);
}

void LetterGameWindow::closeEvent(QCloseEvent* e) {
    // Closing ends a running game, so no tick reaches a closed window.
    FormClose();
    QDialog::closeEvent(e);
}

void LetterGameWindow::changeEvent(QEvent* e) {
    // Minimising stops both timers as hiding does. Restoring resumes the game timer and repaints
    // the play area, whose paint restarts the frame timer if an animation remains.
    if (e->type() == QEvent::WindowStateChange) {
        if (isMinimized()) {
            timer1_.stop();
            frameTimer_.stop();
        } else {
            resumeTimers();
        }
    }
    QDialog::changeEvent(e);
}

}  // namespace teclora
