// SPDX-License-Identifier: GPL-3.0-or-later
#include "platform/documents/conversion_folders.h"

#include <signal.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <string_view>
#include <system_error>

namespace teclora {
namespace {

namespace fs = std::filesystem;

constexpr std::string_view kPrefix = "teclora-convert-";

// The process id of a name "teclora-convert-<pid>-XXXXXX", or 0 when the name is not one.
long pidOfFolderName(std::string_view name) {
    // Accepted names have the prefix, 1 to 9 digits, a dash, then exactly six characters.
    // "teclora-convert-4321-a1B2c3" gives 4321; an empty pid or a seven-character tail gives 0.
    if (name.substr(0, kPrefix.size()) != kPrefix) return 0;
    name.remove_prefix(kPrefix.size());
    const size_t dash = name.find('-');
    if (dash == 0 || dash == std::string_view::npos || dash > 9 || name.size() - dash - 1 != 6) return 0;
    long pid = 0;
    for (char c : name.substr(0, dash)) {
        if (c < '0' || c > '9') return 0;
        pid = pid * 10 + (c - '0');
    }
    return pid;
}

}  // namespace

std::string conversionFolderTemplate(const fs::path& temporaryFolder) {
    return (temporaryFolder / (std::string(kPrefix) + std::to_string(::getpid()) + "-XXXXXX")).string();
}

bool processRuns(long pid) {
    // Signal 0 only probes the process. Success, or EPERM (it exists but belongs to another user),
    // counts as running; any other error counts as gone.
    return ::kill(static_cast<pid_t>(pid), 0) == 0 || errno == EPERM;
}

int removeStaleConversionFolders(const fs::path& temporaryFolder, const std::function<bool(long)>& runs) {
    std::error_code ec;
    fs::directory_iterator it(temporaryFolder, ec);
    if (ec) return 0;
    int removed = 0;
    for (const fs::directory_entry& entry : it) {
        const long pid = pidOfFolderName(entry.path().filename().string());
        // Zero means the name is not a conversion folder, and folders carrying this process's own
        // id are never removed.
        if (pid <= 0 || pid == ::getpid()) continue;
        struct stat st {};
        // lstat: a link of that name is not followed into someone else's folder.
        if (::lstat(entry.path().c_str(), &st) != 0 || !S_ISDIR(st.st_mode) || st.st_uid != ::getuid())
            continue;
        // runs decides last, after the name, type and owner checks; a folder whose process it
        // reports as running is kept.
        if (runs(pid)) continue;
        fs::remove_all(entry.path(), ec);
        // A failed removal is not counted, and the scan goes on with the next entry.
        if (!ec) ++removed;
    }
    return removed;
}

int removeStaleConversionFolders() {
    std::error_code ec;
    const fs::path temporary = fs::temp_directory_path(ec);
    // Without a temporary folder, nothing is removed.
    return ec ? 0 : removeStaleConversionFolders(temporary);
}

}  // namespace teclora
