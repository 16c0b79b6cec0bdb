// SPDX-License-Identifier: GPL-3.0-or-later
// The Ayuda menus offscreen: the classic and the Core windows' help pages and licence, present, wired
// and captioned in both languages; the pages' texts and pictures; the licence read from beside the
// program or a clear message; the voice item without its library saying what restores it.

#include <QApplication>
#include <QDir>
#include <QFile>
#include <QLabel>
#include <QMenu>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QTemporaryDir>
#include <QtTest>
#include <functional>

#include "core/app/help_texts.h"
#include "core/app/modes.h"
#include "core/app/program_context.h"
#include "core/foundation/feedback_recording_player.h"
#include "gui/app/documents.h"
#include "gui/app/window_services.h"
#include "gui/app/windows.h"
#include "gui/classic/tform1.h"
#include "gui/common/help_window.h"
#include "gui/courses/tf_core.h"
#include "gui/foundation/scripted_dialogs.h"
#include "platform/qt_text.h"

using namespace teclora;

namespace {

// Gives each test one set of program objects. The data folder is a fresh temporary directory that
// is deleted with the fixture. Members are built in declaration order: `documents` needs `modes`,
// and `services` holds references to the members above it. `windows` is built last, in the
// constructor body, after the data folder already points at the temporary directory.
struct Fixture {
    QTemporaryDir dir;
    ProgramContext context;
    Modes modes{{}, false};
    ScriptedDialogs dialogs;
    RecordingSoundPlayer sounds;
    std::unique_ptr<DocumentReader> documents = makeDocumentReader(modes);
    // The trailing callback ignores its QString argument.
    WindowServices services{context, modes, dialogs, sounds, *documents, [](const QString&) {}};
    std::unique_ptr<Windows> windows;
    Fixture() {
        context.dataFolder = dir.path().toStdString();
        // The windows are created only now, so they see the temporary data folder rather than an
        // unset one.
        windows = std::make_unique<Windows>(services);
    }
};

// Holds what the help window showed. The values are copied out while the window is still open, so
// the test can check them after `trigger` returns and the window is gone.
struct Seen {
    QString title, heading, text;
    bool picture = false;
    int memoWidth = 0;
    bool readOnly = false;
};

// Triggers `action` and reads the help window it opens, then closes it.
Seen readHelpWindow(QAction* action) {
    // The page is read from a timer queued before `trigger`, so it runs inside the modal loop that
    // the action starts. Clicking Cerrar ends that loop and lets `trigger` return.
    Seen seen;
    bool found = false;
    // `look` is declared before it is assigned so it can reschedule itself. Until a HelpWindow is
    // the active modal widget, it tries again every 10 ms.
    std::function<void()> look = [&] {
        auto* w = qobject_cast<HelpWindow*>(QApplication::activeModalWidget());
        if (!w) {
            QTimer::singleShot(10, look);
            return;
        }
        found = true;
        seen.title = w->windowTitle();
        seen.heading = w->findChild<QLabel*>("LabelTitulo")->text();
        auto* memo = w->findChild<QPlainTextEdit*>("MemoTexto");
        seen.text = memo->toPlainText();
        seen.readOnly = memo->isReadOnly();
        seen.memoWidth = memo->width();
        auto* image = w->findChild<QLabel*>("ImgAyuda");
        // This is true only when the label exists and holds a non-null pixmap, so a page with no
        // picture label counts as having no picture.
        seen.picture = image && !image->pixmap().isNull();
        // Saves a screenshot beside the executable, named after the action's object name, for a
        // person to inspect.
        w->grab().save(QDir(QCoreApplication::applicationDirPath())
                           .filePath(QStringLiteral("help_%1.png").arg(action->objectName())));
        w->findChild<QPushButton*>("BtnCerrar")->click();
    };
    QTimer::singleShot(0, look);
    action->trigger();
    // `found` stays false when `trigger` returned without the window appearing. The default,
    // all-empty `Seen` is then returned, and the comparisons in the caller fail.
    if (!found) qWarning("no help window opened");
    return seen;
}

QString caption(const Language& language, Txt id) {
    return toQString(language.text(id));
}

}  // namespace

class HelpWindowTest : public QObject {
    Q_OBJECT

    // Checks the help items of `menu` in the current language and opens each page.
    static void checkMenu(QMenu* menu, const Language& language) {
        // For each help topic, the menu item must be visible, captioned from the language table
        // and able to open its page. The window title and heading must both equal helpTitle of
        // that caption. The text must equal the topic's help text in the current language, and the
        // memo must be read-only.
        for (HelpTopic topic : kHelpTopics) {
            const HelpPage& page = helpPage(topic);
            QAction* a = menu->findChild<QAction*>(page.menuName);
            // Actions added to a menu are not necessarily its QObject children, so the item is
            // searched for among `menu->actions()` too.
            if (!a)
                for (QAction* each : menu->actions())
                    if (each->objectName() == QLatin1String(page.menuName)) a = each;
            QVERIFY2(a, page.menuName);
            QVERIFY2(a->isVisible(), page.menuName);
            QCOMPARE(a->text(), caption(language, page.caption));
            const Seen seen = readHelpWindow(a);
            const QString title = toQString(helpTitle(language.text(page.caption)));
            QCOMPARE(seen.title, title);
            QCOMPARE(seen.heading, title);
            QCOMPARE(seen.text, toQString(helpText(topic, language.value())));
            QVERIFY(seen.readOnly);
            // A picture must be shown exactly when the page names a non-empty picture path.
            QCOMPARE(seen.picture, *page.picture != '\0');
        }
        // The web item and the schools item must both exist in the menu but stay hidden.
        QAction* web = nullptr;
        QAction* schools = nullptr;
        for (QAction* each : menu->actions()) {
            if (each->objectName() == "mnuVisitarWeb") web = each;
            if (each->objectName() == "mnuCentrosEd") schools = each;
        }
        QVERIFY(web && schools);
        QVERIFY(!web->isVisible());
        QVERIFY(!schools->isVisible());
    }

    // Returns nullptr when no action has that name. Some callers dereference the result without
    // checking it first.
    static QAction* action(QMenu* menu, const char* name) {
        for (QAction* each : menu->actions())
            if (each->objectName() == QLatin1String(name)) return each;
        return nullptr;
    }

  private slots:
    void classicHelpMenuOpensEveryPageInBothLanguages() {
        Fixture fx;
        TForm1& w = fx.windows->form1();
        w.show();
        QMenu* help = w.findChild<QMenu*>("mnuAyuda");
        QVERIFY(help);
        // The test runs language 1 first and then 0. This proves the captions follow a language
        // change made after the window was built, and not only the language used at construction.
        for (int language : {1, 0}) {
            fx.context.language.setLanguage(language);
            checkMenu(help, fx.context.language);
            QCOMPARE(action(help, "mnuLicencia")->text(), caption(fx.context.language, Txt::MenuLicense));
        }
        // The clock stops for a help page as for any command.
        QVERIFY(!w.timerPPM().isActive());
    }

    void coreHelpMenuHasTheSameItems() {
        Fixture fx;
        TFCore& core = fx.windows->core();
        core.show();
        QMenu* help = core.findChild<QMenu*>("mnuAyuda");
        QVERIFY(help);
        // Only the fixture's starting language is checked here; the classic window test covers
        // switching languages.
        checkMenu(help, fx.context.language);
        QVERIFY(action(help, "mnuLicencia"));
        QVERIFY(action(help, "mnuLicencia")->isVisible());
        core.hide();
    }

    // The build puts the licence beside the programs (and the tests); the menu shows all of it.
    void licenceShowsTheWholeGpl() {
        Fixture fx;
        TForm1& w = fx.windows->form1();
        w.show();
        const auto before = fx.dialogs.messages().size();  // the offscreen screen is "too small"
        const Seen seen = readHelpWindow(action(w.findChild<QMenu*>("mnuAyuda"), "mnuLicencia"));
        // The expected title is the Spanish one because the fixture keeps its starting language.
        QCOMPARE(seen.title, QString("Licencia de uso"));
        QVERIFY(seen.text.startsWith(QStringLiteral("                    GNU GENERAL PUBLIC LICENSE")));
        QVERIFY(seen.text.contains(QStringLiteral("END OF TERMS AND CONDITIONS")));
        QVERIFY(seen.readOnly);
        QCOMPARE(fx.dialogs.messages().size(), before);
    }

    void licenceFromTheFirstReadablePlaceOrAMessage() {
        QTemporaryDir dir;
        const QString empty = dir.filePath("empty");
        const QString second = dir.filePath("second");
        // The first file is empty and the second holds "GPL". Each QFile is closed when it goes
        // out of scope at the end of its iteration, so the bytes are on disk before they are read.
        for (const auto& [path, bytes] :
             {std::pair{empty, QByteArray()}, std::pair{second, QByteArray("GPL")}}) {
            QFile f(path);
            QVERIFY(f.open(QIODevice::WriteOnly));
            f.write(bytes);
        }
        const std::string missing = dir.filePath("missing").toStdString();
        // Paths are tried in order: a missing file and an empty file are both skipped, and the
        // first non-empty content wins.
        QCOMPARE(readLicenceText({missing, empty.toStdString(), second.toStdString()}), QString("GPL"));
        QVERIFY(readLicenceText({missing}).isEmpty());

        Fixture fx;
        // When no path is readable, exactly one message appears. It must name the path that was
        // tried and mention gpl-3.0.
        showLicence(nullptr, fx.context.language, fx.dialogs, {missing});
        QCOMPARE(fx.dialogs.messages().size(), 1);
        QVERIFY(fx.dialogs.messages().first().contains(QString::fromStdString(missing)));
        QVERIFY(fx.dialogs.messages().first().contains("gpl-3.0"));
    }

    // Without the letter-reading library the item tells which file and packages bring it back, in the
    // interface language, and is never ticked.
    void voiceItemWithoutItsLibrarySaysWhatRestoresIt() {
        Fixture fx;
        TForm1& w = fx.windows->form1();
        w.show();
        QAction* voice = w.findChild<QAction*>("mnuSonidosLetras");
        QVERIFY(voice);
        for (int language : {0, 1}) {
            fx.context.language.setLanguage(language);
            QCOMPARE(voice->text(), caption(fx.context.language, Txt::MenuDownloadVoicePlugin));
            const int before = static_cast<int>(fx.dialogs.messages().size());
            voice->trigger();
            // Triggering the item must leave it unchecked, even though it is a checkable menu
            // entry.
            QVERIFY(!voice->isChecked());
            QCOMPARE(static_cast<int>(fx.dialogs.messages().size()), before + 1);
            const QString message = fx.dialogs.messages().last();
            // The message must name the plug-in file, the package names and the program's own
            // folder, so the user knows what to install and where.
            for (const char* part : {"libSonLetTeclora.so", "teclora", "libespeak-ng1"})
                QVERIFY2(message.contains(QLatin1String(part)), qPrintable(message));
            QVERIFY(message.contains(QCoreApplication::applicationDirPath()));
            QVERIFY(message.contains(language == 0 ? QString::fromUtf8("biblioteca de voz")
                                                   : QStringLiteral("voice library")));
        }
    }
};

QTEST_MAIN(HelpWindowTest)
#include "help_window_test.moc"
