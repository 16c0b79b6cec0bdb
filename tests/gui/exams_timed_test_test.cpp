// A whole timed test, offscreen: file and time from scripted answers, typing with errors and an
// Enter at the end-of-line mark, the clock until time runs out, the results window and its page.

#include <QFile>
#include <QLabel>
#include <QPushButton>
#include <QScrollArea>
#include <QScrollBar>
#include <QTemporaryDir>
#include <QTimer>
#include <QtTest>

#include "core/app/modes.h"
#include "core/app/program_context.h"
#include "core/classic/lesson_end.h"
#include "core/foundation/cp1252.h"
#include "core/foundation/feedback_recording_player.h"
#include "core/foundation/gradient.h"
#include "gui/app/documents.h"
#include "gui/app/window_services.h"
#include "gui/app/windows.h"
#include "gui/exams/tf_generando_html.h"
#include "gui/exams/tf_rapitest.h"
#include "gui/exams/tf_resultados_examen.h"
#include "gui/exams/tf_ver_examen.h"
#include "gui/foundation/colored_label.h"
#include "gui/foundation/scripted_dialogs.h"
#include "platform/qt_text.h"

using namespace teclora;

// Qt Test class. Each private slot builds its own Fixture, so no window, dialog script or recorded
// sound carries over from one test to the next.
class TimedTestWindowTest : public QObject {
    Q_OBJECT

    struct Fixture {
        // Declared first, so it is destroyed last: the windows and files that use its path are
        // gone before the directory is removed.
        QTemporaryDir dir;
        ProgramContext context;
        Modes modes{{}, true};
        ScriptedDialogs dialogs;
        RecordingSoundPlayer sounds;
        // Members are built in declaration order, so modes exists before the reader is made from
        // it, and the reader exists before services takes a reference to it.
        std::unique_ptr<DocumentReader> documents = makeDocumentReader(modes);
        QStringList opened;
        // Every reference passed here is to a member declared above. The last argument records
        // each path it is given in opened, which the first test compares with the saved page.
        WindowServices services{context, modes,      dialogs,
                                sounds,  *documents, [this](const QString& p) { opened << p; }};
        std::unique_ptr<Windows> windows;
        Fixture() {
            context.dataFolder = dir.path().toStdString();
            context.userLabel = "Usuario: <Ana>";
            // The windows are made in the body, only after dataFolder and userLabel have been set.
            windows = std::make_unique<Windows>(services);
        }
        // Writes the bytes exactly as given, with no encoding or line-end change, so tests control
        // CR LF, NUL bytes and non-ASCII content.
        QString write(const char* name, const QByteArray& bytes) {
            const QString path = dir.filePath(name);
            QFile f(path);
            f.open(QIODevice::WriteOnly);
            f.write(bytes);
            return path;
        }
    };

    // Returns a placeholder that names the missing label instead of failing on null, so a failed
    // comparison shows which label was absent.
    static QString labelText(QWidget* w, const char* name) {
        auto* l = w->findChild<QLabel*>(name);
        return l ? l->text() : QString("<missing %1>").arg(name);
    }
    // One key press per QChar, with Key_unknown and the character as text, so the window judges
    // only the text. No release event is sent.
    static void type(QWidget* w, const QString& text) {
        for (QChar c : text) {
            QKeyEvent press(QEvent::KeyPress, Qt::Key_unknown, Qt::NoModifier, QString(c));
            QApplication::sendEvent(w, &press);
        }
    }

  private slots:
    // Ticks are driven by calling the timer slot directly. Each call counts as one second, as
    // "Tiempo: 10" after ten calls shows.
    void wholeTestUntilTimeRunsOut() {
        Fixture fx;
        TFRapitest& window = fx.windows->rapitest();
        window.show();
        // The blank line, the leading tab and the trailing spaces do not reach the test: the
        // second line shows as "adiós amigo¶".
        const QString file = fx.write("texto.txt", "hola niño\r\n\r\n\tadiós amigo  \r\n");
        // Answers are used in order: first the file dialog, then the time box.
        fx.dialogs.answer(file).answer("0:20");
        window.SBCargarUsuarioClick();
        QCOMPARE(fx.dialogs.asked().at(0).file.filterIndex, 2);
        QCOMPARE(fx.dialogs.messages().last(),
                 QString::fromUtf8("Dispondrá de un total de 0 min. 20 sg. desde el momento en que pulse la "
                                   "primera tecla del texto"));
        // Only the current line is shown, ending in the ¶ mark that stands for Enter.
        QCOMPARE(labelText(&window, "LabelACopiar"), QString::fromUtf8("hola niño¶"));

        type(&window, QString::fromUtf8("holX niño"));  // one wrong key
        QTest::keyClick(&window, Qt::Key_Return);       // Enter at the mark is right
        QCOMPARE(labelText(&window, "LabelACopiar"), QString::fromUtf8("adiós amigo¶"));
        type(&window, QString::fromUtf8("adi"));
        QTest::keyClick(&window, Qt::Key_Backspace);  // an ordinary keystroke: an error
        QVERIFY(window.timerPPM().isActive());
        // 14 sounds: nine keys for "holX niño", one Enter, three for "adi" and the Backspace.
        QCOMPARE(fx.sounds.played.size(), size_t(14));
        QCOMPARE(fx.sounds.played.back().name, std::string("FALLO"));

        for (int i = 0; i < 10; ++i) window.TimerPPMTimer();
        // PPM comes from correct keys, not all keys. Eight letters, Enter and "adi" make 12 hits
        // in 10 s, so 12 × 60 / 10 = 72. Counting all 14 keys would give 84.
        QCOMPARE(labelText(&window, "LabelPPM"), QString("PPM: 72"));
        // Two errors out of 14 keystrokes is 14.3%, shown as 14%.
        QCOMPARE(labelText(&window, "LabelNErrores"), QString::fromUtf8("Nº de errores: 2 (14%)"));
        QCOMPARE(labelText(&window, "LabelTiempo"), QString("Tiempo: 10"));
        // A screenshot is saved beside the test binary for inspection. Nothing is asserted on it.
        window.grab().save(QDir(QCoreApplication::applicationDirPath()).filePath("timed_test_running.png"));

        // When the time runs out the results window opens modally; look at it and save the page.
        const QString page = fx.dir.filePath(QString::fromUtf8("exámen.txt"));  // a name beyond ASCII
        // Read inside the modal loop, asserted after it: a failing check must not leave the window open.
        bool visible = false;
        QString nota, retroceso, ppm, model, typedCaption;
        QTimer::singleShot(0, [&] {
            TFResultadosExamen& results = fx.windows->resultadosExamen();
            visible = results.isVisible();
            nota = labelText(&results, "LabelNota");
            retroceso = labelText(&results, "LabelRetroceso");
            ppm = labelText(&results, "LabelPPM");
            model = labelText(&results, "LabelTextoOriginal");
            if (auto* typed = results.findChild<TColoredLabel*>("LabelTextoEscrito"))
                typedCaption = toQString(typed->caption());
            results.grab().save(QDir(QCoreApplication::applicationDirPath()).filePath("exam_results.png"));
            // Queues the page path for the save dialog that BtnGuardarClick opens.
            fx.dialogs.answer(page);
            results.BtnGuardarClick();
            // Closes the window if saving left it open, so the modal loop returns and the
            // assertions below can run.
            if (results.isVisible()) results.reject();
        });
        // Ten more ticks reach the 20 s set in the time box. The last one ends the test and opens
        // the results.
        for (int i = 0; i < 10; ++i) window.TimerPPMTimer();
        QVERIFY(visible);
        QCOMPARE(nota, QString("Examen CRONOMETRADO:   "));
        QCOMPARE(retroceso, QString::fromUtf8("CRONÓMETRO: 0:20"));
        // Same 12 hits over 20 s: 12 × 60 / 20 = 36.
        QCOMPARE(ppm, QString("PPM: 36"));
        QCOMPARE(model, QString::fromUtf8("hola niño¶\nadiós amigo¶"));
        // Backspace shows as a visible placeholder, in the window and in the page.
        QCOMPARE(typedCaption, QString::fromUtf8("hol<C:red>X<C:lime> niño¶</>adi<C:red>«<C:lime>"));
        QVERIFY(!window.test().running());
        // After the test ends, the line to copy is cleared.
        QCOMPARE(labelText(&window, "LabelACopiar"), QString());

        // The page was chosen as exámen.txt but is written as exámen.htm, and this is the only
        // path handed to the open callback.
        const QString htm = fx.dir.filePath(QString::fromUtf8("exámen.htm"));
        QCOMPARE(fx.opened, QStringList{htm});
        // The save dialog adds the extension itself, so its overwrite question is about this file.
        QCOMPARE(fx.dialogs.asked().at(fx.dialogs.asked().size() - 2).file.defaultSuffix, QString("htm"));
        QCOMPARE(fx.dialogs.messages().last(),
                 QString::fromUtf8("Resultado del examen guardado en el archivo: \r\nexámen.htm"));
        QFile saved(htm);
        QVERIFY(saved.open(QIODevice::ReadOnly));
        const QByteArray content = saved.readAll();
        QVERIFY(content.startsWith("<SCRIPT LANGUAGE=JAVASCRIPT>document.write(unescape(\"\\x3C\\x48"));
        // The page bytes are in code page 1252: \xF1 is ñ and \xAB is the « shown for Backspace,
        // each mark drawn in black between white runs.
        QVERIFY(
            content.endsWith("hol</FONT><FONT color=black>X</FONT><FONT color=white> ni\xF1o<BR>adi</FONT>"
                             "<FONT color=black>\xAB</FONT><FONT color=white></big></FONT></BODY></HTML>"));
        // The raw backspace character never reaches the page.
        QVERIFY(!content.contains('\b'));
        QVERIFY(fx.dialogs.errors().isEmpty());
    }

    void centreGradientRunsAcrossAndNotDown() {
        Fixture fx;
        TFRapitest& window = fx.windows->rapitest();
        window.show();
        auto* box = window.findChild<QWidget*>("PaintBoxCentro");
        QVERIFY(box && box->width() > 2 && box->height() > 2);
        const QImage shown = box->grab().toImage().convertToFormat(QImage::Format_RGB32);
        // The grab is in device pixels, so logical points are scaled by this ratio before reading
        // a colour.
        const qreal ratio = shown.devicePixelRatio();
        // Black at the left to silver at the right, every row the same, over the whole box.
        for (int x : {0, box->width() / 2, box->width() - 1}) {
            // The expected colour depends only on the column and the box width. Three columns are
            // checked against three rows each, so every checked row must match.
            const Rgb c = gradientColumn({0, 0, 0}, {192, 192, 192}, x, box->width());
            for (int y : {0, box->height() / 2, box->height() - 1}) {
                QCOMPARE(shown.pixelColor(QPoint(x, y) * ratio), QColor(c.r, c.g, c.b));
            }
        }
    }

    void refusedTimesAndUnreadableFiles() {
        Fixture fx;
        TFRapitest& window = fx.windows->rapitest();
        const QString file = fx.write("a.txt", "abc\n");
        // A time that does not parse brings a message and leaves no test running.
        fx.dialogs.answer(file).answer("abc");
        window.SBCargarUsuarioClick();
        QCOMPARE(fx.dialogs.messages(),
                 QStringList{QString::fromUtf8("El valor que ha escrito no es válido")});
        QVERIFY(!window.test().running());

        // clear() drops both the queued answers and the recorded dialogs, so each case counts only
        // its own.
        fx.dialogs.clear();
        fx.dialogs.answer(file).cancel();  // a cancelled time box stops silently
        window.SBCargarUsuarioClick();
        QVERIFY(fx.dialogs.messages().isEmpty());

        // Files that cannot give a test are refused before the time is asked.
        struct Refused {
            const char* name;
            QByteArray bytes;
            const char* message;
        };
        // Three files that give no test: one with NUL bytes that cannot be loaded, one empty, and
        // one made only of spaces, tabs and line breaks.
        const Refused refused[] = {
            {"bin.txt", QByteArray("a\0b\0c", 5), "No se ha podido cargar el documento"},
            {"vacio.txt", QByteArray(), "El archivo no contiene ningún texto para escribir"},
            {"blanco.txt", QByteArray(" \t\r\n\r\n   \n"),
             "El archivo no contiene ningún texto para escribir"},
        };
        for (const Refused& r : refused) {
            fx.dialogs.clear();
            fx.dialogs.answer(fx.write(r.name, r.bytes));
            window.SBCargarUsuarioClick();
            QCOMPARE(fx.dialogs.messages(), QStringList{QString::fromUtf8(r.message)});
            // Exactly two dialogs: the file chooser and the message. Asking for the time would
            // make three.
            QCOMPARE(fx.dialogs.asked().size(), size_t(2));  // the file, then the message: no time box
            QVERIFY(!window.test().running());
        }
    }

    void escapePausesAndTabIsAKeystroke() {
        Fixture fx;
        TFRapitest& window = fx.windows->rapitest();
        // A one-line file whose tab sits between two letters; the time answer is "1".
        fx.dialogs.answer(fx.write("t.txt", "a\tb\n")).answer("1");
        window.SBCargarUsuarioClick();
        // Escape shows the pause message and stops the clock.
        QTest::keyClick(&window, Qt::Key_Escape);
        QCOMPARE(fx.dialogs.messages().last(),
                 QString::fromUtf8("Programa en PAUSA. Pulse \"Aceptar\" para continuar"));
        QVERIFY(!window.timerPPM().isActive());
        type(&window, "a");
        QTest::keyClick(&window, Qt::Key_Tab);     // one keystroke, not a focus move
        QCOMPARE(window.test().errors(), 1);       // the tab was turned into a space by the preparation
        // Delete produces no character, so hits plus errors stay at 2: the "a" hit and the Tab
        // error.
        QTest::keyClick(&window, Qt::Key_Delete);  // types no character: not a keystroke
        QCOMPARE(window.test().errors() + window.test().hits(), 2);
        QTest::keyClick(&window, Qt::Key_Backtab, Qt::ShiftModifier);  // Shift+Tab is a tab too
        // Shift+Tab adds a second error and leaves the single hit unchanged.
        QCOMPARE(window.test().hits(), 1);
        QCOMPARE(window.test().errors(), 2);
    }

    void composedAccentsAndMarkupLikeKeys() {
        // On a Spanish layout the accent key and "o" reach the window as an input-method commit.
        Fixture fx;
        TFRapitest& window = fx.windows->rapitest();
        window.show();
        // Without this attribute and a true ImEnabled answer, composed characters would not be
        // delivered as input-method commits.
        QVERIFY(window.testAttribute(Qt::WA_InputMethodEnabled));
        QInputMethodQueryEvent query(Qt::ImEnabled);
        QApplication::sendEvent(&window, &query);
        QVERIFY(query.value(Qt::ImEnabled).toBool());

        fx.dialogs.answer(fx.write("t.txt", QString::fromUtf8("comió ü <b>x</b> a<bc d").toUtf8()))
            .answer("1");
        window.SBCargarUsuarioClick();
        type(&window, "comi");
        QInputMethodEvent accent;
        accent.setCommitString(QString::fromUtf8("ó"));
        QApplication::sendEvent(&window, &accent);
        type(&window, " ");
        QInputMethodEvent dieresis;
        dieresis.setCommitString(QString::fromUtf8("ü"));
        QApplication::sendEvent(&window, &dieresis);
        QCOMPARE(window.test().errors(), 0);
        // "comió ü" is seven characters, all correct, including the two that arrived as commits.
        QCOMPARE(window.test().hits(), 7);

        type(&window, " <b>x</b> a");
        // The model now expects "b" after "a<", so the next two characters are both misses.
        type(&window, "<");
        QKeyEvent euro(QEvent::KeyPress, Qt::Key_unknown, Qt::NoModifier, QString::fromUtf8("€"));
        QApplication::sendEvent(&window, &euro);  // a character of the code page, but not the one expected
        QKeyEvent outside(QEvent::KeyPress, Qt::Key_unknown, Qt::NoModifier, QString::fromUtf8("ŵ"));
        QApplication::sendEvent(&window, &outside);  // beyond the code page: a miss all the same
        QCOMPARE(window.test().errors(), 2);
        auto* typed = window.findChild<TColoredLabel*>("LabelCopiado");
        QVERIFY(typed);
        // Drawn exactly as typed: the "<b>" is text, and nothing after it turned bold.
        QString drawn;
        // The runs joined together must give the typed text exactly, with the character beyond the
        // code page drawn as "?".
        const std::vector<LabelRun> runs = typed->layoutRuns();
        QVERIFY(!runs.empty());
        for (const LabelRun& run : runs) {
            drawn += toQString(run.text);
            QCOMPARE(run.style.bold, runs.front().style.bold);  // no typed "</b>" switched it
        }
        QCOMPARE(drawn, QString::fromUtf8("comió ü <b>x</b> a<€?"));
        window.grab().save(QDir(QCoreApplication::applicationDirPath()).filePath("timed_test_markup.png"));
    }

    void resultsBoxesOfTheCoreCourse() {
        // CR LF ends one model line, and the two boxes, whose lines correspond, scroll together.
        Fixture fx;
        // 30 model lines, each ended by CR LF, with matching mark lines ended by "</>". This is
        // enough to need vertical scrolling.
        ExamHandOver h;
        h.hits = 40;
        for (int i = 0; i < 30; ++i) {
            h.modelText += "linea " + std::to_string(i) + "\r\n";
            h.marksText += "linea " + std::to_string(i) + "</>";
        }
        QString model;
        // These starting values make every check below fail if the lambda never ran or a scroll
        // box was not found.
        bool horizontalShown = true, verticalShown = false;
        int typedScroll = -1;
        QTimer::singleShot(0, [&] {
            TFResultadosExamen& results = fx.windows->resultadosExamen();
            model = labelText(&results, "LabelTextoOriginal");
            auto* original = results.findChild<QScrollArea*>("ScrollBoxOriginal");
            auto* typed = results.findChild<QScrollArea*>("ScrollBoxEscrito");
            if (original && typed) {
                horizontalShown = original->horizontalScrollBar()->maximum() > 0;
                verticalShown = original->verticalScrollBar()->maximum() > 0;
                original->verticalScrollBar()->setValue(original->verticalScrollBar()->maximum());
                // typedScroll stays -1 unless the typed box followed the original to the same
                // scroll value.
                typedScroll = typed->verticalScrollBar()->value() == original->verticalScrollBar()->value()
                                  ? typed->verticalScrollBar()->value()
                                  : -1;
            }
            results.reject();
        });
        // showFromCore runs modally; the zero timer above reads the boxes inside it and rejects
        // the window.
        fx.windows->resultadosExamen().showFromCore(h);
        QVERIFY(model.startsWith("linea 0\nlinea 1\nlinea 2"));
        // No empty lines appear, so CR LF is taken as one break, not two.
        QVERIFY(!model.contains("\n\n"));
        QVERIFY(verticalShown);
        QVERIFY(!horizontalShown);  // the lines fit across
        QVERIFY(typedScroll > 0);
    }

    void conversionNoticeCanBeCancelled() {
        Fixture fx;
        TFGenerandoHTML& notice = fx.windows->generandoHTML();
        notice.showConversionNotice();
        QVERIFY(notice.isVisible());
        QCOMPARE(notice.text(), QString("Cargando el documento de Word..."));
        QVERIFY(notice.cancelButton()->isVisible());
        QVERIFY(notice.keepWaiting());
        // Clicking Cancel only clears keepWaiting; the notice stays up until hideNotice is called.
        QTest::mouseClick(notice.cancelButton(), Qt::LeftButton);
        QVERIFY(!notice.keepWaiting());
        notice.hideNotice();
        QVERIFY(!notice.isVisible());
        // Escape cancels too; the page notice has no Cancel button.
        notice.showConversionNotice();
        QVERIFY(notice.keepWaiting());
        QTest::keyClick(&notice, Qt::Key_Escape);
        QVERIFY(!notice.keepWaiting());
        QVERIFY(notice.isVisible());  // it closes when the word processor has stopped
        notice.hideNotice();
        // showNotice is the page notice; its Cancel button stays hidden.
        notice.showNotice();
        QVERIFY(!notice.cancelButton()->isVisible());
        notice.hideNotice();
    }

    void examViewCountsAndSavesText() {
        Fixture fx;
        TFVerExamen& view = fx.windows->verExamen();
        view.setText("uno\r\ndos\r\n");
        QCOMPARE(labelText(&view, "LabelNLineas"),
                 QString::fromUtf8("Nº de líneas: 2"));  // no line after the last break
        view.setText("");
        QCOMPARE(labelText(&view, "LabelNLineas"), QString::fromUtf8("Nº de líneas: 0"));
        view.setText("  uno dos \r\ntres");
        QCOMPARE(labelText(&view, "LabelNLineas"), QString::fromUtf8("Nº de líneas: 2"));
        // 11 is fewer than the 14 characters the two lines hold with all their spaces, so not
        // every space is counted.
        QCOMPARE(labelText(&view, "LabelNCaracteres"), QString::fromUtf8("Nº de caracteres: 11"));
        // The chosen name ends in .doc, but the file is written as examen.txt, the dialog's
        // default suffix.
        fx.dialogs.answer(fx.dir.filePath("examen.doc"));
        view.BtnGuardarClick();
        QCOMPARE(fx.dialogs.asked().back().file.defaultSuffix, QString("txt"));
        QFile saved(fx.dir.filePath("examen.txt"));
        QVERIFY(saved.open(QIODevice::ReadOnly));
        // The saved text gains a closing CR LF after "tres".
        QCOMPARE(saved.readAll(), QByteArray("  uno dos \r\ntres\r\n"));
    }
};

// QTEST_MAIN creates the application object and runs every private slot in turn.
QTEST_MAIN(TimedTestWindowTest)
#include "exams_timed_test_test.moc"
