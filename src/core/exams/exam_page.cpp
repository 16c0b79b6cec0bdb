/*
 * Turns the data that a course window or the timed test hands over into ExamResultsData, then
 * composes the saved HTML page from it. typedTextAsHtml converts the marked typed text. The exam
 * view's two counters and the print layout are computed here from plain line lists and sizes.
 * applyTimedLabels only acts on data built by examResultsFromTimedTest, the only builder shown
 * that sets the timed flag.
 */
#include "core/exams/exam_page.h"

#include "core/classic/error_tally.h"
#include "core/classic/grade.h"
#include "core/classic/lesson_end.h"
#include "core/foundation/colored_label_markup.h"
#include "core/foundation/cp1252.h"
#include "core/users/html_export.h"

namespace teclora {
namespace {

constexpr const char* kRule = "<HR size=\"4\" width=\"409\">";

std::string link(const std::string& text) {
    // With an empty web address the text is shown escaped with no anchor around it.
    if (*kProgramWebAddress == '\0') return htmlEscape(text);
    return std::string("<a href=\"") + kProgramWebAddress + "\">" + htmlEscape(text) + "</a>";
}

std::string li(const std::string& text) {
    return "<li>" + text + "</li>\r\n";
}

}  // namespace

ExamResultsData examResultsFromCourse(const ExamHandOver& h, bool core, int language, bool cheatMode) {
    ExamResultsData d;
    d.hits = h.hits;
    d.errors = h.errors;
    d.seconds = h.seconds;
    d.core = core;
    d.modelText = h.modelText;
    d.typedText = h.marksText;
    d.labelPPM = h.labelPPM;
    d.labelNErrores = h.labelNErrores;
    d.labelNPalabras = h.labelNPalabras;
    d.labelPalabrasM = h.labelPalabrasM;
    d.labelTiempo = h.labelTiempo;
    d.labelNAciertos = h.labelNAciertos;
    d.labelNLineas = h.labelNLineas;
    d.labelNota = h.labelNota;
    d.labelRetroceso = h.labelRetroceso;
    d.lessonTitle = h.lessonLabel;
    d.useEnter = h.useEnter;
    d.cheatMode = cheatMode;
    // The tally report is split at CR LF and empty pieces are dropped, so "a: 2\r\n\r\nb: 1" gives
    // two entries. When no CR LF is left, the rest is taken and pos moves past the end, which
    // stops the loop.
    const std::string report = TallyReport(h.tally, language);
    for (size_t pos = 0; pos < report.size();) {
        size_t end = report.find("\r\n", pos);
        if (end == std::string::npos) end = report.size();
        if (end > pos) d.errorsByLetter.push_back(report.substr(pos, end - pos));
        pos = end + 2;
    }
    return d;
}

// Only the PPM and error labels are filled here; the other labels stay empty, and the page does
// not list them for a timed test.
ExamResultsData examResultsFromTimedTest(const TimedTestResult& r) {
    ExamResultsData d;
    d.hits = r.hits;
    d.errors = r.errors;
    d.seconds = r.seconds;
    d.timed = true;
    d.limitMinutes = r.limitMinutes;
    d.limitSeconds = r.limitSeconds;
    d.modelText = r.modelText;
    d.typedText = r.typedText;
    d.labelPPM = r.labelPPM;
    d.labelNErrores = r.labelErrors;
    return d;
}

void applyTimedLabels(const Language& language, ExamResultsData& data) {
    if (!data.timed) return;
    data.labelNota = language.text(Txt::ExamTimed);
    // std::to_string does not pad, so a limit of 3 minutes 5 seconds reads "3:5".
    data.labelRetroceso = language.text(Txt::ExamChronometer) + std::to_string(data.limitMinutes) + ":" +
                          std::to_string(data.limitSeconds);
}

std::string typedTextAsHtml(const std::string& typedText) {
    // Escape what was typed, then turn the marks into markup: a typed "<" can never open a tag.
    static const std::string kTags[] = {kLabelRedMark, kLabelLimeMark, kLabelLineBreak};
    static const std::string kHtml[] = {"</FONT><FONT color=black>", "</FONT><FONT color=white>", "<BR>"};
    std::string out;
    out.reserve(typedText.size() * 2);
    std::string plain;
    // At each position the three marks are tried first, then the less-than tag; any other byte
    // joins the pending plain run. Pending plain text is escaped as one piece just before the
    // markup of each mark.
    for (size_t i = 0; i < typedText.size();) {
        bool tag = false;
        for (int t = 0; t < 3; ++t) {
            if (typedText.compare(i, kTags[t].size(), kTags[t]) == 0) {
                out += htmlEscape(plain);
                plain.clear();
                out += kHtml[t];
                i += kTags[t].size();
                tag = true;
                break;
            }
        }
        if (tag) continue;
        // A typed "<" reaches the label as the tag "<<>".
        if (typedText.compare(i, kLabelLessThan.size(), kLabelLessThan) == 0) {
            plain.push_back('<');
            i += kLabelLessThan.size();
            continue;
        }
        // Byte 0xB6 is skipped, so end-of-line pilcrows never reach the page.
        if (static_cast<unsigned char>(typedText[i]) != 0xB6) plain.push_back(typedText[i]);
        ++i;
    }
    out += htmlEscape(plain);
    return out;
}

std::string composeExamPage(const Language& language, const ExamResultsData& data,
                            const std::string& userLabel, const std::string& now) {
    const std::string title = language.text(Txt::ExamResultsTitle);
    std::string p;
    p += "<HTML>\r\n<HEAD>\r\n<TITLE>" + title + "</TITLE>\r\n</HEAD>\r\n";
    p += "<BODY bgcolor=5A78CE alink=Yellow link=Yellow vlink=White>\r\n<FONT color=White><center>\r\n";
    p += "<h1><big><big>" + link("Teclora") + "</big></big><br>\r\n" + title + " </h1><br>" +
         htmlEscape(userLabel) + "&nbsp;&nbsp;" + htmlEscape(now) + "\r\n";
    p += "<h3>" + link(kProgramWebAddress) + "</h3>\r\n</center>\r\n" + kRule + "<br>\r\n<ul>\r\n";
    // A timed test shows its limit. A course result shows its lesson title and then five target
    // scores, each from TargetScore on the same keystrokes-per-minute figure and error count.
    if (data.timed) {
        p += "<li>" + language.text(Txt::ExamTimed) + std::to_string(data.limitMinutes) + " minutos y " +
             std::to_string(data.limitSeconds) + " segundos </li><br><br>\r\n";
    } else {
        p += std::string(data.core ? "<br><br>\r\n" : "") + "<li>" + htmlEscape(data.lessonTitle) +
             "</li><br><br>\r\n";
        const int ppm = KeystrokesPerMinute(data.hits, data.seconds);
        const Txt objectives[] = {Txt::ObjectiveScore100, Txt::ObjectiveScore150, Txt::ObjectiveScore200,
                                  Txt::ObjectiveScore250, Txt::ObjectiveScore300};
        for (int i = 0; i < 5; ++i) {
            p += li(language.text(objectives[i]) +
                    std::to_string(TargetScore(kResultTargets[i], ppm, data.errors)));
        }
    }
    p += li(htmlEscape(data.labelPPM)) + li(htmlEscape(data.labelNErrores));
    if (!data.timed) {
        // These seven labels only come from a course window, so they are listed only when the
        // result is not timed.
        for (const std::string* label :
             {&data.labelNPalabras, &data.labelPalabrasM, &data.labelTiempo, &data.labelNAciertos,
              &data.labelNLineas, &data.labelNota, &data.labelRetroceso}) {
            p += li(htmlEscape(*label));
        }
    }
    p += "</ul>\r\n";
    if (!data.timed) {
        p += "<br>" + language.text(Txt::ResultsErrorsByLetter) + "<br>" + kRule + "<br>\r\n<ul>\r\n";
        // An empty per-letter list is shown as a single no-errors line rather than an empty list.
        if (data.errorsByLetter.empty()) {
            p += "<li> " + language.text(Txt::ResultsNoErrors) + "</li>\r\n";
        } else {
            for (const auto& line : data.errorsByLetter) p += li(htmlEscape(line));
        }
        p += "</ul>\r\n";
    }
    if (data.timed) {
        // A timed result always shows the Enter-on text; a course result shows the text that
        // matches its useEnter flag.
        p += language.text(Txt::ResultsEnterKeyOn) + "<br><br>\r\n";
    } else {
        p += "<br><br>\r\n" +
             language.text(data.useEnter ? Txt::ResultsEnterKeyOn : Txt::ResultsEnterKeyOff) + "<br><br>\r\n";
    }
    if (data.cheatMode) p += "<br><big><big>HA HECHO TRAMPAAAAAAA...</big></big><br>";
    p += std::string(kRule) + "\r\n<h2><U>" + language.text(Txt::ExamTypedText) + ":</U></h2><BR><big>\r\n";

    // The composed head goes through scriptEncode. The typed text is appended after that call, so
    // it never goes through scriptEncode; its own escaping is done in typedTextAsHtml.
    return scriptEncode(p) + typedTextAsHtml(data.typedText) + "</big></FONT>" + "</BODY></HTML>";
}

std::string examViewLineCount(const std::vector<std::string>& lines) {
    return cp("Nº de líneas: ") + std::to_string(lines.size());
}

std::string examViewCharCount(const std::vector<std::string>& lines) {
    size_t count = 0;
    for (const auto& line : lines) {
        // Bytes up to the space, including tab and CR, are trimmed at both ends, so "  ab c \r"
        // counts 4 and an all-blank line counts 0.
        size_t b = 0, e = line.size();
        while (b < e && static_cast<unsigned char>(line[b]) <= ' ') ++b;
        while (e > b && static_cast<unsigned char>(line[e - 1]) <= ' ') --e;
        count += e - b;
    }
    return cp("Nº de caracteres: ") + std::to_string(count);
}

std::vector<PrintedLine> layOutPrint(int lineCount, int lineHeight, int pageHeight) {
    std::vector<PrintedLine> out;
    if (lineHeight <= 0) return out;
    int perPage = (pageHeight - 400) / lineHeight;
    if (perPage < 1) perPage = 1;  // a tiny page still prints, one line a page
    int page = 0;
    for (int i = 0; i < lineCount; ++i) {
        if (i > 0 && i % perPage == 0) ++page;
        out.push_back({page, 200, lineHeight * (i % perPage) + 200});
    }
    return out;
}

}  // namespace teclora
