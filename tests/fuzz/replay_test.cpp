// SPDX-License-Identifier: GPL-3.0-or-later
// Every corpus file through its harness, as an ordinary test: the seeds, and every input that once
// found a fault, must keep passing.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <sstream>

#include "harness.h"

namespace {

// Each harness gets its own test object, registered at run time in main, so the harness list
// decides which tests exist and what they are called.
class CorpusReplay : public testing::Test {
  public:
    explicit CorpusReplay(teclora::fuzz::Harness harness) : harness_(harness) {}

    // Only regular files in the harness's corpus folder are read, as raw bytes. A std::exception
    // from the harness becomes a non-fatal failure that names the file, so the remaining files
    // still run.
    void TestBody() override {
        const std::filesystem::path folder = std::filesystem::path(TECLORA_FUZZ_CORPUS) / harness_.name;
        ASSERT_TRUE(std::filesystem::is_directory(folder)) << "no corpus for " << harness_.name;
        bool any = false;
        for (const auto& entry : std::filesystem::directory_iterator(folder)) {
            if (!entry.is_regular_file()) continue;
            any = true;
            std::ifstream in(entry.path(), std::ios::binary);
            std::stringstream bytes;
            bytes << in.rdbuf();
            try {
                harness_.run(bytes.str());
            } catch (const std::exception& e) {
                ADD_FAILURE() << entry.path().filename() << ": " << e.what();
            }
        }
        // A folder with no regular files fails the test, so a missing corpus cannot pass
        // unnoticed.
        EXPECT_TRUE(any) << "the corpus of " << harness_.name << " is empty";
    }

  private:
    teclora::fuzz::Harness harness_;
};

}  // namespace

int main(int argc, char** argv) {
    testing::InitGoogleTest(&argc, argv);
    for (const teclora::fuzz::Harness& harness : teclora::fuzz::harnesses()) {
        // Registration has to come after InitGoogleTest and before RUN_ALL_TESTS. The factory
        // captures the harness by value, so each test keeps its own copy.
        testing::RegisterTest("CorpusReplay", harness.name, nullptr, nullptr, __FILE__, __LINE__,
                              [harness]() -> testing::Test* { return new CorpusReplay(harness); });
    }
    return RUN_ALL_TESTS();
}
