/*
 * Computes a session's rates and its grade. Rates come from the counters through 64-bit
 * intermediates. SpeedScore and AccuracyScore map the rates onto 0..100 along two straight
 * segments each. Grade blends the two scores with a speed weight that grows over the first fifteen
 * lessons, TargetScore rates a speed against a fixed target, and FaceForGrade picks the face.
 */
#include "core/classic/grade.h"

#include <cstdint>
#include <limits>

namespace teclora {
namespace {

// a * b div c with a 64-bit product, clamped to the int range (counters never get there in practice).
int mulDiv(int a, int b, int c) {
    // The product is taken in 64 bits, so hits * 60 cannot overflow before the division; callers
    // keep c above 0.
    const std::int64_t r = static_cast<std::int64_t>(a) * b / c;
    if (r > std::numeric_limits<int>::max()) return std::numeric_limits<int>::max();
    if (r < std::numeric_limits<int>::min()) return std::numeric_limits<int>::min();
    return static_cast<int>(r);
}

}  // namespace

int KeystrokesPerMinute(int hits, int seconds) {
    // For example, 250 hits in 120 seconds gives 250 * 60 / 120 = 125 keystrokes per minute.
    return seconds <= 0 ? 0 : mulDiv(hits, 60, seconds);
}

int WordsPerMinute(int words, int seconds) {
    return seconds <= 0 ? 0 : mulDiv(words, 60, seconds);
}

int ErrorPercent(int hits, int errors) {
    const std::int64_t keys = static_cast<std::int64_t>(hits) + errors;
    if (keys == 0) return 0;
    // For example, 95 hits and 5 errors give 5 * 100 / 100 = 5 percent. Truncation makes 1 error
    // in 150 keys 0 percent.
    return static_cast<int>(static_cast<std::int64_t>(errors) * 100 / keys);
}

int HitPercent(int hits, int errors) {
    if (static_cast<std::int64_t>(hits) + errors == 0) return 0;
    // Derived from the truncated error percent, so the two percentages add to 100 whenever there
    // are keys: 1 error in 150 keys gives 100.
    return 100 - ErrorPercent(hits, errors);
}

int SpeedScore(int k) {
    if (k <= kSpeedLow) return 0;
    // For example, 75 keystrokes per minute scores (75 - 50) * 50 / 50 = 25.
    if (k <= kSpeedMid) return (k - kSpeedLow) * 50 / (kSpeedMid - kSpeedLow);
    if (k <= kSpeedHigh) return 50 + (k - kSpeedMid) * 50 / (kSpeedHigh - kSpeedMid);
    return 100;
}

int AccuracyScore(int e) {
    if (e <= kErrorBest) return 100;
    // For example, 3 percent errors scores 100 - (3 - 1) * 50 / 5 = 80.
    if (e <= kErrorMid) return 100 - (e - kErrorBest) * 50 / (kErrorMid - kErrorBest);
    if (e <= kErrorWorst) return 50 - (e - kErrorMid) * 50 / (kErrorWorst - kErrorMid);
    return 0;
}

int SpeedWeight(int n) {
    if (n >= 1 && n <= 15) {
        // 15 is the speed share of lesson 0 on the 15-lesson ramp, 25 what it gains up to lesson 15.
        constexpr int base = (kAccuracyWeight + kSpeedWeight) * 15 / 100;
        constexpr int gain = kSpeedWeight - base;
        // base is 100 * 15 / 100 = 15 and gain is 25, so lesson 1 gets 15 + 25 / 15 = 16 and
        // lesson 15 gets 40.
        return base + (gain * n) / 15;
    }
    return kSpeedWeight;
}

int Grade(int e, int k, int n) {
    const int s = SpeedScore(k);
    const int a = AccuracyScore(e);
    const int w = SpeedWeight(n);
    // For example, accuracy 80, speed 25 and weight 40 give (80 * 60 + 25 * 40) / 100 = 58.
    return (a * (100 - w) + s * w) / 100;
}

int GradeOf(const LessonStats& stats, int lessonNumber) {
    return Grade(ErrorPercent(stats.hits, stats.errors), KeystrokesPerMinute(stats.hits, stats.seconds),
                 lessonNumber);
}

int TargetScore(int a, int k, int c) {
    // Eleven or more errors cap the score at 2 whatever the speed.
    if (c >= 11) return 2;
    int d = k;
    // Each error band lowers the speed that is compared: 1..3 errors by 3, 4..6 by 6, 7..10 by 10.
    if (c >= 1 && c <= 3) {
        d = k - 3;
    } else if (c >= 4 && c <= 6) {
        d = k - 6;
    } else if (c >= 7) {
        d = k - 10;
    }
    // For target 100 the two lowest bands end at 60 and 70 instead of 50 and 60, so a speed of 65
    // with no errors scores 2.
    const int low1 = a == 100 ? a - 40 : a - 50;
    const int low2 = a == 100 ? a - 30 : a - 40;
    if (d < low1) return 1;
    if (d < low2) return 2;
    if (d < a - 25) return 3;
    if (d < a) return 4;
    // A d below the target scores at most 4, and a d equal to it jumps to 6.
    if (d == a) return 6;
    if (d <= a + 25) return 7;
    if (d <= a + 40) return 8;
    if (d <= a + 50) return 9;
    // Beyond the target plus 50, only an error-free session reaches 10. For example, target 150,
    // speed 210 and 1 error give d = 207 and a score of 9.
    return c == 0 ? 10 : 9;
}

bool FaceForGrade(int grade, Face& face) {
    if (grade < 0 || grade > 100) return false;
    // For example, grade 40 is Sad, 58 is Normal and 66 is Smiling.
    face = grade <= 40 ? Face::Sad : grade <= 65 ? Face::Normal : Face::Smiling;
    return true;
}

}  // namespace teclora
