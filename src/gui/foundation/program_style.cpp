// SPDX-License-Identifier: GPL-3.0-or-later
#include "gui/foundation/program_style.h"

#include <QApplication>
#include <QIconEngine>
#include <QPointer>
#include <functional>

namespace teclora {
namespace {

// An icon that asks for its pictures the first time it is drawn or measured.
class LateIconEngine : public QIconEngine {
  public:
    explicit LateIconEngine(std::function<QIcon()> make) : make_(std::move(make)) {}

    void paint(QPainter* painter, const QRect& rect, QIcon::Mode mode, QIcon::State state) override {
        icon().paint(painter, rect, Qt::AlignCenter, mode, state);
    }
    QPixmap pixmap(const QSize& size, QIcon::Mode mode, QIcon::State state) override {
        return icon().pixmap(size, mode, state);
    }
    QPixmap scaledPixmap(const QSize& size, QIcon::Mode mode, QIcon::State state, qreal scale) override {
        return icon().pixmap(size, scale, mode, state);
    }
    QSize actualSize(const QSize& size, QIcon::Mode mode, QIcon::State state) override {
        return icon().actualSize(size, mode, state);
    }
    QList<QSize> availableSizes(QIcon::Mode mode, QIcon::State state) override {
        return icon().availableSizes(mode, state);
    }
    // The style's own pictures always exist: asking must not read them.
    bool isNull() override { return false; }
    QIconEngine* clone() const override { return new LateIconEngine(*this); }
    QString key() const override { return QStringLiteral("LateIconEngine"); }

  private:
    QIcon& icon() {
        if (make_) {
            icon_ = make_();
            make_ = nullptr;
        }
        return icon_;
    }

    std::function<QIcon()> make_;
    QIcon icon_;
};

}  // namespace

QIcon ProgramStyle::standardIcon(StandardPixmap icon, const QStyleOption* option,
                                 const QWidget* widget) const {
    if (icon == SP_ToolBarHorizontalExtensionButton || icon == SP_ToolBarVerticalExtensionButton) {
        // These pictures do not depend on the option or the widget (either may be gone when drawn).
        return QIcon(new LateIconEngine([style = QPointer<QStyle>(baseStyle()), icon] {
            return style ? style->standardIcon(icon) : QIcon();
        }));
    }
    return QProxyStyle::standardIcon(icon, option, widget);
}

void installProgramStyle() {
    QApplication::setStyle(new ProgramStyle);
}

}  // namespace teclora
