// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// One harness per parser. Each is an ordinary function of the input bytes: libFuzzer calls it from a
// fuzz target of its own (fuzz_main.cpp), and the regular test suite replays every corpus file through it, so
// a finding that was fixed stays fixed. A harness checks what must hold beyond "no crash" with require(),
// which fails both kinds of run the same way.

#include <cstddef>
#include <cstdint>
#include <stdexcept>
#include <string>
#include <string_view>
#include <vector>

namespace teclora::fuzz {

class PropertyViolation : public std::logic_error {
  public:
    using std::logic_error::logic_error;
};

inline void require(bool holds, const char* what) {
    if (!holds) throw PropertyViolation(what);
}

using HarnessFunction = void (*)(std::string_view input);

struct Harness {
    const char* name;  // also the name of its corpus folder
    HarnessFunction run;
};

std::vector<Harness>& harnesses();

struct HarnessRegistrar {
    HarnessRegistrar(const char* name, HarnessFunction run) { harnesses().push_back({name, run}); }
};

// Cuts the input into pieces at a separator, so one input can fill several fields.
class InputPieces {
  public:
    static constexpr std::string_view kSeparator = "\n##\n";
    explicit InputPieces(std::string_view input) : rest_(input) {}
    // The next piece; empty once the input is used up.
    std::string_view next();
    // A small number from the next byte (0 when the input is used up), for options.
    unsigned char flags();

  private:
    std::string_view rest_;
};

// A private folder for harnesses that read files, made once per process and removed at its end.
std::string scratchPath(const std::string& name);
// Writes `bytes` to the scratch file `name` and returns its path.
std::string writeScratchFile(const std::string& name, std::string_view bytes);

// The harness of that name (nullptr when there is none).
HarnessFunction findHarness(std::string_view name);

}  // namespace teclora::fuzz

#define TECLORA_FUZZ_HARNESS(name)                                                          \
    static void name##_harness(std::string_view input);                                     \
    static const ::teclora::fuzz::HarnessRegistrar name##_registrar(#name, name##_harness); \
    static void name##_harness(std::string_view input)
