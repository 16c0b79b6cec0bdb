// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The Core window's session host: the text being typed (a course lesson, a file, or a Personal Trainer
// lesson whose lines come as they are due) handed to the typing engine, and what the Enter option and
// the line limit do to it.

#include <string>
#include <vector>

#include "core/classic/typing_engine.h"
#include "core/courses/core_course.h"

namespace teclora {

class CoreTextSession {
  public:
    explicit CoreTextSession(TypingEngine& engine) : engine_(engine) {}

    // No text: the engine's line source goes too.
    void clear();
    // A course lesson or a file, fitted to `zoneWidth`.
    void start(const CoreText& text, bool useEnter, int zoneWidth);
    // A Personal Trainer lesson whose lines `source` makes as they are due.
    void startTrainer(int lesson, bool exam, const std::string& title, TypingEngine::LineSource source,
                      bool useEnter, int zoneWidth);
    // The Enter option changed while the text is typed: its lines again, prepared for it.
    void switchEnter(bool useEnter);
    // Whether the line limit applies: a text is typed and it has lines (a trainer text always has).
    bool limitable() const { return engine_.active() && (trainer_ || !rawLines_.empty()); }
    size_t rawLineCount() const { return rawLines_.size(); }
    // Keeps `count` working lines of a course or file text, as coreLimitLines says.
    void limitLines(int count);

    int course() const { return course_; }  // -1 for a Personal Trainer lesson
    int lesson() const { return lesson_; }
    bool trainerText() const { return trainer_; }
    const std::string& explanation() const { return explanation_; }
    void setExplanation(const std::string& text) { explanation_ = text; }

  private:
    TypingEngine& engine_;
    int course_ = 0;
    int lesson_ = 0;
    bool trainer_ = false;
    std::vector<std::string> rawLines_;
    std::vector<std::string> preparedLines_;  // the line limit repeats these
    std::string explanation_;                 // the text's explanation, kept while the rules show
};

}  // namespace teclora
