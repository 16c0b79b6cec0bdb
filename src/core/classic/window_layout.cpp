// SPDX-License-Identifier: GPL-3.0-or-later
#include "core/classic/window_layout.h"

#include <algorithm>

namespace teclora {
namespace {

constexpr WindowsColor kWhite = 0xFFFFFF;
constexpr WindowsColor kNavy = 0x800000;

// Fields in AppearanceValues' declaration order: faces, logo, zone brush and pen, copy colour,
// arrow, explanation brush and pen, results brush and pen, progress, results font, explanation
// font, then zoneAtBottom, menuBarShown and systemCaption.
constexpr AppearanceValues kDefault{
    FaceVariant::Blue, true,     12380662, 675170,  168904,   ArrowPicture::Brown,
    15461355,          12020776, 14811116, 2008111, 10249472, 2008111,
    12675840,          false,    false,    false};

// Same field order as kDefault: white faces and arrow, no logo, and all three trailing flags set.
constexpr AppearanceValues kClassic{FaceVariant::White,
                                    false,
                                    kWhite,
                                    kWhite,
                                    kNavy,
                                    ArrowPicture::White,
                                    kWhite,
                                    kWhite,
                                    kWhite,
                                    kWhite,
                                    14609391,
                                    13661981,
                                    13661981,
                                    true,
                                    true,
                                    true};

constexpr int kMinWidth = 900;
constexpr int kMinHeight = 650;

}  // namespace

const AppearanceValues& appearanceValues(bool classic) {
    return classic ? kClassic : kDefault;
}

// Example: copy 30, arrow 23, error 20, border 10, next shown at 25 gives tops 10, 37, 60, 90, 115
// and height 148. The error line ends at 135, so the height holds the 3 overlapping pixels besides
// the bottom border.
ZoneStack stackZone(const ZoneParts& parts) {
    ZoneStack s;
    s.copyTop = parts.border;
    s.arrowTop = s.copyTop + parts.copyHeight - 3;
    s.typedTop = s.arrowTop + parts.arrowHeight;
    int below = s.typedTop + parts.copyHeight;
    s.nextTop = below;
    // With LabelSiguiente hidden, nextTop equals errorTop and the message line moves up into its
    // place.
    if (parts.nextShown) below += parts.nextHeight;
    s.errorTop = below;
    // The arrow overlaps LabelACopiar by 3 pixels, but the panel counts its full height.
    s.height = parts.copyHeight + parts.arrowHeight + parts.copyHeight + parts.errorHeight +
               2 * parts.border + (parts.nextShown ? parts.nextHeight : 0);
    return s;
}

Size minimumWindowSize(Size screen) {
    return {std::min(kMinWidth, screen.width), std::min(kMinHeight, screen.height)};
}

// Steps down one pixel at a time, calling zoneHeightFor at each step, and stops at `smallest` even
// if that size still does not fit. Example: 15 zone pixels per font pixel, other 400, screen 680,
// wanted 20: sizes 20 and 19 are too tall, and 18 gives 670, so 18.
int clampFontPixels(int wanted, const std::function<int(int)>& zoneHeightFor, int otherHeight,
                    int screenHeight, int smallest) {
    int pixels = std::max(wanted, smallest);
    while (pixels > smallest && zoneHeightFor(pixels) + otherHeight > screenHeight) --pixels;
    return pixels;
}

ResultsPanelLayout resultsPanelLayout(int panelHeight) {
    constexpr int kLines = 8;
    constexpr int kDesignedBottom = 18 + kLines * 23 + 6 + 2 * 36;  // 280
    constexpr int kMargin = 12;  // the rounded shape's inset and a little air
    ResultsPanelLayout l;
    int gap = 6;  // between the figures and the progress rows
    // Below 292 pixels (280 designed plus the margin) the compact spacing applies. Example at 200:
    // pitch 17, progress from 8 + 136 + 2 = 146, bottom at 146 + 2 x 23 = 192.
    if (panelHeight < kDesignedBottom + kMargin) {
        // Each line gets `pitch`, a progress row pitch + 6 (label, a thinner bar, air); thin margins.
        constexpr int kFixed = 8 + 2 + 2 * 6 + 8;
        // Ten pitches share what is left after 30 fixed pixels: eight figure lines and two
        // progress rows. Below 150 pixels the floor of 12 stops the pitch shrinking.
        const int pitch = std::clamp((panelHeight - kFixed) / (kLines + 2), 12, 22);
        l.top = 8;
        l.linePitch = pitch;
        l.lineHeight = pitch;
        l.figurePixels = std::min(13, pitch - 3);
        l.progressLabelHeight = pitch - 2;
        l.progressPixels = std::min(12, pitch - 4);
        l.barOffset = pitch - 2;
        l.barHeight = 6;
        l.progressPitch = pitch + 6;
        gap = 2;
    }
    l.progressTop = l.top + kLines * l.linePitch + gap;
    l.bottom = l.progressTop + 2 * l.progressPitch;
    return l;
}

namespace {

// The row's width: the shown labels and the gaps between them (0 when none is shown).
int titleRowWidth(const std::vector<int>& widths, const std::vector<bool>& visible, int gap) {
    // Flags past the end of `visible` count as shown, so an empty `visible` shows every label.
    int total = 0;
    int shown = 0;
    for (std::size_t i = 0; i < widths.size(); ++i) {
        if (i < visible.size() && !visible[i]) continue;
        total += widths[i];
        ++shown;
    }
    return shown == 0 ? 0 : total + gap * (shown - 1);
}

}  // namespace

int titleStripWidth(int versionLeft, int versionWidth, const std::vector<int>& widths,
                    const std::vector<bool>& visible, int pauseWidth, int pauseMargin, int gap) {
    const int row = titleRowWidth(widths, visible, gap);
    // Example: version at 10, 100 wide, a row of 320 with its gaps, pause 80, margin 10, gap 20:
    // 10 + 100 + 20 + 340 + 80 + 10 = 560. With no label shown the row and its gap drop out.
    return versionLeft + versionWidth + gap + (row > 0 ? row + gap : 0) + pauseWidth + pauseMargin;
}

std::vector<int> titleMenuRow(const std::vector<int>& widths, const std::vector<bool>& visible, int rowLeft,
                              int rowRight, int gap) {
    std::vector<int> lefts(widths.size(), -1);
    const int total = titleRowWidth(widths, visible, gap);
    // The row starts half the spare room after rowLeft; when it is wider than the room, the max
    // keeps it at rowLeft.
    int x = rowLeft + std::max(0, (rowRight - rowLeft - total) / 2);
    for (std::size_t i = 0; i < widths.size(); ++i) {
        if (i < visible.size() && !visible[i]) continue;
        lefts[i] = x;
        x += widths[i] + gap;
    }
    return lefts;
}

TitleRowLayout titleRowBesideVersion(const std::vector<int>& widths, const std::vector<bool>& visible,
                                     int versionLeft, int versionWidth, int rowRight, int userRoom, int gap) {
    const int rowWidth = titleRowWidth(widths, visible, gap);
    const int versionRight = versionLeft + versionWidth;
    // kept reserves up to userRoom of the free room whatever the label shows now, so the row's
    // place depends only on the widths. Example: version at 10, 100 wide, row 300, rowRight 900:
    // slack 470, kept 200, row starts at 465, versionRoom 435.
    const int slack = rowRight - (versionRight + gap) - rowWidth;
    const int kept = std::clamp(slack, 0, std::max(0, userRoom));
    TitleRowLayout layout;
    layout.lefts = titleMenuRow(widths, visible, versionRight + kept + gap, rowRight, gap);
    int end = rowRight;
    for (int left : layout.lefts) {
        if (left >= 0) {
            end = left - gap;
            break;
        }
    }
    layout.versionRoom = std::max(versionWidth, end - versionLeft);
    return layout;
}

PanelLessonList panelLessonList(int lessonCount) {
    PanelLessonList list;
    // A negative count gives an empty list 40 high. Tops divide before multiplying: 3 lessons give
    // height 100 and tops 20, 40, 60.
    const int count = std::max(0, lessonCount);
    list.height = count * 20 + 40;
    for (int n = 1; n <= count; ++n) {
        PanelLessonEntry e;
        e.number = n;
        e.name = "LeccionPM" + std::to_string(n);
        e.caption = "Lecci\xF3n " + std::to_string(n);
        e.top = list.height / (count + 2) * n;
        e.checkName = "ImgLeccionPM" + std::to_string(n);
        list.entries.push_back(std::move(e));
    }
    return list;
}

bool SwitchPair::flip(int which) {
    // Example: flip(0) turns switch 0 on and returns false; flip(1) then finds both on, clears
    // them and returns true.
    const int a = which & 1;
    on_[a] = !on_[a];
    if (on_[a] && on_[1 - a]) {
        on_[0] = on_[1] = false;
        return true;
    }
    return false;
}

Size firstShowSize(Size screen, int keyboardHeight) {
    const Size min = minimumWindowSize(screen);
    // min.width never exceeds screen.width, so the width is the screen's. A 768-high screen with a
    // 250 keyboard gives 508, raised to 650.
    return {std::max(screen.width, min.width), std::max(screen.height - keyboardHeight - 10, min.height)};
}

}  // namespace teclora
