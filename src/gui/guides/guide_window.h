// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// What the two guides (the on-screen keyboard and the on-screen hands) have in common: a small
// frameless tool window with its own title bar and "X", dragged from anywhere, placed under the
// classic course window beside the other guide, passing the keys typed into it on to the course
// windows. Controls are built on the first show, so creating the guides at start-up costs nothing.

#include <QFont>
#include <QPointF>
#include <QWidget>

#include "core/foundation/text_table.h"
#include "core/guides/guide_geometry.h"
#include "gui/guides/guide_host.h"

class QLabel;

namespace teclora {

class Language;
class TypingKeys;

// The program's fonts for the guides, with the metric twins installed on this system.
enum class GuideFont { Arial, SansSerif, Courier };
QFont guideFont(GuideFont family, int pixelSize, bool bold);

class GuideWindow : public QWidget {
    Q_OBJECT
  public:
    ~GuideWindow() override;

    // The course windows' side; null for none (the default: no course window is visible).
    void setHost(GuideHost* host);
    GuideHost& host() const;
    // The other guide, whose width the placement needs.
    void setPartner(const GuideWindow* partner) { partner_ = partner; }

    // The classic window's cork-board switch: a standard caption bar instead of the custom title bar.
    void setStandardCaption(bool standard);
    bool standardCaption() const { return standardCaption_; }
    // The whole frame at once: caption style, staying on top, the "X".
    void setFrame(const GuideFrame& frame);
    GuideFrame frame() const { return {standardCaption_, onTop_, closeLabel_}; }

    // Handlers: keys typed into the guide go to every visible course window, unchanged.
    void FormKeyPress(int ch);
    void FormKeyUp(int virtualKey);
    void PanelCerrarClick();

    bool built() const { return built_; }
    void setVisible(bool visible) override;

  protected:
    GuideWindow(Guide kind, const Language& language, Txt title, const char* objectName,
                const char* titleLabelName, QSize clientSize);

    // The window's own controls, made on the first show below the title bar.
    virtual void buildContent() = 0;
    // The show handler, after the placement: the first highlight.
    virtual void FormShow() = 0;
    // The panels' top and the window's height after the caption style changed.
    virtual void layoutContent() = 0;
    // Where the window goes: its own width, the other guide's, and which side it takes.
    virtual GuidePoint placement(const GuideRect& classic, const GuideRect& screen) const = 0;

    int contentTop() const;
    // Sizes as a learner sees them: with the window manager's frame, once it is known.
    GuideRect outerSize() const;
    int partnerWidth(int fallback) const;
    // Sets the client width (the block or panel in front decides it).
    void setClientWidth(int width);
    void applyTitle();

    void showEvent(QShowEvent* e) override;
    void closeEvent(QCloseEvent* e) override;
    void mousePressEvent(QMouseEvent* e) override;
    void mouseMoveEvent(QMouseEvent* e) override;
    void mouseReleaseEvent(QMouseEvent* e) override;
    void keyReleaseEvent(QKeyEvent* e) override;
    void resizeEvent(QResizeEvent* e) override;

    const Language& language_;

  private:
    void build();
    void layoutTitleBar();
    // Under the classic window, beside the other guide, frames counted.
    void place();
    QMargins frameMargins() const;
    void beginDrag(const QPointF& globalPos);
    // Changes a window flag; a shown window is shown again, as changing flags hides it.
    void changeFlag(Qt::WindowType flag, bool on);

    Guide kind_;
    Txt title_;
    const char* titleLabelName_;
    GuideHost* host_ = nullptr;
    const GuideWindow* partner_ = nullptr;
    bool built_ = false;
    bool standardCaption_ = false;
    bool onTop_ = false;
    bool closeLabel_ = true;
    bool dragging_ = false;
    QPoint dragOffset_;
    QWidget* panel1_ = nullptr;
    QLabel* labelTitle_ = nullptr;
    QLabel* panelCerrar_ = nullptr;
    TypingKeys* typingKeys_ = nullptr;
};

}  // namespace teclora
