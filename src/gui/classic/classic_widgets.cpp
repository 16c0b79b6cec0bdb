// SPDX-License-Identifier: GPL-3.0-or-later
#include "gui/classic/classic_widgets.h"

#include <QLabel>
#include <QPaintEvent>
#include <QPainter>

#include "core/foundation/colored_label_markup.h"
#include "core/foundation/cp1252.h"
#include "gui/foundation/windows_color.h"

namespace teclora {
namespace {

// The keys as drawn: control characters as their placeholders. (With case not distinguished the
// engine has already put the keys in capitals.)
QString visibleText(std::string_view text) {
    QString s;
    s.reserve(static_cast<int>(text.size()));
    for (char c : text) {
        s += QChar(static_cast<char16_t>(cp1252ToUnicode(visibleTypedChar(static_cast<unsigned char>(c)))));
    }
    return s;
}

}  // namespace

QFont classicFont(const char* family, int pixels, bool bold, bool italic) {
    QFont f(QString::fromLatin1(family));
    const QString name = f.family();
    if (name == QLatin1String("Arial")) {
        f.setFamilies(
            {QStringLiteral("Arial"), QStringLiteral("Liberation Sans"), QStringLiteral("DejaVu Sans")});
    } else if (name == QLatin1String("Courier New")) {
        f.setFamilies({QStringLiteral("Courier New"), QStringLiteral("Liberation Mono"),
                       QStringLiteral("DejaVu Sans Mono")});
    } else if (name == QLatin1String("Verdana")) {
        f.setFamilies({QStringLiteral("Verdana"), QStringLiteral("DejaVu Sans")});
    }
    f.setPixelSize(pixels);
    f.setBold(bold);
    f.setItalic(italic);
    f.setKerning(false);
    return f;
}

QLabel* makeClassicLabel(QWidget* parent, const char* name, const QFont& font, WindowsColor colour) {
    auto* l = new QLabel(parent);
    l->setObjectName(name);
    l->setTextFormat(Qt::PlainText);
    l->setFont(font);
    QPalette pal = l->palette();
    pal.setColor(QPalette::WindowText, fromWindowsColor(colour));
    l->setPalette(pal);
    return l;
}

int typedTextWidth(const QFontMetrics& metrics, std::string_view text) {
    return metrics.horizontalAdvance(visibleText(text));
}

RoundedShape::RoundedShape(QWidget* parent, const char* name, int radius) : QWidget(parent), radius_(radius) {
    setObjectName(name);
    setAttribute(Qt::WA_TransparentForMouseEvents);
}

void RoundedShape::setColours(const QColor& brush, const QColor& pen) {
    brush_ = brush;
    pen_ = pen;
    update();
}

void RoundedShape::paintEvent(QPaintEvent*) {
    QPainter p(this);
    p.setRenderHint(QPainter::Antialiasing);
    p.setPen(QPen(pen_, 2));
    p.setBrush(brush_);
    p.drawRoundedRect(QRectF(rect()).adjusted(1, 1, -1, -1), radius_, radius_);
}

TypedPaintBox::TypedPaintBox(QWidget* parent) : QWidget(parent) {
    setObjectName("PBEscrito");
    record_.reserve(256);
}

void TypedPaintBox::setRecord(std::span<const TypedKey> record) {
    // A key changes the end of the record: repaint from the first glyph that changed to the end of
    // the longer text, not the whole strip.
    std::size_t same = 0;
    while (same < record.size() && same < record_.size() && record[same].ch == record_[same].ch &&
           record[same].hit == record_[same].hit) {
        ++same;
    }
    if (same == record.size() && same == record_.size()) return;
    const auto textOf = [](std::span<const TypedKey> keys) {
        std::string text;
        text.reserve(keys.size());
        for (const TypedKey& k : keys) text += static_cast<char>(k.ch);
        return text;
    };
    const QFontMetrics metrics(font());
    const std::string before = textOf(record_);
    const std::string after = textOf(record);
    // One glyph back, for kerning and the overhang of slanted glyphs.
    const std::size_t from = same > 0 ? same - 1 : 0;
    const int left = 2 + typedTextWidth(metrics, std::string_view(after).substr(0, from)) - 2;
    const int right = 2 + std::max(typedTextWidth(metrics, before), typedTextWidth(metrics, after)) +
                      metrics.maxWidth() / 2 + 2;
    record_.assign(record.begin(), record.end());
    update(QRect(QPoint(std::max(left, 0), 0), QPoint(std::min(right, width() - 1), height() - 1)));
}

void TypedPaintBox::setColours(const QColor& background, const QColor& hit) {
    background_ = background;
    hit_ = hit;
    update();
}

void TypedPaintBox::setTypingFont(const QFont& font) {
    setFont(font);
    update();
}

void TypedPaintBox::paintEvent(QPaintEvent* e) {
    QPainter p(this);
    // The clip less a pixel at each side, so the zone's edge drawn beside the box stays.
    QRect clip = e->rect();
    clip.setLeft(std::max(clip.left(), 1));
    clip.setRight(std::min(clip.right(), width() - 2));
    p.fillRect(clip, background_);
    p.setFont(font());
    const QFontMetrics metrics(font());
    // Runs of one colour, each placed at the width of everything before it: the same measure that
    // places the arrow, so the arrow stands exactly under the next character.
    std::string text;
    text.reserve(record_.size());
    std::size_t runStart = 0;
    const int baseline = metrics.ascent();
    for (std::size_t i = 0; i <= record_.size(); ++i) {
        const bool boundary =
            i == record_.size() || (i > runStart && record_[i].hit != record_[runStart].hit);
        if (boundary && i > runStart) {
            const int x =
                2 + metrics.horizontalAdvance(visibleText(std::string_view(text).substr(0, runStart)));
            p.setPen(record_[runStart].hit ? hit_ : QColor(Qt::red));
            p.drawText(x, baseline, visibleText(std::string_view(text).substr(runStart, i - runStart)));
            runStart = i;
        }
        if (i < record_.size()) text += static_cast<char>(record_[i].ch);
    }
}

}  // namespace teclora
