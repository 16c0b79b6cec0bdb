// SPDX-License-Identifier: GPL-3.0-or-later
#include "best_scores.h"

#include "core/foundation/ini_file.h"

namespace teclora::pastimes {
namespace {

// Far above any score a pastime gives; larger values come from a damaged or edited file.
constexpr int kLargestScore = 100'000'000;
// Some files are small enough: the scores file holds a few dozen lines.
constexpr std::uint64_t kScoresFileLimit = 64 * 1024;

}  // namespace

BestScores::BestScores(std::string dataFolder) {
    if (dataFolder.empty()) return;
    if (dataFolder.back() != '/') dataFolder += '/';
    path_ = dataFolder + kFileName;
}

std::optional<int> BestScores::best(const std::string& pastime, const std::string& key) const {
    if (path_.empty()) return std::nullopt;
    IniFile file(path_, kScoresFileLimit);
    if (file.problem()) return std::nullopt;
    const int value = file.readInteger(pastime, key, -1);
    if (value < 0 || value > kLargestScore) return std::nullopt;
    return value;
}

bool BestScores::offer(const std::string& pastime, const std::string& key, int score, ScoreOrder order) {
    if (score < 0 || score > kLargestScore) return false;
    const std::optional<int> old = best(pastime, key);
    const bool better = !old || (order == ScoreOrder::HigherIsBetter ? score > *old : score < *old);
    if (!better) return false;
    if (!path_.empty()) {
        IniFile file(path_, kScoresFileLimit);
        file.writeInteger(pastime, key, score);
    }
    return true;
}

}  // namespace teclora::pastimes
