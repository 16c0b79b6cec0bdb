// SPDX-License-Identifier: GPL-3.0-or-later
#include "core/classic/classic_options.h"

#include <array>

namespace teclora {
namespace {

using O = ClassicOption;

// name, caption, checkable, default, stops the timers, stored with the user
constexpr std::array<ClassicOptionEntry, kClassicOptionCount> kOptions{{
    {O::ConSonidoTeclas, "mnuConSonidoTeclas", Txt::MenuKeySounds, true, true, true, true},
    {O::ConSonidoErrores, "mnuConSonidoErrores", Txt::MenuErrorSoundsAccelOnE, true, true, true, true},
    {O::SonidosLetras, "mnuSonidosLetras", Txt::MenuSpeakNextLetter, true, false, false, false},
    {O::Diferenciar, "mnuDiferenciar", Txt::MenuMatchCase, true, true, true, false},
    {O::NoLetrasEspeciales, "mnuNoLetrasEspeciales", Txt::MenuNoCheckSpecialLetters, true, false, true,
     false},
    {O::Manos, "mnuManos", Txt::MenuViewHands, true, false, true, true},
    {O::Teclado, "mnuTeclado", Txt::MenuViewKeyboard, true, false, true, true},
    {O::BannerVisible, "mnuBannerVisible", Txt::MenuCorkBoard, false, false, true, true},
    {O::TecladoColorines, "mnuTecladoColorines", Txt::MenuFingerColours, true, true, true, false},
    {O::VerLineaSiguiente, "mnuVerLineaSiguiente", Txt::MenuViewNextLine, true, false, true, false},
    {O::NoRomperPalabras, "mnuNoRomperPalabras", Txt::MenuNoBreakWords, true, true, true, false},
    {O::VerResultados, "mnuVerResultados", Txt::MenuViewRealTimeResults, true, true, true, true},
    {O::PermitirRetroceso, "mnuPermitirRetroceso", Txt::MenuAllowBackspaceInExams, true, false, false, false},
    {O::UtilizarIntro, "mnuUtilizarIntro", Txt::MenuUseEnterKey, true, false, false, true},
    {O::AparienciaClasica, "mnuAparienciaClasica", Txt::MenuUseClassicVersion, true, false, true, false},
}};

}  // namespace

// The span views the static table directly, in the Opciones menu order. That order is also the
// enum's order, which classicOption relies on when it indexes by enum value.
std::span<const ClassicOptionEntry> classicOptions() {
    return kOptions;
}

const ClassicOptionEntry& classicOption(ClassicOption option) {
    // The index is not checked: option must be below Count_, and the row at each position must
    // hold that same option.
    return kOptions[static_cast<size_t>(option)];
}

std::optional<Txt> optionRefusal(ClassicOption option, bool exam, int secondsCounted) {
    // Nothing is refused before the first counted second, so both locked options can change freely
    // until typing has run for a second.
    if (secondsCounted < 1) return std::nullopt;
    // The Backspace option is locked only in an exam: with exam false and 30 seconds counted, it
    // falls through to nullopt.
    if (option == O::PermitirRetroceso && exam) return Txt::MsgCannotChangeAfterExamStart;
    // The Enter option is locked in any session once a second is counted, exam or not.
    if (option == O::UtilizarIntro) return Txt::MsgCannotChangeAfterTypingStart;
    // Every other option may change at any time.
    return std::nullopt;
}

}  // namespace teclora
