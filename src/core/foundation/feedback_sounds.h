#pragma once
// The short sounds that accompany typing and the switches that govern them. The rules (which sound
// plays under which switch, what the children's option bits mean) live here; the playing itself goes
// through a SoundPlayer, which the program backs with the sound device and tests with a recorder.

#include <string>
#include <string_view>

#include "core/foundation/feedback_sound_player.h"

namespace teclora {

// The two sounds the program carries.
inline constexpr std::string_view kSoundHit = "ACIERTO";
inline constexpr std::string_view kSoundMiss = "FALLO";

// A key-sound / error-sound pair of switches.
struct SoundSwitches {
    bool keySound = true;    // "ACIERTO" for a correct key
    bool errorSound = true;  // "FALLO" for an error
    bool any() const { return keySound || errorSound; }
};

// True when `name` is one of the two feedback sounds and its switch is on.
bool feedbackSoundAllowed(std::string_view name, const SoundSwitches& switches);

// The option bits of PlayChildrenSound.
struct ChildrenSoundOptions {
    static constexpr int kLoop = 1;             // repeat until another sound starts
    static constexpr int kWait = 2;             // return only when the sound has ended
    static constexpr int kDoNotInterrupt = 4;   // leave a playing sound alone (and play nothing)
    static constexpr int kDoNotWaitIfBusy = 8;  // give up at once when the device is busy
    // What the children's course always passes.
    static constexpr int kProgramDefault = kDoNotWaitIfBusy;
};

class FeedbackSounds {
  public:
    // Without a player every sound is silent until setPlayer().
    FeedbackSounds() : player_(&silent_) {}
    explicit FeedbackSounds(SoundPlayer& player) : player_(&player) {}
    FeedbackSounds(const FeedbackSounds&) = delete;
    FeedbackSounds& operator=(const FeedbackSounds&) = delete;
    void setPlayer(SoundPlayer& player) { player_ = &player; }
    void clearPlayer() { player_ = &silent_; }

    // The classic switches (menu items mnuConSonidoTeclas / mnuConSonidoErrores).
    SoundSwitches switches;
    // The Core course's own pair, kept by that window.
    SoundSwitches coreSwitches;
    // The children's window's "Con sonido" tick.
    bool childrenSound = true;

    // Where PlayCoreFeedback and the pastimes take their sounds: the sound library when it was
    // loaded, else the program itself. Callers pass true only when the library gave both feedback
    // sounds, so a library without them never leaves the Core course silent.
    void setSoundLibraryLoaded(bool loaded) {
        soundsModule_ = loaded ? SoundModule::Library : SoundModule::Program;
    }
    SoundModule soundsModule() const { return soundsModule_; }

    // "ACIERTO" under the key sound, "FALLO" under the error sound; anything else is silent.
    // A new sound cuts off the one playing.
    void PlayFeedback(std::string_view name);
    // The same under the Core course's switches, from the sounds module.
    void PlayCoreFeedback(std::string_view name);
    // Any named sound of `module`, under the children's tick and the option bits. A name the module
    // lacks plays nothing and stops nothing. True when a sound was started.
    bool PlayChildrenSound(std::string_view name, int options, SoundModule module = SoundModule::Program);

    SoundPlayer& player() { return *player_; }

  private:
    class SilentPlayer : public SoundPlayer {
      public:
        bool hasSound(SoundModule, std::string_view) const override { return false; }
        void play(SoundModule, std::string_view, bool) override {}
        void stop() override {}
        bool isPlaying() const override { return false; }
        void waitUntilFinished() override {}
    };
    SilentPlayer silent_;
    SoundPlayer* player_;
    SoundModule soundsModule_ = SoundModule::Program;
};

}  // namespace teclora
