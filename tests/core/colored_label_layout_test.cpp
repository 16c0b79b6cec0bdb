#include "core/foundation/colored_label_layout.h"

#include <gtest/gtest.h>

#include "core/foundation/plugin_letter_names.h"
#include "core/foundation/plugin_names.h"

namespace teclora {
namespace {

// 10 pixels a character, 12 when bold: enough to see that the style reaches the measure.
int measure(std::string_view s, const LabelStyle& st) {
    return static_cast<int>(s.size()) * (st.bold ? 12 : 10);
}

std::vector<LabelRun> lay(std::string_view markup, int width = 100, int height = 100) {
    return layoutColoredLabel(markup, width, height, 20, LabelStyle{false, false, false, kClLime}, measure);
}

LabelStyle lime() {
    return {false, false, false, kClLime};
}
LabelStyle red() {
    return {false, false, false, kClRed};
}

TEST(ColoredLabel, ExamMarksSwitchColourAndBreakLines) {
    const auto runs = lay("ab<C:red>c<C:lime>d</>ef");
    const std::vector<LabelRun> expected = {
        {0, 0, "ab", lime()}, {20, 0, "c", red()}, {30, 0, "d", lime()}, {0, 20, "ef", lime()}};
    EXPECT_EQ(runs, expected);
}

TEST(ColoredLabel, RunsWrapCharacterByCharacterAtTheWidth) {
    // 15 characters in a 100-pixel label: 10, then the rest on the next line.
    auto runs = lay("abcdefghijklmno");
    ASSERT_EQ(runs.size(), 2u);
    EXPECT_EQ(runs[0], (LabelRun{0, 0, "abcdefghij", lime()}));
    EXPECT_EQ(runs[1], (LabelRun{0, 20, "klmno", lime()}));

    // A run that starts mid-line fills the line first.
    runs = lay("abcdef<b>ghijk");
    ASSERT_EQ(runs.size(), 3u);
    EXPECT_EQ(runs[1].text, "ghi");  // 60 + 3 x 12 = 96
    EXPECT_EQ(runs[1].x, 60);
    EXPECT_EQ(runs[2], (LabelRun{0, 20, "jk", {true, false, false, kClLime}}));
}

TEST(ColoredLabel, StylesAndColoursAndTheirSpellings) {
    struct Case {
        const char* markup;
        LabelStyle style;  // of the run "x"
    };
    const Case cases[] = {
        {"<B>x", {true, false, false, kClLime}},
        {"<b><i><u>x", {true, true, true, kClLime}},
        {"<B><I><U></b></I></u>x", lime()},
        {"<c:Red>x", red()},
        {"<C:$FF0000>x", {false, false, false, kClBlue}},
        {"<C:moneygreen>x", {false, false, false, 0xC0DCC0}},
        {"<C:nosuchcolour>x", lime()},  // unreadable colours are ignored
        {"<C:$zz>x", lime()},
        {"<C:>x", lime()},
        {"<Q><BB><>x", lime()},  // unknown tags are ignored
    };
    for (const auto& c : cases) {
        const auto runs = lay(c.markup);
        ASSERT_EQ(runs.size(), 1u) << c.markup;
        EXPECT_EQ(runs[0].style, c.style) << c.markup;
        EXPECT_EQ(runs[0].x, 0) << c.markup;
    }
}

TEST(ColoredLabel, LessThanSignAndUnclosedTags) {
    auto runs = lay("a<<>b");
    ASSERT_EQ(runs.size(), 3u);
    EXPECT_EQ(runs[1], (LabelRun{10, 0, "<", lime()}));
    EXPECT_EQ(runs[2].x, 20);

    runs = lay("a < b");
    ASSERT_EQ(runs.size(), 2u);
    EXPECT_EQ(runs[1].text, "< b");
}

TEST(ColoredLabel, DrawingStopsBelowTheRectangle) {
    // 45 pixels high with 20-pixel lines: lines at 0, 20 and 40 start inside, the one at 60 does not.
    const auto runs = lay("1</>2</>3</>4</>5", 100, 45);
    ASSERT_EQ(runs.size(), 3u);
    EXPECT_EQ(runs.back(), (LabelRun{0, 40, "3", lime()}));

    // Wrapping text stops the same way.
    EXPECT_EQ(lay(std::string(100, 'a'), 100, 30).size(), 2u);
    // A label too narrow for one character still makes progress, one character a line.
    EXPECT_EQ(lay("abc", 5, 100).size(), 3u);
    EXPECT_TRUE(lay("abc", 100, 0).empty());
}

TEST(PluginNames, FileNamesAndExports) {
    EXPECT_EQ(pluginFileName(PluginLibrary::Pastimes, false), "libPasTeclora.so");
    EXPECT_EQ(pluginFileName(PluginLibrary::Sounds, true), "SonTeclora.dll");
    EXPECT_EQ(pluginFileName(PluginLibrary::LetterReading, false), "libSonLetTeclora.so");
    EXPECT_STREQ(pastimeExport(Pastime::BuscaMinas), "MostrarFBuscaMinas");
    EXPECT_STREQ(pastimeExport(Pastime::MsgIn), "MostrarFMsgIn");
}

TEST(PluginNames, WhatTheVoiceSays) {
    EXPECT_EQ(spokenLetter(' ', 0).text, "espacio");
    EXPECT_EQ(spokenLetter(' ', 1).text, "space");
    EXPECT_EQ(spokenLetter(182, 0).text, "intro");
    EXPECT_EQ(spokenLetter(13, 1).text, "enter");
    EXPECT_EQ(spokenLetter(8, 0).text, "retroceso");
    EXPECT_TRUE(spokenLetter(8, 0).isKeyName);
    EXPECT_EQ(spokenLetter(0xF1, 0).text, "\xC3\xB1");  // ñ in UTF-8
    EXPECT_FALSE(spokenLetter('a', 0).isKeyName);
    EXPECT_TRUE(spokenLetter(0, 0).text.empty());
}

}  // namespace
}  // namespace teclora
