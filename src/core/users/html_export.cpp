/*
 * Turns text into HTML in two ways. htmlEscape replaces the five markup characters with entities.
 * scriptEncode wraps the text in a script that writes it back through unescape, with every byte
 * escaped. writeExportFile writes a page atomically unless the path names something other than a
 * regular file, and exportFailedMessage builds the message shown when that write fails.
 */
#include "core/users/html_export.h"

#include <cstdio>

#include "core/foundation/cp1252.h"
#include "core/foundation/file_system.h"

namespace teclora {

std::string htmlEscape(std::string_view text) {
    std::string out;
    out.reserve(text.size());
    for (char c : text) {
        switch (c) {
            case '&':
                out += "&amp;";
                break;
            case '<':
                out += "&lt;";
                break;
            case '>':
                out += "&gt;";
                break;
            case '"':
                out += "&quot;";
                break;
            case '\'':
                out += "&#39;";
                break;
            default:
                out.push_back(c);
        }
    }
    return out;
}

std::string scriptEncode(std::string_view text) {
    std::string out = "<SCRIPT LANGUAGE=JAVASCRIPT>document.write(unescape(\"";
    out.reserve(out.size() + text.size() * 4 + 16);
    char buf[8];
    for (char c : text) {
        const auto b = static_cast<unsigned char>(c);
        if (b >= 0x80 && b < 0xA0) {
            std::snprintf(buf, sizeof buf, "\\u%04X", static_cast<unsigned>(cp1252ToUnicode(b)));
        } else {
            std::snprintf(buf, sizeof buf, "\\x%02X", b);
        }
        out += buf;
    }
    out += "\"));</SCRIPT>";
    return out;
}

bool writeExportFile(const std::string& path, const std::string& data) {
    // A folder or a device of that name is not replaced by a page.
    const FileStatus old = fileStatus(path);
    if (old.exists && !old.regular) return false;
    return writeFileAtomically(path, data);
}

std::string exportFailedMessage(int language, const std::string& path) {
    return (language == 1 ? std::string("Could not save the file:")
                          : cp("No se ha podido guardar el archivo:")) +
           "\r\n" + path;
}

}  // namespace teclora
