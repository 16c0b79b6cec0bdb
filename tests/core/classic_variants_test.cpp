// SPDX-License-Identifier: GPL-3.0-or-later
// The classic window's option switches, start-up variants and first-show rules.

#include <gtest/gtest.h>

#include <set>
#include <string>

#include "core/classic/classic_options.h"
#include "core/classic/window_variants.h"

using namespace teclora;

TEST(ClassicOptions, DefaultsPersistenceAndTimers) {
    struct Case {
        ClassicOption option;
        const char* name;
        bool defaultOn;
        bool stored;
        bool stopsTimers;
    };
    const Case cases[] = {
        {ClassicOption::ConSonidoTeclas, "mnuConSonidoTeclas", true, true, true},
        {ClassicOption::ConSonidoErrores, "mnuConSonidoErrores", true, true, true},
        {ClassicOption::SonidosLetras, "mnuSonidosLetras", false, false, false},
        {ClassicOption::Diferenciar, "mnuDiferenciar", true, false, true},
        {ClassicOption::NoLetrasEspeciales, "mnuNoLetrasEspeciales", false, false, true},
        {ClassicOption::Manos, "mnuManos", false, true, true},
        {ClassicOption::Teclado, "mnuTeclado", false, true, true},
        {ClassicOption::BannerVisible, "mnuBannerVisible", false, true, true},
        {ClassicOption::TecladoColorines, "mnuTecladoColorines", true, false, true},
        {ClassicOption::VerLineaSiguiente, "mnuVerLineaSiguiente", false, false, true},
        {ClassicOption::NoRomperPalabras, "mnuNoRomperPalabras", true, false, true},
        {ClassicOption::VerResultados, "mnuVerResultados", true, true, true},
        {ClassicOption::PermitirRetroceso, "mnuPermitirRetroceso", false, false, false},
        {ClassicOption::UtilizarIntro, "mnuUtilizarIntro", false, true, false},
        {ClassicOption::AparienciaClasica, "mnuAparienciaClasica", false, false, true},
    };
    ASSERT_EQ(std::size(cases), classicOptions().size());
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        const ClassicOptionEntry& entry = classicOption(c.option);
        EXPECT_EQ(entry.option, c.option);
        EXPECT_STREQ(entry.name, c.name);
        EXPECT_EQ(entry.defaultOn, c.defaultOn);
        EXPECT_EQ(entry.storedWithUser, c.stored);
        EXPECT_EQ(entry.stopsTimers, c.stopsTimers);
    }
    // Only the cork-board switch has no check mark.
    for (const ClassicOptionEntry& entry : classicOptions())
        EXPECT_EQ(entry.checkable, entry.option != ClassicOption::BannerVisible) << entry.name;
}

TEST(ClassicOptions, RefusalsOnceTypingHasBegun) {
    using O = ClassicOption;
    EXPECT_FALSE(optionRefusal(O::UtilizarIntro, false, 0));
    EXPECT_FALSE(optionRefusal(O::UtilizarIntro, true, 0));
    EXPECT_EQ(optionRefusal(O::UtilizarIntro, false, 1), Txt::MsgCannotChangeAfterTypingStart);
    EXPECT_EQ(optionRefusal(O::UtilizarIntro, true, 30), Txt::MsgCannotChangeAfterTypingStart);
    // Backspace in exams: only an exam that has counted a second refuses.
    EXPECT_FALSE(optionRefusal(O::PermitirRetroceso, false, 100));
    EXPECT_FALSE(optionRefusal(O::PermitirRetroceso, true, 0));
    EXPECT_EQ(optionRefusal(O::PermitirRetroceso, true, 1), Txt::MsgCannotChangeAfterExamStart);
    // Every other switch changes at any time.
    for (const ClassicOptionEntry& entry : classicOptions()) {
        if (entry.option == O::UtilizarIntro || entry.option == O::PermitirRetroceso) continue;
        EXPECT_FALSE(optionRefusal(entry.option, true, 500)) << entry.name;
    }
}

namespace {

Modes modesFor(std::vector<std::string> args, std::initializer_list<Mode> flags = {}) {
    Modes m(std::move(args), false);
    for (Mode f : flags) m.setFlag(f);
    return m;
}

}  // namespace

TEST(ClassicVariants, ModesChooseTheVariant) {
    EXPECT_EQ(classicVariant(modesFor({})), ClassicVariant::Default);
    EXPECT_EQ(classicVariant(modesFor({}, {Mode::Classic})), ClassicVariant::Classic);
    EXPECT_EQ(classicVariant(modesFor({}, {Mode::Basic})), ClassicVariant::Basic);
    EXPECT_EQ(classicVariant(modesFor({}, {Mode::BasicFullScreen})), ClassicVariant::BasicFullScreen);
    EXPECT_EQ(classicVariant(modesFor({}, {Mode::BasicFullScreen, Mode::Lite})), ClassicVariant::Lite);
    EXPECT_EQ(classicVariant(modesFor({}, {Mode::Turbo})), ClassicVariant::Turbo);
    EXPECT_EQ(classicVariant(modesFor({}, {Mode::SubZero, Mode::Classic})), ClassicVariant::SubZero);
}

TEST(ClassicVariants, NamesAndMenus) {
    struct Case {
        ClassicVariant variant;
        const char* name;
        bool reduced, options, exams, help, soundsOff, enter, guides;
    };
    const Case cases[] = {
        {ClassicVariant::Default, "CursoTeclora", false, true, true, true, false, false, true},
        {ClassicVariant::Classic, "CursoTeclora", false, true, true, true, false, false, true},
        {ClassicVariant::Basic, "CursoTeclora.Basic", true, true, true, true, false, false, true},
        {ClassicVariant::BasicFullScreen, "CursoTeclora.BasicFS", true, true, true, true, false, false,
         false},
        {ClassicVariant::Lite, "CursoTeclora.BasicFS", true, true, true, true, false, false, false},
        {ClassicVariant::Turbo, "CursoTeclora.Turbo", true, false, true, true, true, false, false},
        {ClassicVariant::SubZero, "CursoTeclora.SubZero", true, true, false, false, true, true, true},
    };
    for (const Case& c : cases) {
        const VariantRules& r = variantRules(c.variant);
        SCOPED_TRACE(c.name);
        EXPECT_STREQ(r.programName, c.name);
        EXPECT_EQ(r.reducedMenus, c.reduced);
        EXPECT_EQ(r.optionsMenu, c.options);
        EXPECT_EQ(r.examsMenu, c.exams);
        EXPECT_EQ(r.helpMenu, c.help);
        EXPECT_EQ(r.soundsOff, c.soundsOff);
        EXPECT_EQ(r.enterToggled, c.enter);
        EXPECT_EQ(r.guidesAtFirstShow, c.guides);
    }
    // SubZero: no external lessons submenu, no face, a reduced session menu.
    EXPECT_FALSE(variantRules(ClassicVariant::SubZero).externalLessonsSubmenu);
    EXPECT_FALSE(variantRules(ClassicVariant::SubZero).faceShown);
    EXPECT_FALSE(variantRules(ClassicVariant::SubZero).fullSessionMenu);
    // Basic Full Screen: no dragging and no fades; Lite drags again.
    EXPECT_FALSE(variantRules(ClassicVariant::BasicFullScreen).dragging);
    EXPECT_FALSE(variantRules(ClassicVariant::BasicFullScreen).fades);
    EXPECT_TRUE(variantRules(ClassicVariant::Lite).dragging);
}

TEST(ClassicVariants, FirstShowPlacement) {
    const ScreenRect screen{0, 0, 1920, 1080};
    struct Case {
        ClassicVariant variant;
        ScreenRect geometry;
    };
    const Case cases[] = {
        {ClassicVariant::Default, {0, 0, 1920, 1080 - 300 - 10}},
        {ClassicVariant::Basic, {0, 0, 1920, 770}},
        {ClassicVariant::BasicFullScreen, {0, 0, 1920, 1080}},
        {ClassicVariant::Lite, {(1920 - 1024) / 2, (1080 - 550) / 2, 1024, 550}},
        {ClassicVariant::Turbo, {(1920 - 1024) / 2, (1080 - 550) / 2, 1024, 550}},
        {ClassicVariant::SubZero, {0, 0, 1920, 500}},
    };
    for (const Case& c : cases) {
        const FirstShowPlan plan = firstShowPlan(c.variant, screen, 300);
        EXPECT_EQ(plan.geometry, c.geometry) << static_cast<int>(c.variant);
        EXPECT_FALSE(plan.lowResolutionMessage);
        // The fixed sizes are not undone by the window's minimum.
        EXPECT_LE(plan.minimum.width, plan.geometry.width);
        EXPECT_LE(plan.minimum.height, plan.geometry.height);
    }
    EXPECT_TRUE(firstShowPlan(ClassicVariant::Default, screen, 300).guidesOn);
    EXPECT_FALSE(firstShowPlan(ClassicVariant::Turbo, screen, 300).guidesOn);
    EXPECT_FALSE(firstShowPlan(ClassicVariant::BasicFullScreen, screen, 300).guidesOn);
    // Screen origin offsets (a panel on the left) are kept.
    EXPECT_EQ(firstShowPlan(ClassicVariant::Default, {60, 30, 1860, 1050}, 300).geometry.x, 60);
}

// With a window manager's frame the sizes are the frame's, as a learner sees the window: the client
// area sits inside it, so the frame's bottom edge leaves the keyboard (with its own frame) its room.
TEST(ClassicVariants, TheFrameCountsInThePlacement) {
    const ScreenRect screen{0, 0, 1280, 1024};
    const FrameMargins frame{1, 22, 1, 4};
    const int keyboard = 191 + 26;  // a keyboard with a caption bar
    FirstShowPlan plan = firstShowPlan(ClassicVariant::Classic, screen, keyboard, frame);
    EXPECT_EQ(plan.geometry, (ScreenRect{1, 22, 1278, 1024 - keyboard - 10 - 26}));
    const int frameBottom = plan.geometry.y + plan.geometry.height + frame.bottom;
    EXPECT_LE(frameBottom + 1 + keyboard, screen.height);
    // The minimum is the frame's too.
    EXPECT_EQ(plan.minimum, (Size{900 - 2, 650 - 26}));
    // A fixed size (Turbo's 1024 x 550) is the frame's size, centred.
    plan = firstShowPlan(ClassicVariant::Turbo, screen, keyboard, frame);
    EXPECT_EQ(plan.geometry, (ScreenRect{(1280 - 1024) / 2 + 1, (1024 - 550) / 2 + 22, 1022, 524}));
    // Without a frame nothing moves.
    EXPECT_EQ(firstShowPlan(ClassicVariant::Default, screen, 300, {}).geometry,
              firstShowPlan(ClassicVariant::Default, screen, 300).geometry);
}

TEST(ClassicVariants, SmallScreens) {
    // 800 wide: the message, no guides; the window fits the screen.
    FirstShowPlan plan = firstShowPlan(ClassicVariant::Default, {0, 0, 800, 600}, 250);
    EXPECT_TRUE(plan.lowResolutionMessage);
    EXPECT_FALSE(plan.guidesOn);
    EXPECT_LE(plan.geometry.width, 800);
    EXPECT_LE(plan.geometry.height, 600);
    // Wide but only 600 high: no message, no guides either.
    plan = firstShowPlan(ClassicVariant::Default, {0, 0, 1280, 600}, 250);
    EXPECT_FALSE(plan.lowResolutionMessage);
    EXPECT_FALSE(plan.guidesOn);
    // 1024 x 768: guides on, the window above the keyboard but never below its minimum height.
    plan = firstShowPlan(ClassicVariant::Default, {0, 0, 1024, 768}, 250);
    EXPECT_TRUE(plan.guidesOn);
    EXPECT_EQ(plan.geometry.height, 650);
    // A fixed 1024-wide variant on an 800-wide screen stays inside it.
    plan = firstShowPlan(ClassicVariant::Turbo, {0, 0, 800, 600}, 250);
    EXPECT_EQ(plan.geometry, (ScreenRect{0, 25, 800, 550}));
}
