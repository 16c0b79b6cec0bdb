// SPDX-License-Identifier: GPL-3.0-or-later
#include "memory_game.h"

#include <array>
#include <map>
#include <vector>

#include "core/foundation/cp1252.h"

namespace teclora::pastimes {
namespace {

// Words by length, written in UTF-8 and converted once. Everyday words a learner knows, so the game is
// about remembering, not spelling.
const char* const kSpanishWords[] = {
    "sol",         "mar",         "pan",          "luz",           "año",
    "té",          "más",         "día",          "río",           "pie",
    "casa",        "niño",        "mesa",         "árbol",         "gato",
    "baño",        "café",        "papá",         "leña",          "sofá",
    "perro",       "canción",     "libro",        "música",        "limón",
    "jardín",      "piano",       "señal",        "ratón",         "lápiz",
    "ventana",     "teclado",     "montaña",      "pájaro",        "estrella",
    "camión",      "plátano",     "espejo",       "compañía",      "número",
    "mariposa",    "cuaderno",    "película",     "tortuga",       "montañas",
    "escalera",    "bolígrafo",   "murciélago",   "naranja",       "pequeño",
    "mañana",      "pingüino",    "corazón",      "canciones",     "teléfono",
    "helicóptero", "computadora", "vocabulario",  "chocolate",     "bicicleta",
    "sacapuntas",  "matemáticas", "electricidad", "caleidoscopio", "extraordinario",
    "refrigerador"};
// byLength regroups this list by length, so its order only sets the order of the words within each
// length.
const char* const kEnglishWords[] = {
    "sun",         "sea",         "cat",         "dog",        "map",         "key",         "cup",
    "box",         "pen",         "red",         "book",       "tree",        "fish",        "moon",
    "rain",        "door",        "milk",        "star",       "bird",        "lamp",        "apple",
    "house",       "piano",       "chair",       "plant",      "river",       "train",       "green",
    "music",       "table",       "window",      "garden",     "yellow",      "rabbit",      "pencil",
    "bridge",      "planet",      "castle",      "orange",     "summer",      "kitchen",     "morning",
    "dolphin",     "picture",     "teacher",     "rainbow",    "blanket",     "library",     "keyboard",
    "elephant",    "mountain",    "sandwich",    "calendar",   "triangle",    "umbrella",    "butterfly",
    "chocolate",   "telephone",   "adventure",   "dinosaur",   "crocodile",   "helicopter",  "basketball",
    "strawberry",  "watermelon",  "vocabulary",  "photograph", "electricity", "grasshopper", "imagination",
    "temperature", "caterpillar", "refrigerator"};

using WordsByLength = std::map<int, std::vector<std::string>>;

// Lengths are taken after cp converts each word, so they count the converted single bytes. The
// Spanish "año" files under 3, matching the three keys a learner types. Words keep their list
// order within each length.
WordsByLength byLength(const char* const* words, std::size_t count) {
    WordsByLength out;
    for (std::size_t i = 0; i < count; ++i) {
        const std::string w = cp(words[i]);
        out[static_cast<int>(w.size())].push_back(w);
    }
    return out;
}

// The static locals build each table once, on first use. Language 1 selects English; any other
// value selects Spanish.
const WordsByLength& words(int language) {
    static const WordsByLength spanish = byLength(kSpanishWords, std::size(kSpanishWords));
    static const WordsByLength english = byLength(kEnglishWords, std::size(kEnglishWords));
    return language == 1 ? english : spanish;
}

const std::string& letters(int language) {
    // The Spanish pool is converted the same way as the words, so ñ and the accented vowels are
    // single bytes that type() can compare one by one.
    static const std::string spanish = cp("abcdefghijklmnñopqrstuvwxyzáéíóú");
    static const std::string english = "abcdefghijklmnopqrstuvwxyz";
    return language == 1 ? english : spanish;
}

}  // namespace

bool sameLetter(unsigned char expected, unsigned char typed) {
    // Both bytes are lowered with cp1252Lower before the comparison.
    return cp1252Lower(expected) == cp1252Lower(typed);
}

const std::vector<std::string>& memoryWords(int language, int length) {
    // A length with no words returns this static empty list. The returned reference stays valid,
    // and draw() treats the empty list as "use letters".
    static const std::vector<std::string> none;
    const auto& all = words(language);
    const auto it = all.find(length);
    return it == all.end() ? none : it->second;
}

MemoryGame::MemoryGame(MemoryMode mode, int language, std::mt19937& random)
    : mode_(mode), language_(language == 1 ? 1 : 0), random_(random) {
    draw();
}

void MemoryGame::draw() {
    sequence_.clear();
    typed_.clear();
    // The list is looked up even in letters mode. It only matters when mode_ is Words, and an
    // empty list there sends the round to letters.
    const std::vector<std::string>& list = memoryWords(language_, wantedLength_);
    if (mode_ == MemoryMode::Words && !list.empty()) {
        std::uniform_int_distribution<std::size_t> pick(0, list.size() - 1);
        sequence_ = list[pick(random_)];
    } else {
        // Letters (and words longer than any in the list): no letter twice in a row, which would be
        // hard to tell apart in a glance.
        const std::string& pool = letters(language_);
        std::uniform_int_distribution<std::size_t> pick(0, pool.size() - 1);
        // A draw equal to the previous letter is thrown away and redrawn, so only accepted letters
        // count toward wantedLength_. With a pool of 26 or more letters the loop always ends.
        while (static_cast<int>(sequence_.size()) < wantedLength_) {
            const char c = pool[pick(random_)];
            if (sequence_.empty() || sequence_.back() != c) sequence_ += c;
        }
    }
    phase_ = Phase::Showing;
}

void MemoryGame::hideSequence() {
    if (phase_ == Phase::Showing) phase_ = Phase::Recalling;
}

MemoryGame::KeyResult MemoryGame::type(unsigned char ch) {
    if (phase_ != Phase::Recalling) return KeyResult::Ignored;
    // In Recalling, typed_ is always shorter than sequence_, because the last right character
    // moves the phase to RoundWon. The index therefore stays in range.
    const unsigned char expected = static_cast<unsigned char>(sequence_[typed_.size()]);
    if (!sameLetter(expected, ch)) {
        // With 3 lives, the first and second mistakes leave 2 and then 1 and give RoundLost. The
        // third reaches 0 and gives Over.
        --lives_;
        phase_ = lives_ > 0 ? Phase::RoundLost : Phase::Over;
        return KeyResult::Wrong;
    }
    // The expected byte is stored rather than the typed one, so typed_ keeps the sequence's own
    // case even when the learner typed it in the other case.
    typed_ += static_cast<char>(expected);
    if (typed_.size() == sequence_.size()) {
        longest_ = std::max(longest_, length());
        phase_ = Phase::RoundWon;
    }
    return KeyResult::Right;
}

void MemoryGame::nextRound() {
    // A won round grows the next sequence by one. A lost round keeps the length. Showing,
    // Recalling and Over change nothing and keep the round number.
    if (phase_ == Phase::RoundWon) {
        ++wantedLength_;
    } else if (phase_ != Phase::RoundLost) {
        return;
    }
    ++round_;
    draw();
}

}  // namespace teclora::pastimes
