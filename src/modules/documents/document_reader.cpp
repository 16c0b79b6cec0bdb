/*
 * Turns a document file into text by one of two routes: native readers picked by file extension,
 * or a conversion through the external office program. ReadWordDocument first checks that the path
 * exists, is a file and is within kMaxDocumentBytes. For .docx, .odt, .html and .rtf files it then
 * tries readNatively. It falls through to the office program only when that read fails as Corrupt
 * or Binary and the office program is available. Files that reach the office program are first
 * sniffed for binary non-document content. readWithWordProcessor wraps the conversion in the
 * caller's before and after callbacks. Whether the office program is available is probed once and
 * cached in available_.
 */
#include "modules/documents/document_reader.h"

#include <QFile>
#include <QFileInfo>

#include "core/content/external_html.h"
#include "core/content/external_rtf.h"
#include "core/content/text_file.h"
#include "modules/documents/office_text.h"

namespace teclora {

namespace {

enum class NativeFormat { None, Docx, Odt, Html, Rtf };

NativeFormat nativeFormatOf(const QString& path) {
    // QFileInfo::suffix is the text after the last dot, lowercased here, so "notes.backup.DOCX"
    // counts as docx, and a name with no dot gives None.
    const QString suffix = QFileInfo(path).suffix().toLower();
    if (suffix == u"docx" || suffix == u"docm" || suffix == u"dotx" || suffix == u"dotm")
        return NativeFormat::Docx;
    if (suffix == u"odt" || suffix == u"ott") return NativeFormat::Odt;
    if (suffix == u"htm" || suffix == u"html" || suffix == u"xhtml") return NativeFormat::Html;
    if (suffix == u"rtf") return NativeFormat::Rtf;
    return NativeFormat::None;
}

// Reads a plain file and runs one of the core's text readers over it.
DocumentText readMarkup(const QString& path, LoadStatus (*toText)(std::string_view, std::string&)) {
    // Reading stops at kMaxDocumentBytes; any load failure is returned with empty text.
    FileBytes file = readFileBytes(path.toStdString(), kMaxDocumentBytes);
    if (file.status != LoadStatus::Ok) return {file.status, {}};
    DocumentText result;
    result.status = toText(file.bytes, result.text);
    // On failure the text is cleared, so partial output never reaches the caller.
    if (result.status != LoadStatus::Ok) result.text.clear();
    return result;
}

// Only failures that another reader might get past are worth a run of the word processor.
bool worthWordProcessor(LoadStatus status) {
    return status == LoadStatus::Corrupt || status == LoadStatus::Binary;
}

}  // namespace

// converter_ is built from options_, not from the moved-from parameter; this works because
// options_ is declared before converter_ and is therefore initialised first.
WordDocumentReader::WordDocumentReader(Options options)
    : options_(std::move(options)), converter_(options_.officeProgram, options_.timeoutMs) {}

bool WordDocumentReader::IsWordAvailable() {
    // With skipWordProcessor set, this answers false without starting any process; otherwise one
    // probe decides, and the result is kept even when it is false.
    if (!available_) available_ = !options_.skipWordProcessor && converter_.probe();
    return *available_;
}

bool WordDocumentReader::isNativeFormat(const QString& path) {
    return nativeFormatOf(path) != NativeFormat::None;
}

DocumentText WordDocumentReader::readNatively(const QString& path) const {
    DocumentText result;
    switch (nativeFormatOf(path)) {
        case NativeFormat::Docx:
            result = readDocxPackage(path);
            break;
        case NativeFormat::Odt:
            result = readOdtPackage(path);
            break;
        case NativeFormat::Html:
            result = readMarkup(path, htmlToText);
            break;
        case NativeFormat::Rtf:
            result = readMarkup(path, rtfToText);
            break;
        case NativeFormat::None:
            // Unknown extensions are refused without touching the file.
            return {LoadStatus::Unavailable, {}};
    }
    // finishDocumentText runs only on text that read successfully.
    if (result.status == LoadStatus::Ok) result.text = finishDocumentText(result.text);
    return result;
}

DocumentText WordDocumentReader::readWithWordProcessor(const QString& path) {
    if (!IsWordAvailable()) return {LoadStatus::Unavailable, {}};
    if (beforeConversion) beforeConversion();
    DocumentText result;
    // Passed in on every run, so the converter uses whatever whileConverting holds at the time of
    // the call.
    converter_.keepWaiting = whileConverting;
    try {
        result = converter_.convertToText(path);
    } catch (...) {
        // Any exception becomes ConversionFailed, so afterConversion below still runs.
        result = {LoadStatus::ConversionFailed, {}};
    }
    if (afterConversion) afterConversion();
    return result;
}

DocumentText WordDocumentReader::ReadWordDocument(const std::string& path) {
    const QString file = QString::fromStdString(path);
    // The checks every road shares: the file is there, is a file, and is of a sensible size.
    const QFileInfo info(file);
    if (!info.exists()) return {LoadStatus::Missing, {}};
    if (!info.isFile()) return {LoadStatus::NotAFile, {}};
    if (static_cast<std::uint64_t>(info.size()) > kMaxDocumentBytes) return {LoadStatus::TooLarge, {}};

    if (isNativeFormat(file)) {
        DocumentText native = readNatively(file);
        // A native result is kept when it succeeded, when its failure is not Corrupt or Binary, or
        // when no office program is available. Only the remaining cases go on to the sniff and the
        // conversion.
        if (native.status == LoadStatus::Ok || !worthWordProcessor(native.status) || !IsWordAvailable())
            return native;
    }
    QFile head(file);
    // Only the first 64 KiB is inspected; if the file cannot be opened, this check is skipped and
    // the conversion is attempted anyway.
    if (head.open(QIODevice::ReadOnly) && isBinaryNonDocument(head.read(64 * 1024).toStdString()))
        return {LoadStatus::Binary, {}};
    return readWithWordProcessor(file);
}

}  // namespace teclora
