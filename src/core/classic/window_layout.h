// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The layout rules of the classic course window: the two appearances as one table of values, the
// height of the typing zone for a font, the window's minimum size, the largest font the screen can
// hold, the title-bar menu row, the lesson list of the main menu panel and the hidden switches. The
// window turns these numbers into pixels.

#include <functional>
#include <string>
#include <vector>

#include "core/foundation/colored_label_colors.h"

namespace teclora {

enum class FaceVariant { Blue, White };
enum class ArrowPicture { Brown, White };

// Everything that differs between the default and the classic appearance.
struct AppearanceValues {
    FaceVariant faces;
    bool backgroundLogo;
    WindowsColor zoneBrush, zonePen;                // ShapeLineas
    WindowsColor copyColour;                        // LabelACopiar and the typed hits
    ArrowPicture arrow;                             // ImgFlecha
    WindowsColor explanationBrush, explanationPen;  // ShapeExplica
    WindowsColor resultsBrush, resultsPen;          // ShapeResultados
    WindowsColor progressColour;                    // the progress panels
    WindowsColor resultsFont;                       // the results labels
    WindowsColor explanationFont;                   // LabelExplica
    bool zoneAtBottom;                              // the typing zone's placement
    bool menuBarShown;                              // the menu bar instead of the title-bar labels
    bool systemCaption;                             // a system caption (no custom title, no footer)
};

const AppearanceValues& appearanceValues(bool classic);

// Fixed colours of the window that do not change with the appearance.
inline constexpr WindowsColor kWindowFontColour = 13661981;
inline constexpr WindowsColor kTitleBrush = 15461355;
inline constexpr WindowsColor kTitlePen = 12020776;
inline constexpr WindowsColor kStripBrush = 16776175;
inline constexpr WindowsColor kErrorLineColour = 13661981;

// Heights of the typing zone's parts, in pixels.
struct ZoneParts {
    int copyHeight = 0;    // LabelACopiar (the typed paint box has the same height)
    int arrowHeight = 23;  // ImgFlecha
    int errorHeight = 0;   // LabelError
    int nextHeight = 0;    // LabelSiguiente, counted only when shown
    bool nextShown = false;
    int border = 10;  // PanelLineas' border
};

// Tops of the zone's parts inside PanelLineas, stacked from the top.
struct ZoneStack {
    int copyTop = 0;
    int arrowTop = 0;  // 3 pixels above the bottom of LabelACopiar
    int typedTop = 0;
    int nextTop = 0;
    int errorTop = 0;
    int height = 0;  // PanelLineas
};

// ApplyFont's stacking and height rule.
ZoneStack stackZone(const ZoneParts& parts);

struct Size {
    int width = 0;
    int height = 0;
    bool operator==(const Size&) const = default;
};

// The smallest window: 900 x 650, or the screen when it is smaller. Given as a minimum size, the
// window manager keeps it: no growing loop that a refusing manager would never let end.
Size minimumWindowSize(Size screen);

// The largest pixel size, not above `wanted`, whose zone fits the screen beside the window's other
// parts: `zoneHeightFor(pixels)` is the zone height that size gives, `otherHeight` the rest of the
// window. Never below `smallest`.
int clampFontPixels(int wanted, const std::function<int(int pixels)>& zoneHeightFor, int otherHeight,
                    int screenHeight, int smallest = 8);

// The results panel's contents (eight figure lines, then the line and total progress, each a label
// over a bar) for the panel's height. A panel tall enough gets the designed spacing and fonts; a short
// one (the SubZero window is 500 pixels high) packs them closer in smaller fonts instead of cutting the
// last lines and the bars off.
struct ResultsPanelLayout {
    int top = 18;         // the first figure line
    int linePitch = 23;   // from one figure line to the next
    int lineHeight = 20;  // a figure label
    int figurePixels = 13;
    int progressTop = 0;  // the first progress label
    int progressPitch = 36;
    int progressLabelHeight = 17;
    int progressPixels = 12;
    int barOffset = 18;  // a bar's top below its label's
    int barHeight = 10;
    int bottom = 0;  // below the second bar: the small face goes there
};
ResultsPanelLayout resultsPanelLayout(int panelHeight);

// The title-bar menu labels laid out left to right 20 pixels apart, skipping hidden ones, the row
// centred between `rowLeft` (the right of the version label) and `rowRight` (LabelmnuPausa's left).
// Returns each label's left (-1 for a hidden one). When the row is wider than the room it starts
// at `rowLeft`.
std::vector<int> titleMenuRow(const std::vector<int>& widths, const std::vector<bool>& visible, int rowLeft,
                              int rowRight, int gap = 20);

// The menu row beside the version label, which shows "Usuario: " + name after the version while a
// user is logged in. Room for the name (up to `userRoom` pixels, as far as the strip allows) is kept
// whether or not anybody is logged in, and the row is centred between that room and `rowRight`: it
// never moves when a user logs in or out, and a long name never pushes it into LabelmnuPausa; the
// label may take everything up to `gap` pixels before the row's first label (to `rowRight` when no
// menu is shown), and a longer text is elided. `versionWidth`: the version alone.
struct TitleRowLayout {
    std::vector<int> lefts;  // as titleMenuRow
    int versionRoom = 0;     // the widest the version label may be
};
TitleRowLayout titleRowBesideVersion(const std::vector<int>& widths, const std::vector<bool>& visible,
                                     int versionLeft, int versionWidth, int rowRight, int userRoom = 200,
                                     int gap = 20);

// The title strip's width that holds, from `versionLeft`, the version label, the menu row and
// LabelmnuPausa (which keeps `pauseMargin` pixels from the window's right edge) side by side, `gap`
// apart: the window widens to it rather than let the labels run into each other.
int titleStripWidth(int versionLeft, int versionWidth, const std::vector<int>& widths,
                    const std::vector<bool>& visible, int pauseWidth, int pauseMargin, int gap = 20);

// One entry of the lesson list (Temas) of the main menu panel.
struct PanelLessonEntry {
    int number = 0;       // the tag
    std::string name;     // "LeccionPM" + n
    std::string caption;  // "Lección " + n (CP1252)
    int left = 56;
    int top = 0;
    std::string checkName;  // "ImgLeccionPM" + n
    int checkLeft = 20;
};

struct PanelLessonList {
    std::vector<PanelLessonEntry> entries;
    int height = 0;  // count x 20 + 40
};

PanelLessonList panelLessonList(int lessonCount);

// One pair of hidden two-state switches: a click flips one; turning one on while the other is on
// resets both and fires.
class SwitchPair {
  public:
    // Flips switch 0 or 1; true when the pair fired (both reset).
    bool flip(int which);
    bool on(int which) const { return on_[which & 1]; }

  private:
    bool on_[2] = {false, false};
};

// The window's size at first show for the normal modes: the screen's width, its height less the
// keyboard window's and 10 pixels, never below the minimum.
Size firstShowSize(Size screen, int keyboardHeight);

}  // namespace teclora
