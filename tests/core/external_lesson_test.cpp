/*
 * Tests how external documents become lessons. The path helpers split names and extensions.
 * readExternalText dispatches on the exact extension, reading ".txt" and ".lec" itself and sending
 * everything else to a DocumentReader. LoadExternalFile turns the text into raw and working lines
 * plus a label and an explanation, or an optional ".exp" companion file, and bad input gives a
 * failed status with no lines. The accepted-type lists and the command-line document question are
 * checked in both languages, where index 0 is Spanish and 1 is English.
 */
#include <gtest/gtest.h>
#include <unistd.h>

#include <filesystem>
#include <fstream>

#include "core/content/external_lesson.h"

#include "core/content/external_paths.h"
#include "core/content/external_types.h"
#include "core/foundation/cp1252.h"
#include "temp_folder.h"

namespace teclora {
namespace {

namespace fs = std::filesystem;

// Records what it was asked and answers as told.
class FakeReader : public DocumentReader {
  public:
    // Each test sets availability and the answer, and asked records every path the reader is
    // given.
    bool IsWordAvailable() override { return available; }
    DocumentText ReadWordDocument(const std::string& path) override {
        asked.push_back(path);
        return answer;
    }
    bool available = true;
    DocumentText answer;
    std::vector<std::string> asked;
};

class ExternalFiles : public ::testing::Test {
  protected:
    std::string write(const std::string& name, const std::string& bytes) { return tmp.write(name, bytes); }
    TempFolder tmp;
    // dir is a reference to tmp's root and is declared after tmp, so tmp is already built when dir
    // is bound.
    const fs::path& dir = tmp.root();
    FakeReader reader;
};

TEST(ExternalPaths, ExtensionTitleAndReplacement) {
    struct Case {
        const char* path;
        const char* extension;
        const char* name;
        const char* title;
    };
    // The extension starts at the last dot of the file name itself, so a dot in a folder name does
    // not count; a name such as ".exp" is all extension, which leaves its title empty.
    const Case cases[] = {
        {"/a/b/NOTAS.TXT", ".TXT", "NOTAS.TXT", "NOTAS"},
        {"/a.d/tema", "", "tema", "tema"},
        {"lec.v2.lec", ".lec", "lec.v2.lec", "lec.v2"},
        {"/x/.exp", ".exp", ".exp", ""},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(fileExtension(c.path), c.extension) << c.path;
        EXPECT_EQ(fileNameOf(c.path), c.name) << c.path;
        EXPECT_EQ(fileTitleOf(c.path), c.title) << c.path;
    }
    // A path without an extension gets the new one appended; otherwise the old one is replaced.
    EXPECT_EQ(replaceExtension("/a.d/tema", ".exp"), "/a.d/tema.exp");
    EXPECT_EQ(replaceExtension("/a/t.docx", ".exp"), "/a/t.exp");
}

// The one dispatch every window uses: the extension, compared exactly, decides between the text
// file and the document reader, whatever the file holds.
TEST_F(ExternalFiles, ExtensionChoosesTextFileOrDocumentReader) {
    struct Case {
        std::string name;
        bool viaReader;
    };
    // The folder named carpeta.txt makes "carpeta.txt/sin" a file with no extension.
    fs::create_directory(dir / "carpeta.txt");
    const Case cases[] = {
        {"a.txt", false},     {"b.lec", false},    {"c.TXT", true},           {"d.Lec", true},
        {"e.txt.docx", true}, {"f.lec.bak", true}, {"carpeta.txt/sin", true}, {"g.odt", true},
    };
    reader.answer.text = "del lector";
    for (const Case& c : cases) {
        // Every case writes the same contents, so the returned text shows which way the file went.
        const std::string path = write(c.name, "del archivo");
        reader.asked.clear();
        const ExternalText text = readExternalText(path, &reader);
        EXPECT_EQ(text.status, LoadStatus::Ok) << c.name;
        EXPECT_EQ(text.text, c.viaReader ? "del lector" : "del archivo") << c.name;
        EXPECT_EQ(reader.asked, c.viaReader ? std::vector<std::string>{path} : std::vector<std::string>{})
            << c.name;
        // Without a reader a document is unavailable; a text file reads as before.
        EXPECT_EQ(readExternalText(path, nullptr).status,
                  c.viaReader ? LoadStatus::Unavailable : LoadStatus::Ok)
            << c.name;
    }
}

TEST_F(ExternalFiles, TextFileBecomesWorkingAndRawLines) {
    // The contents are a UTF-8 byte order mark, CRLF lines, one empty line and a UTF-8 "ñ".
    const std::string path = write("hola.txt", "\xEF\xBB\xBF  hola\tmundo  \r\n\r\na\xC3\xB1o\n");
    for (bool useEnter : {true, false}) {
        const ExternalLesson lesson = LoadExternalFile(path, false, useEnter, 0, &reader);
        EXPECT_FALSE(lesson.failed());
        // rawLines drop the byte order mark and the line ends but keep blanks, tabs and empty
        // lines, with UTF-8 turned into CP1252.
        EXPECT_EQ(lesson.start.rawLines, (std::vector<std::string>{"  hola\tmundo  ", "", "a\xF1o"}));
        const std::string end = useEnter ? "\xB6" : " ";
        // workingLines are trimmed, turn the tab into a space and skip empty lines, and each ends
        // with the mark when useEnter is set or with a space when it is not.
        EXPECT_EQ(lesson.start.workingLines, (std::vector<std::string>{"hola mundo" + end, "a\xF1o" + end}));
        // The label is the file title, the name without its extension.
        EXPECT_EQ(lesson.start.label, "hola");
        EXPECT_EQ(lesson.start.explanation, cp("\rEstá trabajando con el archivo: hola.txt"));
        EXPECT_FALSE(lesson.start.examMode);
        EXPECT_EQ(lesson.path, path);
    }
    EXPECT_TRUE(reader.asked.empty());
}

TEST_F(ExternalFiles, ExamExplanationInBothLanguages) {
    const std::string path = write("prueba.lec", "uno dos");
    // The arguments are the path, exam mode, useEnter, the language index and the reader, which
    // may be null for text files.
    const ExternalLesson es = LoadExternalFile(path, true, false, 0, nullptr);
    EXPECT_TRUE(es.start.examMode);
    EXPECT_EQ(es.start.workingLines, (std::vector<std::string>{"uno dos "}));
    EXPECT_EQ(es.start.explanation,
              cp("\rEstá realizando una prueba de examen con el archivo: prueba.lec\r\n"
                 "Debe procurar que la nota final de los exámenes sea superior a 75 puntos.\r\n"
                 "Durante la realización de los exámenes, no se producirán interrupciones de la escritura al "
                 "cometer errores"));
    const ExternalLesson en = LoadExternalFile(path, true, false, 1, nullptr);
    EXPECT_EQ(en.start.explanation,
              "\rYou are doing a test exam with file: prueba.lec\r\n"
              "You must ensure that the final mark of the exams is greater than 75 points.\r\n"
              "During the tests, there will be no interruption of writing when making mistakes");
    EXPECT_EQ(LoadExternalFile(path, false, false, 1, nullptr).start.explanation,
              "\rYou are working with file: prueba.lec");
}

TEST_F(ExternalFiles, ExpCompanionIsTheExplanationWithCrLfLines) {
    const std::string path = write("tema.lec", "asdf");
    write("tema.exp", "Primera l\xC3\xADnea\nsegunda\r\rfin");
    const ExternalLesson lesson = LoadExternalFile(path, true, false, 0, nullptr);
    // LF and each lone CR become CRLF and a final CRLF is added, so "\r\r" yields one empty line.
    EXPECT_EQ(lesson.start.explanation, cp("Primera línea\r\nsegunda\r\n\r\nfin\r\n"));
    // The companion is found for a document too, beside the document.
    reader.answer.text = "texto";
    // An empty companion still replaces the default explanation, which is why the explanation
    // comes back empty.
    write("doc.exp", "");
    const ExternalLesson doc = LoadExternalFile(write("doc.docx", "PK"), false, false, 0, &reader);
    EXPECT_EQ(doc.start.explanation, "");
    EXPECT_EQ(doc.start.workingLines, (std::vector<std::string>{"texto "}));
}

TEST_F(ExternalFiles, ExtensionTestIsExact) {
    // NOTAS.TXT is not ".txt": it goes to the document reader, and gives nothing without one.
    const std::string path = write("NOTAS.TXT", "hola");
    reader.answer.text = "del lector";
    const ExternalLesson viaReader = LoadExternalFile(path, false, false, 0, &reader);
    // The uppercase ".TXT" is not the text-file extension, so the path is handed to the reader.
    ASSERT_EQ(reader.asked, std::vector<std::string>{path});
    EXPECT_EQ(viaReader.start.workingLines, (std::vector<std::string>{"del lector "}));
    EXPECT_EQ(viaReader.start.label, "NOTAS");

    const ExternalLesson without = LoadExternalFile(path, false, false, 0, nullptr);
    // Without a reader, the same path fails as Unavailable and yields no lines.
    EXPECT_EQ(without.status, LoadStatus::Unavailable);
    EXPECT_TRUE(without.failed());
    EXPECT_TRUE(without.start.workingLines.empty());
}

TEST_F(ExternalFiles, BadInputFailsWithNoLines) {
    struct Case {
        std::string path;
        LoadStatus status;
    };
    fs::create_directory(dir / "carpeta.txt");
    const std::string big = write("grande.txt", "x");
    // The file grows to 100 MiB, which is reported as TooLarge.
    fs::resize_file(big, 100ull << 20);
    // A Corrupt answer from the reader passes through, and its text is thrown away.
    reader.answer = {LoadStatus::Corrupt, "ignored"};
    const Case cases[] = {
        {(dir / "missing.txt").string(), LoadStatus::Missing},
        {(dir / "carpeta.txt").string(), LoadStatus::NotAFile},
        {big, LoadStatus::TooLarge},
        {write("programa.txt", std::string("MZ\0\0\x90", 5)), LoadStatus::Binary},
        {write("roto.docx", "PK\x03\x04"), LoadStatus::Corrupt},
    };
    for (const Case& c : cases) {
        const ExternalLesson lesson = LoadExternalFile(c.path, false, true, 0, &reader);
        EXPECT_EQ(lesson.status, c.status) << c.path;
        EXPECT_TRUE(lesson.failed());
        EXPECT_TRUE(lesson.start.workingLines.empty()) << c.path;
        EXPECT_TRUE(lesson.start.rawLines.empty()) << c.path;
    }
    // An empty file loads, with no lines.
    const ExternalLesson empty = LoadExternalFile(write("vacio.txt", ""), false, true, 0, &reader);
    EXPECT_FALSE(empty.failed());
    EXPECT_TRUE(empty.start.workingLines.empty());
}

TEST(AcceptedTypes, ExtensionMustOccurCaseSensitively) {
    // The first argument is the language index, and the second chooses the full list over the
    // plain one.
    const std::string plain = classicAcceptedTypes(0, false);
    const std::string full = classicAcceptedTypes(0, true);
    const std::string fullEnglish = classicAcceptedTypes(1, true);
    struct Case {
        const char* path;
        bool plain, full;
    };
    // Matching respects case, so ".TXT" and ".DOCX" fail; the plain list takes only the text
    // extension, and "/x/a.tx" passes both lists.
    const Case cases[] = {
        {"/x/a.txt", true, true},   {"/x/NOTAS.TXT", false, false},     {"/x/l.lec", false, true},
        {"/x/d.docx", false, true}, {"/x/d.DOCX", false, false},        {"/x/d.odt", false, true},
        {"/x/d.pdf", false, false}, {"/x/sin_extension", false, false}, {"/x/a.tx", true, true},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(isAcceptedType(c.path, plain), c.plain) << c.path;
        EXPECT_EQ(isAcceptedType(c.path, full), c.full) << c.path;
        // Both languages accept the same types.
        EXPECT_EQ(isAcceptedType(c.path, fullEnglish), c.full) << c.path;
    }
    // The Core list differs from the classic one: it drops ".lec", takes ".mhtml", and takes no
    // ".rtf" without the full list.
    EXPECT_FALSE(isAcceptedType("/x/l.lec", coreAcceptedTypes(true)));
    EXPECT_TRUE(isAcceptedType("/x/d.mhtml", coreAcceptedTypes(true)));
    EXPECT_FALSE(isAcceptedType("/x/d.rtf", coreAcceptedTypes(false)));
}

TEST(AcceptedTypes, NotSupportedMessageNamesTheExtensionAsWritten) {
    EXPECT_EQ(notSupportedMessage("/x/NOTAS.TXT", 0), "Tipo de documento \".TXT\" no soportado");
    EXPECT_EQ(notSupportedMessage("/x/NOTAS.TXT", 1), "Document type \".TXT\" not supported");
}

TEST_F(ExternalFiles, CommandLineDocumentQuestion) {
    const std::string accepted = classicAcceptedTypes(0, false);
    // Nothing is asked for an empty argument, a missing file, a folder or a mode switch.
    EXPECT_EQ(commandLineDocument("", accepted, 0).action, CommandLineDocumentAction::None);
    EXPECT_EQ(commandLineDocument((dir / "nada.txt").string(), accepted, 0).action,
              CommandLineDocumentAction::None);
    EXPECT_EQ(commandLineDocument(dir.string(), accepted, 0).action, CommandLineDocumentAction::None);
    EXPECT_EQ(commandLineDocument("/CORE", accepted, 0).action, CommandLineDocumentAction::None);

    const CommandLineDocument refused = commandLineDocument(write("NOTAS.TXT", "x"), accepted, 0);
    // A file that exists but has an extension outside the list is refused, with the extension
    // named as it is written.
    EXPECT_EQ(refused.action, CommandLineDocumentAction::NotSupported);
    EXPECT_EQ(refused.message, "Tipo de documento \".TXT\" no soportado");

    const std::string path = write("notas.txt", "x");
    const CommandLineDocument ask = commandLineDocument(path, accepted, 1);
    EXPECT_EQ(ask.action, CommandLineDocumentAction::Ask);
    EXPECT_EQ(ask.path, path);
    EXPECT_EQ(
        ask.message,
        "Do you want to take a test with this document?\r\n\r\nYES= Examine with document\r\nNO= Practice "
        "with document as a lesson.\r\nCancel= Boot normally without loading the document");
    // 47 is the byte length of the Spanish question in CP1252, CRLF included.
    EXPECT_EQ(commandLineDocument(path, accepted, 0).message.substr(0, 47),
              cp("¿Desea realizar un examen con este documento?\r\n"));

    // Answer 1 chooses an exam, 2 a practice lesson, and 0 gives no flag.
    EXPECT_EQ(examFlagForAnswer(1), std::optional<bool>(true));
    EXPECT_EQ(examFlagForAnswer(2), std::optional<bool>(false));
    EXPECT_EQ(examFlagForAnswer(0), std::nullopt);
}

}  // namespace
}  // namespace teclora
