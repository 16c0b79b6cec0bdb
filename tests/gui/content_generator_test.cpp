// SPDX-License-Identifier: GPL-3.0-or-later
// The lesson generator window: number boxes, option boxes, the two heights, generating through the
// program's one theme generator, saving (never replacing an unconfirmed file) and practising.

#include <QCheckBox>
#include <QDir>
#include <QFile>
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QScrollBar>
#include <QTemporaryDir>
#include <QtTest>

#include "core/app/program_context.h"
#include "core/content/generator_layout.h"
#include "core/foundation/feedback_recording_player.h"
#include "gui/app/documents.h"
#include "gui/app/window_services.h"
#include "gui/content/tf_generar.h"
#include "gui/foundation/scripted_dialogs.h"
#include "platform/qt_text.h"

using namespace teclora;

namespace {

// Gives each test a fresh generator window over a temporary data folder, scripted dialogs and
// recorded sounds. The members are declared in dependency order: documents needs modes, services
// needs documents, and window needs services.
struct Fixture {
    Fixture()
        : modes({}, false),
          documents(makeDocumentReader(modes)),
          services{context, modes, dialogs, sounds, *documents},
          window(services) {
        context.dataFolder = dir.path().toStdString();
        window.show();
    }
    template <typename T>
    T* child(const char* name) {
        return window.findChild<T*>(name);
    }
    QLineEdit* edit(const char* name) { return child<QLineEdit>(name); }
    // Sends only key presses, one per character, straight to the widget, so the box's own key
    // filter decides what is kept.
    void type(QWidget* w, const QString& text) {
        for (QChar c : text) {
            QKeyEvent press(QEvent::KeyPress, Qt::Key_unknown, Qt::NoModifier, QString(c));
            QApplication::sendEvent(w, &press);
        }
    }
    // Splits the generated theme into its lines; for example, 5 lines come back as 5 strings.
    QStringList memoLines() { return child<QPlainTextEdit>("MemoTema")->toPlainText().split('\n'); }

    QTemporaryDir dir;
    ProgramContext context;
    Modes modes;
    ScriptedDialogs dialogs;
    RecordingSoundPlayer sounds;
    std::unique_ptr<LazyDocumentReader> documents;
    WindowServices services;
    TFGenerar window;
};

}  // namespace

class GeneratorWindowTest : public QObject {
    Q_OBJECT
  private slots:
    void showsOnlyTheInputsWithTheLettersEmptied() {
        Fixture f;
        f.edit("Editcad")->setText("asdf");
        f.window.hide();
        f.window.show();
        QCOMPARE(f.edit("Editcad")->text(), QString());
        // Reshowing empties the letters box and collapses the window. The letter count box reads 6
        // while its scroll bar reads 5, so the two are kept one apart.
        QCOMPARE(f.window.height(), kGeneratorCollapsedHeight);
        QVERIFY(!f.child<QWidget>("PanelArchivoVolver")->isVisible());
        QCOMPARE(f.edit("EditNLetras")->text(), QString("6"));
        QCOMPARE(f.child<QScrollBar>("ScrollBarNLetras")->value(), 5);
        QCOMPARE(f.edit("EditNLineas")->text(), QString("20"));
    }

    void numberBoxesTakeDigitsAndBackspaceAndKeepTheirRange() {
        Fixture f;
        QLineEdit* lines = f.edit("EditNLineas");
        lines->clear();
        lines->setFocus();
        // Only digits pass the key filter: "a-7 x2" leaves "72".
        f.type(lines, "a-7 x2");
        QCOMPARE(lines->text(), QString("72"));
        // Leaving the box clamps the text (72 becomes 30, 0 becomes 1) without moving the scroll
        // bar. An empty box falls back to 10 and, unlike the clamps, also moves the scroll bar to
        // 10.
        f.window.EditNLineasExit();
        QCOMPARE(lines->text(), QString("30"));
        QCOMPARE(f.child<QScrollBar>("ScrollBarNLineas")->value(), 20);  // only the text changes
        lines->setText("0");
        f.window.EditNLineasExit();
        QCOMPARE(lines->text(), QString("1"));
        lines->clear();
        f.window.EditNLineasExit();
        QCOMPARE(lines->text(), QString("10"));
        QCOMPARE(f.child<QScrollBar>("ScrollBarNLineas")->value(), 10);
        // Changes run the other way as well: the scroll bar writes its value into the box.
        f.child<QScrollBar>("ScrollBarNPalabras")->setValue(17);
        QCOMPARE(f.edit("EditNPalabras")->text(), QString("17"));
    }

    void sequenceBoxShowsWithItsTickAndTakesAtMostAHundred() {
        Fixture f;
        QLineEdit* sequence = f.edit("EditSecuencia");
        QVERIFY(!sequence->isVisible());
        f.child<QCheckBox>("CBSecuencia")->click();
        QVERIFY(sequence->isVisible());
        QVERIFY(f.child<QLabel>("LabelSecuencia")->isVisible());
        // maxLength cuts the 150 characters to 100; the letters box has the same limit.
        sequence->setText(QString(150, 'q'));
        QCOMPARE(sequence->text().size(), 100);
        QCOMPARE(f.edit("Editcad")->maxLength(), 100);
    }

    void refusedLettersGiveTheirMessagesAndKeepTheText() {
        struct Case {
            const char* letters;
            bool cv;
            QStringList messages;
        };
        const Case cases[] = {
            {"", false, {"El texto está vacio"}},
            {"   ", false, {"El texto está vacio"}},
            {"aeiou",
             true,
             {QString::fromUtf8(
                 "Tendrá que escribir alguna consonante entre las letras con las que se generará la "
                 "lección.")}},
            {"ñ1",
             true,
             {QString::fromUtf8(
                  "Tendrá que escribir alguna vocal entre las letras con las que se generará la "
                  "lección."),
              QString::fromUtf8(
                  "Tendrá que escribir alguna consonante entre las letras con las que se generará la "
                  "lección.")}},
        };
        // Each case gets a fresh fixture. A refusal shows its messages in the listed order as
        // errors, leaves the previous theme text untouched and keeps the window collapsed. For
        // example, "ñ1" brings the vowel message first, then the consonant one.
        for (const auto& c : cases) {
            Fixture f;
            f.child<QPlainTextEdit>("MemoTema")->setPlainText("previo");
            f.edit("Editcad")->setText(QString::fromUtf8(c.letters));
            f.child<QCheckBox>("CheckCV")->setChecked(c.cv);
            f.window.BitBtnGenerarClick();
            QCOMPARE(f.dialogs.messages(), c.messages);
            for (const auto& r : f.dialogs.asked()) QCOMPARE(r.kind, MessageKind::Error);
            QCOMPARE(f.child<QPlainTextEdit>("MemoTema")->toPlainText(), QString("previo"));
            QCOMPARE(f.window.height(), kGeneratorCollapsedHeight);
        }
    }

    // Three letters, four words and five lines give five lines of four 3-letter words, drawn only
    // from the typed letters; the space in "asdf jklñ" is not a letter.
    void generatesThroughTheSharedGeneratorAndGrows() {
        Fixture f;
        f.edit("Editcad")->setText(QString::fromUtf8("asdf jklñ"));
        f.edit("EditNLetras")->setText("3");
        f.edit("EditNPalabras")->setText("4");
        f.edit("EditNLineas")->setText("5");
        f.window.BitBtnGenerarClick();
        QVERIFY(f.dialogs.messages().isEmpty());
        const QStringList lines = f.memoLines();
        QCOMPARE(lines.size(), 5);
        for (const QString& line : lines) {
            const QStringList words = line.split(' ');
            QCOMPARE(words.size(), 4);
            for (const QString& w : words) {
                QCOMPARE(w.size(), 3);
                for (QChar c : w) QVERIFY(QString::fromUtf8("asdfjklñ").contains(c));
            }
        }
        // A successful generation expands the window and shows the save and back panel.
        QCOMPARE(f.window.height(), kGeneratorExpandedHeight);
        QVERIFY(f.child<QWidget>("PanelArchivoVolver")->isVisible());
        // The options reach the one generator the Personal Trainer also draws from.
        f.child<QCheckBox>("CheckCapMay")->setChecked(true);
        f.window.BitBtnGenerarClick();
        // The options are stored in the context's themeGenerator, so they stay set after this
        // window's call.
        QVERIFY(f.context.themeGenerator.options.firstCapital);
        // Only the letters a to z become capitals: ñ stays as typed.
        for (const QString& w : f.memoLines().first().split(' '))
            QVERIFY(w[0].isUpper() || w[0] == QChar(0xF1));
    }

    void consonantsThenVowelsWithASequence() {
        Fixture f;
        f.edit("Editcad")->setText("pstaeo");
        f.child<QCheckBox>("CheckCV")->setChecked(true);
        f.edit("EditNLetras")->setText("4");
        f.window.BitBtnGenerarClick();
        // With CheckCV on, each 4-letter word alternates consonant and vowel, starting with a
        // consonant from "pst".
        for (const QString& w : f.memoLines().first().split(' ')) {
            QVERIFY2(QRegularExpression("^[pst][aeo][pst][aeo]$").match(w).hasMatch(), qPrintable(w));
        }
        f.child<QCheckBox>("CheckCV")->setChecked(false);
        f.child<QCheckBox>("CBSecuencia")->click();
        f.edit("EditSecuencia")->setText("ll");
        f.edit("EditNLetras")->setText("3");
        // The sequence "ll" is added to the 3 drawn letters, making 5 characters, and is never
        // placed at index 0; index 3 puts it at the end.
        f.window.BitBtnGenerarClick();
        for (const QString& w : f.memoLines().first().split(' ')) {
            QCOMPARE(w.size(), 5);
            const int at = w.indexOf("ll");
            QVERIFY2(at >= 1 && at <= 3, qPrintable(w));
        }
    }

    void savingForcesTxtAndAsksBeforeReplacingAnotherFile() {
        Fixture f;
        f.edit("Editcad")->setText("asdf");
        f.window.BitBtnGenerarClick();
        f.child<QPlainTextEdit>("MemoTema")->setPlainText(QString::fromUtf8("año uno\ndos"));
        const QString doc = f.dir.filePath("tema.doc");
        const QString txt = f.dir.filePath("tema.txt");

        // The chosen name ends in ".doc", but the file lands as tema.txt. Lines end in CRLF,
        // including the last, and "ñ" is written as the single byte 0xF1.
        f.dialogs.answer(doc);
        f.window.BitBtnGuardarEnDiscoClick();
        QFile written(txt);
        QVERIFY(written.open(QIODevice::ReadOnly));
        QCOMPARE(written.readAll(), QByteArray("a\xF1o uno\r\ndos\r\n"));
        written.close();
        QCOMPARE(f.dialogs.asked().front().file.defaultSuffix, QString("txt"));
        QVERIFY(f.dialogs.asked().front().file.filter.contains("*.txt"));
        QVERIFY(f.window.isVisible());  // the dialog stays open

        // tema.txt now exists: saving as tema.doc again asks first; No keeps the file.
        f.child<QPlainTextEdit>("MemoTema")->setPlainText("nuevo");
        f.dialogs.clear();
        // The file name is answered first, then the replace question. Answer 2 declines and leaves
        // the old bytes; answer 1 below replaces them. The question names the .txt path, not the
        // .doc that was typed.
        f.dialogs.answer(doc).answer(2);
        f.window.BitBtnGuardarEnDiscoClick();
        QCOMPARE(f.dialogs.asked().back().what, ScriptedDialogs::Asked::Question);
        QVERIFY(f.dialogs.asked().back().text.contains(txt));
        QVERIFY(written.open(QIODevice::ReadOnly));
        QCOMPARE(written.readAll(), QByteArray("a\xF1o uno\r\ndos\r\n"));
        written.close();
        f.dialogs.answer(doc).answer(1);
        f.window.BitBtnGuardarEnDiscoClick();
        QVERIFY(written.open(QIODevice::ReadOnly));
        QCOMPARE(written.readAll(), QByteArray("nuevo\r\n"));
        written.close();

        // A failed save is an error message.
        f.dialogs.clear();
        // The folder does not exist, so the write fails, and the error message names the path.
        f.dialogs.answer(f.dir.filePath("missing/tema.txt"));
        f.window.BitBtnGuardarEnDiscoClick();
        QCOMPARE(f.dialogs.asked().back().kind, MessageKind::Error);
        QVERIFY(f.dialogs.messages().back().contains("missing/tema.txt"));
        // Cancelled: nothing asked beyond the dialog.
        f.dialogs.clear();
        // Cancelling the file dialog stops there, so the dialog is the only thing recorded.
        f.dialogs.cancel();
        f.window.BitBtnGuardarEnDiscoClick();
        QCOMPARE(f.dialogs.asked().size(), 1u);
    }

    void practisingClosesWithTheLinesAndTheLetters() {
        Fixture f;
        f.edit("Editcad")->setText("as df");
        f.window.BitBtnGenerarClick();
        f.child<QPlainTextEdit>("MemoTema")->setPlainText("sa df\nfd sa");
        // While practising is unavailable, the button is disabled and a click leaves the window
        // open.
        f.window.setPractiseAvailable(false);
        f.window.BitBtnPracticarClick();
        QVERIFY(f.window.isVisible());
        QVERIFY(!f.child<QPushButton>("BitBtnPracticar")->isEnabled());
        f.window.setPractiseAvailable(true);
        f.window.BitBtnPracticarClick();
        QCOMPARE(f.window.result(), int(QDialog::Accepted));
        // On acceptance, the window hands over the lines as they stand in the text area (edited
        // here, not the generated ones) and the letters exactly as typed, space included.
        QCOMPARE(f.window.themeLines(), (std::vector<std::string>{"sa df", "fd sa"}));
        QCOMPARE(f.window.typedLetters(), std::string("as df"));
    }

    void theTextAreaKeepsNoSelection() {
        Fixture f;
        f.edit("Editcad")->setText("asdf");
        f.window.BitBtnGenerarClick();
        auto* memo = f.child<QPlainTextEdit>("MemoTema");
        // The text area drops any selection at once and offers no context menu.
        memo->selectAll();
        QVERIFY(!memo->textCursor().hasSelection());
        QCOMPARE(memo->contextMenuPolicy(), Qt::NoContextMenu);
    }

    void screenshotsInBothLanguages() {
        for (int language : {kSpanish, kEnglish}) {
            Fixture f;
            // Registering ApplyLanguage with the language service lets setLanguage retitle the
            // window; each language also saves its own screenshot.
            f.context.language.registerWindow(LanguageWindow::TFGenerar, [&f] { f.window.ApplyLanguage(); });
            f.context.language.setLanguage(language);
            f.edit("Editcad")->setText("asdf jkl");
            f.child<QCheckBox>("CBSecuencia")->click();
            f.edit("EditSecuencia")->setText("ll");
            f.window.BitBtnGenerarClick();
            QCOMPARE(f.window.windowTitle(),
                     language == kEnglish ? QString("Lesson Generator") : QString("Generador de Lecciones"));
            f.window.grab().save(
                QDir(QCoreApplication::applicationDirPath())
                    .filePath(language == kEnglish ? "generator_en.png" : "generator_es.png"));
        }
    }
};

QTEST_MAIN(GeneratorWindowTest)
#include "content_generator_test.moc"
