// SPDX-License-Identifier: GPL-3.0-or-later
#include "core/foundation/file_system.h"

#include <dirent.h>
#include <fcntl.h>
#include <sys/file.h>
#include <sys/mman.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <cstdio>
#include <cstring>
#include <new>
#include <thread>
#include <utility>
#include <vector>

namespace teclora {
namespace {

void setError(FileError* error, FileError value) {
    if (error) *error = value;
}

bool writeAll(int fd, std::string_view data) {
    size_t done = 0;
    while (done < data.size()) {
        const ssize_t n = ::write(fd, data.data() + done, data.size() - done);
        if (n < 0 && errno == EINTR) continue;
        if (n <= 0) return false;
        done += static_cast<size_t>(n);
    }
    return true;
}

bool readAll(int fd, std::string& out, std::uint64_t sizeHint) {
    out.clear();
    if (sizeHint > 0) out.reserve(static_cast<size_t>(sizeHint));
    char buf[65536];
    for (;;) {
        const ssize_t n = ::read(fd, buf, sizeof buf);
        if (n < 0 && errno == EINTR) continue;
        if (n < 0) return false;
        if (n == 0) return true;
        out.append(buf, static_cast<size_t>(n));
    }
}

// Opens without ever waiting: O_NONBLOCK makes a pipe or a device answer at once, and nothing
// but a regular file of at most `maxSize` bytes is kept open.
int openRegular(const std::string& path, int flags, unsigned createMode, std::optional<std::uint64_t> maxSize,
                FileError* error, std::uint64_t* size) {
    const int fd = ::open(path.c_str(), flags | O_CLOEXEC | O_NONBLOCK | O_NOCTTY, createMode);
    if (fd < 0) {
        setError(error, errno == EISDIR ? FileError{FileFault::NotRegular, 0} : FileError::fromErrno());
        return -1;
    }
    struct stat st {};
    FileError problem;
    if (::fstat(fd, &st) != 0) {
        problem = FileError::fromErrno();
    } else if (!S_ISREG(st.st_mode)) {
        problem.fault = FileFault::NotRegular;
    } else if (maxSize && static_cast<std::uint64_t>(st.st_size) > *maxSize) {
        problem.fault = FileFault::TooLarge;
    }
    if (problem.failed()) {
        ::close(fd);
        setError(error, problem);
        return -1;
    }
    // Reads of a regular file never wait anyway; blocking mode keeps the usual semantics.
    ::fcntl(fd, F_SETFL, ::fcntl(fd, F_GETFL) & ~O_NONBLOCK);
    if (size) *size = static_cast<std::uint64_t>(st.st_size);
    return fd;
}

std::string folderOf(const std::string& path) {
    const size_t slash = path.rfind('/');
    if (slash == std::string::npos) return ".";
    return slash == 0 ? "/" : path.substr(0, slash);
}

std::string baseNameOf(const std::string& path) {
    const size_t slash = path.rfind('/');
    return slash == std::string::npos ? path : path.substr(slash + 1);
}

// mkstemp's six letters and digits after the file's own name and a dot.
bool isTemporaryName(std::string_view name, std::string_view base) {
    if (name.size() != base.size() + 7 || !name.starts_with(base) || name[base.size()] != '.') return false;
    for (char c : name.substr(base.size() + 1)) {
        const bool alnum = (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z') || (c >= '0' && c <= '9');
        if (!alnum) return false;
    }
    return true;
}

std::vector<std::string> leftoverTemporaries(const std::string& path) {
    std::vector<std::string> found;
    const std::string folder = folderOf(path);
    const std::string base = baseNameOf(path);
    DIR* dir = ::opendir(folder.c_str());
    if (!dir) return found;
    while (const dirent* entry = ::readdir(dir)) {
        if (!isTemporaryName(entry->d_name, base)) continue;
        const std::string full = folder + "/" + entry->d_name;
        struct stat st {};
        // Only regular files of this user: never a folder, a link or somebody else's file.
        if (::lstat(full.c_str(), &st) == 0 && S_ISREG(st.st_mode) && st.st_uid == ::geteuid())
            found.push_back(full);
    }
    ::closedir(dir);
    return found;
}

// A unique name beside `path` in the temporary files' pattern, not yet taken.
std::optional<std::string> freeTemporaryName(const std::string& path) {
    std::string name = path + ".XXXXXX";
    const int fd = ::mkstemp(name.data());
    if (fd < 0) return std::nullopt;
    ::close(fd);
    ::unlink(name.c_str());
    return name;
}

// The file's content copied into a new file `to`, flushed (for folders without hard links).
bool copyFlushed(const std::string& from, const std::string& to, unsigned mode) {
    const int in = openRegular(from, O_RDONLY, 0, std::nullopt, nullptr, nullptr);
    if (in < 0) return false;
    const int out = ::open(to.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_CLOEXEC, mode);
    bool ok = out >= 0;
    char buf[65536];
    while (ok) {
        const ssize_t n = ::read(in, buf, sizeof buf);
        if (n < 0 && errno == EINTR) continue;
        if (n <= 0) {
            ok = n == 0;
            break;
        }
        ok = writeAll(out, std::string_view(buf, static_cast<size_t>(n)));
    }
    ok = ok && ::fsync(out) == 0;
    if (out >= 0 && ::close(out) != 0) ok = false;
    ::close(in);
    if (!ok) ::unlink(to.c_str());
    return ok;
}

// The replaced file kept under a temporary name (a second link to it, or a copy), ready to be
// renamed to the backup's name once the new file is in place. Nothing when it cannot be kept:
// the save goes on, and the previous backup stays.
std::optional<std::string> keepForBackup(const std::string& path, unsigned mode) {
    const auto name = freeTemporaryName(path);
    if (!name) return std::nullopt;
    if (::link(path.c_str(), name->c_str()) != 0 && !copyFlushed(path, *name, mode)) return std::nullopt;
    ::chmod(name->c_str(), mode);
    return name;
}

struct Replacing {
    bool keepOldMode = true;
    unsigned mode = 0644;  // the new file's, or a new file's when keepOldMode
    const std::string* backupPath = nullptr;
};

// The file a save may write into instead of a new one: the backup it is about to replace, whose
// blocks are then written over rather than new ones taken and its own freed (freeing tens of
// megabytes cost as much as writing them on the disks measured). Only a plain file of ours with
// no other name. It is moved aside under a temporary name first: from then on it is a leftover
// like any other, should the save be cut short.
int recycledBackup(const std::string& path, const std::string& backupPath, std::string& temporary) {
    struct stat st {};
    if (::lstat(backupPath.c_str(), &st) != 0 || !S_ISREG(st.st_mode) || st.st_nlink != 1 ||
        st.st_uid != ::geteuid())
        return -1;
    const auto name = freeTemporaryName(path);
    if (!name || std::rename(backupPath.c_str(), name->c_str()) != 0) return -1;
    const int fd = ::open(name->c_str(), O_WRONLY | O_CLOEXEC | O_NOFOLLOW | O_NONBLOCK | O_NOCTTY);
    if (fd < 0) {
        std::rename(name->c_str(), backupPath.c_str());
        return -1;
    }
    temporary = *name;
    return fd;
}

// Writes `piece` over the start of the file, within the `written` bytes already there.
bool writeAtStart(int fd, std::string_view piece, std::uint64_t written) {
    if (piece.size() > written) return false;
    for (size_t done = 0; done < piece.size();) {
        const ssize_t n = ::pwrite(fd, piece.data() + done, piece.size() - done, static_cast<off_t>(done));
        if (n < 0 && errno == EINTR) continue;
        if (n <= 0) return false;
        done += static_cast<size_t>(n);
    }
    return true;
}

// The content into the temporary file, which is then closed; false (and `failure` set) when any
// step fails. A recycled file is cut to the new content's length.
bool writeAndClose(int fd, unsigned mode, const ContentSource& content, bool recycled, FileError& failure) {
    std::uint64_t written = 0;
    bool ok = ::fchmod(fd, mode) == 0;
    const auto append = [fd, &written](std::string_view piece) {
        written += piece.size();
        return writeAll(fd, piece);
    };
    const auto rewriteStart = [fd, &written](std::string_view piece) {
        return writeAtStart(fd, piece, written);
    };
    ok = ok && content(append, rewriteStart);
    ok = ok && (!recycled || ::ftruncate(fd, static_cast<off_t>(written)) == 0);
    // The data reaches the disk before the name does: a crash leaves the old file or the new one.
    ok = ok && ::fsync(fd) == 0;
    if (!ok) failure = FileError::fromErrno();
    if (::close(fd) != 0 && ok) {
        failure = FileError::fromErrno();
        ok = false;
    }
    return ok;
}

bool replaceFile(const std::string& path, const ContentSource& content, const Replacing& how,
                 FileError* error) {
    const FileStatus old = fileStatus(path);
    if (old.exists && !old.regular) {
        setError(error, {FileFault::NotRegular, 0});
        return false;
    }
    // A backup is made of a file with something in it: an emptied one never pushes out the last
    // good copy.
    const bool keepBackup = how.backupPath && old.exists && old.size > 0;
    std::string temporary;
    int fd = keepBackup ? recycledBackup(path, *how.backupPath, temporary) : -1;
    const bool recycled = fd >= 0;
    if (!recycled) {
        temporary = path + ".XXXXXX";
        fd = ::mkstemp(temporary.data());
    }
    if (fd < 0) {
        setError(error, FileError::fromErrno());
        return false;
    }
    FileError failure;
    bool ok =
        writeAndClose(fd, how.keepOldMode && old.exists ? old.mode : how.mode, content, recycled, failure);
    std::optional<std::string> backup;
    if (ok && keepBackup) backup = keepForBackup(path, how.mode);
    if (ok && std::rename(temporary.c_str(), path.c_str()) != 0) {
        failure = FileError::fromErrno();
        ok = false;
    }
    if (!ok) {
        ::unlink(temporary.c_str());
        if (backup) ::unlink(backup->c_str());
        // The backup written over is gone: the file, untouched and good, is the last good copy.
        if (recycled && ::link(path.c_str(), how.backupPath->c_str()) == 0)
            ::chmod(how.backupPath->c_str(), how.mode);
        setError(error, failure);
        return false;
    }
    if (backup) {
        std::rename(backup->c_str(), how.backupPath->c_str());
        // Gone when renamed; still there when the backup already was this very file (a rename
        // between two names of one file does nothing).
        ::unlink(backup->c_str());
    }
    return true;
}

}  // namespace

std::string FileError::text() const {
    switch (fault) {
        case FileFault::None:
            return {};
        case FileFault::System:
            return std::strerror(errorNumber);
        case FileFault::NotRegular:
            return "not a regular file";
        case FileFault::TooLarge:
            return "the file is too large";
        case FileFault::InUse:
            return "the file is in use by another program";
    }
    return {};
}

FileError FileError::fromErrno() {
    return {FileFault::System, errno};
}

FileStatus fileStatus(const std::string& path) {
    struct stat st {};
    if (::stat(path.c_str(), &st) != 0) return {};
    return {true, S_ISREG(st.st_mode), static_cast<unsigned>(st.st_mode & 07777),
            static_cast<std::uint64_t>(st.st_size)};
}

bool canCreateFileIn(const std::string& folder) {
    std::string probe = folder + "/.teclora-write-test-XXXXXX";
    const int fd = ::mkstemp(probe.data());
    if (fd < 0) return false;
    ::close(fd);
    ::unlink(probe.c_str());
    return true;
}

std::optional<std::string> readWholeFile(const std::string& path, std::optional<unsigned> createMode,
                                         FileError* error, std::optional<std::uint64_t> maxSize) {
    std::uint64_t size = 0;
    const int fd = openRegular(path, O_RDONLY | (createMode ? O_CREAT : 0), createMode.value_or(0), maxSize,
                               error, &size);
    if (fd < 0) return std::nullopt;
    std::string text;
    const bool ok = readAll(fd, text, size);
    if (!ok) setError(error, FileError::fromErrno());
    ::close(fd);
    if (!ok) return std::nullopt;
    return text;
}

std::optional<FileError> readableFileProblem(const std::string& path, std::uint64_t maxSize) {
    FileError error;
    const int fd = openRegular(path, O_RDONLY, 0, maxSize, &error, nullptr);
    if (fd >= 0) {
        ::close(fd);
        return std::nullopt;
    }
    if (error.fault == FileFault::System && error.errorNumber == ENOENT) return std::nullopt;
    return error;
}

namespace {

ContentSource whole(std::string_view data) {
    return [data](const ContentSink& append, const ContentSink&) { return append(data); };
}

}  // namespace

bool writeFileAtomically(const std::string& path, std::string_view data, FileError* error,
                         unsigned newFileMode) {
    return replaceFile(path, whole(data), {true, newFileMode, nullptr}, error);
}

bool replacePrivateFile(const std::string& path, std::string_view data, const PrivateReplacement& how,
                        FileError* error) {
    return replacePrivateFile(path, whole(data), how, error);
}

bool replacePrivateFile(const std::string& path, const ContentSource& content, const PrivateReplacement& how,
                        FileError* error) {
    return replaceFile(path, content, {false, how.mode, how.backupPath.empty() ? nullptr : &how.backupPath},
                       error);
}

FileBuffer::FileBuffer(size_t size) : size_(size) {
    if (size == 0) return;
    void* p = ::mmap(nullptr, size, PROT_READ | PROT_WRITE, MAP_PRIVATE | MAP_ANONYMOUS, -1, 0);
    if (p == MAP_FAILED) throw std::bad_alloc();
    data_ = static_cast<char*>(p);
    mapped_ = size;
    // Both are hints: without them the pages come one fault at a time, as from malloc.
#ifdef MADV_HUGEPAGE
    ::madvise(p, size, MADV_HUGEPAGE);
#endif
#ifdef MADV_POPULATE_WRITE
    ::madvise(p, size, MADV_POPULATE_WRITE);
#endif
}

FileBuffer::~FileBuffer() {
    if (data_) ::munmap(data_, mapped_);
}

FileBuffer::FileBuffer(FileBuffer&& other) noexcept
    : data_(std::exchange(other.data_, nullptr)),
      size_(std::exchange(other.size_, 0)),
      mapped_(std::exchange(other.mapped_, 0)) {}

FileBuffer& FileBuffer::operator=(FileBuffer&& other) noexcept {
    if (this != &other) {
        if (data_) ::munmap(data_, mapped_);
        data_ = std::exchange(other.data_, nullptr);
        size_ = std::exchange(other.size_, 0);
        mapped_ = std::exchange(other.mapped_, 0);
    }
    return *this;
}

FileBuffer FileBufferPool::take(size_t size) {
    {
        const std::lock_guard<std::mutex> hold(mutex_);
        if (kept_.capacity() >= size && kept_.capacity() > 0) {
            FileBuffer buffer = std::move(kept_);
            buffer.resize(size);
            return buffer;
        }
    }
    // Some room to grow: a file that gains a few users still fits next time.
    FileBuffer buffer(size + size / 8);
    buffer.resize(size);
    return buffer;
}

void FileBufferPool::giveBack(FileBuffer buffer) {
    const std::lock_guard<std::mutex> hold(mutex_);
    if (buffer.capacity() > kept_.capacity()) kept_ = std::move(buffer);
}

std::optional<FileBuffer> readWholeFileBuffer(const std::string& path, std::optional<unsigned> createMode,
                                              FileError* error, FileBufferPool* pool) {
    std::uint64_t size = 0;
    const int fd = openRegular(path, O_RDONLY | (createMode ? O_CREAT : 0), createMode.value_or(0),
                               std::nullopt, error, &size);
    if (fd < 0) return std::nullopt;
    FileBuffer buffer = pool ? pool->take(static_cast<size_t>(size)) : FileBuffer(static_cast<size_t>(size));
    size_t done = 0;
    bool ok = true;
    while (done < buffer.size()) {
        const ssize_t n = ::read(fd, buffer.data() + done, buffer.size() - done);
        if (n < 0 && errno == EINTR) continue;
        if (n < 0) {
            setError(error, FileError::fromErrno());
            ok = false;
            break;
        }
        if (n == 0) break;  // shorter than it was a moment ago
        done += static_cast<size_t>(n);
    }
    ::close(fd);
    if (!ok) return std::nullopt;
    buffer.resize(done);
    return buffer;
}

int removeLeftoverTemporaries(const std::string& path) {
    int removed = 0;
    for (const auto& file : leftoverTemporaries(path)) removed += ::unlink(file.c_str()) == 0 ? 1 : 0;
    return removed;
}

int removeLeftoverTemporariesIfFree(const std::string& path, unsigned lockMode) {
    if (leftoverTemporaries(path).empty()) return 0;
    const FileLock lock(path, {1, std::chrono::milliseconds(0), nullptr}, lockMode);
    return lock.held() ? removeLeftoverTemporaries(path) : 0;
}

FileLock::FileLock(const std::string& path, Waiting waiting, unsigned mode) {
    const std::string lockPath = path + ".lock";
    for (int attempt = 0; attempt < std::max(1, waiting.attempts); ++attempt) {
        if (attempt > 0) {
            if (waiting.between) waiting.between();
            std::this_thread::sleep_for(waiting.delay);
        }
        if (fd_ < 0) {
            // Non-blocking: a pipe of that name must not stop the program.
            fd_ = ::open(lockPath.c_str(), O_RDWR | O_CREAT | O_CLOEXEC | O_NONBLOCK | O_NOCTTY, mode);
            if (fd_ < 0) {
                failure_ = FileError::fromErrno();
                error_ = failure_.text();
                // A read-only folder or a missing permission does not pass by waiting.
                if (failure_.errorNumber != EINTR && failure_.errorNumber != EAGAIN) break;
                continue;
            }
        }
        if (::flock(fd_, LOCK_EX | LOCK_NB) == 0) {
            error_.clear();
            failure_ = {};
            return;
        }
        failure_ = errno == EWOULDBLOCK ? FileError{FileFault::InUse, 0} : FileError::fromErrno();
        error_ = failure_.text();
    }
    release();
}

FileLock::~FileLock() {
    release();
}

void FileLock::release() {
    if (fd_ >= 0) ::close(fd_);
    fd_ = -1;
}

}  // namespace teclora
