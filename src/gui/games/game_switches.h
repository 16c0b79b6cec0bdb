// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// Opening a game straight from its command-line switch ("/Lluvia", "/Navegante", "/Escurridiza").

namespace teclora {

class Windows;
class Modes;

// Shows the game the first switch names, modally, and returns true once it is closed; false (and
// nothing shown) when no game switch was given or in the timed-test edition, whose launcher opens
// only the timed test.
bool openGameFromSwitch(Windows& windows, const Modes& modes);

}  // namespace teclora
