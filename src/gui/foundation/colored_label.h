#pragma once
// TColoredLabel: a label that draws its caption as a small markup inside its rectangle (bold, italic,
// underline, colours, line breaks: see core/foundation/colored_label_layout.h). It does not size itself.

#include <QColor>
#include <QWidget>
#include <string>
#include <vector>

#include "core/foundation/colored_label_layout.h"

namespace teclora {

class TColoredLabel : public QWidget {
    Q_OBJECT
  public:
    explicit TColoredLabel(QWidget* parent = nullptr);

    // The marked caption, CP1252.
    void setCaption(const std::string& markup);
    const std::string& caption() const { return caption_; }

    // The rectangle's fill; a transparent label leaves its background alone.
    void setColor(const QColor& c);
    QColor color() const { return color_; }
    void setTransparent(bool transparent);
    bool isTransparent() const { return transparent_; }

    // The colour the caption starts with (the font's colour).
    void setFontColor(const QColor& c);
    QColor fontColor() const { return fontColor_; }

    // The runs as they are drawn now, for tests.
    std::vector<LabelRun> layoutRuns() const;

  protected:
    void paintEvent(QPaintEvent*) override;
    void changeEvent(QEvent* e) override;

  private:
    QFont styled(const LabelStyle& s) const;

    std::string caption_;
    QColor color_ = Qt::white;
    QColor fontColor_ = Qt::black;
    bool transparent_ = false;
};

}  // namespace teclora
