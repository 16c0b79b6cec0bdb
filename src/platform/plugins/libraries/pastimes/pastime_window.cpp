// SPDX-License-Identifier: GPL-3.0-or-later
#include "pastime_window.h"

#include <QApplication>
#include <QEvent>
#include <QHBoxLayout>
#include <QKeyEvent>
#include <QLabel>
#include <QPainter>
#include <QPushButton>
#include <QTimer>
#include <QVBoxLayout>

#include "pastime_style.h"

namespace teclora::pastimes {
namespace {

// The veil over a paused game: the board is hidden, so a pause cannot be used to think.
class PauseCover : public QWidget {
  public:
    // The cover is a child of the body widget. Mouse events pass straight through it to the board
    // underneath, so it only hides the board and blocks no clicks.
    PauseCover(QWidget* parent, QString title, QString hint)
        : QWidget(parent), title_(std::move(title)), hint_(std::move(hint)) {
        setObjectName(QStringLiteral("PanelPausa"));
        setAttribute(Qt::WA_TransparentForMouseEvents);
    }

  protected:
    // The whole cover is filled with the board colour, then a 300×100 card is centred on it. On a
    // 400×300 body the card's corner is at (50, 100). The title sits in the card's upper part (8
    // to 60 px down) and the hint in its lower part (50 to 92 px down).
    void paintEvent(QPaintEvent*) override {
        QPainter p(this);
        p.fillRect(rect(), style::kBoard);
        const QRectF card(width() / 2.0 - 150, height() / 2.0 - 50, 300, 100);
        style::paintCard(p, card, style::kBackground, style::kAccent, 14);
        p.setPen(style::kInk);
        p.setFont(style::font(26, true));
        p.drawText(card.adjusted(0, 8, 0, -40), Qt::AlignCenter, title_);
        p.setPen(style::kMuted);
        p.setFont(style::font(14));
        p.drawText(card.adjusted(0, 50, 0, -8), Qt::AlignCenter, hint_);
    }

  private:
    QString title_;
    QString hint_;
};

class TitleBand : public QWidget {
  public:
    TitleBand(QWidget* parent, QString title) : QWidget(parent), title_(std::move(title)) {
        setObjectName(QStringLiteral("PanelTitulo"));
        // The band keeps this fixed 46 px height whatever the layout offers, so the keycaps' fixed
        // offsets below always fit.
        setFixedHeight(46);
    }

  protected:
    void paintEvent(QPaintEvent*) override {
        QPainter p(this);
        p.setRenderHint(QPainter::Antialiasing);
        p.fillRect(rect(), style::kHeader);
        // Three keycaps, the family's mark.
        const QColor caps[] = {style::kAccent, style::kYellow, style::kGood};
        for (int i = 0; i < 3; ++i) {
            p.setPen(Qt::NoPen);
            p.setBrush(caps[i]);
            // The caps land at x = 12, 28 and 44, each 13 px wide. The middle one (i = 1) sits 4
            // px lower. The title's 72 px left margin starts past the last cap, which ends at 57.
            p.drawRoundedRect(QRectF(12 + i * 16, 14 + (i % 2) * 4, 13, 13), 3, 3);
        }
        p.setPen(style::kHeaderText);
        p.setFont(style::font(20, true));
        p.drawText(rect().adjusted(72, 0, -12, 0), Qt::AlignVCenter | Qt::AlignLeft, title_);
    }

  private:
    QString title_;
};

// The caption without its dots: "Buscaminas..." opens "Buscaminas", "...?" keeps its "?".
QString captionWithoutDots(QString caption) {
    const bool question = caption.endsWith(QLatin1Char('?'));
    if (question) caption.chop(1);
    while (caption.endsWith(QLatin1Char('.')) || caption.endsWith(QLatin1Char(' '))) caption.chop(1);
    if (question) caption += QLatin1Char('?');
    return caption.trimmed();
}

}  // namespace

// Child widgets go into the vertical layout in this order: title band, status row, result,
// buttons. setBody later inserts the game's area at index 1, right under the band. The band shows
// windowTitle(), so the band and the window caption always read the same.
PastimeWindow::PastimeWindow(PastimeContext& context, Bilingual title, QWidget* parent)
    : QDialog(parent), context_(context) {
    setWindowTitle(captionWithoutDots(context.text(title)));
    setModal(true);
    setAutoFillBackground(true);
    QPalette pal = palette();
    pal.setColor(QPalette::Window, style::kBackground);
    pal.setColor(QPalette::WindowText, style::kInk);
    setPalette(pal);

    layout_ = new QVBoxLayout(this);
    layout_->setContentsMargins(0, 0, 0, 10);
    layout_->setSpacing(8);
    layout_->addWidget(new TitleBand(this, windowTitle()));
    buildStatusRow();
    buildResult();
    buildButtons();
    // Both the buttons and the body take no focus, so the dialog itself needs focus to get F2, F3,
    // Pause and Escape in keyPressEvent.
    setFocusPolicy(Qt::StrongFocus);
    // Another application taking the keys pauses a running game (a dialog of ours does not); coming
    // back leaves it paused until the learner is ready.
    connect(qApp, &QGuiApplication::applicationStateChanged, this, [this](Qt::ApplicationState state) {
        // This only ever pauses. setPaused ignores it when the game is not pausable, and coming
        // back active never resumes. The connection has `this` as context, so it ends when the
        // window is destroyed.
        if (state != Qt::ApplicationActive && isVisible()) setPaused(true);
    });
}

// The game's state on the left, the best score on the right.
void PastimeWindow::buildStatusRow() {
    auto* statusRow = new QHBoxLayout;
    statusRow->setContentsMargins(14, 0, 14, 0);
    status_ = new QLabel(this);
    status_->setObjectName(QStringLiteral("LabelEstado"));
    status_->setFont(style::font(15, true));
    record_ = new QLabel(this);
    record_->setObjectName(QStringLiteral("LabelRecord"));
    record_->setFont(style::font(14));
    record_->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
    // The stretch factor of 1 lets the status label take the spare width and pushes the record
    // label to the right edge.
    statusRow->addWidget(status_, 1);
    statusRow->addWidget(record_);
    layout_->addLayout(statusRow);
}

void PastimeWindow::buildResult() {
    result_ = new QLabel(this);
    result_->setObjectName(QStringLiteral("LabelResultado"));
    result_->setFont(style::font(17, true));
    result_->setAlignment(Qt::AlignCenter);
    result_->setWordWrap(true);
    // Room for two lines kept from the start: a result never makes the window jump.
    result_->setFixedHeight(46);
    layout_->addWidget(result_);
}

// Play again, pause and close; keys belong to the game, never to a button.
void PastimeWindow::buildButtons() {
    auto* buttons = new QHBoxLayout;
    buttons->setContentsMargins(14, 0, 14, 0);
    // Each button is built the same way. NoFocus keeps keyboard focus on the dialog. autoDefault
    // off keeps Return from pressing a button.
    const auto button = [this, buttons](const char* name, const QString& caption) {
        auto* b = new QPushButton(caption, this);
        b->setObjectName(QString::fromLatin1(name));
        b->setFocusPolicy(Qt::NoFocus);
        b->setAutoDefault(false);
        buttons->addWidget(b);
        return b;
    };
    QPushButton* again = button("BtnJugarOtraVez", text("Jugar otra vez (F2)", "Play again (F2)"));
    pauseButton_ = button("BtnPausa", text("Pausa (F3)", "Pause (F3)"));
    // The button stays disabled until setPausable(true), matching setPaused, which refuses to
    // pause before then.
    pauseButton_->setEnabled(false);
    buttons->addStretch(1);
    QPushButton* close = button("BtnCerrar", text("Cerrar", "Close"));
    layout_->addLayout(buttons);
    connect(again, &QPushButton::clicked, this, [this] { playAgain(); });
    connect(pauseButton_, &QPushButton::clicked, this, [this] { togglePause(); });
    // Close rejects the dialog, the same as Escape in keyPressEvent.
    connect(close, &QPushButton::clicked, this, &QDialog::reject);
}

PastimeWindow::~PastimeWindow() = default;

void PastimeWindow::setBody(QWidget* body) {
    body_ = body;
    // Index 1 is the slot after the title band, so the body sits between the band and the status
    // row. Its stretch of 1 gives it the window's spare height.
    layout_->insertWidget(1, body, 1, Qt::AlignHCenter);
    body->setFocusPolicy(Qt::NoFocus);
    // The cover is a hidden child of the body. Until setBody runs, pauseCover_ is null and
    // setPaused skips the cover.
    pauseCover_ = new PauseCover(body, text("En pausa", "Paused"),
                                 text("F3 o Pausa para seguir", "F3 or Pause to go on"));
    pauseCover_->hide();
}

void PastimeWindow::setStatus(const QString& status) {
    status_->setText(status);
}

void PastimeWindow::setRecord(const QString& record) {
    record_->setText(record);
}

void PastimeWindow::setResult(const QString& result, bool good) {
    result_->setText(result);
    QPalette pal = result_->palette();
    // A good result shows in the good green darkened by 130 (brightness divided by 1.3). A bad one
    // shows in the plain bad red.
    pal.setColor(QPalette::WindowText, good ? style::kGood.darker(130) : style::kBad);
    result_->setPalette(pal);
}

QString PastimeWindow::result() const {
    return result_->text();
}

void PastimeWindow::setPausable(bool pausable) {
    pausable_ = pausable;
    pauseButton_->setEnabled(pausable);
    // Making the game not pausable also lifts any pause, so the cover goes away and wanted timers
    // start again through setPaused.
    if (!pausable) setPaused(false);
}

void PastimeWindow::setPaused(bool paused) {
    // Pausing is refused while not pausable, but resuming is always allowed. A call that changes
    // nothing returns early, so pauseChanged only hears real changes.
    if (paused && !pausable_) return;
    if (paused == paused_) return;
    paused_ = paused;
    pauseButton_->setText(paused ? text("Seguir (F3)", "Go on (F3)") : text("Pausa (F3)", "Pause (F3)"));
    if (pauseCover_) {
        // The cover is sized to the body on every pause, because the body may have been resized
        // since the last one. raise() puts it above any child widgets the board has.
        pauseCover_->setGeometry(body_->rect());
        pauseCover_->setVisible(paused);
        pauseCover_->raise();
    }
    // Timers are brought in line before the game is told, so pauseChanged already sees its timers
    // stopped or running.
    applyTimers();
    pauseChanged(paused);
}

QTimer* PastimeWindow::addTimer(int intervalMs, std::function<void()> tick) {
    // The window parents the timer, so Qt deletes it with the window. Every timer starts unwanted;
    // nothing runs until setTimerWanted(timer, true).
    auto* timer = new QTimer(this);
    timer->setInterval(intervalMs);
    connect(timer, &QTimer::timeout, this, std::move(tick));
    timers_[timer] = false;
    return timer;
}

void PastimeWindow::setTimerWanted(QTimer* timer, bool wanted) {
    timers_[timer] = wanted;
    applyTimers();
}

bool PastimeWindow::timerRunning(const QTimer* timer) const {
    // This reports whether the timer really runs, not whether it is wanted. A wanted timer reads
    // false while the window is paused or hidden.
    return timer->isActive();
}

void PastimeWindow::applyTimers() {
    for (auto& [timer, wanted] : timers_) {
        // A timer runs only when all three hold: wanted, window shown, game not paused. Active
        // timers are left alone, since start() on a running QTimer would restart its interval and
        // delay the next tick.
        const bool run = wanted && shown_ && !paused_;
        if (run && !timer->isActive())
            timer->start();
        else if (!run && timer->isActive())
            timer->stop();
    }
}

void PastimeWindow::keyPressEvent(QKeyEvent* event) {
    // F2, F3, Pause and Escape are taken here and never reach QDialog. Every other key goes on to
    // the base class.
    switch (event->key()) {
        case Qt::Key_F2:
            playAgain();
            return;
        case Qt::Key_F3:
        case Qt::Key_Pause:
            togglePause();
            return;
        case Qt::Key_Escape:
            reject();
            return;
        default:
            break;
    }
    QDialog::keyPressEvent(event);
}

void PastimeWindow::showEvent(QShowEvent* event) {
    // The base class handles the show first, then shown_ is set and the wanted timers start.
    QDialog::showEvent(event);
    shown_ = true;
    applyTimers();
}

void PastimeWindow::hideEvent(QHideEvent* event) {
    // shown_ is cleared and the timers are stopped before the base class hides the window.
    shown_ = false;
    applyTimers();
    QDialog::hideEvent(event);
}

}  // namespace teclora::pastimes
