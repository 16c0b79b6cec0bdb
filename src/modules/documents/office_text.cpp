/*
 * Pulls the body text out of Word and OpenDocument packages. readDocxPackage and readOdtPackage
 * fetch one XML member through readZipPart, and a streaming parser walks it once, appending text,
 * tabs and CR line ends to a QString. Content that repeats or lies outside the body (compatibility
 * fallbacks, notes, annotations, tracked changes) is skipped whole. Any XML error turns the result
 * into Corrupt, and a non-Ok zip status is passed on unchanged.
 */
#include "modules/documents/office_text.h"

#include <QStringList>
#include <QXmlStreamReader>
#include <vector>

#include "modules/documents/zip_part.h"
#include "platform/qt_text.h"

namespace teclora {

namespace {

const QString kWordMain = QStringLiteral("http://schemas.openxmlformats.org/wordprocessingml/2006/main");
const QString kWordStrict = QStringLiteral("http://purl.oclc.org/ooxml/wordprocessingml/main");
const QString kMarkupCompatibility =
    QStringLiteral("http://schemas.openxmlformats.org/markup-compatibility/2006");
const QString kOdfText = QStringLiteral("urn:oasis:names:tc:opendocument:xmlns:text:1.0");
const QString kOdfOffice = QStringLiteral("urn:oasis:names:tc:opendocument:xmlns:office:1.0");

// Any parse error, even one met halfway through, discards the text gathered so far and reports
// Corrupt with empty text; otherwise only the text is set.
DocumentText finished(QXmlStreamReader& xml, const QString& text) {
    DocumentText result;
    if (xml.hasError()) {
        result.status = LoadStatus::Corrupt;
        return result;
    }
    result.text = fromQString(text);
    return result;
}

// Skips the current element with everything inside it.
void skipSubtree(QXmlStreamReader& xml) {
    xml.skipCurrentElement();
}

}  // namespace

DocumentText wordprocessingXmlText(const QByteArray& bytes) {
    QXmlStreamReader xml(bytes);
    QString text;
    text.reserve(bytes.size() / 4);
    // For each open Word element, whether it is a run (w:r): text, tabs and breaks count only there.
    std::vector<bool> open;
    open.reserve(64);
    while (!xml.atEnd()) {
        const QXmlStreamReader::TokenType token = xml.readNext();
        if (token == QXmlStreamReader::StartElement) {
            const QStringView ns = xml.namespaceUri();
            const QStringView name = xml.name();
            if (ns == kMarkupCompatibility && name == u"Fallback") {
                skipSubtree(xml);  // the same content again, for older readers
                continue;
            }
            if (ns != kWordMain && ns != kWordStrict) continue;
            // The stack holds Word-namespace elements only, so true here means the parent is a
            // run. w:t reads its whole content and its end tag in one call, so it is never pushed.
            const bool inRun = !open.empty() && open.back();
            if (inRun && name == u"t") {
                text += xml.readElementText(QXmlStreamReader::IncludeChildElements);
                continue;
            }
            if (inRun) {
                if (name == u"tab")
                    text += u'\t';
                else if (name == u"br" || name == u"cr")
                    text += u'\r';
                else if (name == u"noBreakHyphen")
                    text += u'-';
            }
            // Every other Word element is pushed, tab and br included, so each matching end tag
            // below pops exactly one entry. For <w:p><w:r><w:t>Hi</w:t><w:tab/></w:r></w:p> the
            // result is "Hi", a tab, then CR.
            open.push_back(name == u"r");
        } else if (token == QXmlStreamReader::EndElement) {
            const QStringView ns = xml.namespaceUri();
            if (ns != kWordMain && ns != kWordStrict) continue;
            if (!open.empty()) open.pop_back();
            // Each paragraph end adds one CR, empty paragraphs included, so blank lines survive.
            if (xml.name() == u"p") text += u'\r';
        }
    }
    return finished(xml, text);
}

DocumentText openDocumentXmlText(const QByteArray& bytes) {
    QXmlStreamReader xml(bytes);
    QString text;
    // A counter, not a flag, so a paragraph nested in another's content leaves the outer one open
    // when it ends.
    int inParagraph = 0;
    while (!xml.atEnd()) {
        const QXmlStreamReader::TokenType token = xml.readNext();
        if (token == QXmlStreamReader::StartElement) {
            const QStringView ns = xml.namespaceUri();
            const QStringView name = xml.name();
            // Skipping these with all their content keeps their paragraphs from raising the
            // paragraph depth or adding text.
            if ((ns == kOdfText && (name == u"note" || name == u"tracked-changes")) ||
                (ns == kOdfOffice && name == u"annotation")) {
                skipSubtree(xml);
                continue;
            }
            if (ns != kOdfText) continue;
            if (name == u"p" || name == u"h") {
                ++inParagraph;
            } else if (name == u"s") {
                bool ok = false;
                const int count = xml.attributes().value(kOdfText, QStringLiteral("c")).toInt(&ok);
                // A missing, unreadable or non-positive c gives one space, and larger counts are
                // capped at 1000: c="5" adds five spaces and c="99999" adds 1000.
                text += QString(ok && count > 0 ? std::min(count, 1000) : 1, u' ');
            } else if (name == u"tab") {
                text += u'\t';
            } else if (name == u"line-break") {
                text += u'\r';
            }
        } else if (token == QXmlStreamReader::EndElement) {
            if (xml.namespaceUri() == kOdfText && (xml.name() == u"p" || xml.name() == u"h")) {
                --inParagraph;
                text += u'\r';
            }
        } else if (token == QXmlStreamReader::Characters && inParagraph > 0) {
            // Inside a paragraph, runs of white space count as one space; text:s spells out the rest.
            QString chunk = xml.text().toString();
            chunk.replace(u'\n', u' ').replace(u'\r', u' ').replace(u'\t', u' ');
            qsizetype write = 0;
            // Compacts the chunk in place. A space is dropped when the last kept character is
            // already a space; for the chunk's first character, the end of the text so far is
            // checked instead. "a \n  b" becomes "a    b" after the replacements and then "a b".
            for (qsizetype read = 0; read < chunk.size(); ++read) {
                const bool space = chunk[read] == u' ';
                const bool previousSpace =
                    write > 0 ? chunk[write - 1] == u' ' : (!text.isEmpty() && text.back() == u' ');
                if (space && previousSpace) continue;
                chunk[write++] = chunk[read];
            }
            chunk.truncate(write);
            text += chunk;
        }
    }
    return finished(xml, text);
}

namespace {

// The manifest marks every encrypted member of a password-protected OpenDocument package.
bool openDocumentIsEncrypted(const QString& path) {
    // A plain byte search over the manifest; a manifest that is missing or unreadable counts as
    // not encrypted.
    const ZipPart manifest = readZipPart(path, "META-INF/manifest.xml", 16 << 20);
    return manifest.status == LoadStatus::Ok && manifest.bytes.contains("encryption-data");
}

DocumentText fromPart(const ZipPart& part, DocumentText (*parse)(const QByteArray&)) {
    // A failed read passes its status on with empty text, and the parser is never called.
    if (part.status != LoadStatus::Ok) return {part.status, {}};
    return parse(part.bytes);
}

}  // namespace

DocumentText readDocxPackage(const QString& path) {
    return fromPart(readZipPart(path, "word/document.xml", static_cast<qint64>(kMaxDocumentPartBytes)),
                    wordprocessingXmlText);
}

DocumentText readOdtPackage(const QString& path) {
    const ZipPart part = readZipPart(path, "content.xml", static_cast<qint64>(kMaxDocumentPartBytes));
    // The manifest is checked only after content.xml was read, so a package whose content.xml
    // fails keeps that failure's status.
    if (part.status == LoadStatus::Ok && openDocumentIsEncrypted(path)) return {LoadStatus::Protected, {}};
    return fromPart(part, openDocumentXmlText);
}

}  // namespace teclora
