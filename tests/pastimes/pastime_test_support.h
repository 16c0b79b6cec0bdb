// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// What the pastime window tests share: a context with a recording sound player, scripted dialogs and a
// temporary data folder, and key helpers that send any character (QTest's own take ASCII only).

#include <QApplication>
#include <QKeyEvent>
#include <QTemporaryDir>
#include <QTest>
#include <deque>
#include <memory>
#include <optional>

#include "core/foundation/feedback_recording_player.h"
#include "pastime_context.h"

namespace teclora::pastimes::testing {

// Answers from queues and records every question.
class ScriptedPastimeDialogs : public PastimeDialogs {
  public:
    std::deque<std::optional<QString>> openAnswers;
    std::deque<std::optional<QString>> saveAnswers;
    std::deque<bool> yesNoAnswers;
    QStringList asked;     // the yes/no questions
    QStringList informed;  // the messages shown

    std::optional<QString> openFile(QWidget*, const QString& title, const QString&) override {
        return take(openAnswers, title);
    }
    std::optional<QString> saveFile(QWidget*, const QString& title, const QString&, const QString&) override {
        return take(saveAnswers, title);
    }
    bool askYesNo(QWidget*, const QString&, const QString& text) override {
        asked << text;
        if (yesNoAnswers.empty()) return false;
        const bool a = yesNoAnswers.front();
        yesNoAnswers.pop_front();
        return a;
    }
    void inform(QWidget*, const QString&, const QString& text) override { informed << text; }

  private:
    static std::optional<QString> take(std::deque<std::optional<QString>>& q, const QString&) {
        if (q.empty()) return std::nullopt;
        auto a = q.front();
        q.pop_front();
        return a;
    }
};

struct PastimeFixture {
    QTemporaryDir dataDir;
    RecordingSoundPlayer sounds;
    ScriptedPastimeDialogs dialogs;
    std::unique_ptr<PastimeContext> context;

    explicit PastimeFixture(int language = 0, bool soundsOn = true, int variant = 0) {
        PastimeSetup setup;
        setup.language = language;
        setup.dataFolder = dataDir.path().toStdString();
        setup.variant = variant;
        context = std::make_unique<PastimeContext>(setup, &sounds, SoundModule::Program, soundsOn, &dialogs);
    }
    int count(std::string_view name) const {
        int n = 0;
        for (const auto& p : sounds.played)
            if (p.name == name) ++n;
        return n;
    }
};

// A key press (and release) carrying `text`, as a keyboard layout delivers it.
inline void typeText(QWidget* w, const QString& text, Qt::Key key = Qt::Key_unknown) {
    QKeyEvent press(QEvent::KeyPress, key, Qt::NoModifier, text);
    QApplication::sendEvent(w, &press);
    QKeyEvent release(QEvent::KeyRelease, key, Qt::NoModifier, text);
    QApplication::sendEvent(w, &release);
}

inline void pressKey(QWidget* w, Qt::Key key) {
    QTest::keyClick(w, key);
}

}  // namespace teclora::pastimes::testing
