// SPDX-License-Identifier: GPL-3.0-or-later
#include "core/foundation/file_system.h"

#include <gtest/gtest.h>
#include <sys/stat.h>

#include <cerrno>
#include <filesystem>

#include "file_size_limit.h"
#include "finishes_within.h"
#include "temp_folder.h"

namespace teclora {
namespace {

namespace fs = std::filesystem;

// Everything in the folder but `keep`: temporary files left behind show up here.
std::vector<std::string> othersIn(const fs::path& folder, const std::string& keep) {
    // Entries are compared by file name, so keep must be a bare name. An empty keep matches no
    // entry, so every entry is listed. The iterator does not go into subfolders.
    std::vector<std::string> out;
    for (const auto& e : fs::directory_iterator(folder)) {
        if (e.path().filename() != keep) out.push_back(e.path().filename().string());
    }
    return out;
}

// A new file takes newFileMode. An existing file keeps its old mode whatever newFileMode asks,
// even 0444, which has no write bit at all.
TEST(AtomicWrite, NewAndReplacedFilesKeepTheirPermissions) {
    TempFolder dir;
    struct Case {
        const char* name;
        const char* before;  // nullptr: no file yet
        unsigned oldMode;
        unsigned newFileMode;
        unsigned expectedMode;
    };
    const Case cases[] = {
        {"new.ini", nullptr, 0, 0644, 0644},
        {"private.dat", nullptr, 0, 0600, 0600},
        {"kept.htm", "old page", 0640, 0644, 0640},
        {"readonly.txt", "old text", 0444, 0644, 0444},
    };
    for (const Case& c : cases) {
        const std::string path = dir.path(c.name);
        if (c.before) {
            dir.write(c.name, c.before);
            // The old file's mode is set only after its content is written, so a read-only mode
            // does not block the setup.
            fs::permissions(path, static_cast<fs::perms>(c.oldMode));
        }
        FileError error;
        // error.text() is added to the failure message, so the cause shows when a write fails.
        ASSERT_TRUE(writeFileAtomically(path, "new\r\ncontent", &error, c.newFileMode))
            << c.name << error.text();
        EXPECT_EQ(TempFolder::read(path), "new\r\ncontent") << c.name;
        EXPECT_EQ(fileStatus(path).mode, c.expectedMode) << c.name;
        EXPECT_FALSE(error.failed()) << c.name;
    }
    EXPECT_EQ(othersIn(dir.root(), "").size(), std::size(cases));  // no temporary file left
}

// When the parent in the path is a regular file, the write fails as a System fault and the error
// keeps errno ENOTDIR.
TEST(AtomicWrite, FailuresAreReportedAndKeepTheOldFile) {
    TempFolder dir;
    const std::string notAFolder = dir.write("plain", "x");
    FileError error;
    EXPECT_FALSE(writeFileAtomically(notAFolder + "/page.htm", "data", &error));
    EXPECT_EQ(error.fault, FileFault::System);
    EXPECT_EQ(error.errorNumber, ENOTDIR);

    // The disk fills up half-way through the new content.
    const std::string path = dir.write("users.dat", "the old content");
    {
        // With a 4096-byte cap and a 100000-byte payload, the write fails part-way with EFBIG. The
        // cap ends with the scope, so the reads and listings that follow run normally.
        const FileSizeLimit full(4096);
        // Clearing the earlier ENOTDIR failure means the checks below see only this write's error.
        error = {};
        EXPECT_FALSE(writeFileAtomically(path, std::string(100000, 'n'), &error));
    }
    EXPECT_EQ(error.errorNumber, EFBIG);
    EXPECT_EQ(TempFolder::read(path), "the old content");
    // Only "plain", left from the first half, sits beside the target, so the half-written
    // temporary is gone.
    EXPECT_TRUE(othersIn(dir.root(), "users.dat") == std::vector<std::string>{"plain"});
}

TEST(FileStatusAndReading, WhatTheRulesAsk) {
    TempFolder dir;
    const std::string file = dir.write("a.txt", "abc");
    EXPECT_TRUE(fileStatus(file).exists);
    EXPECT_TRUE(fileStatus(file).regular);
    EXPECT_FALSE(fileStatus(dir.root().string()).regular);
    EXPECT_FALSE(fileStatus(dir.path("none")).exists);
    // canCreateFileIn expects a folder: the path of a regular file gives false.
    EXPECT_TRUE(canCreateFileIn(dir.root().string()));
    EXPECT_FALSE(canCreateFileIn(file));

    EXPECT_EQ(readWholeFile(file, std::nullopt), "abc");
    FileError error;
    // With no mode, a missing file is an error carrying ENOENT.
    EXPECT_EQ(readWholeFile(dir.path("none"), std::nullopt, &error), std::nullopt);
    EXPECT_EQ(error.errorNumber, ENOENT);
    // With a mode, a missing file is created empty with that mode and reads as "".
    EXPECT_EQ(readWholeFile(dir.path("made"), 0600), "");
    EXPECT_EQ(fileStatus(dir.path("made")).mode, 0600u);
}

// Both paths use names the program uses, but one is a FIFO and the other a folder. Every read,
// write and replace must refuse them as NotRegular rather than open them.
TEST(FileStatusAndReading, OnlyRegularFilesAreReadOrReplacedAndAPipeNeverBlocks) {
    TempFolder dir;
    const std::string pipe = dir.path("CursoTeclora.dat");
    ASSERT_EQ(::mkfifo(pipe.c_str(), 0600), 0);
    const std::string folder = dir.path("CursoTeclora.Core.ini");
    fs::create_directory(folder);
    for (const std::string& path : {pipe, folder}) {
        // The checks run in a forked child that is killed after one second, so an open() that
        // blocks on the writerless FIFO fails the test instead of hanging. The result comes back
        // only as the child's exit code.
        EXPECT_TRUE(finishesWithin(std::chrono::seconds(1), [&] {
            FileError created, plain, written;
            // && stops at the first call that succeeds, so the later FileErrors keep their default
            // fault and the fault checks below then fail.
            const bool refused = !readWholeFile(path, 0600, &created) &&
                                 !readWholeFile(path, std::nullopt, &plain) &&
                                 !writeFileAtomically(path, "x", &written) &&
                                 !replacePrivateFile(path, "x", {0600, path + ".bak"}, &written);
            const auto problem = readableFileProblem(path, 1000);
            return refused && created.fault == FileFault::NotRegular &&
                   plain.fault == FileFault::NotRegular && written.fault == FileFault::NotRegular &&
                   problem && problem->fault == FileFault::NotRegular;
        })) << path;
    }
    // The parent checks the FIFO after the child has gone, to see that nothing replaced or removed
    // it.
    struct stat st {};
    ASSERT_EQ(::stat(pipe.c_str(), &st), 0);
    EXPECT_TRUE(S_ISFIFO(st.st_mode)) << "the pipe is left as it was";
    // The two entries are the FIFO and the folder.
    EXPECT_EQ(othersIn(dir.root(), "").size(), 2u) << "no temporary file, no backup";
}

// The size limit is inclusive: a 2000-byte file reads with limit 2000 and is TooLarge at 1999.
// readableFileProblem uses the same boundary.
TEST(FileStatusAndReading, AFileLargerThanTheLimitIsNotRead) {
    TempFolder dir;
    const std::string big = dir.write("big.ini", std::string(2000, 'x'));
    FileError error;
    EXPECT_EQ(readWholeFile(big, std::nullopt, &error, 1999), std::nullopt);
    EXPECT_EQ(error.fault, FileFault::TooLarge);
    EXPECT_EQ(readWholeFile(big, std::nullopt, nullptr, 2000)->size(), 2000u);
    EXPECT_EQ(readableFileProblem(big, 1999)->fault, FileFault::TooLarge);
    EXPECT_FALSE(readableFileProblem(big, 2000));
    // An empty optional means no problem, and a missing file counts as fine.
    EXPECT_FALSE(readableFileProblem(dir.path("missing.ini"), 10)) << "a missing file reads as empty";
}

// Each successful replace moves the current content to the backup first, so after version 3 is
// written the backup holds version 2.
TEST(PrivateReplacement, TheReplacedFileBecomesTheBackupAndBothArePrivate) {
    TempFolder dir;
    const std::string path = dir.write("users.dat", "version 1");
    const std::string backup = dir.path("users.dat.bak");
    // Starting at 0644 shows that replacePrivateFile tightens an existing file to the given mode.
    // writeFileAtomically, by contrast, keeps the old mode.
    fs::permissions(path, static_cast<fs::perms>(0644));
    const PrivateReplacement how{0600, backup};
    ASSERT_TRUE(replacePrivateFile(path, "version 2", how));
    EXPECT_EQ(TempFolder::read(path), "version 2");
    EXPECT_EQ(TempFolder::read(backup), "version 1");
    EXPECT_EQ(fileStatus(path).mode, 0600u);
    EXPECT_EQ(fileStatus(backup).mode, 0600u);
    ASSERT_TRUE(replacePrivateFile(path, "version 3", how));
    EXPECT_EQ(TempFolder::read(backup), "version 2");

    // An emptied file never pushes out the last good copy.
    ASSERT_TRUE(replacePrivateFile(path, "", how));
    // Trace: after the empty save the backup still holds version 3, and writing version 4 leaves
    // it there rather than backing up the empty file.
    ASSERT_TRUE(replacePrivateFile(path, "version 4", how));
    EXPECT_EQ(TempFolder::read(backup), "version 3");

    // A failed save leaves the file as it was, with a backup of the last good content (the save
    // writes over the older backup) and nothing else.
    {
        // With a 4-byte cap the new content cannot be written, and the EFBIG from the failed write
        // reaches the caller's FileError.
        const FileSizeLimit full(4);
        FileError error;
        EXPECT_FALSE(replacePrivateFile(path, "version 5, too long for the disk", how, &error));
        EXPECT_EQ(error.errorNumber, EFBIG);
    }
    EXPECT_EQ(TempFolder::read(path), "version 4");
    EXPECT_EQ(TempFolder::read(backup), "version 4");
    EXPECT_EQ(fileStatus(backup).mode, 0600u);
    // Saving v6 moves the replaced version 4 to the backup, so the backup still reads version 4.
    ASSERT_TRUE(replacePrivateFile(path, "v6", how));
    EXPECT_EQ(TempFolder::read(path), "v6") << "a longer file written over is cut to the new length";
    EXPECT_EQ(TempFolder::read(backup), "version 4");
    auto others = othersIn(dir.root(), "users.dat");
    // Only the backup sits beside the file, so neither the failed save nor the good one left a
    // temporary.
    EXPECT_EQ(others, std::vector<std::string>{"users.dat.bak"});
}

TEST(LeftoverTemporaries, RemovedOnlyWhenNoProgramHoldsTheLock) {
    TempFolder dir;
    const std::string path = dir.write("CursoTeclora.dat", "users");
    for (const char* leftover : {"CursoTeclora.dat.a1B2c3", "CursoTeclora.dat.ZZZZZZ"})
        dir.write(leftover, std::string(1000, 'p'));
    // Not what a save leaves: other names, and a folder.
    for (const char* kept : {"CursoTeclora.dat.bak", "CursoTeclora.dat.a1B2c", "CursoTeclora.dat.a1B2c3d",
                             "CursoTeclora.dat.a1-2c3", "Otro.dat.a1B2c3"})
        dir.write(kept, "keep");
    fs::create_directory(dir.path("CursoTeclora.dat.Q9q9Q9"));

    {
        // While this process holds the lock, nothing is removed and the call returns 0.
        const FileLock saving(path);  // another program is saving
        ASSERT_TRUE(saving.held());
        EXPECT_EQ(removeLeftoverTemporariesIfFree(path), 0);
    }
    // The call returns how many files it removed: the two six-character leftovers.
    EXPECT_EQ(removeLeftoverTemporariesIfFree(path), 2);
    EXPECT_FALSE(fs::exists(dir.path("CursoTeclora.dat.a1B2c3")));
    EXPECT_FALSE(fs::exists(dir.path("CursoTeclora.dat.ZZZZZZ")));
    // Seven entries remain: the five kept names, the folder and the file itself. The lock file
    // that FileLock made is left out by name.
    EXPECT_EQ(othersIn(dir.root(), "CursoTeclora.dat.lock").size(), 7u);
    EXPECT_EQ(TempFolder::read(path), "users");
}

// The second lock gets 3 tries, 1 ms apart, and its callback runs once for each wait between
// tries, which makes 2 calls. It then gives up with an InUse fault and a non-empty error text.
TEST(FileLockTest, SecondHolderWaitsThenGivesUp) {
    TempFolder dir;
    const std::string path = dir.path("CursoTeclora.Core.ini");
    FileLock first(path);
    ASSERT_TRUE(first.held());
    int waits = 0;
    {
        const FileLock second(path, {3, std::chrono::milliseconds(1), [&] { ++waits; }});
        EXPECT_FALSE(second.held());
        EXPECT_FALSE(second.error().empty());
        EXPECT_EQ(second.failure().fault, FileFault::InUse);
    }
    EXPECT_EQ(waits, 2);
    // Once the first lock is released, a single try succeeds, and a null callback is accepted.
    first.release();
    const FileLock third(path, {1, std::chrono::milliseconds(1), nullptr});
    EXPECT_TRUE(third.held());
}

}  // namespace
}  // namespace teclora
