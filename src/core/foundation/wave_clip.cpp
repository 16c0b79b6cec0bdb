// SPDX-License-Identifier: GPL-3.0-or-later
#include "core/foundation/wave_clip.h"

#include <algorithm>
#include <cstddef>

namespace teclora {
namespace {

// The only encoding accepted once any extensible header has been resolved.
constexpr int kFormatPcm = 1;
// Marks the extensible header, whose real encoding code sits at offset 24 of the fmt body.
constexpr int kFormatExtensible = 0xFFFE;

// Assembles `bytes` bytes starting at `at`, least significant first, reading from the last byte
// down. For example, bytes 0x10 0x27 give 0x2710 = 10000.
std::uint32_t littleEndian(std::string_view b, std::size_t at, int bytes) {
    std::uint32_t v = 0;
    for (int i = bytes - 1; i >= 0; --i) v = v << 8 | static_cast<unsigned char>(b[at + i]);
    return v;
}

// One stored sample as a signed 16-bit value: 8-bit data is unsigned, wider data keeps its top 16 bits.
int sampleAt(std::string_view b, std::size_t at, int bytes) {
    // For 24-bit data the last two of the three bytes are read; for 32-bit data, the last two of
    // the four.
    if (bytes == 1) return (static_cast<unsigned char>(b[at]) - 128) * 256;
    return static_cast<std::int16_t>(littleEndian(b, at + bytes - 2, 2));
}

}  // namespace

std::optional<WaveClip> readWave(std::string_view bytes, std::string& error) {
    if (bytes.size() < 12 || bytes.substr(0, 4) != "RIFF" || bytes.substr(8, 4) != "WAVE") {
        error = "not WAVE data";
        return std::nullopt;
    }
    WaveClip clip;
    std::string_view data;
    bool haveFormat = false, haveData = false;
    // Walks the chunks after the 12-byte RIFF/WAVE header until fewer than 8 header bytes remain.
    for (std::size_t at = 12; at + 8 <= bytes.size();) {
        const std::string_view id = bytes.substr(at, 4);
        const std::size_t size = littleEndian(bytes, at + 4, 4);
        // A body that claims more than is left is cut to what remains, so a short data chunk still
        // yields its whole frames.
        const std::string_view body = bytes.substr(at + 8, std::min(size, bytes.size() - at - 8));
        // A later fmt chunk overwrites an earlier one, while only the first data chunk is kept.
        if (id == "fmt " && body.size() >= 16) {
            clip.format = static_cast<int>(littleEndian(body, 0, 2));
            clip.channels = static_cast<int>(littleEndian(body, 2, 2));
            clip.rate = static_cast<int>(littleEndian(body, 4, 4));
            clip.bitsPerSample = static_cast<int>(littleEndian(body, 14, 2));
            // The extensible header names the real encoding in the first two bytes of its sub-format.
            if (clip.format == kFormatExtensible && body.size() >= 26)
                clip.format = static_cast<int>(littleEndian(body, 24, 2));
            haveFormat = true;
        } else if (id == "data" && !haveData) {
            data = body;
            haveData = true;
        }
        at += 8 + size + (size & 1);  // chunks are padded to an even length
    }
    // The checks run in this order, so a file that lacks both chunks reports the format chunk
    // first.
    if (!haveFormat)
        error = "no format chunk";
    else if (clip.format != kFormatPcm)
        error = "not PCM (format " + std::to_string(clip.format) + ")";
    else if (clip.channels < 1 || clip.rate < 1 || clip.bitsPerSample % 8 || clip.bitsPerSample < 8 ||
             clip.bitsPerSample > 32)
        error = "unsupported PCM layout";
    else if (!haveData)
        error = "no data chunk";
    else
        error.clear();
    if (!error.empty()) return std::nullopt;

    const int sampleBytes = clip.bitsPerSample / 8;
    const std::size_t frameBytes = static_cast<std::size_t>(sampleBytes) * clip.channels;
    // Trailing bytes that don't fill a frame are dropped. For example, 10 bytes of 16-bit stereo
    // (4 bytes a frame) give 2 frames.
    const std::size_t frames = data.size() / frameBytes;
    clip.samples.resize(frames);
    for (std::size_t f = 0; f < frames; ++f) {
        long sum = 0;
        for (int c = 0; c < clip.channels; ++c)
            sum += sampleAt(data, f * frameBytes + c * sampleBytes, sampleBytes);
        // Channels are averaged with integer division, which truncates toward zero. For example,
        // stereo 100 and -51 sum to 49, giving 24.
        clip.samples[f] = static_cast<std::int16_t>(sum / clip.channels);
    }
    return clip;
}

std::vector<std::int16_t> resampleMono(const std::vector<std::int16_t>& samples, int fromRate, int toRate) {
    // The same samples come back unchanged when nothing needs doing or a rate is not positive.
    if (fromRate == toRate || samples.empty() || fromRate < 1 || toRate < 1) return samples;
    const std::size_t n = samples.size();
    // Rounds n * toRate / fromRate up. For example, 4 samples from 22050 to 44100 give (176400 +
    // 22049) / 22050 = 8.
    const auto outCount =
        static_cast<std::size_t>((static_cast<long long>(n) * toRate + fromRate - 1) / fromRate);
    std::vector<std::int16_t> out(outCount);
    for (std::size_t i = 0; i < outCount; ++i) {
        // Position in the source in whole samples and the remainder, in units of 1/toRate.
        const long long scaled = static_cast<long long>(i) * fromRate;
        // Because i stays below n * toRate / fromRate, `at` stays below n. The last source sample
        // has no right neighbour, so it is held flat.
        const std::size_t at = static_cast<std::size_t>(scaled / toRate);
        const long long frac = scaled % toRate;
        const int a = samples[at];
        const int b = at + 1 < n ? samples[at + 1] : a;
        // Moves from a toward b by frac/toRate. For example, at 22050 to 44100, i = 1 gives frac =
        // 22050, which is the midpoint.
        out[i] = static_cast<std::int16_t>(a + (b - a) * frac / toRate);
    }
    return out;
}

}  // namespace teclora
