/*
 * Checks TColoredLabel offscreen: a caption with inline colour and style marks is split into runs,
 * wrapped, clipped to the label's rectangle and painted with or without its own background. Each
 * test sets the font, size and caption first, then reads layoutRuns() for the structure and grab()
 * for the pixels.
 */
#include <QDir>
#include <QtTest>

#include "gui/foundation/colored_label.h"

using namespace teclora;

namespace {

// Counts only pixels exactly equal to c. Antialiased glyph edges blend with the background and are
// not counted, so the pixel thresholds below are loose lower bounds.
int countColor(const QImage& img, const QColor& c) {
    int n = 0;
    for (int y = 0; y < img.height(); ++y)
        for (int x = 0; x < img.width(); ++x)
            if (img.pixelColor(x, y) == c) ++n;
    return n;
}

}  // namespace

class ColoredLabelTest : public QObject {
    Q_OBJECT
  private slots:
    void drawsTheMarkedTypedText() {
        TColoredLabel label;
        QFont f(QStringLiteral("Courier New"));
        f.setPixelSize(32);
        f.setBold(true);
        label.setFont(f);
        label.resize(420, 120);
        label.setColor(Qt::black);
        label.setFontColor(QColor(0, 255, 0));
        label.setCaption("La <C:red>x<C:lime>asa</>del <C:red>p<C:lime>ueblo");

        // Six runs: "La ", red "x", lime "asa", "del ", red "p" and lime "ueblo". The test expects
        // the wrap to come before runs[3], so runs[3] and runs[4] share a line below the first.
        const auto runs = label.layoutRuns();
        QCOMPARE(runs.size(), size_t(6));
        QCOMPARE(runs[1].style.color, kClRed);
        QCOMPARE(runs[4].y, runs[3].y);
        QVERIFY(runs[3].y > 0);  // the second line

        const QImage shot = label.grab().toImage();
        QVERIFY(countColor(shot, QColor(255, 0, 0)) > 20);  // the wrong characters
        QVERIFY(countColor(shot, QColor(0, 255, 0)) > 200);
        // The bottom-right pixel of the 420×120 label is black, which shows that setColor fills
        // the whole rectangle and not only the text.
        QCOMPARE(shot.pixelColor(419, 119), QColor(Qt::black));
        const QString dir = QCoreApplication::applicationDirPath() + QStringLiteral("/screenshots");
        QDir().mkpath(dir);
        QVERIFY(shot.save(dir + QStringLiteral("/colored_label.png")));
    }

    void theLabelsOwnFontStylesCanBeSwitchedOff() {
        TColoredLabel label;
        QFont f(QStringLiteral("Courier New"));
        f.setPixelSize(20);
        f.setBold(true);
        label.setFont(f);
        label.resize(400, 40);
        // "</B>" switches off the bold the label's font starts with, and "<I>" adds italic to the
        // now plain style, giving the runs "ab", "cd" and "ef".
        label.setCaption("ab</B>cd<I>ef");
        const auto runs = label.layoutRuns();
        QCOMPARE(runs.size(), size_t(3));
        QVERIFY(runs[0].style.bold);  // starts in the label's bold font
        QVERIFY(!runs[1].style.bold);
        QVERIFY(!runs[2].style.bold);
        QVERIFY(runs[2].style.italic);
    }

    void stopsBelowTheRectangleAndFollowsItsSize() {
        TColoredLabel label;
        label.resize(200, 20);
        // 300 letters overflow a 20-pixel-high label. No run may start at or below the bottom
        // edge, and the layout is recomputed from the current size, so a 200-pixel label holds
        // more runs.
        label.setCaption(std::string(300, 'a'));
        const auto shortRuns = label.layoutRuns();
        QVERIFY(!shortRuns.empty());
        for (const auto& r : shortRuns) QVERIFY(r.y < 20);
        label.resize(200, 200);
        QVERIFY(label.layoutRuns().size() > shortRuns.size());
        for (const auto& r : label.layoutRuns()) QVERIFY(r.y < 200);
    }

    void transparentLabelLeavesTheBackground() {
        QWidget parent;
        parent.resize(50, 30);
        parent.setAutoFillBackground(true);
        QPalette p = parent.palette();
        p.setColor(QPalette::Window, QColor(10, 20, 30));
        parent.setPalette(p);
        auto* label = new TColoredLabel(&parent);
        label->setGeometry(0, 0, 50, 30);
        label->setColor(Qt::white);
        label->setTransparent(true);
        // With no caption, the point (45,25) has no text. Transparent, the label shows the
        // parent's (10,20,30); opaque, it paints its own white.
        QCOMPARE(parent.grab().toImage().pixelColor(45, 25), QColor(10, 20, 30));
        label->setTransparent(false);
        QCOMPARE(parent.grab().toImage().pixelColor(45, 25), QColor(Qt::white));
    }
};

QTEST_MAIN(ColoredLabelTest)
#include "colored_label_foundation_test.moc"
