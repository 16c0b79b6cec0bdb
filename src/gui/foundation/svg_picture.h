#pragma once
// A picture drawn from an SVG file, scaled to the widget's size. It reports clicks (press and release
// inside) and the pointer's moves, so windows can use it as a clickable image.
//
// Pictures change on keys (the face, the arrow, the option lights), so nothing is parsed or scaled
// there: each file is parsed once per run and each size rendered once, then drawn from the cache.

#include <QPixmap>
#include <QWidget>

namespace teclora {

// The SVG file rendered at `size` (logical pixels) for `ratio` device pixels per pixel, transparent
// around the drawing; kept, so a second call costs a lookup. Null when the file cannot be read.
QPixmap renderedSvg(const QString& file, QSize size, qreal ratio);
// True when the file is an SVG picture that can be drawn (parsed once, then remembered).
bool isDrawableSvg(const QString& file);

class SvgPicture : public QWidget {
    Q_OBJECT
  public:
    explicit SvgPicture(QWidget* parent = nullptr);
    explicit SvgPicture(const QString& file, QWidget* parent = nullptr);

    // Shows another picture; false (and an empty picture) when the file cannot be read. Loading the
    // picture already shown repaints nothing.
    bool load(const QString& file);
    QString file() const { return file_; }
    bool isEmpty() const { return !valid_; }

  signals:
    void clicked();
    void mouseMoved(QPoint pos);
    void mouseLeft();

  protected:
    void paintEvent(QPaintEvent*) override;
    void mousePressEvent(QMouseEvent* e) override;
    void mouseReleaseEvent(QMouseEvent* e) override;
    void mouseMoveEvent(QMouseEvent* e) override;
    void leaveEvent(QEvent*) override;

  private:
    QString file_;
    bool valid_ = false;
    bool pressed_ = false;
};

}  // namespace teclora
