// SPDX-License-Identifier: GPL-3.0-or-later
#include "best_scores.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>

namespace teclora::pastimes {
namespace {

namespace fs = std::filesystem;

// Each test gets its own temporary folder, named from the process id and the test name. Runs and
// tests therefore never share a scores file.
class BestScoresTest : public ::testing::Test {
  protected:
    void SetUp() override {
        dir_ = fs::temp_directory_path() / ("teclora_scores_" + std::to_string(::getpid()) + "_" +
                                            ::testing::UnitTest::GetInstance()->current_test_info()->name());
        // Clearing the folder first removes anything left behind by an earlier run that was cut
        // short.
        fs::remove_all(dir_);
        fs::create_directories(dir_);
    }
    void TearDown() override { fs::remove_all(dir_); }
    void write(const std::string& text) {
        // The file is opened in binary mode, so the CRLF line ends in the cases reach the file
        // exactly as written.
        std::ofstream(dir_ / BestScores::kFileName, std::ios::binary) << text;
    }
    fs::path dir_;
};

TEST_F(BestScoresTest, KeepsOnlyBetterScoresInTheirOrderAndReadsThemBack) {
    BestScores scores(dir_.string());
    EXPECT_FALSE(scores.best("Memoria", "Letras"));
    // With nothing stored yet, the first offer is always a record.
    EXPECT_TRUE(scores.offer("Memoria", "Letras", 5, ScoreOrder::HigherIsBetter));
    EXPECT_FALSE(scores.offer("Memoria", "Letras", 4, ScoreOrder::HigherIsBetter));
    EXPECT_FALSE(scores.offer("Memoria", "Letras", 5, ScoreOrder::HigherIsBetter));  // a tie is no record
    EXPECT_TRUE(scores.offer("Memoria", "Letras", 7, ScoreOrder::HigherIsBetter));
    // For LowerIsBetter games, 90 and then 60 are records, but 61 is not better than 60.
    EXPECT_TRUE(scores.offer("Buscaminas", "Facil", 90, ScoreOrder::LowerIsBetter));
    EXPECT_TRUE(scores.offer("Buscaminas", "Facil", 60, ScoreOrder::LowerIsBetter));
    EXPECT_FALSE(scores.offer("Buscaminas", "Facil", 61, ScoreOrder::LowerIsBetter));

    BestScores again(dir_.string());  // what another run of the program reads
    EXPECT_EQ(again.best("Memoria", "Letras"), 7);
    EXPECT_EQ(again.best("Buscaminas", "Facil"), 60);
    // Another level of a game that already has scores still has none of its own.
    EXPECT_FALSE(again.best("Buscaminas", "Dificil"));
}

// The cases hold a non-number, a negative value, a number too large, bytes that are not an ini
// file, and an empty file. Each must read as no score.
TEST_F(BestScoresTest, ADamagedFileReadsAsNoScoresAndAFreshRecordReplacesTheBadValue) {
    struct Case {
        const char* content;
    } cases[] = {{"[Memoria]\r\nLetras=abc\r\n"},
                 {"[Memoria]\r\nLetras=-3\r\n"},
                 {"[Memoria]\r\nLetras=99999999999999\r\n"},
                 {"\x01\x02\x03 not an ini file at all"},
                 {""}};
    for (const Case& c : cases) {
        write(c.content);
        BestScores scores(dir_.string());
        EXPECT_FALSE(scores.best("Memoria", "Letras")) << c.content;
        // A new offer counts as a record over the bad value and is then read back.
        EXPECT_TRUE(scores.offer("Memoria", "Letras", 3, ScoreOrder::HigherIsBetter)) << c.content;
        EXPECT_EQ(scores.best("Memoria", "Letras"), 3) << c.content;
    }
}

TEST_F(BestScoresTest, NoFolderOrAFolderThatIsNotThereKeepsNothingAndNeverFails) {
    // With an empty folder, offer still reports a record, but nothing is kept, so best stays
    // empty.
    BestScores none("");
    EXPECT_FALSE(none.best("Memoria", "Letras"));
    EXPECT_TRUE(none.offer("Memoria", "Letras", 3, ScoreOrder::HigherIsBetter));
    EXPECT_FALSE(none.best("Memoria", "Letras"));

    // A folder path that does not exist is not created, so the offered score is not kept.
    BestScores missing((dir_ / "missing" / "deeper").string());
    EXPECT_TRUE(missing.offer("Memoria", "Letras", 3, ScoreOrder::HigherIsBetter));
    EXPECT_FALSE(missing.best("Memoria", "Letras"));
    // A folder where the file should be: unreadable as a file, never replaced.
    fs::create_directories(dir_ / BestScores::kFileName);
    BestScores blocked(dir_.string());
    EXPECT_FALSE(blocked.best("Memoria", "Letras"));
    // Only the outcome matters here: the directory must still be there. The result of offer is not
    // checked.
    blocked.offer("Memoria", "Letras", 3, ScoreOrder::HigherIsBetter);
    EXPECT_TRUE(fs::is_directory(dir_ / BestScores::kFileName));
}

}  // namespace
}  // namespace teclora::pastimes
