// SPDX-License-Identifier: GPL-3.0-or-later
#include "core/classic/window_variants.h"

#include <algorithm>
#include <array>

namespace teclora {
namespace {

using P = FirstPlacement;

// The Basic Full Screen family: full screen without a caption, the guides kept above it, a main menu
// panel without options or generator.
constexpr VariantRules basicFullScreen(P placement, bool dragging) {
    // Designated initialisers must follow VariantRules' member order; every field left unnamed
    // keeps the default window's value.
    return {.programName = "CursoTeclora.BasicFS",
            .placement = placement,
            .caption = CaptionRule::Never,
            .guidesAtFirstShow = false,
            .guidesOnTop = true,
            .reducedMenus = true,
            .basicFullScreenMenus = true,
            .dragging = dragging,
            .fades = false,
            .corkBoardAtFirstShow = true,
            .mainMenuOptionsGroup = false,
            .mainMenuGenerator = false};
}

// In the order of ClassicVariant.
constexpr std::array<VariantRules, 7> kRules{{
    /* Default */ {},
    /* Classic */ {},
    /* Basic */ {.programName = "CursoTeclora.Basic", .reducedMenus = true},
    /* BasicFullScreen */ basicFullScreen(P::Maximised, false),
    /* Lite */ basicFullScreen(P::Centred, true),
    /* Turbo */
    {.programName = "CursoTeclora.Turbo",
     .placement = P::Centred,
     .caption = CaptionRule::Always,
     .titlePanel = false,
     .slimTitle = false,
     .backgroundLogo = false,
     .guidesAtFirstShow = false,
     .reducedMenus = true,
     .soundsOff = true,
     .optionsMenu = false},
    /* SubZero */
    {.programName = "CursoTeclora.SubZero",
     .placement = P::TopStrip,
     .slimTitle = false,
     .guideCloseLabels = false,
     .reducedMenus = true,
     .externalLessonsSubmenu = false,
     .faceShown = false,
     .soundsOff = true,
     .enterToggled = true,
     .examsMenu = false,
     .helpMenu = false,
     .fullSessionMenu = false,
     .fewerOptions = true},
}};

}  // namespace

// The first mode set wins, SubZero first: with Turbo and Basic both set the result is Turbo, and
// Classic is chosen only when no reduced variant applies.
ClassicVariant classicVariant(const Modes& modes) {
    if (modes.test(Mode::SubZero)) return ClassicVariant::SubZero;
    if (modes.test(Mode::Turbo)) return ClassicVariant::Turbo;
    if (modes.liteProper()) return ClassicVariant::Lite;
    if (modes.test(Mode::BasicFullScreen)) return ClassicVariant::BasicFullScreen;
    if (modes.test(Mode::Basic)) return ClassicVariant::Basic;
    if (modes.test(Mode::Classic)) return ClassicVariant::Classic;
    return ClassicVariant::Default;
}

// kRules is indexed by the enumerator's value, so its rows must stay in ClassicVariant's order.
const VariantRules& variantRules(ClassicVariant variant) {
    return kRules[static_cast<size_t>(variant)];
}

FirstShowPlan firstShowPlan(ClassicVariant variant, ScreenRect screen, int keyboardHeight,
                            FrameMargins frame) {
    const VariantRules& rules = variantRules(variant);
    const Size min = minimumWindowSize({screen.width, screen.height});
    FirstShowPlan plan;
    int w = screen.width;
    int h = screen.height;
    // Example: screen 1920 x 1040, keyboard 300: AboveKeyboard gives 1920 x 730, Centred 1024 x
    // 550, TopStrip 1920 x 500, Maximised the whole screen.
    switch (rules.placement) {
        case P::AboveKeyboard:
            h = screen.height - keyboardHeight - 10;
            break;
        case P::Centred:
            w = 1024;
            h = 550;
            break;
        case P::TopStrip:
            h = 500;
            break;
        case P::Maximised:
            break;
    }
    // The fixed sizes of the reduced variants are their own minimum; the others keep the window's.
    const bool fixed = rules.placement == P::Centred || rules.placement == P::TopStrip;
    if (!fixed) {
        w = std::max(w, min.width);
        h = std::max(h, min.height);
    }
    // std::clamp needs its low bound not above its high one, so the upper bound is at least 1; a
    // screen smaller than the chosen size cuts the window down to the screen.
    w = std::clamp(w, 1, std::max(1, screen.width));
    h = std::clamp(h, 1, std::max(1, screen.height));
    // For the fixed sizes the minimum is never larger than the window itself: Centred on a 1920 x
    // 1040 screen gets a minimum of 900 x 550 rather than 900 x 650.
    plan.minimum = fixed ? Size{std::min(w, min.width), std::min(h, min.height)} : min;
    plan.geometry = {screen.x, screen.y, w, h};
    if (rules.placement == P::Centred) {
        // Centred on 1920 x 1040: x 448 and y 245 from the screen's corner.
        plan.geometry.x = screen.x + (screen.width - w) / 2;
        plan.geometry.y = screen.y + (screen.height - h) / 2;
    }
    // The sizes so far are the frame's: the client area is what is left inside it.
    const int frameWidth = frame.left + frame.right;
    const int frameHeight = frame.top + frame.bottom;
    // Example: a frame of 8, 31, 8, 8 turns 1920 x 730 at the corner into a client area at 8, 31
    // of 1904 x 691, and the minimum 900 x 650 into 884 x 611.
    plan.geometry = {plan.geometry.x + frame.left, plan.geometry.y + frame.top,
                     std::max(1, plan.geometry.width - frameWidth),
                     std::max(1, plan.geometry.height - frameHeight)};
    plan.minimum = {std::max(1, plan.minimum.width - frameWidth),
                    std::max(1, plan.minimum.height - frameHeight)};
    // Either axis makes the screen low-resolution for the guides, but only the width raises the
    // message: a 1024 x 600 screen starts without guides and without the message.
    const bool lowResolution = screen.width <= 800 || screen.height <= 600;
    plan.lowResolutionMessage = screen.width <= 800;
    plan.guidesOn = !lowResolution && rules.guidesAtFirstShow;
    return plan;
}

}  // namespace teclora
