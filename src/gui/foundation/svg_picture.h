#pragma once
// A picture drawn from an SVG file, scaled to the widget's size. It reports clicks (press and release
// inside) and the pointer's moves, so windows can use it as a clickable image.

#include <QSvgRenderer>
#include <QWidget>

namespace teclora {

class SvgPicture : public QWidget {
    Q_OBJECT
  public:
    explicit SvgPicture(QWidget* parent = nullptr);
    explicit SvgPicture(const QString& file, QWidget* parent = nullptr);

    // Loads another picture; false (and an empty picture) when the file cannot be read.
    bool load(const QString& file);
    QString file() const { return file_; }
    bool isEmpty() const { return !renderer_.isValid(); }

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
    QSvgRenderer renderer_;
    QString file_;
    bool pressed_ = false;
};

}  // namespace teclora
