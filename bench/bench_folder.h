// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// A private temporary folder for one benchmark run, removed when the run ends however it ends:
// at a normal exit, and by a small watcher process when the benchmark is interrupted (Ctrl-C, a
// signal, even SIGKILL). The watcher ignores the terminal's signals and waits for the end of a
// pipe that only the benchmark holds; when the benchmark is gone the pipe closes and the watcher
// removes the folder.

#include <fcntl.h>
#include <signal.h>
#include <stdlib.h>
#include <unistd.h>

#include <cstdio>
#include <filesystem>
#include <string>
#include <system_error>

namespace teclora::bench {

class BenchFolder {
  public:
    static const std::filesystem::path& path() {
        static BenchFolder folder;
        return folder.path_;
    }

  private:
    BenchFolder() {
        std::string pattern = (std::filesystem::temp_directory_path() / "teclora_bench_XXXXXX").string();
        if (!::mkdtemp(pattern.data())) {
            std::perror("teclora bench folder");
            std::exit(1);
        }
        path_ = pattern;
        int fds[2];
        if (::pipe(fds) != 0) return;
        const pid_t watcher = ::fork();
        if (watcher == 0) {
            ::close(fds[1]);
            for (int sig : {SIGINT, SIGTERM, SIGHUP, SIGQUIT}) ::signal(sig, SIG_IGN);
            char byte;
            while (::read(fds[0], &byte, 1) != 0) {
            }
            std::error_code ec;
            std::filesystem::remove_all(path_, ec);
            ::_exit(0);
        }
        ::close(fds[0]);
        // The write end stays open, unseen by programs the benchmark might start.
        ::fcntl(fds[1], F_SETFD, FD_CLOEXEC);
    }
    ~BenchFolder() {
        std::error_code ec;
        std::filesystem::remove_all(path_, ec);
    }

    std::filesystem::path path_;
};

}  // namespace teclora::bench
