#include "core/foundation/message_box_layout.h"

#include <gtest/gtest.h>

#include "core/foundation/cp1252.h"
#include "core/foundation/message_kinds.h"

namespace teclora {
namespace {

// Every character 6 pixels wide.
int fixedWidth(std::string_view s) {
    return static_cast<int>(s.size()) * 6;
}

TEST(MessageBoxLayout, ShortTextGivesTheMinimumWidthAndCentresTheOkPicture) {
    const auto l = layoutMessageBox(40, 26, false);
    EXPECT_EQ(l.clientWidth, 275);  // 129 + 2 x 5 + 2 x 68
    EXPECT_EQ(l.text, (BoxRect{73, 41, 40, 26}));
    // The placeholder: one button height below the text, centred in the client area.
    EXPECT_EQ(l.placeholder, (BoxRect{73, 5 + 36 + 26 + 49, 129, 49}));
    EXPECT_EQ(l.okPicture, (BoxRect{73, 116, 127, 49}));
    EXPECT_EQ(l.hoverFrame, (BoxRect{69, 112, 135, 57}));
    EXPECT_EQ(l.clientHeight, (36 + 26 + 49) + 49 + 10 + 36);
    EXPECT_EQ(l.answerPanel, BoxRect{});
}

TEST(MessageBoxLayout, WideTextAndQuestionsWidenTheBox) {
    const auto wide = layoutMessageBox(430, 65, false);
    EXPECT_EQ(wide.clientWidth, 430 + 146);
    EXPECT_EQ(wide.placeholder.left, (576 - 129) / 2);

    const auto q = layoutMessageBox(40, 26, true);
    EXPECT_EQ(q.clientWidth, 313 + 146);
    EXPECT_EQ(q.answerPanel, (BoxRect{(459 - 313) / 2, 5 + 36 + 26 + 37, 313, 37}));
    EXPECT_EQ(q.clientHeight, (36 + 26 + 37) + 37 + 10 + 36);
    EXPECT_EQ(q.okPicture, BoxRect{});

    EXPECT_EQ(layoutMessageBox(400, 26, true).clientWidth, 400 + 146);
}

struct WrapCase {
    const char* text;
    int width;
    std::vector<std::string> lines;
};

class MessageWrap : public ::testing::TestWithParam<WrapCase> {};

TEST_P(MessageWrap, BreaksLikeTheMemo) {
    const auto& c = GetParam();
    EXPECT_EQ(wrapMessageText(c.text, c.width, fixedWidth), c.lines);
}

INSTANTIATE_TEST_SUITE_P(
    Cases, MessageWrap,
    ::testing::Values(WrapCase{"", 60, {}}, WrapCase{"Hola", 60, {"Hola"}},
                      // Between words; the space at the break stays on the ending line when it fits.
                      WrapCase{"uno dos tres cuatro", 60, {"uno dos ", "tres ", "cuatro"}},
                      WrapCase{"abcdefghij klm", 60, {"abcdefghij", "klm"}},
                      // A word wider than the memo is cut.
                      WrapCase{"abcdefghijklmnopqrstuvw", 60, {"abcdefghij", "klmnopqrst", "uvw"}},
                      // Hard breaks of every kind; empty lines kept, a final break adds nothing.
                      WrapCase{"a\r\nb\nc\rd", 60, {"a", "b", "c", "d"}},
                      WrapCase{"a\r\n\r\nb\r\n", 60, {"a", "", "b"}},
                      // Several spaces at a break hang off the line.
                      WrapCase{"abcdefgh   ijk", 60, {"abcdefgh  ", "ijk"}}));

TEST(MessageWrap, RealWidthAndShownText) {
    // A long sentence wraps at the memo's width and no line is wider.
    const std::string text(200, 'x');
    const auto lines = wrapMessageText(text, kMessageWrapWidth, fixedWidth);
    ASSERT_GT(lines.size(), 1u);
    for (const auto& l : lines) EXPECT_LE(fixedWidth(l), kMessageWrapWidth);
    EXPECT_EQ(messageShownText({"uno", "dos"}), "\nuno\ndos");
    EXPECT_EQ(messageShownText({}), "");
}

TEST(MessageKinds, NumbersAndTitles) {
    EXPECT_EQ(messageKindFromNumber(0), MessageKind::Warning);
    EXPECT_EQ(messageKindFromNumber(3), MessageKind::Confirmation);
    EXPECT_FALSE(messageKindFromNumber(4));
    EXPECT_FALSE(messageKindFromNumber(-1));
    EXPECT_EQ(messageTitle(MessageKind::Warning, 0), "Aviso");
    EXPECT_EQ(messageTitle(MessageKind::Warning, 1), "Warning");
    EXPECT_EQ(messageTitle(MessageKind::Error, 1), "Error");
    EXPECT_EQ(messageTitle(MessageKind::Information, 0), cp("Información"));
    EXPECT_EQ(messageTitle(MessageKind::Confirmation, 0), cp("Confirmación"));
    EXPECT_EQ(messageTitle(MessageKind::Confirmation, 1), "Confirmation");
}

}  // namespace
}  // namespace teclora
