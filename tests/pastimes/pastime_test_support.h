// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// What the pastime window tests share: a context with a recording sound player, scripted dialogs and a
// temporary data folder, and key helpers that send any character (QTest's own take ASCII only).

#include <QApplication>
#include <QInputMethodEvent>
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
    QStringList proposed;  // the names save dialogs proposed

    std::optional<QString> openFile(QWidget*, const QString& title, const QString&) override {
        return take(openAnswers, title);
    }
    std::optional<QString> saveFile(QWidget*, const QString& title, const QString&,
                                    const QString& name) override {
        proposed << name;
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
        std::optional<QString> a = std::move(q.front());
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

// Text as an input method commits it (a dead key and its vowel, on a Spanish layout).
inline void commitText(QWidget* w, const QString& text) {
    QInputMethodEvent im;
    im.setCommitString(text);
    QApplication::sendEvent(w, &im);
}

// Where the window tests leave their pictures for a person to look at.
inline QString screenshotPath(const QString& name) {
    return QCoreApplication::applicationDirPath() + QLatin1Char('/') + name;
}

// The window as a person sees it, once pending layout changes are done.
inline void saveShot(QWidget& w, const QString& name) {
    QApplication::processEvents();
    w.grab().save(screenshotPath(name));
}

}  // namespace teclora::pastimes::testing
