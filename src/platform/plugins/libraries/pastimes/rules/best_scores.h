// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// Best scores of the pastimes, kept in "Pasatiempos.ini" in the program's data folder: one section per
// pastime, one key per board or level. A missing, unreadable or damaged file, or a value that is not a
// sensible score, simply reads as "no score yet"; a file that cannot be written loses the new record
// and nothing else.

#include <optional>
#include <string>

namespace teclora::pastimes {

enum class ScoreOrder { HigherIsBetter, LowerIsBetter };

class BestScores {
  public:
    static constexpr const char* kFileName = "Pasatiempos.ini";

    // `dataFolder` empty: nothing is kept (every read gives nothing, every offer is not stored).
    explicit BestScores(std::string dataFolder);

    std::optional<int> best(const std::string& pastime, const std::string& key) const;
    // Keeps `score` when it beats the best so far (or there is none). True when it is a new record,
    // whether or not the file could be written.
    bool offer(const std::string& pastime, const std::string& key, int score, ScoreOrder order);

    const std::string& path() const { return path_; }

  private:
    std::string path_;
};

}  // namespace teclora::pastimes
