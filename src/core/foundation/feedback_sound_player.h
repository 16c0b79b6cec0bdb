#pragma once
// The small interface through which the program plays its sounds. The sound module backs it with
// the ClipMixer feeding one output stream; tests use the RecordingSoundPlayer beside this file.

#include <string>
#include <string_view>

namespace teclora {

// Where a named sound is looked up: the program's own embedded sounds, or the optional sound library.
enum class SoundModule { Program, Library };

class SoundPlayer {
  public:
    virtual ~SoundPlayer() = default;
    // True when `module` holds a sound called `name`.
    virtual bool hasSound(SoundModule module, std::string_view name) const = 0;
    // Starts the sound at once, cutting off the one playing. Unknown names do nothing.
    virtual void play(SoundModule module, std::string_view name, bool loop) = 0;
    virtual void stop() = 0;
    virtual bool isPlaying() const = 0;
    // Returns when the sound playing has ended (at once when none plays or there is no device).
    virtual void waitUntilFinished() = 0;
};

}  // namespace teclora
