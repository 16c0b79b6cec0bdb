// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// "¿Qué tal estás de memoria?": a sequence is shown for a moment and typed back from memory. It starts
// at three characters and grows by one each round won. A wrong character costs one of three lives and
// the round is played again at the same length with a new sequence. Letters mode draws letters of the
// learner's language (Spanish ones include ñ and the accented vowels); words mode shows one word of
// the round's length. Texts are CP1252 bytes, as the program's key translation gives them.

#include <random>
#include <string>

namespace teclora::pastimes {

enum class MemoryMode { Letters, Words };

// The same letter: case does not matter (Ñ is ñ, Á is á); an accent does (a is not á).
bool sameLetter(unsigned char expected, unsigned char typed);

class MemoryGame {
  public:
    static constexpr int kFirstLength = 3;
    static constexpr int kLives = 3;

    enum class Phase { Showing, Recalling, RoundWon, RoundLost, Over };
    enum class KeyResult { Ignored, Right, Wrong };

    // `language` 0 Spanish, 1 English. The first round is shown at once.
    MemoryGame(MemoryMode mode, int language, std::mt19937& random);

    Phase phase() const { return phase_; }
    MemoryMode mode() const { return mode_; }
    const std::string& sequence() const { return sequence_; }
    const std::string& typed() const { return typed_; }
    int length() const { return static_cast<int>(sequence_.size()); }
    int round() const { return round_; }
    int lives() const { return lives_; }
    // The longest sequence typed back right in this game.
    int longest() const { return longest_; }
    // How long a sequence of `length` characters stays in view: longer ones need more time.
    static int showMilliseconds(int length) { return 600 + 400 * length; }

    // The sequence's time is up: the learner types it now.
    void hideSequence();
    // A typed character while recalling (anything else is ignored).
    KeyResult type(unsigned char ch);
    // After a won or lost round: the next one (longer after a win), shown at once.
    void nextRound();

  private:
    void draw();

    MemoryMode mode_;
    int language_;
    std::mt19937& random_;
    Phase phase_ = Phase::Showing;
    std::string sequence_;
    std::string typed_;
    int wantedLength_ = kFirstLength;
    int round_ = 1;
    int lives_ = kLives;
    int longest_ = 0;
};

// The words mode's words of `length` letters in `language` (CP1252); empty above the longest.
const std::vector<std::string>& memoryWords(int language, int length);

}  // namespace teclora::pastimes
