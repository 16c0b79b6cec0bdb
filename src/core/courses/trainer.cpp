/*
 * Holds the Personal Trainer's state for one run and builds each practice line from it.
 * TrainerLine takes the pool that basePool picks and adds the copies that trainerAdaptiveExtra
 * derives from the error counters. The theme generator then draws one line from that pool. start
 * must run before TrainerLine, because basePool reads the lesson number that start stored; for the
 * free-letters text, acceptFreeLetters supplies the letters.
 */
#include "core/courses/trainer.h"

#include <algorithm>
#include <array>

#include "core/content/prepare_lines.h"
#include "core/courses/trainer_pool.h"

namespace teclora {

bool PersonalTrainer::acceptFreeLetters(std::string_view answer) {
    // The answer is kept even when it is refused, so the input box can be filled with it next
    // time.
    freeLetters_ = std::string(answer);
    return trainerDistinctLetters(freeLetters_) >= kTrainerMinimumFreeLetters;
}

bool PersonalTrainer::start(int lesson, bool exam, bool coreaSwitch, std::string_view lessonExplanation,
                            TrainerLabels& labels) {
    // Any other number is refused before any field changes, so the previous lesson and exam flag
    // stay in place.
    if (lesson != kTrainerFreeLetters && (lesson < 1 || lesson > kTrainerLastLesson)) return false;
    lesson_ = lesson;
    exam_ = exam;
    labels = trainerLabels(lesson, exam, coreaSwitch, lessonExplanation, freeLetters_);
    return true;
}

std::string_view PersonalTrainer::basePool(std::string_view lessonPool) const {
    return lesson_ == kTrainerFreeLetters ? std::string_view(freeLetters_) : lessonPool;
}

std::string PersonalTrainer::TrainerLine(ThemeGenerator& generator, std::string_view lessonPool,
                                         std::string_view alphabet, std::span<const int> counters,
                                         bool useEnter) const {
    const std::string_view base = basePool(lessonPool);
    std::string pool(base);
    pool += trainerAdaptiveExtra(base, alphabet, counters);
    // With false, five letters per word, six words and no inserted sequence, the generator yields
    // six words of five characters; the end mark or a space is appended below.
    std::string line = generator.GenerarLinea(pool, false, kTrainerLettersPerWord, kTrainerWordsPerLine, {});
    line.push_back(useEnter ? kEndOfLineMark : ' ');
    return line;
}

std::string PersonalTrainer::TrainerLine(ThemeGenerator& generator, std::string_view lessonPool,
                                         const ErrorTally& tally, bool useEnter) const {
    // Index 0 stays zero because the other overload reads counters[i] for alphabet character i -
    // 1, starting at 1.
    std::array<int, kTallySize + 1> counters{};
    for (int i = 1; i <= kTallySize; ++i) counters[static_cast<std::size_t>(i)] = tally.counter(i);
    return TrainerLine(generator, lessonPool, tallyAlphabet(), counters, useEnter);
}

bool PersonalTrainer::setLineCount(int count, int currentLine) {
    if (count < std::max(currentLine, 1) || count > kTrainerMaxLineCount) return false;
    lineCount_ = count;
    return true;
}

}  // namespace teclora
