// SPDX-License-Identifier: GPL-3.0-or-later
#include "gui/games/tf_juego_agua.h"

#include <algorithm>

#include <QButtonGroup>
#include <QCheckBox>
#include <QCloseEvent>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QPaintEvent>
#include <QPainter>
#include <QRadioButton>

#include "gui/app/window_services.h"
#include "gui/common/placement.h"
#include "gui/foundation/dialogs.h"
#include "gui/foundation/typing_keys.h"
#include "gui/foundation/windows_color.h"
#include "gui/games/game_look.h"
#include "platform/qt_text.h"

namespace teclora {
namespace {

// The window's fixed client size; setFixedSize uses it, and the rule label spans its full width.
constexpr int kClientWidth = 597;
constexpr int kClientHeight = 418;
// The play area, in window coordinates. The window's paintEvent draws a 3-pixel outline centred
// 1.5 pixels outside this rectangle, so the outline surrounds the RainField child instead of being
// covered by it.
const QRect kFieldRect(10, 32, kRainFieldWidth, kRainFieldHeight);
// The silver panel's rectangle. It is shared by the panelBottom_ frame and by the rounded plate
// that paintEvent draws under it.
const QRect kBottomRect(6, 326, 585, 88);
// A pop is eight frames, then nothing ticks until the next game step.
constexpr int kPopFrameMs = 40;
// 8 frames of kPopFrameMs (8 × 40 = 320). Over this time a pop fades from opacity 1 to 0 and grows
// from scale 1 to 1 + kPopGrowth.
constexpr qint64 kPopMs = 320;
// The growth factor at the end of a pop. Halfway through, at t = 0.5, the scale is 1 + 0.7 × 0.5 =
// 1.35.
constexpr qreal kPopGrowth = 0.7;

// Option check boxes take no keyboard focus, so clicking one leaves focus where it was.
QCheckBox* checkBox(QWidget* parent, const char* name, const QString& text, const QRect& geometry) {
    auto* c = new QCheckBox(text, parent);
    c->setObjectName(name);
    c->setFont(comicFont(12, false));
    c->setFocusPolicy(Qt::NoFocus);
    c->setGeometry(geometry);
    return c;
}

// A bold heading drawn in navy through the WindowText palette role. The group's size is set again
// later by buildOptions.
QGroupBox* radioGroup(QWidget* parent, const char* name, const QString& title, const QRect& geometry) {
    auto* g = new QGroupBox(title, parent);
    g->setObjectName(name);
    g->setFont(comicFont(12, true));
    QPalette pal = g->palette();
    pal.setColor(QPalette::WindowText, look::kNavy);
    g->setPalette(pal);
    g->setGeometry(geometry);
    return g;
}

// Items are made with an empty rectangle; rowOfItems gives them their real geometry.
QRadioButton* radioItem(QGroupBox* group, const QString& text, const QRect& geometry) {
    auto* r = new QRadioButton(text, group);
    r->setFont(comicFont(13, false));
    r->setFocusPolicy(Qt::NoFocus);
    r->setGeometry(geometry);
    return r;
}

// Lays the group's items out in one row under its heading, each as wide as its text; returns the
// width the group needs for them and its heading.
int rowOfItems(QGroupBox* group) {
    // Items sit 17 pixels down, below the heading, with a 2-pixel gap between them. Three items 30
    // wide move x from 8 to 40, 72 and 104, and the function returns max(108, heading).
    int x = 8;
    for (QRadioButton* r : group->findChildren<QRadioButton*>()) {
        r->setGeometry(x, 17, r->sizeHint().width(), 22);
        x += r->width() + 2;
    }
    // The heading's trailing space is trimmed before it is measured; 20 pixels are added for the
    // group box's frame around the title.
    const int heading = QFontMetrics(group->font()).horizontalAdvance(group->title().trimmed()) + 20;
    return std::max(x + 4, heading);
}

}  // namespace

// Only the timers, the key handler and the title are set up here. The controls wait for build(),
// so options() returns defaults until the window is first shown or started.
TFJuegoAgua::TFJuegoAgua(WindowServices& services, QWidget* parent)
    : QDialog(parent), services_(services), game_(services.context.random) {
    initGamesResources();
    setObjectName("FJuegoAgua");
    setWindowFlags(Qt::Dialog | Qt::WindowStaysOnTopHint | Qt::WindowTitleHint | Qt::WindowSystemMenuHint |
                   Qt::WindowCloseButtonHint | Qt::MSWindowsFixedSizeDialogHint);
    setFixedSize(kClientWidth, kClientHeight);
    // Each of the kRainGroupCount rain groups has its own timer, running at that group's step
    // interval. The lambda captures k so TimerTimer knows which group to move.
    static const char* const kTimerNames[kRainGroupCount] = {"Timer1", "Timer2", "Timer3", "Timer4",
                                                             "Timer5"};
    for (int k = 0; k < kRainGroupCount; ++k) {
        QTimer& t = timers_[static_cast<size_t>(k)];
        t.setParent(this);  // findable with the window's other timers
        t.setObjectName(kTimerNames[k]);
        t.setInterval(kRainStepIntervals[static_cast<size_t>(k)]);
        connect(&t, &QTimer::timeout, this, [this, k] { TimerTimer(k); });
    }
    // The wave's own timer, separate from the group timers, so the water sways at
    // kRainWaveInterval.
    timerAgua_.setParent(this);
    timerAgua_.setObjectName("TimerAgua");
    timerAgua_.setInterval(kRainWaveInterval);
    connect(&timerAgua_, &QTimer::timeout, this, [this] { TimerAguaTimer(); });
    // Keystrokes reach FormKeyPress through TypingKeys, not through keyPressEvent.
    typingKeys_ = new TypingKeys(this, [this](int ch) { FormKeyPress(ch); });
    // At this point built_ is false, so only the window title is set; the rule label gets its text
    // on a later ApplyLanguage.
    ApplyLanguage();
}

TFJuegoAgua::~TFJuegoAgua() = default;

void TFJuegoAgua::build() {
    // build is reached from setVisible, FormShow and BtnComenzarClick; the flag makes every call
    // after the first do nothing.
    if (built_) return;
    built_ = true;
    labelAgua_ = gameLabel(this, "LabelAgua", look::kNavy, comicFont(19, false),
                           QRect(0, 2, kClientWidth, 28), Qt::AlignCenter);
    // The field holds a const reference to game_ and only reads it. This window changes the game
    // and then calls the field's sync or noteReset.
    field_ = new RainField(this, game_);
    field_->setObjectName("PanelJuego");
    field_->setGeometry(kFieldRect);

    // The silver panel: scores, buttons and options. Its captions are Spanish in both languages.
    panelBottom_ = new QFrame(this);
    panelBottom_->setObjectName("PanelInferior");
    panelBottom_->setGeometry(kBottomRect);
    buildScores();
    buildButtons();
    buildOptions();
    // The panel starts in the waiting layout: options and Comenzar visible, the in-game buttons
    // hidden.
    showPlaying(false);
}

// The groups written and lost, as counts.
void TFJuegoAgua::buildScores() {
    const QFont caption = comicFont(13, false);
    gameLabel(panelBottom_, "LabelGruposEscritos", look::kNavy, caption, QRect(12, 4, 160, 22))
        ->setText(QString::fromUtf8("Nº de grupos escritos:"));
    gameLabel(panelBottom_, "LabelGruposPerdidos", look::kNavy, caption, QRect(12, 26, 160, 22))
        ->setText(QString::fromUtf8("Nº de grupos perdidos:"));
    // Only these two labels change during play; refreshScores fills them from the game's counts.
    labelPuntos_ =
        gameLabel(panelBottom_, "LabelPuntos", look::kNavy, comicFont(16, true), QRect(168, 4, 50, 22));
    labelErrores_ =
        gameLabel(panelBottom_, "LabelErrores", Qt::red, comicFont(16, true), QRect(168, 26, 50, 22));
}

// Start and end (one shows at a time), play and pause.
void TFJuegoAgua::buildButtons() {
    // Comenzar and Terminar share one rectangle; showPlaying shows exactly one of them.
    btnComenzar_ = new GameButton(panelBottom_, "BtnComenzar", look::kGrass);
    btnComenzar_->setText(QStringLiteral("Comenzar (ENTER)"));
    btnComenzar_->setGeometry(10, 52, 180, 32);
    connect(btnComenzar_, &QAbstractButton::clicked, this, [this] { BtnComenzarClick(); });
    btnTerminar_ = new GameButton(panelBottom_, "BtnTerminar", look::kCoral);
    btnTerminar_->setText(QStringLiteral("Terminar partida"));
    btnTerminar_->setGeometry(10, 52, 180, 32);
    connect(btnTerminar_, &QAbstractButton::clicked, this, [this] { ButtonTerminarClick(); });
    speedBtnPlay_ = new GameButton(panelBottom_, "SpeedBtnPlay", look::kSilver, QStringLiteral("play.svg"));
    speedBtnPlay_->setToolTip(QStringLiteral("Play"));
    speedBtnPlay_->setCheckable(true);
    speedBtnPlay_->setGeometry(198, 52, 44, 32);
    connect(speedBtnPlay_, &QAbstractButton::clicked, this, [this] { SpeedBtnPlayClick(); });
    speedBtnPausa_ =
        new GameButton(panelBottom_, "SpeedBtnPausa", look::kSilver, QStringLiteral("pause.svg"));
    speedBtnPausa_->setToolTip(QStringLiteral("Pausa"));
    speedBtnPausa_->setCheckable(true);
    speedBtnPausa_->setGeometry(246, 52, 44, 32);
    connect(speedBtnPausa_, &QAbstractButton::clicked, this, [this] { SpeedBtnPausaClick(); });
    // Grouped: one of the two is always down, and clicking the one that is down keeps it down.
    auto* playPause = new QButtonGroup(this);
    playPause->setExclusive(true);
    playPause->addButton(speedBtnPlay_);
    playPause->addButton(speedBtnPausa_);
}

void TFJuegoAgua::buildOptions() {
    // The options: the two radio groups stacked on the left, each with its items in one row, the
    // letters on the right; every box whole inside the panel, each item as wide as its text.
    panelConLetras_ = new QFrame(panelBottom_);
    panelConLetras_->setObjectName("PanelConLetras");
    // This frame covers the panel from x 194 rightward, the same place as the play and pause
    // buttons. showPlaying shows it only while those buttons are hidden.
    panelConLetras_->setGeometry(194, 0, 391, 88);
    radioGroupNLetras_ = radioGroup(panelConLetras_, "RadioGroupNLetras",
                                    QString::fromUtf8("Nº de letras en cada grupo "), QRect(0, 0, 200, 43));
    // Group sizes 3 to 6. The third item, 5 letters, is the default.
    for (int i = 0; i < 4; ++i)
        sizes_[static_cast<size_t>(i)] = radioItem(radioGroupNLetras_, QString::number(3 + i), QRect());
    sizes_[2]->setChecked(true);
    radioGroupModalidad_ = radioGroup(panelConLetras_, "RadioGroupModalidad",
                                      QStringLiteral("Niveles del juego "), QRect(0, 44, 200, 43));
    const char* const levelNames[3] = {"Novato", "Normal", "Experto"};
    for (int i = 0; i < 3; ++i)
        levels_[static_cast<size_t>(i)] = radioItem(radioGroupModalidad_, levelNames[i], QRect());
    levels_[1]->setChecked(true);
    // Both groups get the wider of the two rows, so their right edges line up and the right column
    // starts at one x.
    const int groupWidth = std::max(rowOfItems(radioGroupNLetras_), rowOfItems(radioGroupModalidad_));
    radioGroupNLetras_->resize(groupWidth, 43);
    radioGroupModalidad_->resize(groupWidth, 43);
    // Example: a group width of 200 puts the right column at x 206, with 391 − 206 − 1 = 184
    // pixels of width.
    const int right = groupWidth + 6;
    const int rightWidth = panelConLetras_->width() - right - 1;
    checkLetras_ = checkBox(panelConLetras_, "CheckLetras", QStringLiteral("Con todas las letras al azar"),
                            QRect(right, 2, rightWidth, 24));
    // Checked by default, so the own-letters label and editor start hidden (see below).
    checkLetras_->setChecked(true);
    connect(checkLetras_, &QCheckBox::clicked, this, [this] { CheckLetrasClick(); });
    labelLetras_ = gameLabel(panelConLetras_, "LabelLetras", look::kNavy, comicFont(12, false),
                             QRect(right + 2, 31, 44, 24));
    labelLetras_->setText(QStringLiteral("Letras:"));
    editLetras_ = new QLineEdit(panelConLetras_);
    editLetras_->setObjectName("EditLetras");
    editLetras_->setFont(comicFont(13, false));
    // The editor starts 48 pixels into the column, just after the 44-wide "Letras:" label.
    editLetras_->setGeometry(right + 48, 31, rightWidth - 50, 24);
    labelLetras_->hide();
    editLetras_->hide();
    cbConPalabras_ = checkBox(panelConLetras_, "CBConPalabras", QStringLiteral("Usar palabras reales"),
                              QRect(right, 60, rightWidth, 24));
    connect(cbConPalabras_, &QCheckBox::clicked, this, [this] { CBConPalabrasClick(); });
}

// The radio items are exclusive within their group, so each loop finds one checked item. The
// level's index (Novato, Normal, Experto) is cast straight to RainLevel. The editor's text is read
// even when all letters are chosen.
RainOptions TFJuegoAgua::options() const {
    RainOptions o;
    if (!built_) return o;
    o.letters.allLetters = checkLetras_->isChecked();
    o.letters.letters = fromQString(editLetras_->text());
    for (int i = 0; i < 4; ++i)
        if (sizes_[static_cast<size_t>(i)]->isChecked()) o.groupSize = 3 + i;
    for (int i = 0; i < 3; ++i)
        if (levels_[static_cast<size_t>(i)]->isChecked()) o.level = static_cast<RainLevel>(i);
    o.realWords = cbConPalabras_->isChecked();
    return o;
}

// Only the title and the rule line follow the language; the panel's captions stay Spanish.
void TFJuegoAgua::ApplyLanguage() {
    const Language& language = services_.context.language;
    setWindowTitle(toQString(language.text(Txt::GameLetterRainCaption)));
    if (built_) labelAgua_->setText(toQString(language.text(Txt::GameLetterRainRule)));
}

void TFJuegoAgua::refreshScores() {
    labelPuntos_->setText(QString::number(game_.groupsTyped()));
    labelErrores_->setText(QString::number(game_.groupsLost()));
}

// showPlaying(true) is also called while paused, because a paused game is still running; the
// layout then only changes which of play and pause is down.
void TFJuegoAgua::showPlaying(bool playing) {
    panelConLetras_->setVisible(!playing);
    btnComenzar_->setVisible(!playing);
    btnTerminar_->setVisible(playing);
    speedBtnPlay_->setVisible(playing);
    speedBtnPausa_->setVisible(playing);
    // Play is down while the groups fall, Pausa while they wait.
    (playing && game_.paused() ? speedBtnPausa_ : speedBtnPlay_)->setChecked(true);
    // Focus goes back to the window so typing is not caught by the letters editor.
    if (playing) setFocus();
}

// The one place that decides whether timers run; it is called after every start, end, pause, play,
// show, hide and window-state change. Timers that are already active are left alone, because
// QTimer::start on an active timer would restart its countdown.
void TFJuegoAgua::syncTimers() {
    // A paused game, one waiting for "Comenzar" and a window away from the screen own no running timer.
    const bool run = isVisible() && !isMinimized() && game_.playing();
    for (QTimer& t : timers_) {
        if (!run) {
            t.stop();
        } else if (!t.isActive()) {
            t.start();
        }
    }
    if (!run) {
        timerAgua_.stop();
    } else if (!timerAgua_.isActive()) {
        timerAgua_.start();
    }
    // field_ is null before build. Pops are stopped whenever the game stops ticking, so no
    // animation goes on over a still game.
    if (field_ && !run) field_->stopPops();
}

void TFJuegoAgua::BtnComenzarClick() {
    // Built first, so options() reads the real controls instead of defaults.
    build();
    const PoolProblem problem = game_.start(options(), services_.context.language.value());
    if (problem != PoolProblem::None) {
        // Spanish in both languages.
        services_.dialogs.ShowMessageBox(tableText(poolProblemText(problem), kSpanish), MessageKind::Error);
        return;
    }
    // prepareSounds is an optional callback; it is called only when one is set.
    if (services_.prepareSounds) services_.prepareSounds();
    services_.sounds.stop();
    // A full repaint that also drops pops left over from the last game.
    field_->noteReset();
    refreshScores();
    showPlaying(true);
    syncTimers();
}

// Every tick and keystroke goes through here. When the game reports its end, the window goes back
// to the waiting layout and its timers stop.
void TFJuegoAgua::handle(const GameEvents& events) {
    playGameSounds(services_, events);
    refreshScores();
    if (events.ended) {
        showPlaying(false);
        syncTimers();
    }
}

void TFJuegoAgua::TimerTimer(int k) {
    // Drops a timeout that comes while the window is hidden or the game is not playing; step(k)
    // moves only group k.
    if (!isVisible() || !game_.playing()) return;
    const GameEvents events = game_.step(k);
    field_->sync();
    handle(events);
}

void TFJuegoAgua::TimerAguaTimer() {
    // The wave sways with the game: a paused game is a still picture.
    if (!isVisible() || !game_.playing()) return;
    game_.waveStep();
    field_->sync();
}

// Escape ends a running game. Enter starts one only from the waiting layout. Any other character
// counts only while playing, so keys pressed while paused, or outside the code page (-1), are
// ignored.
void TFJuegoAgua::FormKeyPress(int ch) {
    if (ch == 27) {
        if (game_.running()) ButtonTerminarClick();
        return;
    }
    if (!game_.running()) {
        if (ch == 13 && built_ && btnComenzar_->isVisible()) BtnComenzarClick();
        return;
    }
    if (ch < 0 || !game_.playing()) return;
    // A snapshot taken before the keystroke. If the typed count went up, each group whose text
    // changed has been completed. Example: the count goes from 4 to 5 and group 2 changes from
    // "casa" to a new text, so a pop of "casa" appears at group 2's old top.
    const auto before = game_.groups();
    const int typed = game_.groupsTyped();
    const GameEvents events = game_.type(static_cast<char>(ch));
    if (game_.groupsTyped() != typed) {
        for (int k = 0; k < kRainGroupCount; ++k) {
            const auto& was = before[static_cast<size_t>(k)];
            if (was.text != game_.groups()[static_cast<size_t>(k)].text)
                field_->noteScored(k, was.text, was.top);
        }
    }
    field_->sync();
    handle(events);
}

void TFJuegoAgua::ButtonTerminarClick() {
    // The game is stopped even before build, because closing an unbuilt window also comes through
    // here.
    game_.stop();
    if (!built_) return;
    showPlaying(false);
    syncTimers();
    refreshScores();
}

void TFJuegoAgua::SpeedBtnPausaClick() {
    // The game is still running while paused, so the playing layout stays; showPlaying moves the
    // checked state to Pausa and syncTimers stops every timer.
    game_.pause();
    showPlaying(game_.running());
    syncTimers();
}

void TFJuegoAgua::SpeedBtnPlayClick() {
    // Play resumes the game. syncTimers restarts only the timers that are stopped.
    game_.play();
    showPlaying(game_.running());
    syncTimers();
}

void TFJuegoAgua::CheckLetrasClick() {
    // Unchecked means the player's own letters: the editor appears and takes focus. Checked gives
    // focus back to the window for typing.
    const bool own = !checkLetras_->isChecked();
    labelLetras_->setVisible(own);
    editLetras_->setVisible(own);
    if (own) {
        editLetras_->setFocus();
    } else {
        setFocus();
    }
}

void TFJuegoAgua::CBConPalabrasClick() {
    const bool words = cbConPalabras_->isChecked();
    checkLetras_->setVisible(!words);
    // With real words on, the letters choice is hidden. The own-letters editor is shown again only
    // if own letters were chosen, so it stays hidden when all letters are on.
    if (!checkLetras_->isChecked()) {
        labelLetras_->setVisible(!words);
        editLetras_->setVisible(!words);
    }
}

void TFJuegoAgua::FormShow() {
    build();
    ApplyLanguage();
    // Each fresh show resets the game to the chosen level, so nothing is running and the later
    // syncTimers leaves every timer stopped.
    game_.reset(options().level);
    field_->noteReset();
    refreshScores();
    showPlaying(false);
    centerOnScreen(this);
}

void TFJuegoAgua::FormClose() {
    ButtonTerminarClick();
}

void TFJuegoAgua::setVisible(bool visible) {
    // The controls are built before the first show, so they appear with the window.
    if (visible) build();
    QDialog::setVisible(visible);
}

void TFJuegoAgua::showEvent(QShowEvent* e) {
    QDialog::showEvent(e);
    // Coming back from the taskbar is no new show: the game goes on where it was.
    if (!e->spontaneous()) FormShow();
    // Called after both kinds of show, so a game restored from the taskbar gets its timers back.
    syncTimers();
}

void TFJuegoAgua::hideEvent(QHideEvent* e) {
    QDialog::hideEvent(e);
    // A hidden window runs no game timer.
    syncTimers();
}

void TFJuegoAgua::closeEvent(QCloseEvent* e) {
    // Closing ends the game first, so no timer ticks after the window is gone.
    FormClose();
    QDialog::closeEvent(e);
}

void TFJuegoAgua::changeEvent(QEvent* e) {
    // Minimise and restore arrive as window-state changes; syncTimers checks isMinimized to stop
    // or resume.
    if (e->type() == QEvent::WindowStateChange) syncTimers();
    QDialog::changeEvent(e);
}

void TFJuegoAgua::paintEvent(QPaintEvent*) {
    QPainter p(this);
    // The background is drawn at every paint. The panel plate and the field frame are drawn only
    // once the controls exist.
    p.drawPixmap(0, 0, gamePicture(QStringLiteral("rain_background.svg"), size(), devicePixelRatioF()));
    if (!built_) return;
    p.setRenderHint(QPainter::Antialiasing);
    p.setPen(QPen(look::kNavy, 3));
    p.setBrush(look::kSilver);
    // Inset by half the 3-pixel pen, so the panel's outline stays inside kBottomRect.
    p.drawRoundedRect(QRectF(kBottomRect).adjusted(1.5, 1.5, -1.5, -1.5), 14, 14);
    p.setBrush(Qt::NoBrush);
    p.drawRoundedRect(QRectF(kFieldRect).adjusted(-1.5, -1.5, 1.5, 1.5), 15, 15);
}

RainField::RainField(QWidget* parent, const LetterRain& game) : QWidget(parent), game_(game) {
    // Not opaque: the field's corners are round, and the window shows through them.
    popTimer_.setParent(this);
    popTimer_.setObjectName("PopAnimation");
    // Pops animate at 40 ms frames, but only while one is live; popFrame stops the timer once
    // every pop has ended.
    popTimer_.setInterval(kPopFrameMs);
    connect(&popTimer_, &QTimer::timeout, this, [this] { popFrame(); });
    // The clock gives the millisecond stamps that pops measure their age from.
    clock_.start();
    noteReset();
}

// Each group falls in a fixed column; only its top changes.
QRect RainField::groupRect(int k, int top) const {
    return QRect(kRainGroupLefts[static_cast<size_t>(k)], top, kRainGroupWidth, kRainGroupHeight);
}

QRect RainField::popRect(const Pop& pop) const {
    // The largest the pop grows, with room for the sticker's outline.
    const QFontMetrics fm(comicFont(32, true));
    // Example: if the wider of the text and the group width is 120, then w = (120 + 16) × 1.7 =
    // 231.2, rounded outward by toAlignedRect.
    const qreal w = (std::max(fm.horizontalAdvance(pop.text), kRainGroupWidth) + 16) * (1 + kPopGrowth);
    const qreal h = (fm.height() + 16) * (1 + kPopGrowth);
    return QRectF(pop.centre.x() - w / 2, pop.centre.y() - h / 2, w, h).toAlignedRect();
}

// The band of the wave image at a given water level, where water is measured up from the field's
// bottom.
QRect RainField::waveRect(int water) const {
    return QRect(0, height() - water, width(), kRainWaveHeight);
}

void RainField::noteReset() {
    // A snapshot of what is on screen now. sync compares the game against it so only changed areas
    // are repainted.
    shown_ = {game_.groups(), game_.water(), game_.waveLeft(), game_.gameOver()};
    stopPops();
    update();
}

void RainField::sync() {
    // Entering or leaving game over changes the whole picture, so the field is redrawn in full.
    if (game_.gameOver() != shown_.gameOver) {
        noteReset();
        return;
    }
    for (int k = 0; k < kRainGroupCount; ++k) {
        const RainGroup& now = game_.groups()[static_cast<size_t>(k)];
        RainGroup& was = shown_.groups[static_cast<size_t>(k)];
        if (now.top == was.top && now.text == was.text && now.colour == was.colour) continue;
        // The old and new boxes are both repainted: the old one to erase the group, the new one to
        // draw it.
        update(groupRect(k, was.top));
        update(groupRect(k, now.top));
        was = now;
    }
    if (game_.water() != shown_.water) {
        // The water rose: from its new top to the bottom.
        const int top = height() - std::max(game_.water(), shown_.water);
        update(QRect(0, top, width(), height() - top));
        shown_.water = game_.water();
        // The wave band lies inside the repainted area, so its new position is recorded too.
        shown_.waveLeft = game_.waveLeft();
    } else if (game_.waveLeft() != shown_.waveLeft) {
        // The water level is unchanged and only the wave moved, so only its band is repainted.
        update(waveRect(shown_.water));
        shown_.waveLeft = game_.waveLeft();
    }
}

void RainField::noteScored(int k, const std::string& text, int top) {
    const auto i = static_cast<size_t>(k);
    // The pop is centred on the completed group's old box. A pop still running in slot k is
    // replaced.
    pops_[i] = {QPointF(kRainGroupLefts[i] + kRainGroupWidth / 2.0, top + kRainGroupHeight / 2.0),
                toQString(text), clock_.elapsed()};
    update(popRect(pops_[i]));
    // The frame timer does not start while the field is hidden, so a pop noted then is only
    // painted once.
    if (!popTimer_.isActive() && isVisible()) popTimer_.start();
}

void RainField::popFrame() {
    const qint64 now = clock_.elapsed();
    bool live = false;
    for (Pop& pop : pops_) {
        if (pop.at < 0) continue;
        // Repainted before it is marked done, so the frame after a pop ends erases it; paintEvent
        // skips pops whose stamp is negative.
        update(popRect(pop));
        if (now - pop.at >= kPopMs) {
            pop.at = -1;
        } else {
            live = true;
        }
    }
    if (!live) popTimer_.stop();
}

void RainField::stopPops() {
    // A stamp of -1 marks a slot as empty; each live pop's area is repainted so it disappears at
    // once.
    popTimer_.stop();
    for (Pop& pop : pops_) {
        if (pop.at < 0) continue;
        pop.at = -1;
        update(popRect(pop));
    }
}

void RainField::hideEvent(QHideEvent* e) {
    // Pops end when the field hides, so the frame timer never runs unseen.
    stopPops();
    QWidget::hideEvent(e);
}

void RainField::paintEvent(QPaintEvent* e) {
    // Groups and pops outside the dirty area are skipped. The background, water and wave are drawn
    // every time, and the painter clips them to the update region.
    const QRect dirty = e->rect();
    const qreal ratio = devicePixelRatioF();
    const qint64 now = clock_.elapsed();
    QPainter p(this);
    p.drawPixmap(0, 0, gamePicture(QStringLiteral("rain_field.svg"), size(), ratio));
    p.setRenderHint(QPainter::Antialiasing);

    const QFont font = comicFont(32, true);
    const QFontMetrics fm(font);
    for (int k = 0; k < kRainGroupCount; ++k) {
        const RainGroup& g = game_.groups()[static_cast<size_t>(k)];
        // A group is skipped if it is entirely above the field, has no text, or is outside the
        // dirty area.
        if (g.top <= -kRainGroupHeight || g.text.empty() || !dirty.intersects(groupRect(k, g.top))) continue;
        const QRectF box = QRectF(groupRect(k, g.top)).adjusted(3, 2, -3, -2);
        p.setPen(QPen(look::kNavy, 2.5));
        p.setBrush(QColor(255, 255, 255, 200));
        p.drawRoundedRect(box, 18, 18);
        const QString text = toQString(g.text);
        const qreal tw = fm.horizontalAdvance(text);
        // Text wider than the box minus 8 is shrunk to fit. Example: a box 100 wide and text 138
        // wide give a scale of 92 / 138 ≈ 0.67.
        const qreal scale = tw > box.width() - 8 ? (box.width() - 8) / tw : 1.0;
        p.save();
        p.translate(box.center());
        p.scale(scale, scale);
        // The text starts half its width left of the box centre, and its baseline is set so the
        // line's height is centred vertically.
        drawStickerText(p, QPointF(-tw / 2, -fm.height() / 2.0 + fm.ascent()), text, font,
                        fromWindowsColor(g.colour), look::kNavy, 4);
        p.restore();
    }
    for (const Pop& pop : pops_) {
        if (pop.at < 0 || now - pop.at >= kPopMs || !dirty.intersects(popRect(pop))) continue;
        // t runs from 0 to just under 1 over kPopMs; opacity falls as 1 − t while the scale grows.
        const qreal t = qreal(now - pop.at) / kPopMs;
        p.save();
        p.setOpacity(1 - t);
        p.translate(pop.centre);
        p.scale(1 + kPopGrowth * t, 1 + kPopGrowth * t);
        const qreal tw = fm.horizontalAdvance(pop.text);
        drawStickerText(p, QPointF(-tw / 2, -fm.height() / 2.0 + fm.ascent()), pop.text, font, look::kGrass,
                        Qt::white, 6);
        p.restore();
    }

    const int waterTop = height() - game_.water();
    p.setPen(Qt::NoPen);
    p.setBrush(look::kBlue);
    // The fill starts 2 pixels above the wave image's bottom edge, so the wave overlaps it with no
    // gap.
    p.drawRect(QRectF(0, waterTop + kRainWaveHeight - 2, width(), height()));
    p.drawPixmap(QPointF(game_.waveLeft(), waterTop),
                 gamePicture(QStringLiteral("wave.svg"), QSize(kRainWaveWidth, kRainWaveHeight), ratio));
    if (game_.gameOver()) {
        // A 300 × 150 game-over picture, centred on the field.
        const QSize size(300, 150);
        p.drawPixmap(QPointF((width() - size.width()) / 2.0, (height() - size.height()) / 2.0),
                     gamePicture(QStringLiteral("game_over.svg"), size, ratio));
    }
}

}  // namespace teclora
