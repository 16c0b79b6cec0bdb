// SPDX-License-Identifier: GPL-3.0-or-later
#include "gui/courses/core_text_session.h"

#include "core/content/prepare_lines.h"

namespace teclora {

// Emptying the line source keeps a trainer lesson's source from feeding a later course or file
// text.
void CoreTextSession::clear() {
    course_ = 0;
    lesson_ = 0;
    trainer_ = false;
    rawLines_.clear();
    preparedLines_.clear();
    explanation_.clear();
    engine_.setLineSource({});
}

void CoreTextSession::start(const CoreText& text, bool useEnter, int zoneWidth) {
    // Everything is cleared first, so a previous trainer flag or line source cannot survive into
    // this text. The options and zone width are set before startSession so the session starts with
    // them.
    clear();
    course_ = text.course;
    lesson_ = text.lesson;
    rawLines_ = text.rawLines;
    preparedLines_ = text.workingLines;
    SessionStart s;
    s.lines = text.workingLines;
    s.exam = text.exam;
    s.lessonNumber = text.lesson;
    s.lessonLabel = text.title;
    engine_.options.useEnter = useEnter;
    engine_.setZoneWidth(zoneWidth);
    engine_.startSession(std::move(s));
}

void CoreTextSession::startTrainer(int lesson, bool exam, const std::string& title,
                                   TypingEngine::LineSource source, bool useEnter, int zoneWidth) {
    clear();
    trainer_ = true;
    // A course of -1 marks a trainer lesson. No lines are given, because the source makes them.
    course_ = -1;
    lesson_ = lesson;
    engine_.setLineSource(std::move(source));
    SessionStart s;
    s.exam = exam;
    s.lessonNumber = lesson;
    s.lessonLabel = title;
    engine_.options.useEnter = useEnter;
    engine_.setZoneWidth(zoneWidth);
    engine_.startSession(std::move(s));
}

void CoreTextSession::switchEnter(bool useEnter) {
    // The option is stored even when no text is active, so the next session uses it.
    engine_.options.useEnter = useEnter;
    if (!engine_.active()) return;
    if (trainer_) {
        // A trainer text restarts with no lines, leaving its source to make them again.
        engine_.restartWithLines({});
        return;
    }
    std::vector<std::string> lines = rawLines_;
    // The raw lines are prepared again for the new option, and the result replaces both the raw
    // and the prepared copies before the engine restarts with it.
    PrepareLines(lines, useEnter, false);
    rawLines_ = lines;
    preparedLines_ = lines;
    engine_.restartWithLines(std::move(lines));
}

void CoreTextSession::limitLines(int count) {
    // coreLimitLines gets the prepared lines, the count and the current line number. When it
    // returns nothing, the working lines are left as they are.
    if (auto lines = coreLimitLines(preparedLines_, count, engine_.lineNumber()))
        engine_.replaceWorkingLines(std::move(*lines));
}

}  // namespace teclora
