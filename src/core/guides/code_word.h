// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The code word typed by clicking letter keys of the on-screen keyboard and confirmed with Enter.
// Only what can still become the code word is kept: the buffer never outgrows it.

#include <string>
#include <string_view>

namespace teclora {

class CodeWordBuffer {
  public:
    explicit CodeWordBuffer(std::string_view word) : word_(word) {}

    void clear() {
        typed_.clear();
        spoilt_ = false;
    }
    // One clicked caption. Once the typed text stops being the start of the word, it can match no more
    // until it is cleared.
    void append(std::string_view caption) {
        if (spoilt_) return;
        if (typed_.size() + caption.size() > word_.size() ||
            word_.compare(typed_.size(), caption.size(), caption) != 0) {
            spoilt_ = true;
            typed_.clear();
            return;
        }
        typed_ += caption;
    }
    bool matches() const { return !spoilt_ && typed_ == word_; }
    std::size_t held() const { return typed_.size(); }

  private:
    std::string word_;
    std::string typed_;
    bool spoilt_ = false;
};

// Five letter keys, then Enter.
inline constexpr std::string_view kCheatCodeWord = "TRUCO";

}  // namespace teclora
