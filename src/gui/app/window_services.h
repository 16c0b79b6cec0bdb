#pragma once
// What every window is given: the program context and the services through which it asks the
// user, plays sounds, reads documents and opens pages.

#include <QString>
#include <functional>

#include "core/app/modes.h"
#include "core/app/program_context.h"
#include "core/content/external_document.h"
#include "core/foundation/feedback_sound_player.h"

namespace teclora {

class Dialogs;
class NumLock;
class PluginLibraries;

struct WindowServices {
    ProgramContext& context;
    Modes& modes;
    Dialogs& dialogs;
    SoundPlayer& sounds;
    DocumentReader& documents;
    // Opens a saved page in the user's browser (tests record instead).
    std::function<void(const QString& path)> openPage;
    // Readies the sound device before typing starts (it is not opened at start-up).
    std::function<void()> prepareSounds;
    // The program's optional outside libraries, loaded once for the run (none in the timed-test
    // edition and in tests that do not give them).
    PluginLibraries* plugins = nullptr;
    // Loads them (setting `plugins`) when the classic window is made; empty where `plugins` is given.
    std::function<void()> loadPlugins;
    // Num Lock, which the keypad course turns on; none: the keyboard guide asks the learner to.
    NumLock* numLock = nullptr;
};

}  // namespace teclora
