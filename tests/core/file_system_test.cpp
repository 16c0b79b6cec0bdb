// SPDX-License-Identifier: GPL-3.0-or-later
#include "core/foundation/file_system.h"

#include <gtest/gtest.h>

#include <filesystem>

#include "file_size_limit.h"
#include "temp_folder.h"

namespace teclora {
namespace {

namespace fs = std::filesystem;

// Everything in the folder but `keep`: temporary files left behind show up here.
std::vector<std::string> othersIn(const fs::path& folder, const std::string& keep) {
    std::vector<std::string> out;
    for (const auto& e : fs::directory_iterator(folder)) {
        if (e.path().filename() != keep) out.push_back(e.path().filename().string());
    }
    return out;
}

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
            fs::permissions(path, static_cast<fs::perms>(c.oldMode));
        }
        std::string error;
        ASSERT_TRUE(writeFileAtomically(path, "new\r\ncontent", &error, c.newFileMode)) << c.name << error;
        EXPECT_EQ(TempFolder::read(path), "new\r\ncontent") << c.name;
        EXPECT_EQ(fileStatus(path).mode, c.expectedMode) << c.name;
        EXPECT_TRUE(error.empty()) << c.name;
    }
    EXPECT_EQ(othersIn(dir.root(), "").size(), std::size(cases));  // no temporary file left
}

TEST(AtomicWrite, FailuresAreReportedAndKeepTheOldFile) {
    TempFolder dir;
    const std::string notAFolder = dir.write("plain", "x");
    std::string error;
    EXPECT_FALSE(writeFileAtomically(notAFolder + "/page.htm", "data", &error));
    EXPECT_FALSE(error.empty());

    // The disk fills up half-way through the new content.
    const std::string path = dir.write("users.dat", "the old content");
    {
        const FileSizeLimit full(4096);
        error.clear();
        EXPECT_FALSE(writeFileAtomically(path, std::string(100000, 'n'), &error));
    }
    EXPECT_FALSE(error.empty());
    EXPECT_EQ(TempFolder::read(path), "the old content");
    EXPECT_TRUE(othersIn(dir.root(), "users.dat") == std::vector<std::string>{"plain"});
}

TEST(FileStatusAndReading, WhatTheRulesAsk) {
    TempFolder dir;
    const std::string file = dir.write("a.txt", "abc");
    EXPECT_TRUE(fileStatus(file).exists);
    EXPECT_TRUE(fileStatus(file).regular);
    EXPECT_FALSE(fileStatus(dir.root().string()).regular);
    EXPECT_FALSE(fileStatus(dir.path("none")).exists);
    EXPECT_TRUE(canCreateFileIn(dir.root().string()));
    EXPECT_FALSE(canCreateFileIn(file));

    EXPECT_EQ(readWholeFile(file, std::nullopt), "abc");
    std::string error;
    EXPECT_EQ(readWholeFile(dir.path("none"), std::nullopt, &error), std::nullopt);
    EXPECT_FALSE(error.empty());
    EXPECT_EQ(readWholeFile(dir.path("made"), 0600), "");
    EXPECT_EQ(fileStatus(dir.path("made")).mode, 0600u);
}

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
    }
    EXPECT_EQ(waits, 2);
    first.release();
    const FileLock third(path, {1, std::chrono::milliseconds(1), nullptr});
    EXPECT_TRUE(third.held());
}

}  // namespace
}  // namespace teclora
