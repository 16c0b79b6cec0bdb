// SPDX-License-Identifier: GPL-3.0-or-later
#include "gui/games/game_switches.h"

#include "core/app/modes.h"
#include "gui/app/windows.h"
#include "gui/games/tf_juego_agua.h"
#include "gui/games/tf_letra_escurridiza.h"
#include "gui/games/tf_letra_navegante.h"

namespace teclora {

bool openGameFromSwitch(Windows& windows, const Modes& modes) {
    // The timed-test edition never opens a game. When several switches are given, the first in the
    // order Lluvia, Navegante, Escurridiza wins, and exec() blocks until that game is closed.
    if (modes.timedTestEdition()) return false;
    if (modes.test(Mode::Lluvia)) {
        windows.juegoAgua().exec();
    } else if (modes.test(Mode::Navegante)) {
        windows.letraNavegante().exec();
    } else if (modes.test(Mode::Escurridiza)) {
        windows.letraEscurridiza().exec();
    } else {
        return false;
    }
    return true;
}

}  // namespace teclora
