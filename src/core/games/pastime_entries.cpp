// SPDX-License-Identifier: GPL-3.0-or-later
#include "core/games/pastime_entries.h"

#include <array>

namespace teclora {
namespace {

// The two drawing entries share Pastime::MsgIn and differ only in their variant. Every other entry
// passes the message variant.
constexpr std::array<PastimeEntry, 7> kEntries = {{
    {"mnuAdivinoPensamiento", "PanelMenuMindReader", Txt::PanelMenuMindReader, Pastime::Adivina,
     kPastimeVariantMessage},
    {"mnuBuscaminas", "PanelMenuMinesweeper", Txt::PanelMenuMinesweeper, Pastime::BuscaMinas,
     kPastimeVariantMessage},
    {"mnuTetris", "PanelMenuTetris", Txt::PanelMenuTetris, Pastime::Tetris, kPastimeVariantMessage},
    {"mnuMensajeDibujo", "PanelMenuMessageInDrawing", Txt::PanelMenuMessageInDrawing, Pastime::MsgIn,
     kPastimeVariantMessage},
    {"mnuArchivoDibujo", "PanelMenuFileInDrawing", Txt::PanelMenuFileInDrawing, Pastime::MsgIn,
     kPastimeVariantFile},
    {"mnuMemoria", "PanelMenuMemoryGame", Txt::PanelMenuMemoryGame, Pastime::Memoria, kPastimeVariantMessage},
    {"mnuSerpiente", "PanelMenuSnake", Txt::PanelMenuSnake, Pastime::Serpiente, kPastimeVariantMessage},
}};

}  // namespace

// A view of the static array, valid for the whole run. Callers don't own it.
std::span<const PastimeEntry> pastimeEntries() {
    return kEntries;
}

}  // namespace teclora
