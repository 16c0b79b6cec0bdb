// SPDX-License-Identifier: GPL-3.0-or-later
#include "core/foundation/file_messages.h"

#include <cerrno>

#include "core/foundation/cp1252.h"

namespace teclora {

// Faults the program detects itself map straight to a table text; only System falls through to the
// errno grouping below.
std::string fileErrorReason(const FileError& error, int language) {
    switch (error.fault) {
        case FileFault::None:
            return {};
        case FileFault::NotRegular:
            return tableText(Txt::FileReasonNotRegular, language);
        case FileFault::TooLarge:
            return tableText(Txt::FileReasonTooLarge, language);
        case FileFault::InUse:
            return tableText(Txt::FileReasonInUse, language);
        case FileFault::System:
            break;
    }
    // Related errno values share one reason, so ENOSPC, EDQUOT and EFBIG all read as a full disk.
    // Any other number gets the generic text followed by the system's own message, converted from
    // UTF-8 to CP1252 to match the tables.
    switch (error.errorNumber) {
        case ENOSPC:
        case EDQUOT:
        case EFBIG:  // past the space the system grants this program: full, as far as it can tell
            return tableText(Txt::FileReasonDiskFull, language);
        case EACCES:
        case EPERM:
            return tableText(Txt::FileReasonNoPermission, language);
        case EROFS:
            return tableText(Txt::FileReasonReadOnly, language);
        case ENOENT:
        case ENOTDIR:
            return tableText(Txt::FileReasonMissing, language);
        case EISDIR:
            return tableText(Txt::FileReasonNotRegular, language);
        case EBUSY:
        case ETXTBSY:
            return tableText(Txt::FileReasonInUse, language);
        default:
            return tableText(Txt::FileReasonSystem, language) + utf8ToCp1252(error.text());
    }
}

// One pass puts value in place of each "%1" and second in place of each "%2". A '%' before any
// other character, or at the end, is copied as it is, so "100%" stays "100%". Inserted text is
// never rescanned, so a value that holds "%2" stays literal.
std::string fillIn(const std::string& text, const std::string& value, const std::string& second) {
    std::string out;
    out.reserve(text.size() + value.size() + second.size());
    for (size_t i = 0; i < text.size(); ++i) {
        if (text[i] == '%' && i + 1 < text.size() && (text[i + 1] == '1' || text[i + 1] == '2')) {
            out += text[i + 1] == '1' ? value : second;
            ++i;
        } else {
            out.push_back(text[i]);
        }
    }
    return out;
}

std::string fileMessage(Txt id, const std::string& file, const FileError& error, int language) {
    // The reason always fills %2; an error with FileFault::None leaves it empty.
    return fillIn(tableText(id, language), file, fileErrorReason(error, language));
}

std::string settingsFileMessage(bool reading, const std::string& path, const FileError& error, int language) {
    // The path is converted to CP1252 like the table text it goes into; reading false picks the
    // cannot-save text.
    return fileMessage(reading ? Txt::SettingsCannotRead : Txt::SettingsCannotSave, utf8ToCp1252(path), error,
                       language);
}

}  // namespace teclora
