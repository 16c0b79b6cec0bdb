// SPDX-License-Identifier: GPL-3.0-or-later
#include "core/classic/window_variants.h"

#include <algorithm>
#include <array>

namespace teclora {
namespace {

using P = FirstPlacement;

// clang-format off
//  name, placement, title, slim, guides, reduced, bfsMenus, external, face, drag, fades, borderless,
//  cork, soundsOff, enter, options, exams, help, fullSession, symbols, sets, fewerOptions
constexpr std::array<VariantRules, 7> kRules{{
    {"CursoTeclora", P::AboveKeyboard, true, true, true, false, false, true, true, true, true, false,
     false, false, false, true, true, true, true, true, true, false},
    {"CursoTeclora", P::AboveKeyboard, true, true, true, false, false, true, true, true, true, false,
     false, false, false, true, true, true, true, true, true, false},
    {"CursoTeclora.Basic", P::AboveKeyboard, true, true, true, true, false, true, true, true, true, false,
     false, false, false, true, true, true, true, false, false, false},
    {"CursoTeclora.BasicFS", P::Maximised, true, true, false, true, true, true, true, false, false, true,
     true, false, false, true, true, true, true, false, false, false},
    {"CursoTeclora.BasicFS", P::Centred, true, true, false, true, true, true, true, true, false, true,
     true, false, false, true, true, true, true, false, false, false},
    {"CursoTeclora.Turbo", P::Centred, false, false, false, true, false, true, true, true, true, false,
     false, true, false, false, true, true, true, false, false, false},
    {"CursoTeclora.SubZero", P::TopStrip, true, false, true, true, false, false, false, true, true, false,
     false, true, true, true, false, false, false, false, false, true},
}};
// clang-format on

}  // namespace

ClassicVariant classicVariant(const Modes& modes) {
    if (modes.test(Mode::SubZero)) return ClassicVariant::SubZero;
    if (modes.test(Mode::Turbo)) return ClassicVariant::Turbo;
    if (modes.liteProper()) return ClassicVariant::Lite;
    if (modes.test(Mode::BasicFullScreen)) return ClassicVariant::BasicFullScreen;
    if (modes.test(Mode::Basic)) return ClassicVariant::Basic;
    if (modes.test(Mode::Classic)) return ClassicVariant::Classic;
    return ClassicVariant::Default;
}

const VariantRules& variantRules(ClassicVariant variant) {
    return kRules[static_cast<size_t>(variant)];
}

FirstShowPlan firstShowPlan(ClassicVariant variant, ScreenRect screen, int keyboardHeight) {
    const VariantRules& rules = variantRules(variant);
    const Size min = minimumWindowSize({screen.width, screen.height});
    FirstShowPlan plan;
    int w = screen.width;
    int h = screen.height;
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
    w = std::clamp(w, 1, std::max(1, screen.width));
    h = std::clamp(h, 1, std::max(1, screen.height));
    plan.minimum = fixed ? Size{std::min(w, min.width), std::min(h, min.height)} : min;
    plan.geometry = {screen.x, screen.y, w, h};
    if (rules.placement == P::Centred) {
        plan.geometry.x = screen.x + (screen.width - w) / 2;
        plan.geometry.y = screen.y + (screen.height - h) / 2;
    }
    const bool lowResolution = screen.width <= 800 || screen.height <= 600;
    plan.lowResolutionMessage = screen.width <= 800;
    plan.guidesOn = !lowResolution && rules.guidesAtFirstShow;
    return plan;
}

}  // namespace teclora
