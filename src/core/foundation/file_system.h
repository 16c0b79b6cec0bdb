// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The operating system's file calls, in one place: the atomic writer every saved file goes
// through, the lock that guards a read-change-write, and the few questions the rules ask about
// files. Everything else in the core stays portable.

#include <chrono>
#include <functional>
#include <optional>
#include <string>
#include <string_view>

namespace teclora {

struct FileStatus {
    bool exists = false;
    bool regular = false;  // a plain file (not a folder or a device)
    unsigned mode = 0;     // permission bits
};
FileStatus fileStatus(const std::string& path);

// Whether a new file can be made in `folder` (tried, then removed).
bool canCreateFileIn(const std::string& folder);

// The whole file. `createMode`: a missing file is created empty with these permissions; without
// it a missing file is an error. Nothing on failure, with the reason in `error` (the system's words).
std::optional<std::string> readWholeFile(const std::string& path, std::optional<unsigned> createMode,
                                         std::string* error = nullptr);

// Writes `data` to `path` through a temporary file beside it, flushed to the disk and renamed
// over the target, so the file is either the old one or the new one, never half written. An
// existing file keeps its permissions (a read-only one is replaced too); a new one gets
// `newFileMode`. False on failure, with the reason in `error`: the old file is untouched and the
// temporary file removed.
bool writeFileAtomically(const std::string& path, std::string_view data, std::string* error = nullptr,
                         unsigned newFileMode = 0644);

// An exclusive lock on `path` + ".lock", held from construction to destruction (or release()).
// The lock lives on a companion file because the file itself is replaced by a rename. Another
// program holding it is waited for, a bounded number of times.
class FileLock {
  public:
    struct Waiting {
        int attempts = 100;
        std::chrono::milliseconds delay{20};
        std::function<void()> between;  // called between attempts (windows keep painting)
    };
    FileLock(const std::string& path, Waiting waiting, unsigned mode = 0644);
    explicit FileLock(const std::string& path) : FileLock(path, Waiting{}) {}
    ~FileLock();
    FileLock(const FileLock&) = delete;
    FileLock& operator=(const FileLock&) = delete;

    bool held() const { return fd_ >= 0; }
    // Why it is not held ("" when it is), without the file's name.
    const std::string& error() const { return error_; }
    void release();

  private:
    int fd_ = -1;
    std::string error_;
};

}  // namespace teclora
