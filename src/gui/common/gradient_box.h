#pragma once
// A paint box filled with the program's horizontal gradient (see core/foundation/gradient.h).

#include <QColor>
#include <QPixmap>
#include <QWidget>

namespace teclora {

class GradientBox : public QWidget {
    Q_OBJECT
  public:
    GradientBox(QColor start, QColor end, QWidget* parent = nullptr);
    void setColors(QColor start, QColor end);

  protected:
    void paintEvent(QPaintEvent*) override;
    void resizeEvent(QResizeEvent*) override;

  private:
    QColor start_, end_;
    QPixmap cache_;
};

}  // namespace teclora
