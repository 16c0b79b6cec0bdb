// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// What every pastime window receives from the library: the learner's language (and the library's own
// two-language texts), the hit and miss sounds (played only when the caller's sound flag is on), the
// best-score store, the dialogs seam, and which variant of the pastime was asked for.

#include <QString>
#include <memory>
#include <string>
#include <string_view>

#include "best_scores.h"
#include "core/foundation/feedback_sound_player.h"
#include "pastime_dialogs.h"

namespace teclora::pastimes {

// What the program tells the library before a pastime (the optional setup export).
struct PastimeSetup {
    int language = 0;  // 0 Spanish, 1 English
    std::string dataFolder;
    int variant = 0;  // MsgIn: 0 a message, 1 a file
};

inline constexpr int kMsgInMessage = 0;
inline constexpr int kMsgInFile = 1;

// A text in both languages, written in UTF-8.
struct Bilingual {
    const char* es;
    const char* en;
};

class PastimeContext {
  public:
    // `player` may be null (no sound at all); it is not owned.
    PastimeContext(PastimeSetup setup, SoundPlayer* player, SoundModule soundModule, bool soundsOn,
                   PastimeDialogs* dialogs);
    // The library's own: the program's sound module and the sounds of `soundsModule` (the sound
    // library, or the program itself), loaded only when `soundsOn`; Qt's dialogs.
    static std::unique_ptr<PastimeContext> forProgram(PastimeSetup setup, const char* soundsModule,
                                                      bool soundsOn);
    ~PastimeContext();

    int language() const { return setup_.language; }
    bool english() const { return setup_.language == 1; }
    int variant() const { return setup_.variant; }
    QString text(Bilingual t) const { return QString::fromUtf8(english() ? t.en : t.es); }
    QString text(const char* es, const char* en) const { return text(Bilingual{es, en}); }

    bool soundsOn() const { return soundsOn_; }
    void playHit();
    void playMiss();

    BestScores& scores() { return scores_; }
    PastimeDialogs& dialogs() { return *dialogs_; }

  private:
    void play(std::string_view name);

    PastimeSetup setup_;
    SoundPlayer* player_;
    SoundModule soundModule_;
    bool soundsOn_;
    PastimeDialogs* dialogs_;
    BestScores scores_;
    // Owned only by the library's own context.
    std::unique_ptr<SoundPlayer> ownedPlayer_;
    std::unique_ptr<PastimeDialogs> ownedDialogs_;
};

}  // namespace teclora::pastimes
