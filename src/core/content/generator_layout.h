// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The lesson generator's two heights: only the inputs while nothing is generated, twice the input area
// once a theme is there, and where the window goes when it grows past the bottom of the screen.

namespace teclora {

inline constexpr int kGeneratorInputAreaHeight = 201;  // PanelSolicitaInfo
inline constexpr int kGeneratorBottomRowHeight = 57;   // PanelArchivoVolver
// Client heights: the inputs without their bottom row, then the inputs and the text area.
inline constexpr int kGeneratorCollapsedHeight = kGeneratorInputAreaHeight - kGeneratorBottomRowHeight;
inline constexpr int kGeneratorExpandedHeight = 2 * kGeneratorInputAreaHeight;

// The window's new top (frame included) after it grew to `outerHeight`: moved up by half the input
// area when its bottom lies below the available area, and kept inside that area. `availableBottom` is
// the first row below the area (its top plus its height).
int generatorTopAfterGrowing(int top, int outerHeight, int availableTop, int availableBottom);

}  // namespace teclora
