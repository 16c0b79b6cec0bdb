// SPDX-License-Identifier: GPL-3.0-or-later
#include "gui/users/key_errors_page.h"

#include <QHBoxLayout>
#include <QHelpEvent>
#include <QLabel>
#include <QPainter>
#include <QToolTip>
#include <QVBoxLayout>

#include "core/foundation/text_table.h"
#include "gui/foundation/windows_color.h"
#include "gui/guides/guide_window.h"
#include "gui/guides/keyboard_block.h"
#include "platform/qt_text.h"

namespace teclora {
namespace {

// Shorthand for a table text in the given interface language, as a QString.
QString text(Txt id, int language) {
    return toQString(tableText(id, language));
}

// "a 10, á 2": the characters behind a count, by their key names.
QString characterList(const std::vector<CharacterErrors>& characters, int language) {
    // Each entry is the key name, a space and the count, and entries are joined by a comma and a
    // space. An empty vector gives an empty string.
    QStringList parts;
    for (const CharacterErrors& c : characters)
        parts << toQString(keyName(c.ch, language)) + " " + QString::number(c.errors);
    return parts.join(", ");
}

// A count short enough for a key's corner.
QString shortCount(int errors) {
    // Counts of 1000 or more are cut to whole thousands: 999 stays "999", 1500 becomes "1k" and
    // 12345 becomes "12k".
    return errors < 1000 ? QString::number(errors) : QString::number(errors / 1000) + "k";
}

// The numbers of errors in the keys' corners, laid over the keyboard: the bottom right corner, clear
// of a one-line caption; the top right one when a second caption line runs along the bottom.
class KeyCounts : public QWidget {
  public:
    KeyCounts(const ErrorHeatMap& map, const KeyboardLayout& layout, QWidget* parent)
        : QWidget(parent), map_(map), layout_(layout) {
        // The overlay ignores the mouse, so the pointer and its ToolTip events reach the key view
        // underneath, where the page's event filter handles them.
        setAttribute(Qt::WA_TransparentForMouseEvents);
    }

  protected:
    void paintEvent(QPaintEvent*) override {
        QPainter p(this);
        p.setRenderHint(QPainter::Antialiasing);
        const QFont font = guideFont(GuideFont::Arial, 9, true);
        p.setFont(font);
        const QFontMetrics fm(font);
        for (const PlacedKey& k : layout_.keys()) {
            // Only the visible keys of the main block that carry at least one error get a badge.
            if (k.block != KeyBlock::Main || !k.visible || map_.errorsOn(k.id) == 0) continue;
            // The Enter key is one shape: its count once, on its lower part.
            if (layout_.isEnterPart(k.id) && k.id != KeyId::Intro2) continue;
            // The badge is the text's advance plus 6 pixels wide, which leaves 3 pixels on each
            // side, and one pixel taller than the font.
            const QString count = shortCount(map_.errorsOn(k.id));
            const int w = fm.horizontalAdvance(count) + 6, h = fm.height() + 1;
            // The Spanish Enter wears the caption of its upper part.
            const bool spanishEnter = layout_.isEnterPart(k.id) && layout_.language() == 0;
            const PlacedKey& captioned = spanishEnter ? layout_.key(KeyId::Intro1) : k;
            // The caption that decides the corner is the key's own caption, except on the Spanish
            // Enter. There the caption belongs to the upper part, even though the badge goes on
            // the lower part.
            const bool twoLines = captionLines(captioned.caption).size() > 1;
            // The badge sits 3 pixels in from the key's right edge. It is 3 pixels below the top
            // when the caption has two lines, otherwise 5 pixels above the bottom.
            const int x = k.rect.left + k.rect.width - w - 3;
            const int y = twoLines ? k.rect.top + 3 : k.rect.top + k.rect.height - h - 5;
            const QRectF badge(x, y, w, h);
            p.setPen(Qt::NoPen);
            // Translucent white, alpha 215 of 255, so the number reads on any band colour while
            // the key's colour still shows faintly.
            p.setBrush(QColor(255, 255, 255, 215));
            p.drawRoundedRect(badge, 4, 4);
            p.setPen(QColor(0x30, 0x20, 0x20));
            p.drawText(badge, Qt::AlignCenter, count);
        }
    }

  private:
    // The map and the layout are held by reference, so both must stay alive while this widget can
    // paint.
    const ErrorHeatMap& map_;
    const KeyboardLayout& layout_;
};

// The bands of the scale as coloured squares with their ranges, after the key without errors.
class HeatLegend : public QWidget {
  public:
    HeatLegend(const ErrorHeatMap& map, int language, QWidget* parent)
        : QWidget(parent), map_(map), caption_(text(Txt::HeatMapLegend, language)) {
        setObjectName("LeyendaErrores");
        setMinimumHeight(24);
    }

  protected:
    void paintEvent(QPaintEvent*) override {
        QPainter p(this);
        p.setRenderHint(QPainter::Antialiasing);
        p.setFont(guideFont(GuideFont::Arial, 12, false));
        const QFontMetrics fm(p.font());
        // Every text's baseline is set half an ascent below the middle, which centres the capitals
        // on the 17-pixel squares drawn around mid.
        const int mid = height() / 2;
        int x = 0;
        p.setPen(QColor(0x1B, 0x2A, 0x4A));
        p.drawText(QPoint(x, mid + fm.ascent() / 2 - 1), caption_);
        x += fm.horizontalAdvance(caption_) + 12;
        // The lambda advances the shared x by reference: 22 pixels for the 17-pixel square and its
        // gap, then the range's width plus 14 before the next swatch.
        auto swatch = [&](WindowsColor colour, const QString& range) {
            const QColor fill = fromWindowsColor(colour);
            p.setPen(QPen(fill.darker(190), 1));
            p.setBrush(fill);
            p.drawRoundedRect(QRectF(x + 0.5, mid - 8.5, 17, 17), 3.5, 3.5);
            x += 22;
            p.setPen(QColor(0x1B, 0x2A, 0x4A));
            p.drawText(QPoint(x, mid + fm.ascent() / 2 - 1), range);
            x += fm.horizontalAdvance(range) + 14;
        };
        // The no-error colour comes first, labelled "0", followed by the map's bands in their own
        // order.
        swatch(kHeatNoErrors, "0");
        for (const HeatBand& band : map_.bands()) {
            // A band covering a single value shows that number alone; any other band shows
            // "from–to", for example 3–5.
            swatch(band.colour, band.from == band.to
                                    ? QString::number(band.from)
                                    : QString::fromUtf8("%1–%2").arg(band.from).arg(band.to));
        }
    }

  private:
    const ErrorHeatMap& map_;
    QString caption_;
};

}  // namespace

KeyErrorsPage::KeyErrorsPage(const std::vector<ErrorTally>& tallies, int language, QWidget* parent)
    : QWidget(parent), language_(language), map_(tallies, language), guide_(cheatMode_, language) {
    setObjectName("PaginaErroresTeclas");
    auto* explanation = new QLabel(text(Txt::HeatMapExplanation, language_), this);
    explanation->setObjectName("LabelExplicacion");
    explanation->setWordWrap(true);

    view_ = new KeyBlockView(guide_, KeyBlock::Main, {}, this);
    // Each key's colour is asked of the heat map through this callback.
    view_->setColourOverride([this](KeyId id) -> std::optional<WindowsColor> { return map_.colourOf(id); });
    // The page watches the view's events so that eventFilter below can supply per-key tooltips.
    view_->installEventFilter(this);
    auto* counts = new KeyCounts(map_, guide_.layout(), view_);
    // The counts overlay sits at the view's origin with the view's size. Fixing the view at that
    // size stops the layout from stretching it, which keeps the badges over their keys.
    counts->resize(view_->size());
    view_->setFixedSize(view_->size());

    auto* legend = new HeatLegend(map_, language_, this);
    auto* total = new QLabel(this);
    total->setObjectName("LabelTotalErrores");
    // A zero total shows the no-errors text instead of the number.
    total->setText(map_.total() == 0 ? text(Txt::HeatMapNoErrors, language_)
                                     : text(Txt::HeatMapTotal, language_) + QString::number(map_.total()));
    auto* keyless = new QLabel(this);
    keyless->setObjectName("LabelSinTecla");
    keyless->setWordWrap(true);
    // The keyless line appears only when some erroneous characters have no key on this keyboard.
    keyless->setVisible(!map_.keyless().empty());
    keyless->setText(text(Txt::HeatMapKeyless, language_) + characterList(map_.keyless(), language_));

    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(12, 10, 12, 10);
    layout->setSpacing(10);
    layout->addWidget(explanation);
    layout->addWidget(view_, 0, Qt::AlignHCenter);
    auto* facts = new QHBoxLayout;
    facts->addWidget(legend, 1);
    facts->addWidget(total, 0, Qt::AlignRight);
    layout->addLayout(facts);
    layout->addWidget(keyless);
    layout->addStretch(1);
}

QString KeyErrorsPage::keyTip(KeyId id) const {
    // The Spanish Enter is one key, whose errors its lower part holds.
    const KeyId counted = guide_.layout().isEnterPart(id) ? KeyId::Intro2 : id;
    // A key with no errors gets an empty tip, which the event filter turns into hiding any shown
    // tooltip.
    if (map_.errorsOn(counted) == 0) return {};
    return text(Txt::HeatMapKeyTip, language_) + QString::number(map_.errorsOn(counted)) + " (" +
           characterList(map_.charactersOn(counted), language_) + ")";
}

bool KeyErrorsPage::eventFilter(QObject* watched, QEvent* event) {
    if (watched == view_ && event->type() == QEvent::ToolTip) {
        const auto* help = static_cast<QHelpEvent*>(event);
        const QPoint at = help->pos();
        // keyAt returns KeyId::Count_ off every key, and that case is treated like a key without
        // errors.
        const KeyId id = guide_.layout().keyAt(KeyBlock::Main, at.x(), at.y());
        const QString tip = id == KeyId::Count_ ? QString() : keyTip(id);
        if (tip.isEmpty()) {
            QToolTip::hideText();
        } else {
            QToolTip::showText(help->globalPos(), tip, view_);
        }
        // Returning true consumes every ToolTip event on the view, so only this tip appears. Other
        // events and other objects go to the base filter.
        return true;
    }
    return QWidget::eventFilter(watched, event);
}

}  // namespace teclora
