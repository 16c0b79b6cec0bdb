// SPDX-License-Identifier: GPL-3.0-or-later
// The course edition's launcher board: keys and labels open their options' windows (faked through the
// registry), switches go straight to an option, Esc and "X" end the run, the generator comes back to
// the chooser when cancelled, and shortcuts are written or refused with the right message.

#include <QDir>
#include <QEnterEvent>
#include <QFile>
#include <QLabel>
#include <QLibrary>
#include <QStyle>
#include <QTemporaryDir>
#include <QtTest>
#include <optional>

#include "core/app/desktop_shortcut.h"
#include "core/app/program_context.h"
#include "core/content/course_content.h"
#include "core/foundation/cp1252.h"
#include "core/foundation/feedback_recording_player.h"
#include "gui/app/documents.h"
#include "gui/app/tf_lanzador.h"
#include "gui/app/window_services.h"
#include "gui/app/windows.h"
#include "gui/foundation/scripted_dialogs.h"
#include "platform/plugins/plugin_libraries.h"
#include "platform/qt_text.h"
#include "window_activity.h"

using namespace teclora;
using teclora::testing::fresh;
using teclora::testing::onScreen;
using teclora::testing::PaintRecorder;
using teclora::testing::runningTimers;

namespace {

// One launcher of the course edition over fresh windows, every target faked.
struct Board {
    // Members are initialised in declaration order, and services holds context, modes, dialogs,
    // sounds and *documents, so those members have to stay declared above it. With fakeAll false
    // the registry's own front-ends stay in place. The program path contains a space; the shortcut
    // test expects it quoted in Exec and bare in Path.
    explicit Board(std::vector<std::string> args = {}, bool fakeAll = true)
        : modes(std::move(args), /*timedTestEdition=*/false),
          documents(makeDocumentReader(modes)),
          services{context, modes, dialogs, sounds, *documents},
          windows(services) {
        context.dataFolder = dir.path().toStdString();
        for (int t = 0; fakeAll && t < kLauncherTargetCount; ++t) fake(static_cast<LauncherTarget>(t));
        lanzador().setCloseMainWindow([this] { ++ended; });
        lanzador().setShutdown([this](const std::string& reason) { shutdownReasons.push_back(reason); });
        lanzador().setProgramFile("/opt/Mis programas/teclora-course");
    }
    // The fake records the (target, option) pair and whether the launcher was visible at that
    // moment. It then returns result; the default, Rejected, makes the generator count as
    // cancelled.
    void fake(LauncherTarget target, int result = QDialog::Rejected) {
        windows.setFrontEnd(target, [this, target, result](LauncherOption option) {
            opened.push_back({target, option});
            launcherVisibleWhileOpen = lanzador().isVisible();
            return result;
        });
    }
    TFLanzador& lanzador() { return windows.lanzador(); }
    // The press goes straight to the launcher, so no focus or real keyboard is needed. The
    // launcher reads the event's text, and for Enter also the key code.
    void key(const QString& text, Qt::Key key = Qt::Key_unknown) {
        QKeyEvent press(QEvent::KeyPress, key, Qt::NoModifier, text);
        QApplication::sendEvent(&lanzador(), &press);
    }

    // The temporary folder is the first member, so it is destroyed last, after every window that
    // used it as the data folder.
    QTemporaryDir dir;
    ProgramContext context;
    Modes modes;
    ScriptedDialogs dialogs;
    RecordingSoundPlayer sounds;
    std::unique_ptr<LazyDocumentReader> documents;
    WindowServices services;
    Windows windows;
    // Every front-end call in order: the tests check both how many calls there were and which
    // target and option each one got.
    std::vector<std::pair<LauncherTarget, LauncherOption>> opened;
    bool launcherVisibleWhileOpen = false;
    int ended = 0;
    std::vector<std::string> shutdownReasons;
};

// Screenshots are saved next to the test executable.
QString screenshotPath(const char* name) {
    return QDir(QCoreApplication::applicationDirPath()).filePath(name);
}

}  // namespace

class LauncherBoardTest : public QObject {
    Q_OBJECT
  private slots:
    // Every test function starts in Spanish; the Spanish tooltips and messages checked below
    // depend on it.
    void init() { qputenv("LC_ALL", "es_ES.UTF-8"); }
    void cleanup() { qunsetenv("LC_ALL"); }

    // A fresh Board for each key keeps opened and ended at zero before the press. Enter is sent as
    // "\r" with Key_Return; any other key is sent as its character only.
    void eachKeyOpensItsOptionOnce() {
        for (const auto& o : launcherOptions()) {
            for (char k : o.keys) {
                Board board;
                board.lanzador().FormShow();
                QVERIFY(board.lanzador().isVisible());
                if (k == '\r') {
                    board.key("\r", Qt::Key_Return);
                } else {
                    board.key(QString(QChar(k)));
                }
                const QString what = QString("option %1 key %2").arg(o.shortcutName).arg(int(k));
                QVERIFY2(board.opened.size() == 1u, qPrintable(what));
                QVERIFY2(board.opened[0].first == o.target && board.opened[0].second == o.option,
                         qPrintable(what));
                // Only the first flagCount entries of o.flags belong to the option, and each one
                // must now be set in modes.
                for (int i = 0; i < o.flagCount; ++i)
                    QVERIFY2(board.modes.test(o.flags[i]), qPrintable(what));
                if (o.option == LauncherOption::Generar) {
                    // Cancelled: back to the chooser, the run goes on.
                    QCOMPARE(board.ended, 0);
                    QVERIFY(board.lanzador().isVisible());
                    QVERIFY(!board.launcherVisibleWhileOpen);
                } else {
                    QCOMPARE(board.ended, 1);
                    // Only the timed test opens over the launcher.
                    QCOMPARE(board.launcherVisibleWhileOpen, o.option == LauncherOption::Crono);
                }
            }
        }
    }

    // None of these characters is among the options' keys, including capitals such as "M", "A" and
    // "S", so nothing opens and the run goes on.
    void upperCaseKeysAndOthersOpenNothing() {
        Board board;
        board.lanzador().FormShow();
        for (const char* k : {"M", "A", "S", "x", "?"}) board.key(k);
        QVERIFY(board.opened.empty());
        QCOMPARE(board.ended, 0);
    }

    // The second Escape reaches a launcher that is already closed; ended stays 1 and exactly one
    // shutdown reason is recorded.
    void escapeAndTheXEndTheRunWithTheShutdownOnce() {
        Board esc;
        esc.lanzador().FormShow();
        esc.key("\x1b", Qt::Key_Escape);
        esc.key("\x1b", Qt::Key_Escape);
        QCOMPARE(esc.ended, 1);
        QCOMPARE(esc.shutdownReasons, std::vector<std::string>{"TFLanzador.FormCloseQuery"});
        QVERIFY(!esc.lanzador().isVisible());
        QVERIFY(esc.opened.empty());

        Board x;
        x.lanzador().FormShow();
        // The "X" is a label named LabelCerrar; clicking it has the same effect as Escape.
        auto* close = x.lanzador().findChild<QLabel*>("LabelCerrar");
        QVERIFY(close);
        QTest::mouseClick(close, Qt::LeftButton);
        QCOMPARE(x.ended, 1);
        QCOMPARE(x.shutdownReasons.size(), 1u);
    }

    // The typist is repainted by parts: the box around everything painted must cover under half
    // its area. For a 200x100 typist that is under 10000 square pixels. Afterwards onScreen and
    // fresh must still agree for the whole launcher.
    void typistRepaintsOnlyWhatMoves() {
        Board board;
        board.lanzador().FormShow();
        auto* typist = board.lanzador().findChild<QWidget*>("ImgTipografo");
        QVERIFY(typist);
        PaintRecorder paints(typist);
        paints.settle();
        // Its own pace: a few frames in well under a second.
        QTRY_VERIFY_WITH_TIMEOUT(paints.paints >= 3, 3000);
        const QRect moved = paints.painted.boundingRect();
        QVERIFY(!moved.isEmpty());
        QVERIFY2(moved.width() * moved.height() < typist->width() * typist->height() / 2,
                 qPrintable(QString("%1x%2").arg(moved.width()).arg(moved.height())));
        QVERIFY(onScreen(board.lanzador()) == fresh(board.lanzador()));
    }

    // runningTimers lists timers by name: only TypistAnimation runs, and only while the launcher
    // is shown. Minimising stops it, and restoring starts it again.
    void boardLabelsClickTurnRedUnderTheMouseAndAnimateOnlyWhileVisible() {
        Board board;
        board.lanzador().FormShow();
        QVERIFY(board.lanzador().isAnimating());
        // The typist is the one thing that ticks, and only while the board is on the screen.
        QCOMPARE(runningTimers(board.lanzador()), QStringList{"TypistAnimation"});
        board.lanzador().setWindowState(Qt::WindowMinimized);
        QCOMPARE(runningTimers(board.lanzador()), QStringList());
        board.lanzador().setWindowState(Qt::WindowNoState);
        QVERIFY(board.lanzador().isAnimating());
        auto* label = board.lanzador().findChild<QLabel*>("LabelPizarraCrono");
        QVERIFY(label);
        const QColor yellow = label->palette().color(QPalette::WindowText);
        // The Enter event is sent directly with the same local, scene and global point, so no real
        // pointer has to move.
        QEnterEvent enter(QPointF(2, 2), QPointF(2, 2), QPointF(2, 2));
        QApplication::sendEvent(label, &enter);
        // The hover colour is set on the label's palette, and no mouse grab is left over. Leave
        // restores the colour the label had before, whatever it was.
        QCOMPARE(label->palette().color(QPalette::WindowText), QColor(0xFF, 0x4A, 0x3D));
        QVERIFY(QWidget::mouseGrabber() == nullptr);
        QEvent leave(QEvent::Leave);
        QApplication::sendEvent(label, &leave);
        QCOMPARE(label->palette().color(QPalette::WindowText), yellow);
        QTest::mouseClick(label, Qt::LeftButton);
        QCOMPARE(board.opened.size(), 1u);
        QCOMPARE(board.opened[0].second, LauncherOption::Crono);
        // Hints at once, for a minute; the title's hint lists the switches.
        QCOMPARE(label->style()->styleHint(QStyle::SH_ToolTip_WakeUpDelay, nullptr, label), 0);
        QCOMPARE(label->toolTipDuration(), 60000);
        QVERIFY(board.lanzador().findChild<QLabel*>("LabelTitulo")->toolTip().contains("/PersonalTrainer\n"));
        board.lanzador().hide();
        QVERIFY(!board.lanzador().isAnimating());
        QCOMPARE(runningTimers(board.lanzador()), QStringList());
    }

    // With fakeAll false the registry builds its real front-ends. Setting an empty front-end for
    // ChildrenCourse leaves that option without a window.
    void optionsWithoutTheirWindowAreShownInactive() {
        Board board({}, /*fakeAll=*/false);  // only the registry's own windows
        // Every front-end exists now: one is taken away to see how an option without its window shows.
        board.windows.setFrontEnd(LauncherTarget::ChildrenCourse, {});
        board.lanzador().FormShow();
        // Pressing the key of an option with no window neither opens anything nor ends the run.
        // The option's tooltip says it is not available yet, while the other options stay
        // available.
        board.key("4");  // the children's course
        QCOMPARE(board.ended, 0);
        QVERIFY(board.lanzador().isVisible());
        auto* children = board.lanzador().findChild<QLabel*>("LabelPizarraInfantil");
        QVERIFY(children);
        QVERIFY(children->toolTip().contains(QString::fromUtf8("todavía no está disponible")));
        QVERIFY(board.lanzador().isAvailable(LauncherOption::Core));
        QVERIFY(board.lanzador().isAvailable(LauncherOption::PersonalTrainer));
        QVERIFY(board.lanzador().isAvailable(LauncherOption::Teclado));
        auto* crono = board.lanzador().findChild<QLabel*>("LabelPizarraCrono");
        QVERIFY(!crono->toolTip().contains(QString::fromUtf8("todavía no está disponible")));
        QVERIFY(board.lanzador().isAvailable(LauncherOption::Generar));
        QVERIFY(board.lanzador().isAvailable(LauncherOption::Nuevo));
    }

    // Switches are matched whatever their case: "/turbo", "/Crono" and "/BASIC_FS" all go straight
    // to their option, and the run ends when it closes. A folder switch names no option, so the
    // chooser is shown.
    void aSwitchGoesStraightToItsOption() {
        struct Case {
            std::vector<std::string> args;
            std::optional<LauncherOption> option;
        };
        const Case cases[] = {
            {{"/turbo"}, LauncherOption::Turbo},
            {{"/Crono"}, LauncherOption::Crono},
            {{"/BASIC_FS"}, LauncherOption::BasicFullScreen},
            {{"/rutacarpetaleccionesexternas:/srv/lecciones"}, std::nullopt},
        };
        for (const auto& c : cases) {
            Board board(c.args);
            board.lanzador().FormShow();
            if (c.option) {
                QCOMPARE(board.opened.size(), 1u);
                QCOMPARE(board.opened[0].second, *c.option);
                QVERIFY(!board.launcherVisibleWhileOpen);  // the chooser is never shown
                QCOMPARE(board.ended, 1);
            } else {
                QVERIFY(board.opened.empty());
                QVERIFY(board.lanzador().isVisible());
            }
        }
    }

    // Through a switch, a cancelled generator ends the run; reached by its key, it returns to the
    // chooser (see the eachKey test). When accepted, the generatedExam hook receives the lesson
    // start, and the run ends after it returns.
    void generatorWithASwitchEndsWhenCancelledAndPractisesWhenAccepted() {
        Board cancelled({"/Generador"});
        cancelled.lanzador().FormShow();
        QCOMPARE(cancelled.opened.size(), 1u);
        QCOMPARE(cancelled.ended, 1);
        QVERIFY(!cancelled.lanzador().isVisible());

        Board accepted;
        accepted.fake(LauncherTarget::Generator, QDialog::Accepted);
        std::optional<LessonStart> exam;
        accepted.windows.generatedExam = [&exam](const LessonStart& start) {
            exam = start;
            return 0;
        };
        accepted.lanzador().FormShow();
        accepted.key("g");
        QVERIFY(exam.has_value());
        QCOMPARE(accepted.ended, 1);
    }

    // dialogs.answer scripts the folder chooser's reply. The file is named after the option, and
    // Basic's Exec line carries the /Simple switch.
    void shortcutsAreWrittenOrRefusedWithTheirMessages() {
        Board board;
        board.lanzador().FormShow();
        QTemporaryDir folder;
        board.dialogs.answer(folder.path());
        board.lanzador().ShortcutClick(LauncherOption::Basic);
        const QString file = folder.filePath("Teclora Basic.desktop");
        QVERIFY(QFile::exists(file));
        QFile f(file);
        QVERIFY(f.open(QIODevice::ReadOnly));
        const QByteArray text = f.readAll();
        QVERIFY(text.contains("Exec=\"/opt/Mis programas/teclora-course\" /Simple\n"));
        QVERIFY(text.contains("Path=/opt/Mis programas\n"));
        QCOMPARE(board.dialogs.asked().back().kind, MessageKind::Information);
        // The message uses "\r" between its two parts and a "/" after the folder path.
        QCOMPARE(board.dialogs.messages().back(),
                 QString::fromUtf8("Se ha creado un acceso directo en \"") + folder.path() +
                     QString::fromUtf8("/\" \rpara arrancar la opción \"Basic\" sin tener que pasar por esta "
                                       "ventana de elección."));
        QCOMPARE(board.dialogs.asked().front().title,
                 QString::fromUtf8("Elija la carpeta donde desea crear el acceso directo"));
        // The chooser starts in a folder that exists (the desktop folder, else the home folder).
        QVERIFY(QFileInfo(board.dialogs.asked().front().file.initialFolder).isDir());
        // No data folder was given: the shortcut's program finds its own.
        QVERIFY(!text.contains("--data-dir"));

        // A data folder given in the environment goes with the shortcut.
        qputenv("TECLORA_DATA_DIR", "/srv/aula 3");
        board.dialogs.clear();
        board.dialogs.answer(folder.path());
        board.lanzador().ShortcutClick(LauncherOption::Crono);
        qunsetenv("TECLORA_DATA_DIR");
        QFile crono(folder.filePath("Teclora Crono.desktop"));
        QVERIFY(crono.open(QIODevice::ReadOnly));
        const std::string carried =
            " /Crono --data-dir " + desktopExecArgument(board.services.context.dataFolder) + "\n";
        QVERIFY(crono.readAll().contains(carried.c_str()));

        // Cancelled: a warning, nothing written.
        board.dialogs.clear();
        // cancel() scripts the chooser being dismissed; the result is a single warning and no
        // file.
        board.dialogs.cancel();
        board.lanzador().ShortcutClick(LauncherOption::Core);
        QCOMPARE(board.dialogs.messages(), QStringList{"No se ha creado el acceso directo."});
        QCOMPARE(board.dialogs.asked().back().kind, MessageKind::Warning);
        QVERIFY(!QFile::exists(folder.filePath("Teclora Core.desktop")));

        // A folder that cannot be written: the error box, never the success box.
        QFile::setPermissions(folder.path(), QFile::ReadOwner | QFile::ExeOwner);
        const bool writable = QFileInfo(folder.path()).isWritable();  // root writes anyway
        board.dialogs.clear();
        board.dialogs.answer(writable ? folder.filePath("missing/deeper") : folder.path());
        board.lanzador().ShortcutClick(LauncherOption::Core);
        // Permissions are restored before the checks, so QTemporaryDir can still delete the folder
        // if a QCOMPARE returns early.
        QFile::setPermissions(folder.path(), QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner);
        QCOMPARE(board.dialogs.asked().back().kind, MessageKind::Error);
        QCOMPARE(board.dialogs.messages().back(), toQString(shortcutFailedMessage()));
        QVERIFY(!QFile::exists(folder.filePath("Teclora Core.desktop")));
    }

    // Without a pastimes library, both the heading label and the first pastime label stay hidden.
    void pastimesShowOnlyWithTheirLibraryAndEndTheRun() {
        Board without;
        without.lanzador().FormShow();
        QVERIFY(!without.lanzador().findChild<QLabel*>("LabelPasatiempos")->isVisible());
        QVERIFY(!without.lanzador().findChild<QLabel*>("LabelPasatiempo0")->isVisible());

        QTemporaryDir folder;
        const QString fixture =
            QCoreApplication::applicationDirPath() + "/plugin_fixture/libteclora_plugin_fixture.so";
        const QString library =
            folder.filePath(QString::fromStdString(pluginFileName(PluginLibrary::Pastimes)));
        // The fixture is copied under the file name that pluginFileName gives for the pastimes
        // library, so PluginLibraries finds it in that folder.
        QVERIFY(QFile::copy(fixture, library));
        PluginLibraries plugins(folder.path());
        Board with;
        with.lanzador().setPastimes(&plugins);
        with.lanzador().FormShow();
        QVERIFY(with.lanzador().findChild<QLabel*>("LabelPasatiempos")->isVisible());
        auto* adivina = with.lanzador().findChild<QLabel*>("LabelPasatiempo0");
        QVERIFY(adivina->isVisible());
        QCOMPARE(adivina->text(), QString("Adivino lo que piensas"));
        with.context.feedback.switches = {false, false};
        QTest::mouseClick(adivina, Qt::LeftButton);
        QCOMPARE(with.ended, 1);
        QVERIFY(!with.lanzador().isVisible());
        // Loading the same path again returns the library already in memory, so FixtureLog reads
        // the log the launcher's calls wrote.
        QLibrary log(library);
        QVERIFY(log.load());
        const auto read = reinterpret_cast<const char* (*)()>(log.resolve("FixtureLog"));
        QVERIFY(read);
        // Told the Language and the data folder first; both feedback sounds off: the sound flag is off.
        const QString called(read());
        // The expected log starts with Setup: the language value, the data folder and 0 for the
        // sound flag, because both feedback switches are off. Adivina comes next, and the log ends
        // with ":0".
        QVERIFY2(called.startsWith(QStringLiteral("Setup:%1:%2:0|Adivina:")
                                       .arg(with.services.context.language.value())
                                       .arg(QString::fromStdString(with.services.context.dataFolder))),
                 qPrintable(called));
        QVERIFY2(called.endsWith(":0"), qPrintable(called));
    }

    // Each locale gets a fresh Board, because the language is chosen when the launcher is shown;
    // both shots must be 755x389.
    void screenshotsInBothLanguages() {
        for (const char* locale : {"es_ES.UTF-8", "en_US.UTF-8"}) {
            qputenv("LC_ALL", locale);
            Board board({}, /*fakeAll=*/false);
            board.lanzador().FormShow();
            const QImage shot = board.lanzador().grab().toImage();
            QCOMPARE(shot.size(), QSize(755, 389));
            shot.save(
                screenshotPath(locale[0] == 'e' && locale[1] == 'n' ? "launcher_en.png" : "launcher_es.png"));
        }
        // The board is built before LC_ALL turns English and shown after. The label's English text
        // therefore shows the language is taken at show time. cleanup unsets LC_ALL afterwards.
        Board english({}, false);
        qputenv("LC_ALL", "en_US.UTF-8");
        english.lanzador().FormShow();
        auto* keyboard = english.lanzador().findChild<QLabel*>("LabelPizarraTeclado");
        QCOMPARE(keyboard->text(), QString("Teclora.Keyboard"));
    }
};

// QTEST_MAIN creates the QApplication that the widgets require.
QTEST_MAIN(LauncherBoardTest)
#include "app_launcher_board_test.moc"
