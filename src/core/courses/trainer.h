#pragma once
// The Personal Trainer's state for the whole run (free letters, line count, the text being typed) and
// its line routine: each line is drawn from the lesson's pool plus the characters the learner has
// been missing since the Core window's last reset.

#include <span>
#include <string>
#include <string_view>

#include "core/classic/error_tally.h"
#include "core/content/generator_theme.h"
#include "core/courses/trainer_texts.h"

namespace teclora {

inline constexpr int kTrainerDefaultLineCount = 15;
inline constexpr int kTrainerMaxLineCount = 1000;
inline constexpr int kTrainerLastLesson = 11;
inline constexpr int kTrainerWordsPerLine = 6;
inline constexpr int kTrainerLettersPerWord = 5;

class PersonalTrainer {
  public:
    // The free letters last typed (pre-fill of the input box); empty at start.
    const std::string& freeLetters() const { return freeLetters_; }

    // Stores the answer of the free-letters input box and tells whether it may be practised (at
    // least four distinct characters; see trainerDistinctLetters). When false, show
    // trainerTooFewLettersMessage() and start nothing.
    bool acceptFreeLetters(std::string_view answer);

    // Starts lesson or exam `lesson` (1..11, or kTrainerFreeLetters after acceptFreeLetters) and
    // returns its labels. Returns false (and changes nothing) for a number out of range.
    bool start(int lesson, bool exam, bool coreaSwitch, std::string_view lessonExplanation,
               TrainerLabels& labels);
    int lesson() const { return lesson_; }
    bool exam() const { return exam_; }

    // The base pool of the current text: the lesson's pool, or the free letters.
    std::string_view basePool(std::string_view lessonPool) const;

    // The next line: GenerarLinea over base pool + adaptive extra, six words of five characters,
    // no inserted sequence, then "¶" (useEnter) or a space. `alphabet` and `counters` are the Core
    // window's error tally (counters[i] belongs to alphabet[i - 1]).
    std::string TrainerLine(ThemeGenerator& generator, std::string_view lessonPool, std::string_view alphabet,
                            std::span<const int> counters, bool useEnter) const;
    // The same over the Core window's error tally.
    std::string TrainerLine(ThemeGenerator& generator, std::string_view lessonPool, const ErrorTally& tally,
                            bool useEnter) const;

    // Lines per text: 15 at start; the line-limit command may set it from the current line number
    // (at least 1) up to 1000 for the rest of the run. Returns false and keeps the count otherwise.
    int lineCount() const { return lineCount_; }
    bool setLineCount(int count, int currentLine);
    // True while line `lineNumber` (1-based) still belongs to the text.
    bool lineDue(int lineNumber) const { return lineNumber >= 1 && lineNumber <= lineCount_; }

  private:
    std::string freeLetters_;
    int lineCount_ = kTrainerDefaultLineCount;
    int lesson_ = 0;
    bool exam_ = false;
};

}  // namespace teclora
