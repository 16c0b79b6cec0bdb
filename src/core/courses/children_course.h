// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The children's course: one word at a time from a Personal Trainer pool, a classic lesson or a text
// file; every key judged against the next letter, the misses tallied and fed back into the pool,
// and the teacher's statistics message.

#include <string>
#include <string_view>

#include "core/classic/error_tally.h"
#include "core/content/course_material.h"
#include "core/foundation/random.h"

namespace teclora {

inline constexpr int kChildrenWordLength = 6;
inline constexpr int kChildrenMissTolerance = 5;  // consecutive misses before "NOTOLERAR"
inline constexpr int kChildrenIdleSeconds = 15;   // seconds without a key before "EMPIEZAYA"
inline constexpr int kChildrenClassicBase = 100;  // classic lesson n runs as lesson number 100 + n
inline constexpr int kChildrenClassicLessons = 20;
inline constexpr int kChildrenMarqueeFrames = 4;

// The sounds the window asks for; a missing one is silent.
inline constexpr std::string_view kChildrenSoundStart = "INICIO";
inline constexpr std::string_view kChildrenSoundYes = "SI";
inline constexpr std::string_view kChildrenSoundTooManyMisses = "NOTOLERAR";
inline constexpr std::string_view kChildrenSoundIdle = "EMPIEZAYA";
inline constexpr std::string_view kChildrenSoundRefused = "QUE";
inline constexpr std::string_view kChildrenSoundAuthor = "AUTOR";

// Whether key `key` (a CP1252 byte, -1 for a character the code page lacks) types `expected`: with
// all capitals both go through the Spanish upper-casing, otherwise they must be equal.
bool childrenKeyMatches(int key, unsigned char expected, bool allCapitals);

// `length` characters drawn independently and uniformly from `pool`, then trimmed of spaces and
// control characters at both ends. An empty pool gives an empty word.
std::string PalabraAleatoria(std::string_view pool, int length, RandomGenerator& random);

// The reinforcement letters: for every character of the tally alphabet (without its last one, "¶")
// missed t times, that character repeated (its occurrences in `pool`) x t times.
std::string LetrasDeRefuerzo(std::string_view pool, const ErrorTally& tally);

// Reads the words of a text one after another, splitting at spaces, CR and LF only.
class ChildrenTextReader {
  public:
    // `lines` are joined as the text list holds them: each line followed by CR LF.
    void load(std::string_view lines);
    void clear() { load({}); }
    // The next word, or nothing when only separators remain (the text is finished).
    bool next(std::string& word);
    int position() const { return position_; }

  private:
    std::string text_;
    int position_ = 1;  // 1-based
};

// The figures of the statistics message.
struct ChildrenStatistics {
    int lesson = 0;  // 1..11 trainer, 101..120 classic, 0 file
    std::string filePath;
    int wordsShown = 0;
    int hits = 0;
    int errors = 0;
    int seconds = 0;
};

// "Cuando hayas empezado a escribir habrá datos que mostrar"
std::string childrenNoDataMessage();
// The teacher's message. Before the first second the speed reads 0 ppm.
std::string childrenStatisticsMessage(const ChildrenStatistics& s);

// The word's left edge in a window `clientWidth` wide: centred (halves truncated towards zero). A word
// wider than the window is moved just enough for its next letter (from `markLeft` to `markRight`
// inside the word) to stay in view, so the child always sees what to type.
int childrenWordLeft(int clientWidth, int wordWidth, int markLeft, int markRight);

// Other texts of the window (CP1252).
std::string childrenCaption();
std::string childrenTextFinishedMessage();
std::string childrenFileExplanation(std::string_view path);
std::string childrenSameColourAsBackground(bool explanations);

// What a key did.
struct ChildrenKeyResult {
    enum class Outcome { Ignored, Hit, Miss } outcome = Outcome::Ignored;
    bool wordDone = false;       // the word was completed and the next one is shown
    bool textFinished = false;   // ... and there was none: "Fichero acabado"
    bool tooManyMisses = false;  // play "NOTOLERAR"
};

// The lesson state of the window and its rules.
class ChildrenCourse {
  public:
    explicit ChildrenCourse(RandomGenerator& random, const CourseMaterial& material = courseMaterial());

    // ResetearVariables: lesson, words, hits, errors, seconds and the tally go to 0.
    void reset();

    // Starts Personal Trainer lesson n (1..11) and returns its explanation. Nothing happens (and
    // false is returned) out of range.
    bool startTrainerLesson(int n, std::string& explanation);
    // Starts classic lesson n (1..20) of `tables`; its explanation is returned.
    bool startClassicLesson(int n, const LessonSetTables& tables, std::string& explanation);
    // Starts a text file whose decoded text is `text`; the explanation names `path`.
    std::string startFile(const std::string& path, std::string_view text);

    // NuevaPalabra: the next word (capitals when `allCapitals`). Returns false when the text is
    // finished: the word is then empty and keys are ignored until another lesson starts.
    bool newWord(bool allCapitals);

    // FormKeyPress for one character.
    ChildrenKeyResult press(int key, bool allCapitals);

    // TimerTiempoLeccion.
    void tickLesson() { ++seconds_; }
    // TimerTiempoSinEscribir: true when the idle reminder is due (every 15 s without a key).
    bool tickIdle();
    // TimerLuminoso: the sign's next frame (0..3).
    int nextMarqueeFrame();

    // The statistics message, or nothing before the first key of the lesson.
    bool statistics(std::string& message) const;

    int lesson() const { return lesson_; }
    bool trainerLesson() const { return lesson_ >= 1 && lesson_ <= 99; }
    const std::string& word() const { return word_; }
    const std::string& typed() const { return typed_; }
    // The next letter to type, 0 when no word is shown.
    unsigned char expected() const;
    int wordsShown() const { return wordsShown_; }
    int hits() const { return hits_; }
    int errors() const { return errors_; }
    int seconds() const { return seconds_; }
    int idleSeconds() const { return idleSeconds_; }
    int consecutiveMisses() const { return consecutiveMisses_; }
    const ErrorTally& tally() const { return tally_; }
    const std::string& filePath() const { return filePath_; }
    // The pool words are drawn from now: the lesson's pool and the reinforcement letters.
    std::string currentPool() const;

  private:
    RandomGenerator& random_;
    const CourseMaterial& material_;
    ChildrenTextReader reader_;
    ErrorTally tally_;
    std::string word_;
    std::string typed_;
    std::string filePath_;
    int lesson_ = 0;
    int wordsShown_ = 0;
    int hits_ = 0;
    int errors_ = 0;
    int seconds_ = 0;
    int idleSeconds_ = 0;
    int consecutiveMisses_ = 0;
    int marqueeCounter_ = 0;
};

}  // namespace teclora
