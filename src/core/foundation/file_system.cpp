// SPDX-License-Identifier: GPL-3.0-or-later
#include "core/foundation/file_system.h"

#include <fcntl.h>
#include <sys/file.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <cstdio>
#include <cstring>
#include <thread>
#include <vector>

namespace teclora {
namespace {

void setError(std::string* error) {
    if (error) *error = std::strerror(errno);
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

bool readAll(int fd, std::string& out) {
    out.clear();
    struct stat st {};
    if (::fstat(fd, &st) == 0 && st.st_size > 0) out.reserve(static_cast<size_t>(st.st_size));
    char buf[65536];
    for (;;) {
        const ssize_t n = ::read(fd, buf, sizeof buf);
        if (n < 0 && errno == EINTR) continue;
        if (n < 0) return false;
        if (n == 0) return true;
        out.append(buf, static_cast<size_t>(n));
    }
}

}  // namespace

FileStatus fileStatus(const std::string& path) {
    struct stat st {};
    if (::stat(path.c_str(), &st) != 0) return {};
    return {true, S_ISREG(st.st_mode), static_cast<unsigned>(st.st_mode & 07777)};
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
                                         std::string* error) {
    const int flags = O_RDONLY | O_CLOEXEC | (createMode ? O_CREAT : 0);
    const int fd = ::open(path.c_str(), flags, createMode.value_or(0));
    if (fd < 0) {
        setError(error);
        return std::nullopt;
    }
    std::string text;
    const bool ok = readAll(fd, text);
    if (!ok) setError(error);
    ::close(fd);
    if (!ok) return std::nullopt;
    return text;
}

bool writeFileAtomically(const std::string& path, std::string_view data, std::string* error,
                         unsigned newFileMode) {
    std::string temporary = path + ".XXXXXX";
    const int fd = ::mkstemp(temporary.data());
    if (fd < 0) {
        setError(error);
        return false;
    }
    const FileStatus old = fileStatus(path);
    bool ok = ::fchmod(fd, old.exists ? old.mode : newFileMode) == 0;
    ok = ok && writeAll(fd, data);
    // The data reaches the disk before the name does: a crash leaves the old file or the new one.
    ok = ok && ::fsync(fd) == 0;
    if (!ok) setError(error);
    if (::close(fd) != 0 && ok) {
        setError(error);
        ok = false;
    }
    if (ok && std::rename(temporary.c_str(), path.c_str()) != 0) {
        setError(error);
        ok = false;
    }
    if (!ok) ::unlink(temporary.c_str());
    return ok;
}

FileLock::FileLock(const std::string& path, Waiting waiting, unsigned mode) {
    const std::string lockPath = path + ".lock";
    for (int attempt = 0; attempt < std::max(1, waiting.attempts); ++attempt) {
        if (attempt > 0) {
            if (waiting.between) waiting.between();
            std::this_thread::sleep_for(waiting.delay);
        }
        if (fd_ < 0) {
            fd_ = ::open(lockPath.c_str(), O_RDWR | O_CREAT | O_CLOEXEC, mode);
            if (fd_ < 0) {
                error_ = std::strerror(errno);
                continue;
            }
        }
        if (::flock(fd_, LOCK_EX | LOCK_NB) == 0) {
            error_.clear();
            return;
        }
        error_ = "the file is in use by another program";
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
