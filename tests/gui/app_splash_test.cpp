// The splash: the requested mode at its foot and a strip that fills one step per window.

#include <QtTest>

#include "core/app/modes.h"
#include "gui/app/tf_splash.h"

using namespace teclora;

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
};

QTEST_MAIN(SplashTest)
#include "app_splash_test.moc"
