// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The operating system's file calls, in one place: the atomic writer every saved file goes
// through, the lock that guards a read-change-write, and the few questions the rules ask about
// files. Everything else in the core stays portable.

#include <chrono>
#include <cstdint>
#include <functional>
#include <mutex>
#include <optional>
#include <string>
#include <string_view>

namespace teclora {

// Why a file call failed.
enum class FileFault {
    None,
    System,      // the system refused: errorNumber says why (ENOSPC, EACCES, EROFS...)
    NotRegular,  // a folder, a pipe, a device: never read or replaced
    TooLarge,    // larger than the caller accepts
    InUse,       // another program holds its lock
};

struct FileError {
    FileFault fault = FileFault::None;
    int errorNumber = 0;  // with FileFault::System

    bool failed() const { return fault != FileFault::None; }
    // In the system's words (English), for exceptions and standard error; the learner is told in
    // the program's language (file_messages.h).
    std::string text() const;
    static FileError fromErrno();
};

struct FileStatus {
    bool exists = false;
    bool regular = false;  // a plain file (not a folder or a device)
    unsigned mode = 0;     // permission bits
    std::uint64_t size = 0;
};
FileStatus fileStatus(const std::string& path);

// Whether a new file can be made in `folder` (tried, then removed).
bool canCreateFileIn(const std::string& folder);

// The whole file. `createMode`: a missing file is created empty with these permissions; without
// it a missing file is an error. Only a regular file is read: a pipe or a device answers at once
// with FileFault::NotRegular instead of blocking. A file larger than `maxSize` is not read
// (FileFault::TooLarge). Nothing on failure, with the reason in `error`.
std::optional<std::string> readWholeFile(const std::string& path, std::optional<unsigned> createMode,
                                         FileError* error = nullptr,
                                         std::optional<std::uint64_t> maxSize = std::nullopt);

// A large byte buffer for a whole file, its memory supplied by the system in one call (huge pages
// where it offers them) instead of one page fault per 4 KB: a school's users file is tens of
// megabytes, and faulting in fresh buffers at every save cost more than the cipher.
class FileBuffer {
  public:
    FileBuffer() = default;
    explicit FileBuffer(size_t size);
    ~FileBuffer();
    FileBuffer(FileBuffer&& other) noexcept;
    FileBuffer& operator=(FileBuffer&& other) noexcept;
    FileBuffer(const FileBuffer&) = delete;
    FileBuffer& operator=(const FileBuffer&) = delete;

    char* data() { return data_; }
    const char* data() const { return data_; }
    size_t size() const { return size_; }
    size_t capacity() const { return mapped_; }
    std::string_view view() const { return {data_, size_}; }
    // Within the capacity only: the memory stays as it is.
    void resize(size_t size) { size_ = size < mapped_ ? size : mapped_; }

  private:
    char* data_ = nullptr;
    size_t size_ = 0;
    size_t mapped_ = 0;
};

// Keeps the memory of the largest buffer given back for the next one taken: on some machines
// (virtual ones above all) every fresh page costs microseconds, and a school's users file is read
// into the same tens of megabytes at every save. Shared by the program's stores; thread-safe.
class FileBufferPool {
  public:
    FileBuffer take(size_t size);
    void giveBack(FileBuffer buffer);

  private:
    std::mutex mutex_;
    FileBuffer kept_;
};

// readWholeFile into a FileBuffer (from `pool` when given).
std::optional<FileBuffer> readWholeFileBuffer(const std::string& path, std::optional<unsigned> createMode,
                                              FileError* error = nullptr, FileBufferPool* pool = nullptr);

// Why `path` cannot be read as a settings file of at most `maxSize` bytes; nothing when it can (a
// missing file can: it reads as empty). Asks the system only, reads nothing.
std::optional<FileError> readableFileProblem(const std::string& path, std::uint64_t maxSize);

// Writes `data` to `path` through a temporary file beside it (`path` + "." + six letters or
// digits), flushed to the disk and renamed over the target, so the file is either the old one or
// the new one, never half written. An existing file keeps its permissions (a read-only one is
// replaced too); a new one gets `newFileMode`. Something that is not a regular file is never
// replaced. False on failure, with the reason in `error`: the old file is untouched and the
// temporary file removed.
bool writeFileAtomically(const std::string& path, std::string_view data, FileError* error = nullptr,
                         unsigned newFileMode = 0644);

// The same for a private file: the new file gets exactly `mode`, whatever the old one had, and
// when `backupPath` is given the file being replaced is kept there (a non-empty one only, so an
// emptied file never pushes out the last good copy). The backup takes its place in one rename,
// after the new file is in place, and gets `mode` too.
struct PrivateReplacement {
    unsigned mode = 0600;
    std::string backupPath;
};
bool replacePrivateFile(const std::string& path, std::string_view data, const PrivateReplacement& how,
                        FileError* error = nullptr);
// The same with the content handed over piece by piece, so a large file needs no buffer of its
// size: `content` gets `append`, which adds a piece at the end, and `rewriteStart`, which writes
// over the first bytes appended (a header known only at the end); each answers false when the
// bytes could not be written, and then `content` returns false too.
using ContentSink = std::function<bool(std::string_view piece)>;
using ContentSource = std::function<bool(const ContentSink& append, const ContentSink& rewriteStart)>;
bool replacePrivateFile(const std::string& path, const ContentSource& content, const PrivateReplacement& how,
                        FileError* error = nullptr);

// Removes what interrupted saves of `path` left beside it: the atomic writer's temporary files
// (`path` + "." + six letters or digits, regular files of this user). Call only while holding
// `path`'s lock, which every writer of the file holds while its temporary file exists. Returns
// how many were removed.
int removeLeftoverTemporaries(const std::string& path);

// At start-up: the same, when no running program holds the lock (one that does is saving, and
// its temporary file is no leftover). Takes the lock only when there is something to remove.
int removeLeftoverTemporariesIfFree(const std::string& path, unsigned lockMode = 0644);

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
    // The same as a FileError (FileFault::InUse when another program holds it).
    const FileError& failure() const { return failure_; }
    void release();

  private:
    int fd_ = -1;
    std::string error_;
    FileError failure_;
};

}  // namespace teclora
