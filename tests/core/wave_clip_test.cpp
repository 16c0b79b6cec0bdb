// SPDX-License-Identifier: GPL-3.0-or-later
#include "core/foundation/wave_clip.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <string>
#include <vector>

namespace teclora {
namespace {

// Encodes the low `bytes` bytes of v least significant first, the byte order of WAVE headers;
// le(0x123456, 3) gives 0x56, 0x34, 0x12.
std::string le(std::uint32_t v, int bytes) {
    std::string s;
    for (int i = 0; i < bytes; ++i) s += static_cast<char>(v >> (8 * i) & 0xFF);
    return s;
}

// A RIFF chunk is a four-character id, a 4-byte body size and the body. An odd body gets one zero
// pad byte so the next chunk starts at an even offset, and the size field leaves that pad out.
std::string chunk(const std::string& id, const std::string& body) {
    std::string s = id + le(static_cast<std::uint32_t>(body.size()), 4) + body;
    if (body.size() % 2) s += '\0';
    return s;
}

// Block align is bytes per frame, so stereo 16-bit gives 4. The byte-rate field is the rate times
// that.
std::string fmtChunk(int format, int channels, int rate, int bits) {
    const int align = channels * bits / 8;
    return chunk("fmt ", le(format, 2) + le(channels, 2) + le(rate, 4) + le(rate * align, 4) + le(align, 2) +
                             le(bits, 2));
}

// The RIFF size counts the 4 bytes of "WAVE" plus every chunk after it.
std::string riff(const std::string& chunks) {
    return "RIFF" + le(4 + chunks.size(), 4) + "WAVE" + chunks;
}

// Casting to uint16_t stores negatives in two's complement, so -1000 becomes 0xFC18.
std::string pcm16(const std::vector<int>& samples) {
    std::string s;
    for (int v : samples) s += le(static_cast<std::uint16_t>(v), 2);
    return s;
}

struct GoodCase {
    const char* what;
    std::string bytes;
    int rate;
    std::vector<std::int16_t> samples;
};

TEST(ReadWave, DecodesPcmLayoutsToMono16) {
    // Expected samples traced: 8-bit is (byte - 128) * 256, so 0x80 gives 0 and 0xff gives
    // 127*256. Stereo frames are averaged, so {1000, 3000} gives 2000. 24-bit 0xFFFF00 keeps
    // 0xFFFF, which is -1. The cut-short data declares 100 bytes but holds 4 plus one stray byte,
    // which is half a frame and is dropped.
    const GoodCase cases[] = {
        {"16-bit mono",
         riff(fmtChunk(1, 1, 11025, 16) + chunk("data", pcm16({0, 1000, -1000, 32767}))),
         11025,
         {0, 1000, -1000, 32767}},
        {"8-bit mono is unsigned",
         riff(fmtChunk(1, 1, 22050, 8) + chunk("data", std::string("\x80\xff\x00", 3))),
         22050,
         {0, 127 * 256, -128 * 256}},
        {"stereo is mixed down",
         riff(fmtChunk(1, 2, 44100, 16) + chunk("data", pcm16({1000, 3000, -200, 200}))),
         44100,
         {2000, 0}},
        {"24-bit keeps its top 16 bits",
         riff(fmtChunk(1, 1, 48000, 24) + chunk("data", le(0x123456, 3) + le(0xFFFF00, 3))),
         48000,
         {0x1234, -1}},
        {"chunks before the format and odd-sized chunks are skipped",
         riff(chunk("LIST", "abc") + fmtChunk(1, 1, 8000, 16) + chunk("junk", "x") +
              chunk("data", pcm16({7, 8}))),
         8000,
         {7, 8}},
        {"a data chunk cut short keeps its whole frames",
         riff(fmtChunk(1, 1, 8000, 16) + "data" + le(100, 4) + pcm16({5, 6}) + "\x01"),
         8000,
         {5, 6}},
        {"an extensible header naming PCM",
         riff(chunk("fmt ", le(0xFFFE, 2) + le(1, 2) + le(8000, 4) + le(16000, 4) + le(2, 2) + le(16, 2) +
                                le(22, 2) + le(16, 2) + le(4, 4) + le(1, 2) + std::string(14, '\0')) +
              chunk("data", pcm16({-3}))),
         8000,
         {-3}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        // Starting from a non-empty error proves that readWave clears it on success, not merely
        // that it leaves it alone.
        std::string error = "stale";
        const auto clip = readWave(c.bytes, error);
        ASSERT_TRUE(clip) << error;
        EXPECT_EQ(error, "");
        EXPECT_EQ(clip->rate, c.rate);
        EXPECT_EQ(clip->samples, c.samples);
    }
}

TEST(ReadWave, RefusesWhatItCannotPlayAndSaysWhy) {
    const std::string data = chunk("data", pcm16({1, 2}));
    // The last case declares a data size far past the end of the file and still expects a clip
    // with no error, holding only what is there: nothing.
    const struct {
        std::string bytes;
        std::string error;
    } cases[] = {
        {"", "not WAVE data"},
        {"RIFF\x04\0\0\0AVI ", "not WAVE data"},
        {riff(data), "no format chunk"},
        {riff(fmtChunk(3, 1, 8000, 32) + data), "not PCM (format 3)"},
        {riff(fmtChunk(1, 0, 8000, 16) + data), "unsupported PCM layout"},
        {riff(fmtChunk(1, 1, 8000, 12) + data), "unsupported PCM layout"},
        {riff(fmtChunk(1, 1, 0, 16) + data), "unsupported PCM layout"},
        {riff(fmtChunk(1, 1, 8000, 16)), "no data chunk"},
        {riff(fmtChunk(1, 1, 8000, 16) + "data" + le(0xFFFFFFF0u, 4)), ""},  // empty but readable
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.error);
        std::string error;
        const auto clip = readWave(c.bytes, error);
        EXPECT_EQ(error, c.error);
        // A clip must come back exactly when the expected error is empty.
        EXPECT_EQ(clip.has_value(), c.error.empty());
    }
}

TEST(ResampleMono, KeepsTheSoundAndItsLength) {
    const std::vector<std::int16_t> source{0, 400, -400, 1000};
    // Equal rates give back the source unchanged.
    EXPECT_EQ(resampleMono(source, 8000, 8000), source);
    // Four times the rate: every source sample in its place, the steps between them interpolated.
    EXPECT_EQ(resampleMono(source, 11025, 44100),
              (std::vector<std::int16_t>{0, 100, 200, 300, 400, 200, 0, -200, -400, -50, 300, 650, 1000, 1000,
                                         1000, 1000}));
    // Halving the rate of four samples keeps two, taken at source positions 0 and 2.
    EXPECT_EQ(resampleMono(source, 44100, 22050), (std::vector<std::int16_t>{0, -400}));
    // The length follows the rates, rounded up so no sample is lost.
    EXPECT_EQ(resampleMono(std::vector<std::int16_t>(2205, 1), 22050, 48000).size(), 4800u);
    // 1000 * 48000 / 11025 = 4353.7, rounded up to 4354.
    EXPECT_EQ(resampleMono(std::vector<std::int16_t>(1000, 1), 11025, 48000).size(), 4354u);
    // An empty source gives an empty result whatever the rates.
    EXPECT_TRUE(resampleMono({}, 11025, 48000).empty());
}

}  // namespace
}  // namespace teclora
