// SPDX-License-Identifier: GPL-3.0-or-later
#include <gtest/gtest.h>

#include "core/classic/window_layout.h"

namespace teclora {
namespace {

TEST(ClassicWindowLayout, AppearanceTable) {
    const AppearanceValues& d = appearanceValues(false);
    const AppearanceValues& c = appearanceValues(true);
    EXPECT_EQ(d.zoneBrush, 12380662u);
    EXPECT_EQ(d.zonePen, 675170u);
    EXPECT_EQ(d.copyColour, 168904u);
    EXPECT_EQ(d.arrow, ArrowPicture::Brown);
    EXPECT_EQ(d.resultsBrush, 14811116u);
    EXPECT_EQ(d.resultsFont, 2008111u);
    EXPECT_EQ(d.explanationFont, 12675840u);
    EXPECT_EQ(d.progressColour, 10249472u);
    EXPECT_FALSE(d.zoneAtBottom);
    EXPECT_FALSE(d.menuBarShown);
    EXPECT_FALSE(d.systemCaption);
    EXPECT_TRUE(d.backgroundLogo);
    // The classic appearance: white shapes, navy text, the zone at the bottom, the system's frame.
    EXPECT_EQ(c.zoneBrush, 0xFFFFFFu);
    EXPECT_EQ(c.explanationBrush, 0xFFFFFFu);
    EXPECT_EQ(c.resultsPen, 0xFFFFFFu);
    EXPECT_EQ(c.copyColour, 0x800000u);  // clNavy
    EXPECT_EQ(c.arrow, ArrowPicture::White);
    EXPECT_EQ(c.faces, FaceVariant::White);
    EXPECT_EQ(c.progressColour, 14609391u);
    EXPECT_EQ(c.resultsFont, 13661981u);
    EXPECT_TRUE(c.zoneAtBottom);
    EXPECT_TRUE(c.menuBarShown);
    EXPECT_TRUE(c.systemCaption);
    EXPECT_FALSE(c.backgroundLogo);
}

TEST(ClassicWindowLayout, ZoneHeightPerFont) {
    struct Case {
        int copy, error, next;
        bool nextShown;
        int height, arrowTop, errorTop;
    };
    // copy + arrow 23 + copy + error + 2 x 10, plus the next line when shown.
    const Case cases[] = {
        {43, 32, 43, false, 43 + 23 + 43 + 32 + 20, 10 + 40, 10 + 40 + 23 + 43},
        {43, 32, 43, true, 43 + 23 + 43 + 32 + 20 + 43, 10 + 40, 10 + 40 + 23 + 43 + 43},
        {80, 32, 80, false, 80 + 23 + 80 + 32 + 20, 10 + 77, 10 + 77 + 23 + 80},
    };
    for (const Case& c : cases) {
        ZoneParts p;
        p.copyHeight = c.copy;
        p.errorHeight = c.error;
        p.nextHeight = c.next;
        p.nextShown = c.nextShown;
        const ZoneStack s = stackZone(p);
        EXPECT_EQ(s.height, c.height);
        EXPECT_EQ(s.arrowTop, c.arrowTop);
        EXPECT_EQ(s.typedTop, s.arrowTop + 23);
        EXPECT_EQ(s.errorTop, c.errorTop);
        EXPECT_LE(s.errorTop + c.error, s.height);  // nothing sticks out of the panel
    }
}

TEST(ClassicWindowLayout, MinimumSizeAndFirstShow) {
    EXPECT_EQ(minimumWindowSize({1920, 1080}), (Size{900, 650}));
    EXPECT_EQ(minimumWindowSize({800, 600}), (Size{800, 600}));
    EXPECT_EQ(minimumWindowSize({1024, 600}), (Size{900, 600}));
    EXPECT_EQ(firstShowSize({1920, 1080}, 300), (Size{1920, 770}));
    EXPECT_EQ(firstShowSize({1024, 768}, 300), (Size{1024, 650}));  // never below the minimum
}

TEST(ClassicWindowLayout, FontClampedToTheScreen) {
    const auto zone = [](int px) { return 2 * (px + px / 6) + 23 + 32 + 20; };
    EXPECT_EQ(clampFontPixels(37, zone, 500, 1080), 37);
    const int clamped = clampFontPixels(400, zone, 500, 1080);
    EXPECT_LT(clamped, 400);
    EXPECT_LE(zone(clamped) + 500, 1080);
    EXPECT_GT(zone(clamped + 1) + 500, 1080);              // the largest that fits
    EXPECT_EQ(clampFontPixels(400, zone, 5000, 1080), 8);  // never below the smallest
}

// A tall panel keeps the designed spacing; a short one (SubZero's) packs every line and both bars inside
// itself, in fonts that still fit their lines, instead of cutting the last ones off.
TEST(ClassicWindowLayout, ResultsPanelFitsItsHeight) {
    const ResultsPanelLayout tall = resultsPanelLayout(600);
    EXPECT_EQ(tall.top, 18);
    EXPECT_EQ(tall.linePitch, 23);
    EXPECT_EQ(tall.figurePixels, 13);
    EXPECT_EQ(tall.progressTop, 18 + 8 * 23 + 6);
    EXPECT_EQ(tall.barHeight, 10);
    EXPECT_EQ(resultsPanelLayout(292).linePitch, 23);  // the smallest panel the design fits
    int previousPitch = 0;
    for (int h = 170; h <= 700; h += 3) {
        SCOPED_TRACE(h);
        const ResultsPanelLayout l = resultsPanelLayout(h);
        const int secondBarBottom = l.progressTop + l.progressPitch + l.barOffset + l.barHeight;
        EXPECT_LE(secondBarBottom, h - 6);  // inside the rounded shape
        EXPECT_LE(l.bottom, h);
        EXPECT_GE(l.progressTop, l.top + 8 * l.linePitch);  // the figures end before the progress rows
        EXPECT_LE(l.lineHeight, l.linePitch);
        EXPECT_GE(l.barOffset, l.progressLabelHeight);  // a bar under its label, not over it
        // A font's line is about 1.2 times its pixel size: it must fit the label.
        EXPECT_LE(l.figurePixels * 6 / 5, l.lineHeight);
        EXPECT_LE(l.progressPixels * 6 / 5, l.progressLabelHeight);
        EXPECT_GE(l.figurePixels, 8);
        EXPECT_GE(l.linePitch, previousPitch);  // more room never packs tighter
        previousPitch = l.linePitch;
    }
}

TEST(ClassicWindowLayout, TitleMenuRowCentredSkippingHidden) {
    const auto row = titleMenuRow({50, 70, 60}, {true, false, true}, 100, 400);
    // 50 + 20 + 60 = 130 wide, centred in 300: starts at 100 + 85.
    EXPECT_EQ(row, (std::vector<int>{185, -1, 255}));
    // Too narrow: the row starts at its left.
    EXPECT_EQ(titleMenuRow({50, 70}, {true, true}, 100, 150), (std::vector<int>{100, 170}));
}

TEST(ClassicWindowLayout, TheMenuRowKeepsRoomForTheUserAndNeverMoves) {
    const std::vector<int> widths = {60, 80, 70};  // a row 250 wide with its gaps
    const std::vector<bool> visible = {true, true, true};
    struct Case {
        int rowRight;
        int firstLeft;    // where the row starts
        int versionRoom;  // the widest the version label (version 100 wide at 30) may be
    } cases[] = {
        // Slack of 300 beyond the row: 200 kept for the name, the row centred in the rest.
        {700, 350 + 50, 400 - 20 - 30},
        // Slack of 50: all of it kept, the row flush against the right end.
        {450, 200, 150},
        // No slack: the row right after the version, which keeps its own width.
        {300, 150, 100},
    };
    for (const auto& c : cases) {
        const TitleRowLayout row = titleRowBesideVersion(widths, visible, 30, 100, c.rowRight);
        EXPECT_EQ(row.lefts.front(), c.firstLeft) << c.rowRight;
        EXPECT_EQ(row.lefts[1], c.firstLeft + 80) << c.rowRight;
        EXPECT_EQ(row.versionRoom, c.versionRoom) << c.rowRight;
    }
    // No menu shown: the label may reach the row's right end.
    EXPECT_EQ(titleRowBesideVersion(widths, {false, false, false}, 30, 100, 700).versionRoom, 670);
}

TEST(ClassicWindowLayout, PanelLessonList) {
    const PanelLessonList list = panelLessonList(20);
    EXPECT_EQ(list.height, 440);
    ASSERT_EQ(list.entries.size(), 20u);
    EXPECT_EQ(list.entries[0].name, "LeccionPM1");
    EXPECT_EQ(list.entries[0].caption, "Lecci\xF3n 1");
    EXPECT_EQ(list.entries[0].checkName, "ImgLeccionPM1");
    EXPECT_EQ(list.entries[0].top, 20);  // 440 div 22
    EXPECT_EQ(list.entries[19].top, 400);
    EXPECT_EQ(list.entries[19].number, 20);
    EXPECT_EQ(list.entries[19].left, 56);
    EXPECT_EQ(list.entries[19].checkLeft, 20);
    EXPECT_EQ(panelLessonList(0).entries.size(), 0u);
    EXPECT_EQ(panelLessonList(0).height, 40);
}

TEST(ClassicWindowLayout, HiddenSwitchPair) {
    SwitchPair pair;
    EXPECT_FALSE(pair.flip(0));
    EXPECT_FALSE(pair.flip(0));  // off again
    EXPECT_FALSE(pair.flip(0));
    EXPECT_TRUE(pair.flip(1));  // both on: fires and resets
    EXPECT_FALSE(pair.on(0));
    EXPECT_FALSE(pair.on(1));
    EXPECT_FALSE(pair.flip(1));
    EXPECT_TRUE(pair.flip(0));
}

}  // namespace
}  // namespace teclora
