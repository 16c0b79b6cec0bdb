/*
 * Tests the reader that turns word-processing files into lesson text. It covers native parsers for
 * docx, odt, rtf and html, conversion of other formats through an external office program, and the
 * status codes for damaged, protected, oversized, missing and non-regular files. linesOf puts text
 * through the same line preparation as a lesson and removes the end mark, and describe decodes
 * CP1252 lines into one readable string, so that a mismatch is legible. Tests that start an office
 * program then check /proc and the temporary folder for surviving processes or conversion folders.
 * A hanging shell script exercises the time-out and cancel paths, and both it and its background
 * child must end.
 */
#include <signal.h>
#include <sys/stat.h>

#include <QDir>
#include <QElapsedTimer>
#include <QFile>
#include <QTemporaryDir>
#include <QtTest>

#include "core/content/external_lesson.h"
#include "core/content/prepare_lines.h"
#include "core/foundation/cp1252.h"
#include "modules/documents/document_reader.h"
#include "modules/documents/office_text.h"

using namespace teclora;

namespace {

// TECLORA_TEST_FIXTURES is joined to the literal by string concatenation, so the build must define
// it as a string literal.
const QString kFixtures = QStringLiteral(TECLORA_TEST_FIXTURES "/documents/");

// What every sample document holds, as working lines without their end mark.
std::vector<std::string> sampleLines() {
    // cp gives the CP1252 form of each expected line, so it compares byte for byte with what the
    // reader and line preparation produce.
    return {cp("El año pasado"),    cp("Segunda línea: ¿qué tal?"), "uno", "dos", "c1", "c2",
            cp("Último párrafo €.")};
}

// Each prepared line ends with the end mark, and pop_back drops that last character so the lines
// compare with sampleLines.
std::vector<std::string> linesOf(const std::string& text) {
    std::vector<std::string> lines = splitLines(text);
    PrepareLines(lines, false, false);
    for (std::string& line : lines) line.pop_back();
    return lines;
}

// Joining with " | " makes QCOMPARE print both line lists in full when they differ.
QString describe(const std::vector<std::string>& lines) {
    QStringList out;
    for (const auto& line : lines) out << QString::fromStdString(cp1252ToUtf8(line));
    return out.join(" | ");
}

// Office processes started for this program leave their temporary profile on the command line.
QStringList strayOfficeProcesses() {
    // Every /proc entry is tried, including non-numeric ones, and entries whose cmdline cannot be
    // opened are skipped. A match on the conversion-folder prefix anywhere in the arguments counts
    // as a stray process.
    QStringList found;
    for (const QString& pid : QDir("/proc").entryList(QDir::Dirs)) {
        QFile cmdline("/proc/" + pid + "/cmdline");
        if (!cmdline.open(QIODevice::ReadOnly)) continue;
        const QByteArray args = cmdline.readAll();
        if (args.contains("teclora-convert-")) found << pid;
    }
    return found;
}

// Only folders carrying this process's pid are counted, so folders left by other runs on the same
// machine do not fail the test.
QStringList leftoverFolders() {
    return QDir(QDir::tempPath())
        .entryList({QStringLiteral("teclora-convert-%1-*").arg(QCoreApplication::applicationPid())},
                   QDir::Dirs);
}

// If the stat file cannot be opened, the process has been reaped. The state letter follows the ")
// " that closes the command name, which is why the match includes the parenthesis.
bool processGone(pid_t pid) {
    QFile stat(QStringLiteral("/proc/%1/stat").arg(pid));
    if (!stat.open(QIODevice::ReadOnly)) return true;
    return stat.readAll().contains(") Z ");  // a zombie waiting for its reaper is gone too
}

// A path that does not exist means no office program is found, so only the native readers can
// answer and IsWordAvailable is false.
WordDocumentReader::Options withoutOffice() {
    WordDocumentReader::Options options;
    options.officeProgram = QStringLiteral("/nonexistent/soffice");
    return options;
}

}  // namespace

class DocumentsReaderTest : public QObject {
    Q_OBJECT
  private slots:
    // Checking one fixture up front fails the whole run at once when the documents folder is not
    // where the build says.
    void initTestCase() {
        qputenv("XDG_RUNTIME_DIR", QDir::tempPath().toUtf8());
        QVERIFY(QFileInfo::exists(kFixtures + "sample.docx"));
    }

    // One row per native format, each row named after its file.
    void nativeReadersLoadWithoutTheWordProcessor_data() {
        QTest::addColumn<QString>("file");
        for (const char* name : {"sample.docx", "sample.odt", "sample.rtf", "sample.html"})
            QTest::newRow(name) << name;
    }
    void nativeReadersLoadWithoutTheWordProcessor() {
        QFETCH(QString, file);
        WordDocumentReader reader(withoutOffice());
        const DocumentText document = reader.ReadWordDocument((kFixtures + file).toStdString());
        QCOMPARE(document.status, LoadStatus::Ok);
        QCOMPARE(describe(linesOf(document.text)), describe(sampleLines()));
        QVERIFY(!reader.IsWordAvailable());
    }

    // .doc has no native reader, so without an office program the status is Unavailable.
    void otherFormatsNeedTheWordProcessor() {
        WordDocumentReader reader(withoutOffice());
        QCOMPARE(reader.ReadWordDocument((kFixtures + "sample.doc").toStdString()).status,
                 LoadStatus::Unavailable);
        // Through the lesson loader: no lines, a failure the window reports.
        const ExternalLesson lesson =
            LoadExternalFile((kFixtures + "sample.doc").toStdString(), false, true, 0, &reader);
        // The lesson loader turns that status into a failed lesson with no working lines.
        QVERIFY(lesson.failed());
        QVERIFY(lesson.start.workingLines.empty());

        // With skipWordProcessor set, the reader reports no office program, yet native formats
        // such as .odt still load.
        WordDocumentReader::Options turbo;
        turbo.skipWordProcessor = true;
        WordDocumentReader skipped(turbo);
        QVERIFY(!skipped.IsWordAvailable());
        QCOMPARE(skipped.ReadWordDocument((kFixtures + "sample.odt").toStdString()).status, LoadStatus::Ok);
    }

    // Expected text "uno-dos\rcaja\r": tab settings, deleted text and field instructions give
    // nothing, the no-break hyphen becomes '-', only one alternative branch of the box counts (so
    // "caja" appears once), and each paragraph ends with '\r'.
    void wordProcessingXmlKeepsOnlyTheBody() {
        const QByteArray xml =
            "<w:document xmlns:w='http://schemas.openxmlformats.org/wordprocessingml/2006/main' "
            "xmlns:mc='http://schemas.openxmlformats.org/markup-compatibility/2006'><w:body>"
            "<w:p><w:pPr><w:tabs><w:tab w:val='left' w:pos='720'/></w:tabs></w:pPr>"
            "<w:r><w:t>uno</w:t></w:r><w:del><w:r><w:delText>borrado</w:delText></w:r></w:del>"
            "<w:r><w:instrText>PAGE</w:instrText><w:noBreakHyphen/><w:t>dos</w:t></w:r></w:p>"
            "<w:p><w:r><mc:AlternateContent><mc:Choice><w:t>caja</w:t></mc:Choice>"
            "<mc:Fallback><w:t>caja</w:t></mc:Fallback></mc:AlternateContent></w:r></w:p>"
            "</w:body></w:document>";
        const DocumentText text = wordprocessingXmlText(xml);
        QCOMPARE(text.status, LoadStatus::Ok);
        QCOMPARE(QString::fromStdString(text.text), QString("uno-dos\rcaja\r"));
        // XML cut off inside the body is reported as Corrupt, not as partial text.
        QCOMPARE(wordprocessingXmlText("<w:document><w:body><w:p>").status, LoadStatus::Corrupt);
    }

    void openDocumentXmlSpacesNotesAndComments() {
        const QByteArray xml =
            "<office:document-content xmlns:office='urn:oasis:names:tc:opendocument:xmlns:office:1.0' "
            "xmlns:text='urn:oasis:names:tc:opendocument:xmlns:text:1.0'><office:body><office:text>"
            "<text:p>a<text:s text:c='3'/>b  \n  c<text:note><text:note-body><text:p>nota</text:p>"
            "</text:note-body></text:note><office:annotation><text:p>comentario</text:p></office:annotation>"
            "</text:p></office:text></office:body></office:document-content>";
        // Expected "a   b c\r": text:s with c='3' gives three spaces, the run "  \n  " collapses
        // to one space, and note and annotation text is dropped.
        const DocumentText text = openDocumentXmlText(xml);
        QCOMPARE(text.status, LoadStatus::Ok);
        QCOMPARE(QString::fromStdString(text.text), QString("a   b c\r"));
    }

    // Each row gives a file name, whose extension picks the parser, the file's bytes, and the
    // status that is expected.
    void badDocumentsFailClearly_data() {
        QTest::addColumn<QString>("name");
        QTest::addColumn<QByteArray>("bytes");
        QTest::addColumn<int>("status");
        QFile sample(kFixtures + "sample.docx");
        QVERIFY(sample.open(QIODevice::ReadOnly));
        const QByteArray docx = sample.readAll();
        QByteArray random(4096, Qt::Uninitialized);
        // (i × 7919 + 13) mod 251 gives a fixed byte pattern that is the same on every run: i = 0
        // gives 13, and i = 1 gives 7932 mod 251 = 151.
        for (int i = 0; i < random.size(); ++i) random[i] = static_cast<char>((i * 7919 + 13) % 251);
        QTest::newRow("truncated docx")
            << "half.docx" << docx.left(docx.size() / 2) << int(LoadStatus::Corrupt);
        QTest::newRow("binary docx") << "bin.docx" << random << int(LoadStatus::Corrupt);
        QTest::newRow("empty odt") << "empty.odt" << QByteArray() << int(LoadStatus::Corrupt);
        QTest::newRow("binary rtf") << "bin.rtf" << random << int(LoadStatus::Corrupt);
        QTest::newRow("truncated rtf")
            << "half.rtf" << QByteArray("{\\rtf1 hola\\par") << int(LoadStatus::Corrupt);
        // The length 10 is passed because the literal holds NUL bytes, which would otherwise end
        // it after "<p>". Those NULs make the html Binary rather than Corrupt.
        QTest::newRow("binary html") << "bin.html" << QByteArray("<p>\0\0\0</p>", 10)
                                     << int(LoadStatus::Binary);
    }
    void badDocumentsFailClearly() {
        QFETCH(QString, name);
        QFETCH(QByteArray, bytes);
        QFETCH(int, status);
        QTemporaryDir dir;
        QFile file(dir.filePath(name));
        QVERIFY(file.open(QIODevice::WriteOnly));
        file.write(bytes);
        file.close();
        WordDocumentReader reader(withoutOffice());
        const DocumentText document = reader.ReadWordDocument(file.fileName().toStdString());
        QCOMPARE(int(document.status), status);
        // Whatever the failure, no partial text is returned.
        QVERIFY(document.text.empty());
    }

    void protectedLargeAndMissingDocuments() {
        WordDocumentReader reader(withoutOffice());
        // Each of the three fixtures must report Protected.
        for (const char* name : {"protected.docx", "protected.odt", "locked.docx"})
            QCOMPARE(reader.ReadWordDocument((kFixtures + name).toStdString()).status, LoadStatus::Protected);

        QTemporaryDir dir;
        QFile big(dir.filePath("grande.docx"));
        QVERIFY(big.open(QIODevice::WriteOnly));
        // 100 << 20 is 104,857,600 bytes. The file is expected to exceed the reader's size limit,
        // since TooLarge is the expected status.
        QVERIFY(big.resize(100ll << 20));  // sparse: no disk used
        big.close();
        QCOMPARE(reader.ReadWordDocument(big.fileName().toStdString()).status, LoadStatus::TooLarge);
        QCOMPARE(reader.ReadWordDocument(dir.filePath("se_fue.odt").toStdString()).status,
                 LoadStatus::Missing);
        // A directory and a FIFO are both NotAFile even with document extensions. Opening the FIFO
        // for reading would block with no writer, so the reader must reject it before opening it,
        // or the test hangs.
        QVERIFY(QDir(dir.path()).mkdir("carpeta.rtf"));
        QCOMPARE(reader.ReadWordDocument(dir.filePath("carpeta.rtf").toStdString()).status,
                 LoadStatus::NotAFile);
        const QByteArray fifo = dir.filePath("tubo.html").toUtf8();
        QCOMPARE(::mkfifo(fifo.constData(), 0600), 0);
        QCOMPARE(reader.ReadWordDocument(fifo.toStdString()).status, LoadStatus::NotAFile);
    }

    void wordProcessorReadsTheOtherFormats() {
        WordDocumentReader reader;
        // These checks need a real office program and are skipped where none is found.
        if (!reader.IsWordAvailable()) QSKIP("LibreOffice (soffice) is not installed");
        int before = 0, after = 0;
        reader.beforeConversion = [&] { ++before; };
        reader.afterConversion = [&] { ++after; };

        // Loading one .doc must call each conversion hook exactly once. Working lines keep their
        // end mark, so the expected lines get it appended.
        const ExternalLesson lesson =
            LoadExternalFile((kFixtures + "sample.doc").toStdString(), true, true, 0, &reader);
        QCOMPARE(lesson.status, LoadStatus::Ok);
        std::vector<std::string> expected = sampleLines();
        for (std::string& line : expected) line += kEndOfLineMark;
        QCOMPARE(describe(lesson.start.workingLines), describe(expected));
        QCOMPARE(before, 1);
        QCOMPARE(after, 1);

        // The same .docx by both roads gives the same lines.
        const DocumentText converted = reader.readWithWordProcessor(kFixtures + "sample.docx");
        QCOMPARE(converted.status, LoadStatus::Ok);
        QCOMPARE(describe(linesOf(converted.text)), describe(sampleLines()));

        // A document it cannot open: a failure, not a hang.
        QTemporaryDir dir;
        QFile junk(dir.filePath("basura.doc"));
        QVERIFY(junk.open(QIODevice::WriteOnly));
        // This file is expected to reach the office program and fail there (ConversionFailed),
        // making the third conversion. Both hooks still run on failure.
        junk.write(QByteArray("\xD0\xCF\x11\xE0\xA1\xB1\x1A\xE1", 8) + QByteArray(3000, '\0'));
        junk.close();
        const DocumentText failed = reader.ReadWordDocument(junk.fileName().toStdString());
        QCOMPARE(failed.status, LoadStatus::ConversionFailed);
        QVERIFY(failed.text.empty());
        QCOMPARE(before, 3);
        QCOMPARE(after, 3);
        // Binary data without a document's signature never reaches the word processor.
        QVERIFY(junk.open(QIODevice::WriteOnly));
        // This content is rejected as Binary before any conversion, so the before count stays at
        // 3.
        junk.write(QByteArray("MZ\x90\0\x03\0\0\0", 8) + QByteArray(3000, '\x7f'));
        junk.close();
        QCOMPARE(reader.ReadWordDocument(junk.fileName().toStdString()).status, LoadStatus::Binary);
        QCOMPARE(before, 3);

        // These checks come last so that every conversion above, including the failed one, must
        // already have cleaned up.
        QCOMPARE(strayOfficeProcesses(), QStringList());
        QCOMPARE(leftoverFolders(), QStringList());
    }

    // A word processor that never finishes and starts a child of its own; it writes both pids.
    static QString hangingOffice(const QTemporaryDir& dir) {
        // The script answers --version at once, so the availability check succeeds. Otherwise it
        // backgrounds a sleep, writes its own pid ($$) and that child's ($!) to the file named by
        // TECLORA_TEST_PIDS, which it inherits, and then sleeps itself. If the script cannot be
        // written, the result is empty.
        const QString script = dir.filePath("soffice");
        QFile file(script);
        if (!file.open(QIODevice::WriteOnly)) return {};
        file.write(
            "#!/bin/sh\n"
            "case \"$*\" in *--version*) echo 'LibreOffice 0.0'; exit 0;; esac\n"
            "sleep 300 &\n"
            "echo $$ $! > \"$TECLORA_TEST_PIDS\"\n"
            "sleep 300\n");
        file.close();
        file.setPermissions(QFileDevice::ReadOwner | QFileDevice::WriteOwner | QFileDevice::ExeOwner);
        qputenv("TECLORA_TEST_PIDS", dir.filePath("pids").toUtf8());
        return script;
    }

    static void expectBothProcessesGone(const QTemporaryDir& dir) {
        QFile written(dir.filePath("pids"));
        // The pid file only appears once the script has run, so it is waited for for up to 3 s.
        // Then each of the two pids gets 3 s to disappear.
        QTRY_VERIFY_WITH_TIMEOUT(written.exists() && written.size() > 0, 3000);
        QVERIFY(written.open(QIODevice::ReadOnly));
        const QList<QByteArray> both = written.readAll().trimmed().split(' ');
        QCOMPARE(both.size(), 2);
        for (const QByteArray& pid : both) QTRY_VERIFY_WITH_TIMEOUT(processGone(pid.toInt()), 3000);
    }

    void aHangingWordProcessorIsKilledWithItsChildren() {
        QTemporaryDir dir;
        WordDocumentReader::Options options;
        options.officeProgram = hangingOffice(dir);
        // A 1500 ms time-out with a script that sleeps 300 s: the read must end well under 10 s
        // with TimedOut, and afterConversion still runs once.
        options.timeoutMs = 1500;
        WordDocumentReader reader(options);
        int after = 0;
        reader.afterConversion = [&] { ++after; };
        QVERIFY(reader.IsWordAvailable());
        QElapsedTimer clock;
        clock.start();
        const DocumentText document = reader.ReadWordDocument((kFixtures + "sample.doc").toStdString());
        QCOMPARE(document.status, LoadStatus::TimedOut);
        QVERIFY(clock.elapsed() < 10000);
        QCOMPARE(after, 1);
        expectBothProcessesGone(dir);
        QCOMPARE(leftoverFolders(), QStringList());
        // The variable is removed so that later tests do not inherit it.
        qunsetenv("TECLORA_TEST_PIDS");
    }

    void theLearnerCancelsAConversion() {
        // While the word processor runs the caller is asked again and again (its windows paint
        // there); answering false stops the conversion long before the time-out.
        QTemporaryDir dir;
        WordDocumentReader::Options options;
        options.officeProgram = hangingOffice(dir);
        options.timeoutMs = 60000;
        WordDocumentReader reader(options);
        int asked = 0, after = 0;
        // ++asked < 10 is true for calls 1 to 9 and false on the 10th, so asking stops at exactly
        // 10 and the status is Cancelled, long before the 60 s time-out.
        reader.whileConverting = [&] { return ++asked < 10; };
        reader.afterConversion = [&] { ++after; };
        QVERIFY(reader.IsWordAvailable());
        QElapsedTimer clock;
        clock.start();
        const DocumentText document = reader.ReadWordDocument((kFixtures + "sample.doc").toStdString());
        QCOMPARE(document.status, LoadStatus::Cancelled);
        QVERIFY(document.text.empty());
        QCOMPARE(asked, 10);
        QVERIFY(clock.elapsed() < 10000);
        QCOMPARE(after, 1);
        expectBothProcessesGone(dir);
        QCOMPARE(leftoverFolders(), QStringList());
        qunsetenv("TECLORA_TEST_PIDS");
    }
};

// QTEST_GUILESS_MAIN creates only a core application, since nothing here shows a window.
QTEST_GUILESS_MAIN(DocumentsReaderTest)
#include "documents_reader_test.moc"
