// libSonLetTeclora: the voice plug-in. Reads aloud the character the learner must type next, with
// espeak-ng, in a Spanish or English voice after the program's Language. Each new character cuts off
// the one being read. Without a sound device, or without espeak-ng's data, it stays silent.
//
// The program calls SonarLetra after every key on its user-interface thread, so the call only hands the
// character to a worker thread of ours: starting espeak-ng, and opening the sound device, take far
// longer than a frame.
//
// espeak-ng (and the sound libraries it brings) is opened by that worker on the first letter read, not
// when the program loads this plug-in: a learner who never turns letter reading on never pays for it.

#include <dlfcn.h>
#include <espeak-ng/speak_lib.h>

#include <condition_variable>
#include <mutex>
#include <string>
#include <thread>

#include "core/foundation/plugin_letter_names.h"

namespace {

// The few espeak-ng functions we call, looked up in the library once it is opened.
struct Espeak {
    decltype(&espeak_Initialize) initialize = nullptr;
    decltype(&espeak_SetVoiceByName) setVoiceByName = nullptr;
    decltype(&espeak_Cancel) cancel = nullptr;
    decltype(&espeak_Synth) synth = nullptr;

    // False when the library, or one of the functions, is missing.
    bool open() {
        void* library = dlopen("libespeak-ng.so.1", RTLD_NOW | RTLD_LOCAL);
        if (!library) return false;
        initialize = reinterpret_cast<decltype(initialize)>(dlsym(library, "espeak_Initialize"));
        setVoiceByName = reinterpret_cast<decltype(setVoiceByName)>(dlsym(library, "espeak_SetVoiceByName"));
        cancel = reinterpret_cast<decltype(cancel)>(dlsym(library, "espeak_Cancel"));
        synth = reinterpret_cast<decltype(synth)>(dlsym(library, "espeak_Synth"));
        return initialize && setVoiceByName && cancel && synth;
    }
};

class Reader {
  public:
    void read(unsigned char character) {
        std::lock_guard<std::mutex> lock(mutex_);
        pending_ = character;
        hasPending_ = true;
        start();
        wake_.notify_one();
    }

    void setLanguage(int language) {
        std::lock_guard<std::mutex> lock(mutex_);
        language_ = language == 1 ? 1 : 0;
    }

  private:
    void start() {
        if (started_) return;
        started_ = true;
        std::thread([this] { run(); }).detach();
    }

    void run() {
        Espeak espeak;
        const bool ready = espeak.open() && espeak.initialize(AUDIO_OUTPUT_PLAYBACK, 0, nullptr, 0) > 0;
        int voice = -1;
        while (true) {
            unsigned char character;
            int language;
            {
                std::unique_lock<std::mutex> lock(mutex_);
                wake_.wait(lock, [this] { return hasPending_; });
                hasPending_ = false;
                character = pending_;
                language = language_;
            }
            if (!ready) continue;
            if (language != voice && espeak.setVoiceByName(language == 1 ? "en" : "es") == EE_OK)
                voice = language;
            speak(espeak, teclora::spokenLetter(character, language));
        }
    }

    static void speak(const Espeak& espeak, const teclora::SpokenLetter& spoken) {
        if (spoken.text.empty()) return;
        espeak.cancel();
        std::string text = spoken.text;
        unsigned int flags = espeakCHARS_UTF8;
        if (!spoken.isKeyName) {
            // Single characters are named ("a", "coma", "uve doble") rather than read as a word.
            if (text == "<") text = "&lt;";
            if (text == "&") text = "&amp;";
            text = "<say-as interpret-as=\"characters\">" + text + "</say-as>";
            flags |= espeakSSML;
        }
        espeak.synth(text.c_str(), text.size() + 1, 0, POS_CHARACTER, 0, flags, nullptr, nullptr);
    }

    std::mutex mutex_;
    std::condition_variable wake_;
    bool started_ = false;
    bool hasPending_ = false;
    unsigned char pending_ = 0;
    int language_ = 0;
};

// Never destroyed: the worker may still be waiting when the program ends.
Reader& reader() {
    static Reader* r = new Reader;
    return *r;
}

}  // namespace

extern "C" __attribute__((visibility("default"))) void FijarIdioma(int language) {
    reader().setLanguage(language);
}

extern "C" __attribute__((visibility("default"))) void SonarLetra(unsigned char character) {
    reader().read(character);
}
