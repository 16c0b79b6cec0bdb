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

struct VariantRules {
    const char* programName;  // LabelTeclora and the window caption
    FirstPlacement placement;
    bool titlePanel;              // PanelTitulo may show
    bool slimTitle;               // PanelTitulo2 (the cork-board banner) may show
    bool guidesAtFirstShow;       // the keyboard and hands switched on at the first show
    bool reducedMenus;            // the lessons and exams menus of the Basic mode
    bool basicFullScreenMenus;    // the Basic items hidden from the menus as well
    bool externalLessonsSubmenu;  // mnuLeccionesExternas and mnuExamenesExternos
    bool faceShown;               // the face panel may replace the results
    bool dragging;                // a press on the background moves the window
    bool fades;                   // the main menu panel fades in and out
    bool borderless;              // no system caption whatever the appearance
    bool corkBoardAtFirstShow;    // the cork-board menu on, its picture hidden
    bool soundsOff;               // both sound options switched off and unchecked
    bool enterToggled;            // the "Enter" key option toggled once
    bool optionsMenu;             // mnuOpciones
    bool examsMenu;               // mnuExamenes
    bool helpMenu;                // mnuAyuda and mnuPausa
    bool fullSessionMenu;         // reports, delete, save and save-as in mnuUsuario
    bool specialSymbols;          // mnuSimbolosEspeciales
    bool lessonSets;              // mnuCurso and the extra lessons download
    bool fewerOptions;            // only the next-line, no-break and results options stay
};

const VariantRules& variantRules(ClassicVariant variant);

struct ScreenRect {
    int x = 0, y = 0, width = 0, height = 0;
    bool operator==(const ScreenRect&) const = default;
};

struct FirstShowPlan {
    ScreenRect geometry;                // within the screen's available area
    Size minimum;                       // the window's minimum size
    bool lowResolutionMessage = false;  // the screen is at most 800 pixels wide
    bool guidesOn = false;              // switch the keyboard and the hands on
};

// `screen` is the available area; the window never gets smaller than its minimum size.
FirstShowPlan firstShowPlan(ClassicVariant variant, ScreenRect screen, int keyboardHeight);

}  // namespace teclora
