// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The option switches of the classic course window: their captions, defaults, whether a command
// stops the timers first, and which go with the user's saved progress; the two options that refuse
// to change once typing has begun.

#include <optional>
#include <span>

#include "core/foundation/text_table.h"

namespace teclora {

enum class ClassicOption {
    ConSonidoTeclas,
    ConSonidoErrores,
    SonidosLetras,
    Diferenciar,
    NoLetrasEspeciales,
    Manos,
    Teclado,
    BannerVisible,
    TecladoColorines,
    VerLineaSiguiente,
    NoRomperPalabras,
    VerResultados,
    PermitirRetroceso,
    UtilizarIntro,
    AparienciaClasica,
    Count_
};
inline constexpr int kClassicOptionCount = static_cast<int>(ClassicOption::Count_);

struct ClassicOptionEntry {
    ClassicOption option;
    const char* name;  // the menu item's component name
    Txt caption;
    bool checkable;    // the cork-board switch has no check mark
    bool defaultOn;    // before the first show switches the guides on
    bool stopsTimers;  // the command stops the seconds and idle timers first
    bool storedWithUser;
};

// Every switch, in the order of the Opciones menu.
std::span<const ClassicOptionEntry> classicOptions();
const ClassicOptionEntry& classicOption(ClassicOption option);

// The refusal message of a change, when the option may not change now: the Backspace option once an
// exam has counted a second, the Enter option once any text has.
std::optional<Txt> optionRefusal(ClassicOption option, bool exam, int secondsCounted);

}  // namespace teclora
