// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// A full disk for one test: while it lives, no file of this process may grow beyond `bytes`
// (a write past it fails with EFBIG instead of raising SIGXFSZ). Works for root too, where
// read-only folders do not stop a write.

#include <sys/resource.h>

#include <csignal>

namespace teclora {

class FileSizeLimit {
  public:
    explicit FileSizeLimit(rlim_t bytes) {
        ::getrlimit(RLIMIT_FSIZE, &saved_);
        oldHandler_ = std::signal(SIGXFSZ, SIG_IGN);
        rlimit limit = saved_;
        limit.rlim_cur = bytes;
        ::setrlimit(RLIMIT_FSIZE, &limit);
    }
    ~FileSizeLimit() {
        ::setrlimit(RLIMIT_FSIZE, &saved_);
        std::signal(SIGXFSZ, oldHandler_);
    }
    FileSizeLimit(const FileSizeLimit&) = delete;
    FileSizeLimit& operator=(const FileSizeLimit&) = delete;

  private:
    rlimit saved_{};
    void (*oldHandler_)(int) = nullptr;
};

}  // namespace teclora
