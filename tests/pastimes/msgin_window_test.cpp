// SPDX-License-Identifier: GPL-3.0-or-later
// "Mensaje en un dibujo" / "Archivo en un dibujo" driven through their buttons with scripted dialogs:
// a message and a file hidden in a PNG and read back, the picture unchanged to the eye, a picture too
// small refused before asking where to save, a picture with nothing, a password, and files replaced
// only when the learner says so.

#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>

#include "msgin_window.h"
#include "pastime_test_support.h"

using namespace teclora;
using namespace teclora::pastimes;
using namespace teclora::pastimes::testing;

namespace {

// The child is looked up by object name and is expected to exist.
QString memo(QWidget& w, const char* name) {
    return w.findChild<QPlainTextEdit*>(name)->toPlainText();
}

void setPassword(QWidget& w, const QString& password) {
    w.findChild<QLineEdit*>("EditClave")->setText(password);
}

// A failed open returns a marker instead of empty bytes, so a comparison with the expected content
// fails.
QByteArray readAll(const QString& path) {
    QFile f(path);
    return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray("<unreadable>");
}

}  // namespace

// Each slot builds its own fixture with a language, a sound flag and a variant, so dialog queues
// and sounds never carry over between slots.
class MsgInWindowTest : public QObject {
    Q_OBJECT
  private slots:
    void aMessageHiddenInOurPictureReadsBackAndThePictureLooksUnchanged() {
        // Language 0 gives the Spanish texts, the sounds are on, and the variant selects message
        // mode.
        PastimeFixture f(0, true, kMsgInMessage);
        const QString saved = f.dataDir.filePath("tarjeta");  // the suffix is added
        const QString message = QString::fromUtf8("¡Hola! Nos vemos a las 5 en el parque. Ñandú 🙂");
        {
            // The window lives in a scope and is destroyed before the saved file is examined.
            TFMsgIn w(*f.context);
            w.show();
            QCOMPARE(w.windowTitle(), QStringLiteral("Mensaje en un dibujo"));
            QVERIFY(!w.fileMode());
            w.BtnDibujoPropioClick();
            w.findChild<QPlainTextEdit*>("MemoMensaje")->setPlainText(message);
            // The queued answer is what the save dialog returns when hiding asks where to write.
            f.dialogs.saveAnswers.push_back(saved);
            w.BtnEsconderClick();
            // An empty `informed` list means no error was shown; on failure every message shown is
            // printed.
            QVERIFY2(f.dialogs.informed.isEmpty(), qPrintable(f.dialogs.informed.join('|')));
            QCOMPARE(w.result(), QString::fromUtf8("Mensaje escondido en «tarjeta.png»."));
            saveShot(w, "pastime_msgin_message.png");
        }
        QVERIFY(QFile::exists(saved + ".png"));
        // Not a channel moved by more than one step; alpha untouched.
        const QImage original = TFMsgIn::paintedPicture().convertToFormat(QImage::Format_RGBA8888);
        const QImage written = QImage(saved + ".png").convertToFormat(QImage::Format_RGBA8888);
        QCOMPARE(written.size(), original.size());
        int changed = 0;
        for (int y = 0; y < original.height(); ++y)
            for (int x = 0; x < original.width() * 4; ++x) {
                const int d = std::abs(int(original.constScanLine(y)[x]) - int(written.constScanLine(y)[x]));
                // Colour channels may move by at most one step, and alpha must not move at all.
                QVERIFY(d <= (x % 4 == 3 ? 0 : 1));
                changed += d;
            }
        // The sum of changes must be above zero, so the message really was written into the
        // pixels.
        QVERIFY(changed > 0);

        // A second window reads with a fresh window state, from the file alone.
        TFMsgIn reader(*f.context);
        f.dialogs.openAnswers.push_back(saved + ".png");
        reader.BtnLeerClick();
        QCOMPARE(memo(reader, "MemoLeido"), message);
        // The hit sound plays twice across the hide and the read.
        QCOMPARE(f.count("ACIERTO"), 2);
    }

    void aTooSmallPictureIsRefusedBeforeAnythingIsAskedOrWritten() {
        // Language 1 gives the English messages checked below.
        PastimeFixture f(1, true, kMsgInMessage);
        const QString small = f.dataDir.filePath("small.png");
        TFMsgIn::paintedPicture().scaled(12, 10).save(small);  // 45 bytes of room
        TFMsgIn w(*f.context);
        f.dialogs.openAnswers.push_back(small);
        w.BtnElegirDibujoClick();
        // The window reports 29 of the 45 bytes as room for a message, so 16 bytes go to overhead.
        QVERIFY(w.findChild<QLabel*>("LabelCapacidad")->text().contains("room for 29 bytes"));
        w.findChild<QPlainTextEdit*>("MemoMensaje")->setPlainText(QString(30, QLatin1Char('m')));
        f.dialogs.saveAnswers.push_back(f.dataDir.filePath("out.png"));
        w.BtnEsconderClick();
        // Thirty bytes plus the 16 of overhead need 46, one more than fits, so only the refusal is
        // shown.
        QCOMPARE(f.dialogs.informed.size(), 1);
        QVERIFY2(
            f.dialogs.informed[0].startsWith("The picture is too small: 46 bytes are needed and only 45 fit"),
            qPrintable(f.dialogs.informed[0]));
        // The queued save answer is still waiting, which proves the save dialog never opened.
        QCOMPARE(f.dialogs.saveAnswers.size(), std::size_t(1));  // never asked
        QVERIFY(!QFile::exists(f.dataDir.filePath("out.png")));
        // One byte less fits exactly.
        w.findChild<QPlainTextEdit*>("MemoMensaje")->setPlainText(QString(29, QLatin1Char('m')));
        // This time the queued save answer is used and the file is written.
        w.BtnEsconderClick();
        QVERIFY(QFile::exists(f.dataDir.filePath("out.png")));
    }

    void aPictureWithNothingAndALockedOneSaySo() {
        PastimeFixture f(0, true, kMsgInMessage);
        const QString plain = f.dataDir.filePath("plain.png");
        // The picture is saved with nothing hidden in it.
        TFMsgIn::paintedPicture().save(plain);
        TFMsgIn w(*f.context);
        f.dialogs.openAnswers.push_back(plain);
        w.BtnLeerClick();
        QCOMPARE(f.dialogs.informed.value(0), QString::fromUtf8("«plain.png» no tiene nada escondido."));
        QCOMPARE(f.count("FALLO"), 1);

        // The file has a picture's name but holds only text, so it cannot be opened as a picture.
        const QString notAPicture = f.dataDir.filePath("notes.png");
        QFile text(notAPicture);
        QVERIFY(text.open(QIODevice::WriteOnly));
        text.write("just text");
        text.close();
        f.dialogs.openAnswers.push_back(notAPicture);
        w.BtnLeerClick();
        QCOMPARE(f.dialogs.informed.value(1),
                 QString::fromUtf8("No se puede abrir «notes.png» como dibujo."));

        // Locked with a password: without it, with a wrong one, with the right one.
        w.BtnDibujoPropioClick();
        w.findChild<QPlainTextEdit*>("MemoMensaje")->setPlainText("secreto");
        setPassword(w, QString::fromUtf8("contraseña"));
        f.dialogs.saveAnswers.push_back(f.dataDir.filePath("locked.png"));
        w.BtnEsconderClick();
        QVERIFY(QFile::exists(f.dataDir.filePath("locked.png")));
        // Three reads of the locked picture: with no password, with a near miss that lacks the ñ,
        // and with the right password. `said` is the text expected in the message, or null when
        // the read should succeed.
        const struct {
            const char* password;
            const char* said;
        } reads[] = {
            {"", "tiene contraseña"}, {"contrasena", "La contraseña no es la de"}, {"contraseña", nullptr}};
        for (const auto& r : reads) {
            TFMsgIn reader(*f.context);
            setPassword(reader, QString::fromUtf8(r.password));
            // Counting the messages first lets each read check only the message it caused.
            const qsizetype before = f.dialogs.informed.size();
            f.dialogs.openAnswers.push_back(f.dataDir.filePath("locked.png"));
            reader.BtnLeerClick();
            if (r.said) {
                QVERIFY2(f.dialogs.informed.value(before).contains(QString::fromUtf8(r.said)),
                         qPrintable(f.dialogs.informed.value(before)));
                QVERIFY(memo(reader, "MemoLeido").isEmpty());
            } else {
                // The right password shows no message and fills the read memo.
                QCOMPARE(f.dialogs.informed.size(), before);
                QCOMPARE(memo(reader, "MemoLeido"), QStringLiteral("secreto"));
            }
        }
    }

    void aFileReadBackIsSavedOnlyWhereChosenAndReplacesOnlyWhenAllowed() {
        // This variant puts the window in file mode.
        PastimeFixture f(0, true, kMsgInFile);
        QByteArray bytes;
        // Each step adds 7, which is odd, so 3000 bytes take every value from 0 to 255, not just
        // text characters.
        for (int i = 0; i < 3000; ++i) bytes.append(char(i * 7 % 256));
        const QString source = f.dataDir.filePath("datos.bin");
        {
            QFile out(source);
            QVERIFY(out.open(QIODevice::WriteOnly));
            out.write(bytes);
        }
        TFMsgIn w(*f.context);
        w.show();
        QCOMPARE(w.windowTitle(), QStringLiteral("Archivo en un dibujo"));
        QVERIFY(w.fileMode());
        w.BtnDibujoPropioClick();
        f.dialogs.openAnswers.push_back(source);
        w.BtnElegirArchivoClick();
        // The label shows only the file name, not its folder.
        QCOMPARE(w.findChild<QLabel*>("LabelArchivo")->text(), QStringLiteral("datos.bin"));
        const QString picture = f.dataDir.filePath("con_archivo.png");
        f.dialogs.saveAnswers.push_back(picture);
        w.BtnEsconderClick();
        QVERIFY(QFile::exists(picture));
        saveShot(w, "pastime_msgin_file.png");

        // Read back onto a file that exists: refused first, then allowed.
        const QString target = f.dataDir.filePath("existente.bin");
        {
            QFile out(target);
            QVERIFY(out.open(QIODevice::WriteOnly));
            out.write("keep me");
        }
        // Each reader uses one open answer, one save answer and one yes/no answer: the first
        // replace is refused, the second is allowed.
        for (bool replace : {false, true}) {
            TFMsgIn reader(*f.context);
            f.dialogs.openAnswers.push_back(picture);
            f.dialogs.saveAnswers.push_back(target);
            f.dialogs.yesNoAnswers.push_back(replace);
            reader.BtnLeerClick();
            // The save dialog proposes the name stored with the file in the picture.
            QCOMPARE(f.dialogs.proposed.last(), QStringLiteral("datos.bin"));
            QVERIFY(f.dialogs.asked.last().contains(QString::fromUtf8("«existente.bin» ya existe")));
            // When the replace is refused, the existing file keeps its old content.
            QCOMPARE(readAll(target), replace ? bytes : QByteArray("keep me"));
        }
        // Cancelling the save writes nothing anywhere.
        TFMsgIn reader(*f.context);
        // No save answer is queued, so the save dialog returns nothing, which counts as
        // cancelling.
        f.dialogs.openAnswers.push_back(picture);
        reader.BtnLeerClick();
        QCOMPARE(reader.result(), QString::fromUtf8("El archivo no se ha guardado."));
    }

    void aFileTooBigIsRefusedBeforeItIsRead() {
        PastimeFixture f(0, true, kMsgInFile);
        const QString big = f.dataDir.filePath("grande.bin");
        {
            QFile out(big);
            QVERIFY(out.open(QIODevice::WriteOnly));
            out.write(QByteArray(60000, 'x'));  // our picture holds 57,600 bytes
        }
        TFMsgIn w(*f.context);
        w.BtnDibujoPropioClick();
        f.dialogs.openAnswers.push_back(big);
        w.BtnElegirArchivoClick();
        f.dialogs.saveAnswers.push_back(f.dataDir.filePath("x.png"));
        // The file exceeds the picture's room, so hiding refuses it.
        w.BtnEsconderClick();
        QVERIFY(f.dialogs.informed.value(0).startsWith(QString::fromUtf8("El dibujo es demasiado pequeño")));
        // The save answer is still queued, so the learner was never asked where to save.
        QCOMPARE(f.dialogs.saveAnswers.size(), std::size_t(1));
    }
};

QTEST_MAIN(MsgInWindowTest)
#include "msgin_window_test.moc"
