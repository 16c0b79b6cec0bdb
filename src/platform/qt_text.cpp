/*
 * Converts between the core's CP1252 byte strings and QString one character at a time through the
 * code page's tables, each byte becoming one UTF-16 unit and back.
 */
#include "platform/qt_text.h"

#include "core/foundation/cp1252.h"

namespace teclora {

QString toQString(const std::string& cp1252) {
    QString out;
    out.reserve(static_cast<qsizetype>(cp1252.size()));
    for (char c : cp1252)
        out.append(QChar(static_cast<char16_t>(cp1252ToUnicode(static_cast<unsigned char>(c)))));
    return out;
}

std::string fromQString(const QString& text) {
    std::string out;
    out.reserve(static_cast<size_t>(text.size()));
    for (qsizetype i = 0; i < text.size(); ++i) {
        const QChar ch = text.at(i);
        // A surrogate pair is a single character outside the BMP, so it yields one default byte
        // and ++i skips its low half.
        if (ch.isHighSurrogate() && i + 1 < text.size() && text.at(i + 1).isLowSurrogate()) {
            out.push_back(kCp1252DefaultChar);  // outside the BMP: never in the code page
            ++i;
            continue;
        }
        const int b = unicodeToCp1252(ch.unicode());
        // A negative result means the code page has no such character.
        out.push_back(b < 0 ? kCp1252DefaultChar : static_cast<char>(b));
    }
    return out;
}

int qcharToCp1252(QChar c) {
    return unicodeToCp1252(c.unicode());
}

}  // namespace teclora
