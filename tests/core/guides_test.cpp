// SPDX-License-Identifier: GPL-3.0-or-later
#include <gtest/gtest.h>

#include <map>
#include <string>
#include <vector>

#include "core/classic/cheat_mode.h"
#include "core/foundation/cp1252.h"
#include "core/guides/guide_placement.h"
#include "core/guides/guide_sets.h"
#include "core/guides/hands_guide.h"
#include "core/guides/key_lighting.h"
#include "core/guides/keyboard_guide.h"
#include "core/guides/keyboard_layout.h"

namespace teclora {
namespace {

using K = KeyId;
using M = HandMarker;

// One character given as UTF-8 text ("á") or as a byte (13).
int byte(const char* utf8) {
    // Returns 0 for an empty string, which the hands test uses as no character; otherwise the
    // first CP1252 byte.
    const std::string s = cp(utf8);
    return s.empty() ? 0 : static_cast<unsigned char>(s[0]);
}

std::vector<std::string> names(const KeySet& keys) {
    // Names come from the language-0 layout in its key order, so two sets compare equal whatever
    // order their ids were added in.
    const KeyboardLayout layout(0);
    std::vector<std::string> out;
    for (const PlacedKey& k : layout.keys()) {
        if (contains(keys, k.id)) out.emplace_back(k.shapeName);
    }
    return out;
}

std::vector<std::string> names(std::initializer_list<KeyId> keys) {
    KeySet set;
    // KeySet is indexed by the numeric value of the KeyId.
    for (KeyId k : keys) set.set(static_cast<std::size_t>(k));
    return names(set);
}

TEST(KeyboardLighting, EachCharacterLightsExactlyItsKeys) {
    struct Case {
        int language;
        bool caseMatters;
        int ch;
        std::initializer_list<KeyId> keys;
    };
    // With caseMatters false a capital lights no Shift. Accented letters add the dead-accent key,
    // AltGr characters the right Alt, and characters on the keypad light the keypad key too. Byte
    // 13 lights every Enter part and the keypad Enter, 8 lights Backspace and 16 both Shifts.
    // Language 1 moves several characters to other keys.
    const Case cases[] = {
        {0, true, 'A', {K::A, K::MayDer}},
        {0, false, 'A', {K::A}},
        {0, true, 'a', {K::A}},
        {0, false, byte("á"), {K::A, K::Dieresis}},
        {0, true, byte("À"), {K::A, K::Elevado}},  // not in the capitals that take a Shift
        {0, true, byte("Á"), {K::A, K::Dieresis, K::MayDer}},
        {0, false, '@', {K::Key2, K::AltDer}},
        {0, false, '"', {K::Key2, K::MayDer}},
        {0, false, byte("Ç"), {K::Cierrallave, K::MayIzq}},
        {0, false, byte("ç"), {}},
        {0, false, byte("ñ"), {K::Enie}},
        {0, true, byte("Ñ"), {K::Enie, K::MayIzq}},
        {0, false, '\\', {K::Primera, K::AltDer}},
        {0, false, byte("€"), {K::Key5, K::AltDer}},
        {0, false, '<', {K::Mayor}},
        {0, false, '>', {K::Mayor, K::MayDer}},
        {0, false, '+', {K::Asterisco, K::MasN}},
        {0, false, '*', {K::Asterisco, K::AsteriscoN, K::MayIzq}},
        {0, false, '-', {K::Guion, K::MenosN}},
        {0, false, '.', {K::DosPuntos, K::PuntoN}},
        {0, false, '/', {K::Key7, K::DivN, K::MayIzq}},
        {0, false, '5', {K::Key5, K::Key5N}},
        {0, false, '0', {K::Key0, K::Key0N}},
        {0, false, 13, {K::Intro1, K::Intro2, K::IntroTapar, K::IntroN}},
        {0, false, ' ', {K::Espacio}},
        {0, false, 8, {K::Borrar}},
        {0, false, 16, {K::MayIzq, K::MayDer}},
        {1, false, ':', {K::Enie, K::MayIzq}},
        {1, false, '<', {K::PuntoYComa, K::MayIzq}},
        {1, false, byte("ñ"), {}},
        {1, true, byte("Ñ"), {K::MayIzq}},  // no key of its own on the US board, the Shift all the same
        {1, false, '~', {K::Primera, K::MayDer}},
        {1, false, '|', {K::Intro1, K::MayIzq}},
        {1, false, '\'', {K::Dieresis}},
        {1, false, '+', {K::InterAbrir, K::MasN, K::MayIzq}},
        {1, false, 13, {K::Intro2, K::IntroN}},
        {1, false, '5', {K::Key5, K::Key5N}},
        {1, false, byte("é"), {K::E, K::Dieresis}},
        {0, false, 0xFF, {}},  // ÿ is an ordinary character, on no key
        {1, false, 0xFF, {}},
        {0, false, 0, {}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message()
                     << "language " << c.language << ", case " << c.caseMatters << ", character " << c.ch);
        // Both sides go through names, so a mismatch prints readable shape names.
        EXPECT_EQ(names(keysForCharacter(c.ch, c.language, c.caseMatters)), names(c.keys));
    }
}

TEST(KeyboardLayout, LanguagesDifferInTheEnterShiftAndLessThanKeys) {
    const KeyboardLayout es(0), en(1);
    // Spanish: an L-shaped Enter over rows 2 and 3, the seam patch, a short left Shift beside "<".
    EXPECT_EQ(es.enterOutline(),
              (std::vector<GuidePoint>{{500, 44}, {549, 44}, {549, 113}, {512, 113}, {512, 77}, {500, 77}}));
    EXPECT_TRUE(es.key(K::IntroTapar).visible);
    EXPECT_EQ(es.key(K::MayIzq).rect.width, 45);
    EXPECT_TRUE(es.key(K::Mayor).visible);
    EXPECT_EQ(es.key(K::Enie).captionTop, 82);
    EXPECT_EQ(es.key(K::Enie).style, CaptionStyle::Letter);
    // English: a wide Enter on row 3 captioned "Enter", no "<" and no "Ç" key.
    EXPECT_EQ(en.enterOutline(), (std::vector<GuidePoint>{{476, 80}, {550, 80}, {550, 113}, {476, 113}}));
    EXPECT_EQ(en.key(K::Intro2).caption, "Enter");
    EXPECT_FALSE(en.key(K::Cierrallave).visible);
    EXPECT_FALSE(en.key(K::IntroTapar).visible);
    EXPECT_FALSE(en.key(K::Mayor).visible);
    EXPECT_EQ(en.key(K::MayIzq).rect.width, 81);
    EXPECT_EQ(en.key(K::Enie).captionTop, 76);
    EXPECT_EQ(en.key(K::Enie).style, CaptionStyle::Symbol);
    // Captions from the text table, with the ampersand doubled as written.
    EXPECT_EQ(cp1252ToUtf8(es.key(K::Key6).caption), "&&\r6  ¬");
    // captionLines splits at the carriage return and turns the doubled ampersand back into one.
    EXPECT_EQ(captionLines(es.key(K::Key6).caption), (std::vector<std::string>{"&", cp("6  ¬")}));
    EXPECT_EQ(en.key(K::Key6).caption, "^\r6");
    EXPECT_EQ(es.key(K::Tab).caption, en.key(K::Tab).caption);
    // Pressing the lower part of the Spanish Enter presses the Enter key; the US one is its own key.
    EXPECT_EQ(es.keyAt(KeyBlock::Main, 530, 100), K::Intro1);
    EXPECT_EQ(en.keyAt(KeyBlock::Main, 530, 100), K::Intro2);
    EXPECT_EQ(en.keyAt(KeyBlock::Main, 60, 120), K::MayIzq);
    // The Spanish left Shift is only 45 wide, so x 60 falls on the "<" key beside it; the 81-wide
    // US Shift covers that point.
    EXPECT_EQ(es.keyAt(KeyBlock::Main, 60, 120), K::Mayor);
    // A point that hits no key returns the Count_ id.
    EXPECT_EQ(es.keyAt(KeyBlock::Main, 42, 10), K::Count_);  // the gap between two keys
    // Keypad coordinates are taken relative to the keypad block.
    EXPECT_EQ(es.keyAt(KeyBlock::Keypad, 130, 130), K::IntroN);
}

TEST(KeyboardLayout, KeysOfARowDoNotOverlapAndStayInsideTheirBlock) {
    for (int language : {0, 1}) {
        const KeyboardLayout layout(language);
        for (const PlacedKey& a : layout.keys()) {
            if (!a.visible) continue;
            const GuideRect block = a.block == KeyBlock::Main ? kMainBlock : kKeypadBlock;
            // Rects are relative to their own block, so right and bottom edges must stay within
            // its width and height.
            EXPECT_LE(a.rect.right(), block.width) << a.shapeName;
            EXPECT_LE(a.rect.bottom(), block.height) << a.shapeName;
            for (const PlacedKey& b : layout.keys()) {
                // The address test visits each pair once and skips a key against itself; hidden
                // keys, keys of different blocks and two Enter parts are allowed to overlap.
                if (&a >= &b || !b.visible || a.block != b.block ||
                    (layout.isEnterPart(a.id) && layout.isEnterPart(b.id)))
                    continue;
                // Each comparison is strict, so keys whose edges only touch do not count as
                // overlapping.
                const bool overlap = a.rect.left < b.rect.right() && b.rect.left < a.rect.right() &&
                                     a.rect.top < b.rect.bottom() && b.rect.top < a.rect.bottom();
                EXPECT_FALSE(overlap) << a.shapeName << " and " << b.shapeName << ", language " << language;
            }
        }
    }
}

class KeyboardGuideTest : public testing::Test {
  protected:
    CheatMode cheat;
    // Declared after cheat, which it receives, so cheat already exists when the guide is built.
    KeyboardGuide guide{cheat};

    // Lists, in layout order, the keys whose current colour is the lit colour.
    std::vector<std::string> lit() const {
        KeySet keys;
        for (std::size_t i = 0; i < kKeyCount; ++i) {
            if (guide.keyColor(static_cast<KeyId>(i)) == kLitKeyColor) keys.set(i);
        }
        return names(keys);
    }
};

TEST_F(KeyboardGuideTest, LitKeysBlinkUntilNothingIsLeftToType) {
    // Before any request every key, the Enter patch included, takes the not-started colour.
    guide.paintNotStarted();
    EXPECT_EQ(guide.keyColor(K::A), kNotStartedKeyColor);
    EXPECT_EQ(guide.keyColor(K::IntroTapar), kNotStartedKeyColor);

    // The second argument turns finger colours on for unlit keys, as the request for s shows
    // below.
    guide.request(byte("á"), false, false);
    EXPECT_EQ(lit(), names({K::A, K::Dieresis}));
    EXPECT_EQ(guide.keyColor(K::S), kPlainKeyColor);
    EXPECT_TRUE(guide.blinking());
    // The timer: lit, unlit, lit...; a direct request in between does not change the phase.
    guide.tick(false, false);
    EXPECT_EQ(lit(), names({K::A, K::Dieresis}));
    guide.tick(false, false);
    EXPECT_TRUE(lit().empty());
    EXPECT_EQ(guide.keyColor(K::A), kPlainKeyColor);
    // This request comes in the unlit phase yet lights s at once; the next tick is the third, a
    // lit one, so s stays lit.
    guide.request('s', true, false);
    EXPECT_EQ(lit(), names({K::S}));
    EXPECT_EQ(guide.keyColor(K::A), fingerColor(FingerClass::Little));
    EXPECT_EQ(guide.keyColor(K::IntroTapar), fingerColor(FingerClass::Little));
    guide.tick(true, false);
    EXPECT_EQ(lit(), names({K::S}));

    // Character 0 means nothing is left to type: nothing lights and the blinking stops.
    guide.request(0, true, false);
    EXPECT_TRUE(lit().empty());
    EXPECT_FALSE(guide.blinking());
    // Unlit keys keep their finger colours, the space bar the thumb's.
    EXPECT_EQ(guide.keyColor(K::Espacio), fingerColor(FingerClass::Thumb));
    guide.tick(true, false);  // a late tick changes nothing
    EXPECT_TRUE(lit().empty());
}

TEST_F(KeyboardGuideTest, EndOfLineMarkIsEnterAndAnUnknownCharacterStopsTheBlinking) {
    guide.request(kEndOfLineMark, false, false);
    // The end-of-line mark is recorded as kEnter and lights the same four keys as byte 13.
    EXPECT_EQ(guide.lastCharacter(), kEnter);
    EXPECT_EQ(lit(), names({K::Intro1, K::Intro2, K::IntroTapar, K::IntroN}));
    // "ÿ" is a character like any other: it lights nothing, so nothing blinks.
    guide.request(0xFF, false, false);
    EXPECT_TRUE(lit().empty());
    EXPECT_FALSE(guide.blinking());
    EXPECT_EQ(guide.lastCharacter(), 0xFF);
}

TEST_F(KeyboardGuideTest, OnlyTheBlockInFrontKeepsTheTimerBusy) {
    // With the keypad shown, only keypad keys keep the blinking going.
    guide.setKeypadShown(true);
    guide.request('a', false, false);
    EXPECT_FALSE(guide.blinking());  // the A key is on the hidden block
    guide.request('5', false, false);
    EXPECT_TRUE(guide.blinking());
    // The request for a is kept while hidden, so bringing the main block back restarts the
    // blinking without a new request.
    guide.request('a', false, false);
    guide.setKeypadShown(false);
    EXPECT_TRUE(guide.blinking());
}

TEST_F(KeyboardGuideTest, RequestsFollowTheLanguage) {
    guide.request(':', false, false);
    EXPECT_EQ(lit(), names({K::DosPuntos, K::MayIzq}));
    // setLanguage changes which keys later requests light.
    guide.setLanguage(1);
    guide.request(':', false, false);
    EXPECT_EQ(lit(), names({K::Enie, K::MayIzq}));
}

TEST_F(KeyboardGuideTest, CodeWordClickedOnTheKeysSwitchesCheatModeOnAndBackspaceOff) {
    struct Step {
        const char* caption;
        bool cheatAfter;
    };
    // Each run lists the captions clicked and whether cheat mode must be on afterwards. The five
    // letters followed by Intro switch it on, and Borrar switches it off. Intro in the middle of
    // the word clears it, and an empty caption neither spoils nor clears it.
    const std::vector<std::vector<Step>> runs = {
        {{"T", false},
         {"R", false},
         {"U", false},
         {"C", false},
         {"O", false},
         {"Intro", true},
         {"Borrar", false}},
        // A wrong letter spoils the word until Backspace or Enter clears it.
        {{"X", false},
         {"T", false},
         {"R", false},
         {"U", false},
         {"C", false},
         {"O", false},
         {"Intro", false}},
        {{"T", false},
         {"R", false},
         {"U", false},
         {"C", false},
         {"O", false},
         {"O", false},
         {"Intro", false}},
        {{"T", false},
         {"R", false},
         {"Intro", false},
         {"U", false},
         {"C", false},
         {"O", false},
         {"Intro", false}},
        {{"X", false},
         {"Borrar", false},
         {"T", false},
         {"R", false},
         {"U", false},
         {"C", false},
         {"O", false},
         {"", false},
         {"Intro", true}},
    };
    for (std::size_t r = 0; r < runs.size(); ++r) {
        // Each run starts with cheat off and the buffer cleared by a Backspace click.
        cheat.on = false;
        guide.keyPressed("Borrar");
        for (const Step& s : runs[r]) {
            // Captions are converted to CP1252, the form the layout holds them in.
            guide.keyPressed(cp(s.caption));
            EXPECT_EQ(cheat.on, s.cheatAfter) << "run " << r << " after " << s.caption;
        }
    }
    // In English the Enter caption is that of the backslash key.
    guide.setLanguage(1);
    // In language 1 Backspace is captioned "Backspace" and still clears the buffer.
    for (const char* c : {"Backspace", "T", "R", "U", "C", "O"}) guide.keyPressed(c);
    guide.keyPressed("Intro");
    EXPECT_FALSE(cheat.on);  // "Intro" is just another caption in English: the word is spoilt
    guide.keyPressed("Backspace");
    EXPECT_FALSE(cheat.on);
    // "|\r\\" is the caption of the key that acts as Enter in language 1, and it completes the
    // word.
    for (const char* c : {"T", "R", "U", "C", "O", "|\r\\"}) guide.keyPressed(c);
    EXPECT_TRUE(cheat.on);
}

TEST(CodeWordBuffer, HoldsNoMoreThanTheWordHoweverLongTheClicking) {
    CodeWordBuffer buffer(kCheatCodeWord);
    // 100000 letters that never begin the word leave nothing held, so the buffer does not grow
    // with the clicking.
    for (int i = 0; i < 100000; ++i) buffer.append(i % 2 ? "W" : "Q");
    EXPECT_EQ(buffer.held(), 0u);
    EXPECT_FALSE(buffer.matches());
    buffer.clear();
    // Feeding the word itself fills the buffer to exactly its length and matches.
    for (char c : kCheatCodeWord) buffer.append(std::string(1, c));
    EXPECT_EQ(buffer.held(), kCheatCodeWord.size());
    EXPECT_TRUE(buffer.matches());
}

TEST_F(KeyboardGuideTest, KeysWAndBFlipTheHiddenSwitches) {
    // keyPressed returns W or B for those two keys and 0 for the other caption tried.
    EXPECT_EQ(guide.keyPressed("W"), 'W');
    EXPECT_EQ(guide.keyPressed("B"), 'B');
    EXPECT_EQ(guide.keyPressed("Q"), 0);
}

std::map<std::string, std::string> shown(const HandsView& view) {
    // Maps each visible marker's shape name to its caption in UTF-8; hidden markers are left out.
    std::map<std::string, std::string> out;
    for (const MarkerDef& d : handMarkers()) {
        const MarkerView& m = view[static_cast<std::size_t>(d.id)];
        if (m.visible) out[d.shapeName] = cp1252ToUtf8(m.caption);
    }
    return out;
}

TEST(HandsGuide, EachCharacterMarksItsFingersWithTheirCaptions) {
    struct Case {
        const char* ch;  // UTF-8; "\r" is Enter
        bool caseMatters;
        std::map<std::string, std::string> markers;
    };
    // Without caseMatters a letter shows as a capital. With it, a capital adds "My" on the
    // opposite hand: Z on Shape1 with My on Shape9, P the other way round, and an accented capital
    // shows its accent in My's place. Enter, as ¶ or "\r", marks Shape9 and Shape9N either way.
    // Digits mark one main and one keypad finger, and characters such as ü, ÿ, < and Ç mark
    // nothing.
    const Case cases[] = {
        {"", true, {}},
        {"¶", true, {{"Shape9", "¶"}, {"Shape9N", "¶"}}},
        {"¶", false, {{"Shape9", "¶"}, {"Shape9N", "¶"}}},
        {"\r", false, {{"Shape9", "¶"}, {"Shape9N", "¶"}}},
        {" ", false, {{"Shape5", "SP"}}},
        {"z", false, {{"Shape1", "Z"}}},
        {"Z", true, {{"Shape1", "Z"}, {"Shape9", "My"}}},
        {"z", true, {{"Shape1", "z"}}},
        {"A", true, {{"Shape1", "A"}, {"Shape9", "My"}}},
        {"P", true, {{"Shape1", "My"}, {"Shape9", "P"}}},
        {"Ñ", true, {{"Shape1", "My"}, {"Shape9", "Ñ"}}},
        {"Á", true, {{"Shape1", "Á"}, {"Shape9", "´"}}},  // the accent takes the place of "My"
        {"a", false, {{"Shape1", "A"}}},
        {"é", false, {{"Shape3", "É"}, {"Shape9", "´"}}},
        {"à", false, {{"Shape1", "à"}, {"Shape9", "`"}}},
        {"5", false, {{"Shape4", "5"}, {"Shape7N", "5"}}},
        {"0", false, {{"Shape9", "0"}, {"Shape5N", "0"}}},
        {"+", false, {{"Shape9N", "+"}}},
        {"-", false, {{"Shape9", "-"}, {"Shape9N", "-"}}},
        {"ü", false, {}},
        {"ÿ", false, {}},
        {"<", true, {}},
        {"Ç", true, {}},
        {"'", false, {}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << "character \"" << c.ch << "\", case " << c.caseMatters);
        // Colours are off here, so only visibility and captions are compared; the empty string
        // becomes byte 0 and shows no marker.
        EXPECT_EQ(shown(handsForCharacter(byte(c.ch), false, c.caseMatters)), c.markers);
    }
}

TEST(HandsGuide, MarkersTakeTheirFingerColourOrThePlainColour) {
    // With colours on each marker takes its finger's colour; with them off every marker, shown or
    // not, takes the plain key colour.
    const HandsView coloured = handsForCharacter('k', true, false);
    EXPECT_EQ(coloured[static_cast<std::size_t>(M::Shape7)].color, fingerColor(FingerClass::Middle));
    EXPECT_EQ(coloured[static_cast<std::size_t>(M::Shape1)].color, fingerColor(FingerClass::Little));
    EXPECT_EQ(coloured[static_cast<std::size_t>(M::Shape5N)].color, fingerColor(FingerClass::Thumb));
    for (const MarkerView& m : handsForCharacter('k', false, false)) EXPECT_EQ(m.color, kPlainKeyColor);
    // clearedHands must equal the view for character 0.
    EXPECT_EQ(clearedHands(true), handsForCharacter(0, true, true));
}

TEST(GuideSets, KeyboardAndHandsAgreeOnTheShiftOfTheOppositeHand) {
    // Every capital that takes the right Shift is struck by the left hand, and the other way round.
    for (unsigned char c : guideSetText(GuideSet::RightShiftCapitals)) {
        const HandsView v = handsForCharacter(c, false, true);
        EXPECT_TRUE(v[static_cast<std::size_t>(M::Shape9)].caption == "My" ||
                    inGuideSet(GuideSet::AcuteVowels, c))
            << c;
        const KeySet keys = keysForCharacter(c, 0, true);
        EXPECT_TRUE(contains(keys, K::MayDer)) << c;
        EXPECT_FALSE(contains(keys, K::MayIzq)) << c;
    }
    for (unsigned char c : guideSetText(GuideSet::LeftShiftCapitals)) {
        const KeySet keys = keysForCharacter(c, 0, true);
        EXPECT_TRUE(contains(keys, K::MayIzq)) << c;
        EXPECT_FALSE(contains(keys, K::MayDer)) << c;
    }
    // handsCapital raises ñ to Ñ but leaves à and ü unchanged.
    EXPECT_EQ(handsCapital(byte("ñ")), byte("Ñ"));
    EXPECT_EQ(handsCapital(byte("à")), byte("à"));
    EXPECT_EQ(handsCapital(byte("ü")), byte("ü"));
}

TEST(GuidePlacement, SideBySideUnderTheClassicWindowAndInsideTheScreen) {
    struct Case {
        GuideRect classic, screen;
        GuidePoint keyboard, hands;
    };
    const GuideRect keyboard{0, 0, kKeyboardWidth, kKeyboardHeight};
    const GuideRect hands{0, 0, kHandsWidth, kHandsHeight};
    // The pair is centred with 2 pixels between them: on a 1280 screen with the keyboard at 158
    // and the hands at 712, the keyboard is 712 − 158 − 2 = 552 wide and the hands 1280 − 2 × 158
    // − 554 = 410. Their top is the classic bottom plus one, 50 + 600 + 1 = 651; 901 would run off
    // the screen, so it is lifted to 816, 208 above the foot.
    const Case cases[] = {
        // Centred together, 2 pixels apart, one pixel below the classic window.
        {{100, 50, 1000, 600}, {0, 0, 1280, 1024}, {158, 651}, {712, 651}},
        // Lifted to the screen's foot, which is also where they go without a classic window.
        {{0, 0, 1280, 900}, {0, 0, 1280, 1024}, {158, 816}, {712, 816}},
        {{0, 0, 1280, 1024}, {0, 0, 1280, 1024}, {158, 816}, {712, 816}},
        // A screen narrower than both: the keyboard at the left edge, the hands at the right edge.
        {{0, 0, 800, 300}, {0, 0, 800, 600}, {0, 301}, {390, 301}},
        // A free area that does not start at the origin (a panel on the left and at the top).
        {{100, 50, 1000, 600}, {64, 30, 1216, 994}, {190, 651}, {744, 651}},
        // A screen lower than a guide: its top stays on the screen.
        {{0, 0, 1280, 100}, {0, 0, 1280, 150}, {158, 0}, {712, 0}},
    };
    // On the 800 screen the hands sit at 800 − 410 = 390; in the offset area the keyboard is at 64
    // + (1216 − 964) / 2 = 190; on the 150-high screen 150 − 208 is negative, so the top is held
    // at 0.
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << "classic top " << c.classic.top << ", screen " << c.screen.width
                                        << " x " << c.screen.height);
        EXPECT_EQ(keyboardPlacement(c.classic, c.screen, keyboard, kHandsWidth), c.keyboard);
        // Each placement also takes the other guide's width, since the two are laid out as one
        // pair.
        EXPECT_EQ(handsPlacement(c.classic, c.screen, hands, kKeyboardWidth), c.hands);
    }
}

}  // namespace
}  // namespace teclora
