#pragma once
// The program-wide state, owned by one object that main() creates and hands to the windows.
// Tests create a fresh one.

#include <memory>
#include <string>

#include "core/classic/cheat_mode.h"
#include "core/content/generator_theme.h"
#include "core/courses/trainer.h"
#include "core/foundation/feedback_sounds.h"
#include "core/foundation/ini_store.h"
#include "core/foundation/language.h"
#include "core/foundation/random.h"

namespace teclora {

struct ProgramContext {
    Language language;
    // ModoTrampa: every key counts as the expected one (set by the on-screen keyboard or Ctrl+F12).
    CheatMode cheatMode;
    // The feedback sounds and their switches (mnuConSonidoTeclas, mnuConSonidoErrores, the Core
    // course's pair, the children's tick), played through the program's player once the window
    // registry has connected it.
    FeedbackSounds feedback;
    // The program's one random generator, seeded from the clock.
    RandomGenerator random;
    // Where the users file, the INI files and the external lessons live.
    std::string dataFolder;
    // "Teclora.dat" or "CursoTeclora.dat", chosen when the main window is created.
    std::string usersFileName = "CursoTeclora.dat";
    // The main window's user label ("Usuario: " + name), empty while nobody is logged in.
    std::string userLabel;
    // Millions of processor ticks per second, measured once after start-up (0 until then).
    long long processorSpeed = 0;
    // The one theme generator, shared by the generator window and the Personal Trainer.
    ThemeGenerator themeGenerator{random};
    // The Personal Trainer's state for the run (free letters, line count).
    PersonalTrainer trainer;

    // The memory the users file is read into, kept from one save to the next.
    std::shared_ptr<FileBufferPool> storeBuffers = std::make_shared<FileBufferPool>();

    IniStoreConfig storeConfig() const {
        IniStoreConfig config;
        config.dataFolder = dataFolder;
        config.buffers = storeBuffers;
        return config;
    }
};

}  // namespace teclora
