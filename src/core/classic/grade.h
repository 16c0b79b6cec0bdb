#pragma once
// The figures of a typing session and the grade rules shared by the course windows and the results
// windows. Every division truncates toward zero, as the program always has.

namespace teclora {

// Running counters of one session (zeroed by the session reset).
struct LessonStats {
    int words = 0;    // words completed
    int hits = 0;     // correct keys
    int errors = 0;   // counted errors
    int seconds = 0;  // seconds of active typing
};

// Grading constants.
inline constexpr int kSpeedLow = 50;    // keystrokes per minute at or below which speed scores 0
inline constexpr int kSpeedMid = 100;   // ... for a speed score of 50
inline constexpr int kSpeedHigh = 200;  // ... at or above which speed scores 100
inline constexpr int kErrorWorst = 13;  // error percentage above which accuracy scores 0
inline constexpr int kErrorMid = 6;     // ... for an accuracy score of 50
inline constexpr int kErrorBest = 1;    // ... at or below which accuracy scores 100
inline constexpr int kAccuracyWeight = 60;
inline constexpr int kSpeedWeight = 40;

// The target speeds of the four short objective scores of the results panel, and the five of the
// results windows.
inline constexpr int kPanelTargets[4] = {100, 150, 200, 250};
inline constexpr int kResultTargets[5] = {100, 150, 200, 250, 300};

int KeystrokesPerMinute(int hits, int seconds);  // 0 when seconds <= 0
int WordsPerMinute(int words, int seconds);      // 0 when seconds <= 0
int ErrorPercent(int hits, int errors);          // 0 when no keys
int HitPercent(int hits, int errors);            // 0 when no keys

int SpeedScore(int keystrokesPerMinute);  // 0..100
int AccuracyScore(int errorPercent);      // 0..100
int SpeedWeight(int lessonNumber);        // 16..40 for lessons 1..15, else 40

// Grade out of 100: accuracy and speed weighted by the lesson number (early lessons favour accuracy).
int Grade(int errorPercent, int keystrokesPerMinute, int lessonNumber);
// The grade of a finished session straight from its counters.
int GradeOf(const LessonStats& stats, int lessonNumber);

// 1..10 against a target speed (100, 150, 200, 250 or 300 keystrokes per minute) with `errors`
// errors; 5 never occurs.
int TargetScore(int target, int keystrokesPerMinute, int errors);

// The face shown for a grade.
enum class Face { Sad, Normal, Smiling };
// Sad for 0..40, Normal for 41..65, Smiling for 66..100; nothing (no change) outside 0..100.
bool FaceForGrade(int grade, Face& face);

}  // namespace teclora
