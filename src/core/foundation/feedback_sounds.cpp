/*
 * Applies the rules on top of a SoundPlayer: feedback sounds play only under their own switch, and
 * the children's sounds only under the tick and the option bits. Every call reaches the player
 * through player_, which is the silent player until one is set.
 */
#include "core/foundation/feedback_sounds.h"

namespace teclora {

bool feedbackSoundAllowed(std::string_view name, const SoundSwitches& switches) {
    return (name == kSoundHit && switches.keySound) || (name == kSoundMiss && switches.errorSound);
}

void FeedbackSounds::PlayFeedback(std::string_view name) {
    if (feedbackSoundAllowed(name, switches)) player_->play(SoundModule::Program, name, false);
}

void FeedbackSounds::PlayCoreFeedback(std::string_view name) {
    // The sounds module is the library when it was loaded, so the name is checked there before
    // playing.
    if (feedbackSoundAllowed(name, coreSwitches) && player_->hasSound(soundsModule_, name))
        player_->play(soundsModule_, name, false);
}

bool FeedbackSounds::PlayChildrenSound(std::string_view name, int options, SoundModule module) {
    if (!childrenSound || !player_->hasSound(module, name)) return false;
    // With kDoNotInterrupt and a sound already playing, this returns false and leaves that sound
    // going; for example, options 4 while busy play nothing.
    if ((options & ChildrenSoundOptions::kDoNotInterrupt) && player_->isPlaying()) return false;
    const bool loop = (options & ChildrenSoundOptions::kLoop) != 0;
    player_->play(module, name, loop);
    // A looping sound never ends by itself, so it is always asynchronous.
    if ((options & ChildrenSoundOptions::kWait) && !loop) player_->waitUntilFinished();
    return true;
}

}  // namespace teclora
