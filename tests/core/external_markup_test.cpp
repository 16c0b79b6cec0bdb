/*
 * Checks the conversions the document loader relies on: finishDocumentText evens out line ends and
 * trims, isBinaryNonDocument tells raw binary data from office files, and htmlToText and rtfToText
 * extract body text from markup. The HTML cases and the full RTF document are compared after the
 * same finish, split and PrepareLines steps the loader uses. The RTF control-word table compares
 * the converter's raw output instead, where each break is still a lone CR. Failures are checked
 * through the LoadStatus each converter returns: Binary for NUL bytes in HTML, and Corrupt for RTF
 * that is unbalanced, truncated or nested too deeply.
 */
#include <gtest/gtest.h>

#include "core/content/external_document.h"
#include "core/content/external_html.h"
#include "core/content/external_rtf.h"
#include "core/content/prepare_lines.h"
#include "core/foundation/cp1252.h"

namespace teclora {
namespace {

// The lines a document gives once finished and split, as the loader sees them.
std::vector<std::string> documentLines(const std::string& text) {
    // Finishing comes before the split, so lone CRs from the converters are already CR LF when
    // splitLines runs.
    std::vector<std::string> lines = splitLines(finishDocumentText(text));
    PrepareLines(lines, false, false);
    // This relies on PrepareLines leaving every line at least one character long.
    for (std::string& line : lines) line.pop_back();  // the end-of-line space
    return lines;
}

TEST(FinishDocumentText, LoneCrBecomesCrLfAndEndsAreTrimmed) {
    // Trace: the leading CR LF and spaces go, the lone CR after "uno" becomes CR LF, and the
    // trailing CR, CR, space, tab and form feed are all trimmed, which leaves three lines.
    EXPECT_EQ(finishDocumentText("\r\n  uno\rdos\r\ntres\r\r \t\x0c"), "uno\r\ndos\r\ntres");
    // Input made only of whitespace and line ends finishes as the empty string.
    EXPECT_EQ(finishDocumentText(" \r\n\r "), "");
    // The smallest case: one lone CR between two letters is widened to CR LF.
    EXPECT_EQ(finishDocumentText("a\rb"), "a\r\nb");
}

// The first input has a NUL and no office signature, so it counts as binary. The next two start
// with signatures the function accepts, so their NULs are allowed. RTF text has no NUL at all.
TEST(IsBinaryNonDocument, NulBytesWithoutAnOfficeSignature) {
    // The explicit length keeps the NUL, which a C string literal would otherwise end at.
    EXPECT_TRUE(isBinaryNonDocument(std::string("MZ\x90\0", 4)));
    EXPECT_FALSE(isBinaryNonDocument(std::string("PK\x03\x04\0\0", 6)));
    EXPECT_FALSE(isBinaryNonDocument(std::string("\xD0\xCF\x11\xE0\xA1\xB1\x1A\xE1\0", 9)));
    EXPECT_FALSE(isBinaryNonDocument("{\\rtf1 texto}"));
}

TEST(HtmlToText, BodyTextByParagraphs) {
    struct Case {
        const char* name;
        std::string html;
        std::vector<std::string> lines;
    };
    // Each case's expected lines are what documentLines gives, so head, style, script and comment
    // content must leave no line. Block ends, br, li and td each start a new line.
    const Case cases[] = {
        {"paragraphs, entities and collapsed spaces",
         "<!DOCTYPE html><html><head><meta charset=\"utf-8\"><title>T\xC3\xADtulo</title>"
         "<style>p { color: red }</style><script>var x = '<p>no</p>';</script></head>"
         "<body><h1>El  a&ntilde;o</h1>\n<p>Primera\n   l\xC3\xADnea &amp; <b>negrita</b>&nbsp;fin</p>"
         "<!-- <p>comentario</p> --><p>&#191;Qu&#xE9; tal?&euro;&hellip;&#x1F600;</p></body></html>",
         {cp("El año"), cp("Primera línea & negrita fin"), cp("¿Qué tal?€…?")}},
        {"cp1252 page, line breaks, lists and tables",
         "<p>a\xF1o<br>dos<BR/>tres</p><ul><li>uno</li><li>dos</li></ul>"
         "<table><tr><td>c1</td><td>c2</td></tr></table>",
         {"a\xF1o", "dos", "tres", "uno", "dos", "c1", "c2"}},
        {"pre keeps its lines, attributes with '>' in quotes",
         "<div title=\"a > b\">x</div><pre>  uno\n\tdos</pre>",
         {"x", "uno", "dos"}},
        {"head without an end tag, unknown entity and a lone '<'",
         "<head><title>t</title><body>1 < 2 &zz; 3",
         {"1 < 2 &zz; 3"}},
        {"an entity of up to twelve characters from '&' to ';', no longer",
         "&#x000000041; &#x0000000041; &#0000000066; &#00000000066; R&D&amp x;",
         {"A &#x0000000041; B &#00000000066; R&D&amp x;"}},
    };
    // Each case carries its name into the failure message, so one bad case does not hide which one
    // it was.
    for (const Case& c : cases) {
        std::string text;
        // ASSERT stops the test at the first conversion that fails, because comparing that case's
        // lines would tell nothing.
        ASSERT_EQ(htmlToText(c.html, text), LoadStatus::Ok) << c.name;
        EXPECT_EQ(documentLines(text), c.lines) << c.name;
    }
    std::string text;
    // Two NUL bytes inside otherwise valid markup make the page Binary. The length 9 keeps the
    // NULs in the std::string.
    EXPECT_EQ(htmlToText(std::string("<p>\0\0</p>", 9), text), LoadStatus::Binary);
}

TEST(RtfToText, BodyTextWithoutTablesFieldsAndPictures) {
    const std::string rtf =
        "{\\rtf1\\ansi\\ansicpg1252\\deff0{\\fonttbl{\\f0\\fswiss "
        "Arial;}}{\\colortbl;\\red255\\green0\\blue0;}"
        "{\\*\\generator Prueba;}{\\info{\\title T\\'edtulo}}"
        "\\pard\\f0\\fs24 El a\\'f1o pasado\\par\n"
        "Segunda l\\u237?nea: \\ldblquote hola\\rdblquote\\tab fin\\par\n"
        "{\\field{\\*\\fldinst HYPERLINK \"http://x\"}{\\fldrslt enlace}}\\line "
        "{\\pict\\pngblip 89504e47}llaves \\{ \\} y barra \\\\\\par"
        "{\\header cabecera\\par}{\\footnote nota}\\uc2\\u8364\\'80\\'80 euro\\par}";
    std::string text;
    ASSERT_EQ(rtfToText(rtf, text), LoadStatus::Ok);
    // Lines come from \par and \line, so the \line right after the field puts "enlace" on a line
    // of its own.
    EXPECT_EQ(documentLines(text),
              (std::vector<std::string>{cp("El año pasado"), cp("Segunda línea: “hola” fin"), "enlace",
                                        "llaves { } y barra \\", cp("€ euro")}));
}

// What each control word, control symbol and group gives, one document body a case (CP1252 bytes).
TEST(RtfToText, ControlWordsTable) {
    // body goes between "{\rtf1 " and the closing brace. text is the converter's raw output,
    // before any finishing.
    struct Case {
        const char* body;
        std::string text;
    };
    const Case cases[] = {
        {"a\\par b\\line c", "a\rb\rc"},
        {"\\cell\\sect\\page", "\r\r\r"},
        {"a\\\nb", "a\rb"},  // backslash and newline: a paragraph
        {"a\r\nb", "ab"},    // a bare newline is no text
        {"\\tab", "\t"},
        {"\\emdash\\endash\\bullet", "\x97\x96\x95"},
        {"\\lquote x\\rquote \\ldblquote y\\rdblquote", "\x91x\x92\x93y\x94"},
        {"\\{\\}\\\\", "{}\\"},
        {"\\~\\_", " -"},
        {"a\\-b\\|c", "abc"},
        {"\\'e9\\'C1", "\xe9\xc1"},
        {"\\'4g", "4g"},        // an incomplete escape shows nothing
        {"\\u233?x", "\xe9x"},  // the fallback after \uN is dropped
        {"\\u8364\\'80 euro", "\x80 euro"},
        {"\\uc0\\u233 x", "\xe9x"},
        {"\\uc2\\u233 ab c", "\xe9 c"},
        {"{\\uc2}\\u233 ab",
         "\xe9"
         "b"},                // \ucN lasts to the end of its group
        {"\\u-3913 ?", "?"},  // a character outside CP1252
        {"\\u0 xy", "?y"},
        {"\\unknown12 text", "text"},
        {"{\\*\\unknown hidden}shown", "shown"},
        {"{\\*\\fldinst x}{\\fldrslt y}", "y"},
        {"{\\fonttbl{\\f0 Arial;}}body", "body"},
        {"{\\header h\\par \\u233 x}y", "y"},
        {"\\bin3 {}}x", "x"},  // raw bytes, even braces, are no text
    };
    for (const Case& c : cases) {
        std::string text;
        // Wrapping every body in a minimal document means the outer group closes right after it.
        ASSERT_EQ(rtfToText(std::string("{\\rtf1 ") + c.body + "}", text), LoadStatus::Ok) << c.body;
        EXPECT_EQ(text, c.text) << c.body;
    }
    // The document ends where its outer group closes.
    std::string text;
    // Text after the outer group's closing brace is ignored.
    ASSERT_EQ(rtfToText("{\\rtf1 a}b", text), LoadStatus::Ok);
    EXPECT_EQ(text, "a");
    // A trailing backslash with no control word after it makes the document Corrupt, not merely
    // short.
    EXPECT_EQ(rtfToText("{\\rtf1 a\\", text), LoadStatus::Corrupt);
}

TEST(RtfToText, BrokenDocumentsAreRefused) {
    std::string text;
    // Input that does not open with a group is Corrupt.
    EXPECT_EQ(rtfToText("hola", text), LoadStatus::Corrupt);
    EXPECT_EQ(rtfToText("{\\rtf1 truncado\\par", text), LoadStatus::Corrupt);
    // A body of 100000 opening braces is nested deeper than the converter allows, so it is
    // Corrupt.
    EXPECT_EQ(rtfToText("{\\rtf1 " + std::string(100000, '{'), text), LoadStatus::Corrupt);
    // After the refused calls, text is still empty.
    EXPECT_EQ(text, "");
    // The same std::string then takes the whole text of a good document.
    EXPECT_EQ(rtfToText("{\\rtf1 bien}", text), LoadStatus::Ok);
    EXPECT_EQ(text, "bien");
}

}  // namespace
}  // namespace teclora
