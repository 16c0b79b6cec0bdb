// SPDX-License-Identifier: GPL-3.0-or-later
#include <gtest/gtest.h>

#include <limits>
#include <string>
#include <vector>

#include "core/foundation/cp1252.h"
#include "core/guides/error_heat_map.h"

namespace teclora {
namespace {

using K = KeyId;

// Converts one UTF-8 character to CP1252 and returns its first byte; at() throws on an empty
// result, so every test character must convert to something.
unsigned char byte(const char* utf8) {
    return static_cast<unsigned char>(cp(utf8).at(0));
}

// Builds one tally holding each given count at the tally index of its character's byte.
ErrorTally tallyOf(std::initializer_list<std::pair<const char*, int>> counts) {
    ErrorTally tally;
    for (const auto& [ch, n] : counts) tally.setCounter(tallyIndex(byte(ch)), n);
    return tally;
}

const KeyboardLayout& spanishLayout() {
    // Built once on first use with language 0 and shared by both helpers, so both lists follow the
    // same key order.
    static const KeyboardLayout layout(0);
    return layout;
}

// The keys that carry errors, by shape name, for messages that say which key went wrong.
std::vector<std::string> keysWithErrors(const ErrorHeatMap& map) {
    std::vector<std::string> out;
    for (const PlacedKey& k : spanishLayout().keys()) {
        if (map.errorsOn(k.id) != 0)
            out.push_back(k.shapeName + std::string("=") + std::to_string(map.errorsOn(k.id)));
    }
    return out;
}

// Lists the given keys in layout order with one shared count, so it equals keysWithErrors whatever
// order the ids were written in.
std::vector<std::string> expected(std::initializer_list<KeyId> keys, int errors) {
    std::vector<std::string> out;
    for (const PlacedKey& k : spanishLayout().keys()) {
        for (KeyId id : keys) {
            if (id == k.id) out.push_back(k.shapeName + std::string("=") + std::to_string(errors));
        }
    }
    return out;
}

TEST(ErrorHeatMap, ErrorsLandOnEveryMainBlockKeyTheCharacterNeeds) {
    struct Case {
        int language;
        const char* ch;
        std::initializer_list<KeyId> keys;
    };
    const Case cases[] = {
        {0, "a", {K::A}},
        {0, "A", {K::A, K::MayDer}},  // capitals are counted with their Shift
        {0, "Ñ", {K::Enie, K::MayIzq}},
        {0, "á", {K::A, K::Dieresis}},  // the dead accent key
        {0, "Ú", {K::U, K::Dieresis, K::MayIzq}},
        {0, "@", {}},                        // not in the tally alphabet
        {0, "\\", {K::Primera, K::AltDer}},  // AltGr
        {0, "{", {K::Dieresis, K::AltDer}},
        {0, ":", {K::DosPuntos, K::MayIzq}},
        {0, "1", {K::Key1}},  // the keypad is not drawn
        {0, " ", {K::Espacio}},
        {0, "¶", {K::Intro1, K::Intro2, K::IntroTapar}},  // the whole L-shaped Enter
        {1, "¶", {K::Intro2}},
        {1, ":", {K::Enie, K::MayIzq}},
        {1, "\"", {K::Dieresis, K::MayIzq}},
        {1, "ñ", {}},
        {1, "Ñ", {}},  // no key of its own, so no Shift error either
        {1, "¿", {}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(c.ch) + " in language " + std::to_string(c.language));
        // A single tally with three errors on the one character: every key it needs must carry all
        // three, and no other key any.
        const ErrorHeatMap map({tallyOf({{c.ch, 3}})}, c.language);
        EXPECT_EQ(keysWithErrors(map), expected(c.keys, 3));
    }
}

TEST(ErrorHeatMap, TalliesAddUpAndDamagedCountersNeitherSubtractNorOverflow) {
    const int most = std::numeric_limits<int>::max();
    // Key A gets a 2 + a 1 + á 5 = 8; the negative s counter adds nothing, leaving 4; two counts
    // of INT_MAX on d stay at INT_MAX instead of wrapping, and so do the hottest value and the
    // total.
    const ErrorHeatMap map({tallyOf({{"a", 2}, {"á", 5}, {"s", -7}}), tallyOf({{"a", 1}, {"d", most}}),
                            tallyOf({{"d", most}, {"s", 4}})},
                           0);
    EXPECT_EQ(map.errorsOn(K::A), 8);
    EXPECT_EQ(map.errorsOn(K::Dieresis), 5);
    EXPECT_EQ(map.errorsOn(K::S), 4);
    EXPECT_EQ(map.errorsOn(K::D), most);
    EXPECT_EQ(map.hottest(), most);
    EXPECT_EQ(map.total(), most);

    // Every error once in the total, though "á" lies on two keys.
    const ErrorHeatMap small({tallyOf({{"a", 2}, {"á", 5}})}, 0);
    // The total counts each character's errors once, 2 + 5 = 7, not per key, where A's 7 plus the
    // accent key's 5 would give 12.
    EXPECT_EQ(small.total(), 7);
    EXPECT_EQ(small.hottest(), 7);
    // No tallies at all give a hottest of zero and so no bands.
    EXPECT_TRUE(ErrorHeatMap({}, 0).bands().empty());
}

TEST(ErrorHeatMap, CharactersWithoutAKeyAreListedNotLost) {
    const ErrorHeatMap english({tallyOf({{"ñ", 4}, {"a", 1}, {"¿", 2}, {"Ñ", 1}})}, 1);
    // In language 1 ñ, Ñ and ¿ have no key and go to the keyless list in tally order, not the
    // order given; their 7 errors still count in the total of 8.
    ASSERT_EQ(english.keyless().size(), 3u);
    EXPECT_EQ(english.keyless()[0].ch, byte("ñ"));
    EXPECT_EQ(english.keyless()[0].errors, 4);
    EXPECT_EQ(english.keyless()[1].ch, byte("Ñ"));
    EXPECT_EQ(english.keyless()[2].ch, byte("¿"));
    EXPECT_EQ(english.total(), 8);

    const ErrorHeatMap spanish({tallyOf({{"ñ", 4}, {"¿", 2}})}, 0);
    EXPECT_TRUE(spanish.keyless().empty());
    // In language 0 ¿ has its own key, so nothing is keyless.
    EXPECT_EQ(spanish.errorsOn(K::InterAbrir), 2);
}

TEST(ErrorHeatMap, AKeyListsTheCharactersCountedOnIt) {
    const ErrorHeatMap map({tallyOf({{"á", 2}, {"a", 3}, {"A", 1}, {"s", 9}})}, 0);
    // Key A carries plain a, á and A; the 9 on s land elsewhere, Z gets nothing, and the right
    // Shift lists just the one capital that needs it.
    const auto on = map.charactersOn(K::A);
    ASSERT_EQ(on.size(), 3u);
    EXPECT_EQ(on[0].ch, 'a');  // tally order: small letters, capitals, accented
    EXPECT_EQ(on[1].ch, byte("á"));
    EXPECT_EQ(on[1].errors, 2);
    EXPECT_EQ(on[2].ch, 'A');
    EXPECT_EQ(map.charactersOn(K::MayDer).size(), 1u);
    EXPECT_TRUE(map.charactersOn(K::Z).empty());
}

TEST(HeatBands, EqualBandsFromOneErrorToTheHottestKey) {
    struct Case {
        int hottest;
        std::vector<std::pair<int, int>> bands;
    };
    const int most = std::numeric_limits<int>::max();
    // Band width is hottest divided by five, rounded up, and the last band ends at hottest: 7
    // gives width 2 and four bands, 100 gives 20, and INT_MAX gives 429496730 with the top band
    // cut off at INT_MAX.
    const Case cases[] = {
        {0, {}},
        {1, {{1, 1}}},
        {2, {{1, 1}, {2, 2}}},
        {5, {{1, 1}, {2, 2}, {3, 3}, {4, 4}, {5, 5}}},
        {7, {{1, 2}, {3, 4}, {5, 6}, {7, 7}}},
        {100, {{1, 20}, {21, 40}, {41, 60}, {61, 80}, {81, 100}}},
        {most,
         {{1, 429496730},
          {429496731, 858993460},
          {858993461, 1288490190},
          {1288490191, 1717986920},
          {1717986921, most}}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.hottest);
        const auto bands = heatBands(c.hottest);
        std::vector<std::pair<int, int>> ranges;
        for (const HeatBand& b : bands) ranges.emplace_back(b.from, b.to);
        EXPECT_EQ(ranges, c.bands);
        if (bands.empty()) continue;
        // The hottest key is always the darkest; lighter bands come first, each colour once.
        EXPECT_EQ(bands.back().colour, kHeatScale.back());
        // A lone band takes the darkest colour, so only results with several bands must start at
        // the lightest.
        EXPECT_EQ(bands.size() == 1 || bands.front().colour == kHeatScale.front(), true);
        for (std::size_t i = 1; i < bands.size(); ++i) {
            const auto at = [](WindowsColor c) { return std::find(kHeatScale.begin(), kHeatScale.end(), c); };
            // Positions in kHeatScale rise strictly from band to band, so no colour repeats.
            EXPECT_LT(at(bands[i - 1].colour), at(bands[i].colour));
        }
    }
}

TEST(ErrorHeatMap, KeysTakeTheColourOfTheirBand) {
    // 1 .. 10 errors: bands 1-2, 3-4, 5-6, 7-8, 9-10.
    const ErrorHeatMap map({tallyOf({{"a", 1}, {"s", 2}, {"d", 3}, {"f", 8}, {"g", 10}})}, 0);
    // With 10 as the hottest, a 1 and s 2 share the first band, d 3 is in the second, f 8 in the
    // fourth and g 10 in the last.
    EXPECT_EQ(map.colourOf(K::A), kHeatScale[0]);
    EXPECT_EQ(map.colourOf(K::S), kHeatScale[0]);
    EXPECT_EQ(map.colourOf(K::D), kHeatScale[1]);
    EXPECT_EQ(map.colourOf(K::F), kHeatScale[3]);
    EXPECT_EQ(map.colourOf(K::G), kHeatScale[4]);
    // Keys without errors, tallied or not, take kHeatNoErrors.
    EXPECT_EQ(map.colourOf(K::H), kHeatNoErrors);
    EXPECT_EQ(map.colourOf(K::Tab), kHeatNoErrors);
}

}  // namespace
}  // namespace teclora
