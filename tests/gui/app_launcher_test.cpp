// The launcher of the timed-test edition: its show opens the timed test at once, modally, and
// closing that ends the program.

#include <QTemporaryDir>
#include <QTimer>
#include <QtTest>

#include "core/app/modes.h"
#include "core/app/program_context.h"
#include "core/foundation/feedback_recording_player.h"
#include "gui/app/documents.h"
#include "gui/app/tf_lanzador.h"
#include "gui/app/window_services.h"
#include "gui/app/windows.h"
#include "gui/exams/tf_rapitest.h"
#include "gui/foundation/scripted_dialogs.h"

using namespace teclora;

class LauncherTest : public QObject {
    Q_OBJECT
  private slots:
    void timedTestEditionOpensTheTestAndEndsWithIt() {
        QTemporaryDir dir;
        ProgramContext context;
        context.dataFolder = dir.path().toStdString();
        Modes modes({}, true);
        ScriptedDialogs dialogs;
        RecordingSoundPlayer sounds;
        auto documents = makeDocumentReader(modes);
        WindowServices services{context, modes, dialogs, sounds, *documents};
        Windows windows(services);
        int ended = 0;
        windows.lanzador().setCloseMainWindow([&] { ++ended; });

        // Read inside the modal loop, asserted after it: a failing check must not leave the window open.
        bool sawTest = false;
        int endedWhileOpen = -1;
        QTimer::singleShot(0, [&] {
            TFRapitest& test = windows.rapitest();
            sawTest = test.isVisible() && test.isModal();
            endedWhileOpen = ended;
            test.reject();  // the learner closes the timed test
        });
        qputenv("LC_ALL", "en_US.UTF-8");
        windows.lanzador().FormShow();
        qunsetenv("LC_ALL");
        QVERIFY(sawTest);
        QCOMPARE(endedWhileOpen, 0);
        QCOMPARE(ended, 1);
        QVERIFY(!windows.lanzador().isVisible());
        QCOMPARE(context.language.value(), kEnglish);  // the system's language was chosen on show
    }
};

QTEST_MAIN(LauncherTest)
#include "app_launcher_test.moc"
