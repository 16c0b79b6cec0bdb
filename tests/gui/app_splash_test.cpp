// The splash: the requested mode at its foot and a strip that fills one step per window.

#include <QtTest>

#include "core/app/modes.h"
#include "gui/app/tf_splash.h"
#include "window_activity.h"

using namespace teclora;
using teclora::testing::fresh;
using teclora::testing::onScreen;
using teclora::testing::PaintRecorder;

class SplashTest : public QObject {
    Q_OBJECT
  private slots:
    void stepsFillTheStripAndCloseIt() {
        const Modes modes({"/turbo"}, true);
        TFSplash splash(QString::fromStdString(modes.splashModeName()), 0);
        QCOMPARE(splash.modeName(), QString("\"Turbo\""));
        splash.show();
        for (int i = 0; i < 12; ++i) splash.step();
        QCOMPARE(splash.progress(), 12 * 15);
        QVERIFY(splash.isVisible());
        splash.grab().save(QDir(QCoreApplication::applicationDirPath()).filePath("splash.png"));
        for (int i = 0; i < 13; ++i) splash.step();  // 25 steps in all
        QCOMPARE(splash.progress(), TFSplash::kStripWidth);
        QVERIFY(!splash.isVisible());
    }

    // Start-up shows the splash and draws it again only when showing did not draw it.
    void showingDrawsItAtOnce() {
        TFSplash splash(QStringLiteral("\"Core\""), 0);
        QVERIFY(!splash.painted());
        splash.show();
        QVERIFY(splash.painted());
        QVERIFY(onScreen(splash) == fresh(splash));
    }

    void pacedStepsRepaintOnlyTheStripAndTheKeys() {
        // 1 ms a pixel: 24 steps of 15 pixels in 360 ms.
        TFSplash splash(QStringLiteral("\"Classic\""), 360);
        splash.show();
        QVERIFY(QTest::qWaitForWindowExposed(&splash));
        PaintRecorder paints(&splash);
        paints.settle();
        for (int i = 0; i < 4; ++i) splash.step();
        QCOMPARE(splash.progress(), 4 * 15);
        QVERIFY(paints.paints >= 4 * 15);
        const int left = (splash.width() - TFSplash::kStripWidth) / 2;
        QCOMPARE(paints.painted.subtracted(QRect(left, 108, TFSplash::kStripWidth, 33)), QRegion());
        QVERIFY(onScreen(splash) == fresh(splash));
    }
};

QTEST_MAIN(SplashTest)
#include "app_splash_test.moc"
