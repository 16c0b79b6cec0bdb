// SPDX-License-Identifier: GPL-3.0-or-later
#include "gui/guides/guide_window.h"

#include <QCloseEvent>
#include <QGuiApplication>
#include <QKeyEvent>
#include <QLabel>
#include <QMouseEvent>
#include <QScreen>
#include <QWindow>
#include <functional>

#include "core/foundation/language.h"
#include "core/guides/fingers.h"
#include "core/guides/keyboard_layout.h"
#include "gui/foundation/foundation_resources.h"
#include "gui/foundation/typing_keys.h"
#include "gui/foundation/window_frame.h"
#include "gui/foundation/windows_color.h"
#include "gui/guides/guide_host.h"
#include "platform/qt_text.h"

namespace teclora {
namespace {

// When no host is set, host() answers through this single default GuideHost, which reports no
// visible course windows, so callers never need a null check.
GuideHost& noCourseWindows() {
    static GuideHost none;
    return none;
}

// The "X" of the title bar: bold while the pointer is over it, a click closes the window.
class CloseLabel : public QLabel {
  public:
    CloseLabel(QWidget* parent, std::function<void()> onClick)
        : QLabel("X", parent), onClick_(std::move(onClick)) {
        setObjectName("PanelCerrar");
        setAlignment(Qt::AlignRight | Qt::AlignVCenter);
        setFont(guideFont(GuideFont::SansSerif, 13, false));
        setCursor(pointingCursor());
        QPalette pal = palette();
        pal.setColor(QPalette::WindowText, fromWindowsColor(kGuideTitleText));
        setPalette(pal);
    }

  protected:
    void enterEvent(QEnterEvent*) override { setBold(true); }
    void leaveEvent(QEvent*) override { setBold(false); }
    // Accepting the press keeps it from reaching the guide window, where a left press would start
    // dragging the window.
    void mousePressEvent(QMouseEvent* e) override { e->accept(); }
    // The click fires only when the release lands inside the label, so pressing and then moving
    // off the X cancels it.
    void mouseReleaseEvent(QMouseEvent* e) override {
        if (e->button() == Qt::LeftButton && rect().contains(e->position().toPoint())) onClick_();
    }

  private:
    void setBold(bool bold) {
        QFont f = font();
        f.setBold(bold);
        setFont(f);
    }
    std::function<void()> onClick_;
};

}  // namespace

// Each family lists fallbacks in order of preference. Sizes are set in pixels, not points.
QFont guideFont(GuideFont family, int pixelSize, bool bold) {
    QFont f;
    switch (family) {
        case GuideFont::Arial:
            f.setFamilies({QStringLiteral("Arial"), QStringLiteral("Liberation Sans")});
            break;
        case GuideFont::SansSerif:
            f.setFamilies({QStringLiteral("MS Sans Serif"), QStringLiteral("Liberation Sans"),
                           QStringLiteral("DejaVu Sans")});
            break;
        case GuideFont::Courier:
            f.setFamilies({QStringLiteral("Courier New"), QStringLiteral("Liberation Mono")});
            break;
    }
    f.setPixelSize(pixelSize);
    f.setBold(bold);
    return f;
}

GuideWindow::GuideWindow(Guide kind, const Language& language, Txt title, const char* objectName,
                         const char* titleLabelName, QSize clientSize)
    : QWidget(nullptr, Qt::Tool | Qt::FramelessWindowHint),
      language_(language),
      kind_(kind),
      title_(title),
      titleLabelName_(titleLabelName) {
    setObjectName(objectName);
    // Closing a guide does not count toward quitting the application when the last window closes.
    setAttribute(Qt::WA_QuitOnClose, false);
    // Shown by a course window while the learner types there: the focus stays with the course.
    setAttribute(Qt::WA_ShowWithoutActivating);
    // Only a click gives the guide focus; tabbing or showing it does not.
    setFocusPolicy(Qt::ClickFocus);
    setFixedSize(clientSize);
    applyTitle();
}

GuideWindow::~GuideWindow() = default;

void GuideWindow::setHost(GuideHost* host) {
    host_ = host;
}

GuideHost& GuideWindow::host() const {
    return host_ ? *host_ : noCourseWindows();
}

// Runs once, guarded by built_, and is reached from setVisible(true). The title, close label and
// caption are applied after buildContent from values setFrame may have stored before the build.
void GuideWindow::build() {
    if (built_) return;
    built_ = true;
    initFoundationResources();
    setAutoFillBackground(true);
    QPalette pal = palette();
    pal.setColor(QPalette::Window, fromWindowsColor(kGuideBackground));
    setPalette(pal);

    panel1_ = new QWidget(this);
    panel1_->setObjectName("Panel1");
    panel1_->setAutoFillBackground(true);
    QPalette titlePal = panel1_->palette();
    titlePal.setColor(QPalette::Window, fromWindowsColor(kGuideTitleBar));
    titlePal.setColor(QPalette::WindowText, fromWindowsColor(kGuideTitleText));
    panel1_->setPalette(titlePal);
    labelTitle_ = new QLabel(panel1_);
    labelTitle_->setObjectName(titleLabelName_);
    labelTitle_->setFont(guideFont(GuideFont::SansSerif, 11, true));
    labelTitle_->move(8, 0);
    panelCerrar_ = new CloseLabel(panel1_, [this] { PanelCerrarClick(); });
    // Every typed character, composed accents included, goes on to the course windows.
    typingKeys_ = new TypingKeys(this, [this](int ch) { FormKeyPress(ch); });

    buildContent();
    applyTitle();
    layoutTitleBar();
    panelCerrar_->setVisible(closeLabel_);
    setStandardCaption(standardCaption_);
}

// Content begins below the guide's own title bar, unless the window system's caption replaces that
// bar.
int GuideWindow::contentTop() const {
    return standardCaption_ ? 0 : kGuideTitleHeight;
}

void GuideWindow::setClientWidth(int width) {
    setFixedWidth(width);
}

void GuideWindow::applyTitle() {
    const QString title = toQString(language_.text(title_));
    setWindowTitle(title);
    if (labelTitle_) {
        labelTitle_->setText(title);
        labelTitle_->adjustSize();
        labelTitle_->setFixedHeight(kGuideTitleHeight);
    }
}

// Changing window flags hides a visible Qt widget, so the window is shown again; the early return
// avoids hiding and reshowing when the flag is already set.
void GuideWindow::changeFlag(Qt::WindowType flag, bool on) {
    if (windowFlags().testFlag(flag) == on) return;
    const bool wasVisible = isVisible();
    setWindowFlag(flag, on);
    if (wasVisible) show();
}

// Before build() only the flag and the stored value change; build() later applies the title bar's
// visibility and the content layout.
void GuideWindow::setStandardCaption(bool standard) {
    standardCaption_ = standard;
    changeFlag(Qt::FramelessWindowHint, !standard);
    if (!built_) return;
    panel1_->setVisible(!standard);
    layoutContent();
}

// The caption is changed only when it differs, because setStandardCaption lays the content out
// again.
void GuideWindow::setFrame(const GuideFrame& frame) {
    onTop_ = frame.onTop;
    changeFlag(Qt::WindowStaysOnTopHint, frame.onTop);
    closeLabel_ = frame.closeLabel;
    if (panelCerrar_) panelCerrar_->setVisible(frame.closeLabel);
    if (frame.standardCaption != standardCaption_) setStandardCaption(frame.standardCaption);
}

// The X sits in a 14 px column, 4 px in from the right edge of the title bar.
void GuideWindow::layoutTitleBar() {
    if (!panel1_) return;
    panel1_->setGeometry(0, 0, width(), kGuideTitleHeight);
    panelCerrar_->setGeometry(width() - 14 - 4, 0, 14, kGuideTitleHeight);
}

void GuideWindow::resizeEvent(QResizeEvent* e) {
    QWidget::resizeEvent(e);
    layoutTitleBar();
}

void GuideWindow::setVisible(bool visible) {
    // The controls exist before the first show, so they show with the window.
    if (visible) build();
    QWidget::setVisible(visible);
}

void GuideWindow::showEvent(QShowEvent* e) {
    QWidget::showEvent(e);
    // Spontaneous shows from the window system skip place(), so a guide the learner has moved
    // stays where it is.
    if (e->spontaneous()) return;
    place();
    FormShow();
}

QMargins GuideWindow::frameMargins() const {
    const QMargins frame = windowFrameMargins(*this);
    // A caption bar not on the screen yet: expected as tall as the classic window's.
    return standardCaption_ && frame.isNull() ? host().classicFrameMargins() : frame;
}

GuideRect GuideWindow::outerSize() const {
    const QRect outer = rect().marginsAdded(frameMargins());
    return {0, 0, outer.width(), outer.height()};
}

int GuideWindow::partnerWidth(int fallback) const {
    return partner_ ? partner_->outerSize().width : fallback;
}

// Falls back to the primary screen, then to a fixed 1024x768 area. Without a classic frame, the
// whole free area is passed to placement as the classic rect.
void GuideWindow::place() {
    const QScreen* s = screen() ? screen() : QGuiApplication::primaryScreen();
    const QRect free = s ? s->availableGeometry() : QRect(0, 0, 1024, 768);
    const QRect classic = host().classicFrame().value_or(free);
    const GuidePoint at = placement({classic.x(), classic.y(), classic.width(), classic.height()},
                                    {free.x(), free.y(), free.width(), free.height()});
    // The place is the frame's; the client area goes inside it.
    const QMargins frame = frameMargins();
    // setGeometry places the client area, so the frame margins are added to the frame's position:
    // a placement of (100, 200) with margins left 1 and top 30 puts the client at (101, 230).
    setGeometry(at.x + frame.left(), at.y + frame.top(), width(), height());
}

void GuideWindow::closeEvent(QCloseEvent* e) {
    // Closing only hides the window; the course windows untick their menu items.
    e->accept();
    host().guideClosed(kind_);
}

void GuideWindow::PanelCerrarClick() {
    close();
}

// Each visible course window with a key target receives the same character, in the host's order:
// classic, Core, then keyboard course.
void GuideWindow::FormKeyPress(int ch) {
    for (const GuideCourse& c : host().visibleCourses()) {
        if (c.keys) c.keys->FormKeyPress(ch);
    }
}

void GuideWindow::FormKeyUp(int virtualKey) {
    for (const GuideCourse& c : host().visibleCourses()) {
        if (c.keys) c.keys->FormKeyUp(virtualKey);
    }
}

void GuideWindow::keyReleaseEvent(QKeyEvent* e) {
    // Auto-repeat releases are dropped, so a held key reports a single key-up.
    if (e->isAutoRepeat()) return;
    FormKeyUp(virtualKey(*e));
}

void GuideWindow::beginDrag(const QPointF& globalPos) {
    // The window system moves the window where it can; elsewhere the window follows the pointer.
    if (windowHandle() && windowHandle()->startSystemMove()) return;
    dragging_ = true;
    // The pointer's offset from the window's corner is kept, so the window does not jump to the
    // pointer while dragging.
    dragOffset_ = globalPos.toPoint() - pos();
}

void GuideWindow::mousePressEvent(QMouseEvent* e) {
    if (e->button() != Qt::LeftButton) return QWidget::mousePressEvent(e);
    e->accept();
    beginDrag(e->globalPosition());
}

void GuideWindow::mouseMoveEvent(QMouseEvent* e) {
    if (!dragging_) return QWidget::mouseMoveEvent(e);
    move(e->globalPosition().toPoint() - dragOffset_);
}

void GuideWindow::mouseReleaseEvent(QMouseEvent* e) {
    // Any mouse release ends a manual drag.
    dragging_ = false;
    QWidget::mouseReleaseEvent(e);
}

}  // namespace teclora
