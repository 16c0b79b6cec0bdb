// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The start-up variants of the classic course window (Basic, Basic Full Screen, Lite, Turbo,
// SubZero, besides the default and the Classic appearance) as one table, and the first-show rules
// that follow from the variant and the screen.

#include "core/app/modes.h"
#include "core/classic/window_layout.h"

namespace teclora {

enum class ClassicVariant { Default, Classic, Basic, BasicFullScreen, Lite, Turbo, SubZero };

// The variant the modes ask for; the reduced variants win over the Classic appearance.
ClassicVariant classicVariant(const Modes& modes);

enum class FirstPlacement {
    AboveKeyboard,  // screen width x (screen height - keyboard height - 10) at the top-left corner
    Centred,        // 1024 x 550 centred on the screen
    TopStrip,       // screen width x 500 at the top-left corner
    Maximised,
};

// How the window's caption bar follows the variant.
enum class CaptionRule {
    FollowAppearance,  // the appearance and the cork-board menu decide
    Never,             // no system caption whatever the appearance (Basic Full Screen, Lite)
    Always,            // the caption bar restored (Turbo)
};

// What a variant changes in the window. The defaults are the default window's; each variant's row
// names only what it changes.
struct VariantRules {
    const char* programName = "CursoTeclora";  // LabelTeclora and the window caption
    FirstPlacement placement = FirstPlacement::AboveKeyboard;
    CaptionRule caption = CaptionRule::FollowAppearance;
    bool titlePanel = true;              // PanelTitulo may show
    bool slimTitle = true;               // PanelTitulo2 (the cork-board banner) may show
    bool backgroundLogo = true;          // the logo behind the explanation, where the appearance has it
    bool guidesAtFirstShow = true;       // the keyboard and hands switched on at the first show
    bool guidesOnTop = false;            // the keyboard and hands stay above other windows
    bool guideCloseLabels = true;        // the guides' "X"
    bool reducedMenus = false;           // the lessons and exams menus of the Basic mode
    bool basicFullScreenMenus = false;   // the Basic items hidden from the menus as well
    bool externalLessonsSubmenu = true;  // mnuLeccionesExternas and mnuExamenesExternos
    bool faceShown = true;               // the face panel may replace the results
    bool dragging = true;                // a press on the background moves the window
    bool fades = true;                   // the main menu panel fades in and out
    bool corkBoardAtFirstShow = false;   // the cork-board menu on, its picture hidden
    bool soundsOff = false;              // both sound options switched off and unchecked
    bool enterToggled = false;           // the "Enter" key option toggled once
    bool optionsMenu = true;             // mnuOpciones
    bool examsMenu = true;               // mnuExamenes
    bool helpMenu = true;                // mnuAyuda and mnuPausa
    bool fullSessionMenu = true;         // reports, delete, save and save-as in mnuUsuario
    bool fewerOptions = false;           // only the next-line, no-break and results options stay
    bool mainMenuOptionsGroup = true;    // the main menu panel's options group
    bool mainMenuGenerator = true;       // the generator entry of its practice group
};

const VariantRules& variantRules(ClassicVariant variant);

struct ScreenRect {
    int x = 0, y = 0, width = 0, height = 0;
    bool operator==(const ScreenRect&) const = default;
};

struct FirstShowPlan {
    ScreenRect geometry;                // the client area, its frame within the screen's available area
    Size minimum;                       // the window's minimum size
    bool lowResolutionMessage = false;  // the screen is at most 800 pixels wide
    bool guidesOn = false;              // switch the keyboard and the hands on
};

// The window manager's frame around the window: its caption bar and borders.
struct FrameMargins {
    int left = 0, top = 0, right = 0, bottom = 0;
};

// `screen` is the available area, `keyboardHeight` the keyboard window's height with its frame. The
// sizes and places are the frame's, as a learner sees the window: `geometry` is the client area inside
// `frame`. The window never gets smaller than its minimum size.
FirstShowPlan firstShowPlan(ClassicVariant variant, ScreenRect screen, int keyboardHeight,
                            FrameMargins frame = {});

}  // namespace teclora
