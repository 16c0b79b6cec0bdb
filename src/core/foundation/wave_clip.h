// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// WAVE data read into what the sound output plays: mono 16-bit samples at the output's rate. The
// program's own clips and those of the sound library are plain RIFF PCM; other encodings are refused.

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace teclora {

struct WaveClip {
    int format = 0;                     // 1: PCM
    int channels = 0;                   // as stored; the samples below are mixed down to one
    int bitsPerSample = 0;              // as stored
    int rate = 0;                       // frames per second
    std::vector<std::int16_t> samples;  // mono
};

// Reads RIFF/WAVE PCM data (8, 16, 24 or 32 bits, any number of channels). A data chunk cut short
// keeps the whole frames it holds. On failure returns nothing and says why in `error`.
std::optional<WaveClip> readWave(std::string_view bytes, std::string& error);

// The same sound at another rate (linear interpolation between neighbouring samples).
std::vector<std::int16_t> resampleMono(const std::vector<std::int16_t>& samples, int fromRate, int toRate);

}  // namespace teclora
