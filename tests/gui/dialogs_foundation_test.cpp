/*
 * Tests the dialog layer in three forms: the converter from pipe-separated filter strings to Qt
 * name filters, a scripted implementation that replays queued answers and records every question,
 * and the real Qt-backed dialogs driven through their modal windows. For the real dialogs, a test
 * arms whenModal before making the blocking call. The zero-delay timer then fires inside the
 * dialog's own event loop and acts on the window once it is the active modal widget. whenModal and
 * cleanup share the watchdogFired flag: a missing or stuck dialog sets it, and cleanup fails the
 * test and resets the flag.
 */
#include <QFileDialog>
#include <QFontDialog>
#include <QFontInfo>
#include <QInputDialog>
#include <QLabel>
#include <QPointer>
#include <QScreen>
#include <QTemporaryDir>
#include <QTimer>
#include <QtTest>

#include "gui/foundation/file_dialog_filter.h"
#include "gui/foundation/qt_dialogs.h"
#include "gui/foundation/scripted_dialogs.h"
#include "gui/foundation/tf_mensajes.h"

namespace {

// Set when a dialog was missing or had to be closed by the watchdog.
bool watchdogFired = false;

// Runs `action` on the modal dialog of type T once it is showing.
template <typename T>
void whenModal(std::function<void(T*)> action) {
    // A zero-delay timer only runs once an event loop turns, which is the modal exec of the dialog
    // opened next, so whenModal must be called before the blocking call, not after it.
    QTimer::singleShot(0, [action] {
        // qobject_cast yields null both when no modal widget is active and when the active one has
        // another type, so both cases count as a missing dialog and the action is skipped.
        auto* d = qobject_cast<T*>(QApplication::activeModalWidget());
        if (!d) {
            watchdogFired = true;
            return;
        }
        action(d);
        // A dialog that stays open would hang the test: close it and fail instead.
        QTimer::singleShot(5000, [guarded = QPointer<QWidget>(d)] {
            if (guarded && guarded->isVisible()) {
                watchdogFired = true;
                guarded->close();
            }
        });
    });
}

}  // namespace

using namespace teclora;

// Qt Test runs each private slot as one test function and calls cleanup after every one of them.
class DialogsTest : public QObject {
    Q_OBJECT
  private slots:
    // Every test fails when a modal box was missing or did not close as it should.
    void cleanup() {
        // Because cleanup runs right after each test function, a watchdog event fails the test
        // that caused it, and clearing the flag keeps it from failing later tests as well.
        QVERIFY2(!watchdogFired, "a modal box was missing or stayed open");
        watchdogFired = false;
    }
    // The string alternates description and patterns, joined by '|'. The pair
    // "Documentos|*.doc;*.docx; *.odt" becomes "Documentos (*.doc *.docx *.odt)": semicolons and
    // the stray space turn into single spaces, and "*.*" becomes "*".
    void windowsFiltersBecomeQtFilters() {
        const QString filter = QString::fromUtf8(
            "Archivos de texto sin formato (*.txt)|*.txt|Documentos|*.doc;*.docx; *.odt|Todos los archivos "
            "(*.*)|*.*");
        QCOMPARE(qtFileFilters(filter), (QStringList{QStringLiteral("Archivos de texto sin formato (*.txt)"),
                                                     QStringLiteral("Documentos (*.doc *.docx *.odt)"),
                                                     QStringLiteral("Todos los archivos (*)")}));
        // The filter index counts from 1, so 2 picks the second pair, while 0 and the out-of-range
        // 9 both fall back to the first filter.
        QCOMPARE(qtSelectedFilter(filter, 2), QStringLiteral("Documentos (*.doc *.docx *.odt)"));
        QCOMPARE(qtSelectedFilter(filter, 0), QStringLiteral("Archivos de texto sin formato (*.txt)"));
        QCOMPARE(qtSelectedFilter(filter, 9), QStringLiteral("Archivos de texto sin formato (*.txt)"));
        // The patterns decide, even when the description shows others; a dangling description is dropped.
        QCOMPARE(qtFileFilters(QStringLiteral("Lecciones (*.txt)|*.lec|Sin patrones")),
                 QStringList{QStringLiteral("Lecciones (*.lec)")});
        // With a blank description, the pattern itself is used as the label.
        QCOMPARE(qtFileFilters(QStringLiteral("|*.exp")), QStringList{QStringLiteral("*.exp (*.exp)")});
        // An empty filter string yields no filters and no selected filter.
        QVERIFY(qtFileFilters(QString()).isEmpty());
        QVERIFY(qtSelectedFilter(QString(), 1).isEmpty());
    }

    // Six answers are queued and used in call order: the path for openFile, a cancel for
    // chooseFolder, an empty string for inputBox, 2 for AskYesNoCancel, red for chooseColor and
    // Arial for chooseFont. ShowMessageBox consumes none, so seven questions are recorded for six
    // answers.
    void scriptedAnswersInOrderAndRecordsTheQuestions() {
        ScriptedDialogs d;
        d.answer("/tmp/a.txt")
            .cancel()
            .answer(QString())
            .answer(2)
            .answer(QColor(Qt::red))
            .answer(QFont("Arial"));

        FileDialogRequest open;
        open.title = QStringLiteral("Abrir");
        open.filter = QStringLiteral("Archivos de texto sin formato (*.txt)|*.txt");
        open.filterIndex = 1;
        open.initialFolder = QStringLiteral("/home");
        QCOMPARE(d.openFile(open), std::optional<QString>(QStringLiteral("/tmp/a.txt")));
        QCOMPARE(d.chooseFolder(QStringLiteral("Elija la carpeta..."), QString()), std::nullopt);
        // An empty answer is not a cancelled one.
        const auto typed =
            d.inputBox(QStringLiteral("Usuario"), QStringLiteral("Nombre:"), QStringLiteral("Ana"));
        QVERIFY(typed.has_value());
        QVERIFY(typed->isEmpty());
        // The text is passed as CP1252 bytes and comes back from messages() as the UTF-8 string
        // that the last comparison expects.
        d.ShowMessageBox(std::string("Lecci\xF3n terminada"),
                         MessageKind::Information);  // CP1252 from the core
        QCOMPARE(d.AskYesNoCancel(QStringLiteral("¿Guardar?")), 2);
        QCOMPARE(d.chooseColor(Qt::black), std::optional<QColor>(QColor(Qt::red)));
        QCOMPARE(d.chooseFont(QFont())->family(), QStringLiteral("Arial"));
        // Zero pending answers and no errors together show that every queued answer was used once
        // and matched the kind of question that took it.
        QCOMPARE(d.pendingAnswers(), 0);
        QVERIFY2(d.errors().isEmpty(), qPrintable(d.errors().join('\n')));

        const auto& asked = d.asked();
        // asked records every call in order, including the message box: 0 open file, 1 folder, 2
        // input, 3 message, 4 yes/no/cancel, 5 colour, 6 font.
        QCOMPARE(asked.size(), size_t(7));
        QCOMPARE(asked[0].what, ScriptedDialogs::Asked::OpenFile);
        QCOMPARE(asked[0].file.filter, open.filter);
        QCOMPARE(asked[0].file.initialFolder, QStringLiteral("/home"));
        QCOMPARE(asked[1].title, QStringLiteral("Elija la carpeta..."));
        QCOMPARE(asked[2].text, QStringLiteral("Nombre:"));
        QCOMPARE(asked[2].value, QStringLiteral("Ana"));
        QCOMPARE(asked[3].kind, MessageKind::Information);
        QCOMPARE(d.messages(),
                 (QStringList{QString::fromUtf8("Lección terminada"), QStringLiteral("¿Guardar?")}));
    }

    // All four calls get the cancelled result (0 or nullopt): one with no queued answer, one with
    // a string where a colour was due, one with 7 for a yes/no/cancel, and one for saveFile with
    // an empty queue. Three errors are recorded among them.
    void missingOrWrongAnswersCancelAndAreReported() {
        ScriptedDialogs d;
        QCOMPARE(d.AskYesNoCancel(QStringLiteral("¿Seguro?")), 0);
        d.answer(QStringLiteral("not a colour"));
        QCOMPARE(d.chooseColor(Qt::black), std::nullopt);
        d.answer(7);  // not an answer a question can give
        QCOMPARE(d.AskYesNoCancel(QStringLiteral("¿Seguro?")), 0);
        QCOMPARE(d.saveFile({}), std::nullopt);
        QCOMPARE(d.errors().size(), 3);
    }

    void realDialogsPassTheRequestOnAndTellCancelFromEmpty() {
        Language language;
        language.setLanguage(1);
        QtDialogs dialogs(language);

        // Clearing the text and accepting must give an empty string, not nullopt. Only the reject
        // armed next gives nullopt.
        whenModal<QInputDialog>([](QInputDialog* d) {
            QCOMPARE(d->windowTitle(), QStringLiteral("Usuario"));
            QCOMPARE(d->labelText(), QStringLiteral("Nombre:"));
            QCOMPARE(d->textValue(), QStringLiteral("Ana"));
            d->setTextValue(QString());
            d->accept();
        });
        const auto empty =
            dialogs.inputBox(QStringLiteral("Usuario"), QStringLiteral("Nombre:"), QStringLiteral("Ana"));
        QVERIFY(empty && empty->isEmpty());
        whenModal<QInputDialog>([](QInputDialog* d) { d->reject(); });
        QCOMPARE(dialogs.inputBox(QStringLiteral("Usuario"), QStringLiteral("Nombre:"), QString()),
                 std::nullopt);

        QTemporaryDir dir;
        QFile file(dir.filePath(QStringLiteral("tema.txt")));
        QVERIFY(file.open(QIODevice::WriteOnly));
        file.close();
        FileDialogRequest r;
        r.title = QStringLiteral("Abrir archivo");
        r.filter = QStringLiteral("Documentos|*.docx|Archivos de texto sin formato (*.txt)|*.txt");
        r.filterIndex = 2;
        r.initialFolder = dir.path();
        // With filterIndex 2, the second filter must be the selected one, and openFile must ask
        // for an existing file. Folders are compared in canonical form so that symbolic links in
        // the temporary path do not cause a mismatch.
        whenModal<QFileDialog>([&](QFileDialog* d) {
            QCOMPARE(d->windowTitle(), r.title);
            QCOMPARE(d->nameFilters(), qtFileFilters(r.filter));
            QCOMPARE(d->selectedNameFilter(), QStringLiteral("Archivos de texto sin formato (*.txt)"));
            QCOMPARE(d->fileMode(), QFileDialog::ExistingFile);
            QCOMPARE(QDir(d->directory()).canonicalPath(), QDir(dir.path()).canonicalPath());
            d->selectFile(file.fileName());
            static_cast<QDialog*>(d)->accept();  // QFileDialog's own accept checks the file
        });
        const auto chosen = dialogs.openFile(r);
        QVERIFY(chosen);
        QCOMPARE(QFileInfo(*chosen).canonicalFilePath(), QFileInfo(file.fileName()).canonicalFilePath());

        // The message operations show the program's own box, in the current language.
        whenModal<TFMensajes>([](TFMensajes* box) {
            // The caption of a Warning box is looked up through the Language object that the
            // dialogs were built with.
            QCOMPARE(box->findChild<QLabel*>(QStringLiteral("lblCaption"))->text(),
                     QStringLiteral("Warning"));
            box->btnNoClick();
        });
        dialogs.ShowMessageBox(std::string("x"), MessageKind::Warning);
        // Pressing No on the program's box makes AskYesNoCancel return 2.
        whenModal<TFMensajes>([](TFMensajes* box) { box->btnNoClick(); });
        QCOMPARE(dialogs.AskYesNoCancel(QStringLiteral("?")), 2);
    }

    // The font dialog opens on the typing font as drawn (its installed family, its size in points),
    // and a learner who changes only the size keeps the typeface, the weight and pixel sizing.
    void fontDialogOpensOnTheCurrentFont() {
        Language language;
        QtDialogs dialogs(language);
        QFont zone(QStringLiteral("Courier New"));
        zone.setPixelSize(32);
        zone.setBold(true);
        // QFontInfo reports the family that is actually matched on this system, which can differ
        // from the one requested, and the dialog must show that matched family.
        const QString drawnFamily = QFontInfo(zone).family();
        // pixels = points × dpi / 72. At 96 dpi, the 32-pixel font appears as 24 points, and 48
        // pixels is set as 36 points.
        const qreal dpi = QGuiApplication::primaryScreen()->logicalDotsPerInchY();
        whenModal<QFontDialog>([&](QFontDialog* d) {
            QCOMPARE(d->currentFont().family(), drawnFamily);
            QVERIFY(d->currentFont().bold());
            QCOMPARE(qRound(d->currentFont().pointSizeF() * dpi / 72.0), 32);
            QFont bigger = d->currentFont();
            bigger.setPointSizeF(48 * 72.0 / dpi);
            d->setCurrentFont(bigger);
            d->accept();
        });
        const auto chosen = dialogs.chooseFont(zone);
        QVERIFY(chosen);
        // The result keeps the requested family name rather than the matched one, comes back sized
        // in pixels (48 rather than points), and stays bold.
        QCOMPARE(chosen->family(), QStringLiteral("Courier New"));
        QCOMPARE(chosen->pixelSize(), 48);
        QVERIFY(chosen->bold());
    }
};

// QTEST_MAIN creates a full QApplication, which the widget dialogs need.
QTEST_MAIN(DialogsTest)
#include "dialogs_foundation_test.moc"
