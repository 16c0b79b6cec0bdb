// libSonLetTeclora: the voice plug-in. Reads aloud the character the learner must type next, with
// espeak-ng, in a Spanish or English voice after the program's Language. Each new character cuts off
// the one being read. Without a sound device, or without espeak-ng's data, it stays silent.

#include <espeak-ng/speak_lib.h>

#include <cstring>
#include <mutex>
#include <string>

#include "core/foundation/plugin_letter_names.h"

namespace {

std::mutex gLock;
bool gTried = false;
bool gReady = false;
int gLanguage = 0;

bool applyVoice() {
    return espeak_SetVoiceByName(gLanguage == 1 ? "en" : "es") == EE_OK;
}

bool ready() {
    if (!gTried) {
        gTried = true;
        gReady = espeak_Initialize(AUDIO_OUTPUT_PLAYBACK, 0, nullptr, 0) > 0 && applyVoice();
    }
    return gReady;
}

}  // namespace

extern "C" __attribute__((visibility("default"))) void FijarIdioma(int language) {
    std::lock_guard<std::mutex> lock(gLock);
    gLanguage = language == 1 ? 1 : 0;
    if (gReady) applyVoice();
}

extern "C" __attribute__((visibility("default"))) void SonarLetra(unsigned char character) {
    std::lock_guard<std::mutex> lock(gLock);
    const teclora::SpokenLetter spoken = teclora::spokenLetter(character, gLanguage);
    if (spoken.text.empty() || !ready()) return;
    espeak_Cancel();
    if (spoken.isKeyName) {
        espeak_Synth(spoken.text.c_str(), spoken.text.size() + 1, 0, POS_CHARACTER, 0, espeakCHARS_UTF8,
                     nullptr, nullptr);
    } else {
        // Single characters are named ("a", "coma", "uve doble") rather than read as a word.
        const std::string ssml = "<say-as interpret-as=\"characters\">" +
                                 (spoken.text == "<"   ? std::string("&lt;")
                                  : spoken.text == "&" ? "&amp;"
                                                       : spoken.text) +
                                 "</say-as>";
        espeak_Synth(ssml.c_str(), ssml.size() + 1, 0, POS_CHARACTER, 0, espeakCHARS_UTF8 | espeakSSML,
                     nullptr, nullptr);
    }
}
