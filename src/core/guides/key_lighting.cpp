// SPDX-License-Identifier: GPL-3.0-or-later
#include "core/guides/key_lighting.h"

#include <array>
#include <initializer_list>
#include <span>

#include "core/foundation/cp1252.h"
#include "core/guides/guide_sets.h"

namespace teclora {
namespace {

using K = KeyId;

// Characters (UTF-8) and the keys each of them lights.
struct Row {
    // UTF-8, converted to CP1252 bytes when the tables are built.
    const char* chars;
    std::initializer_list<KeyId> keys;
};

// Added to both languages. Digits also appear in the language rows, so a digit lights a key in
// both blocks.
const Row kKeypad[] = {
    {"\r", {K::IntroN}}, {"*", {K::AsteriscoN}}, {"+", {K::MasN}},  {"-", {K::MenosN}},
    {".", {K::PuntoN}},  {"/", {K::DivN}},       {"0", {K::Key0N}}, {"1", {K::Key1N}},
    {"2", {K::Key2N}},   {"3", {K::Key3N}},      {"4", {K::Key4N}}, {"5", {K::Key5N}},
    {"6", {K::Key6N}},   {"7", {K::Key7N}},      {"8", {K::Key8N}}, {"9", {K::Key9N}},
};

// Control keys, space and letters: the same in both languages (Enter and Ñ differ, below).
const Row kCommon[] = {
    {"\x08", {K::Borrar}},
    {"\t", {K::Tab}},
    {"\x10", {K::MayIzq, K::MayDer}},
    {"\x11", {K::CtrlIzq, K::CtrlDer}},
    {"\x12", {K::AltIzq, K::AltDer}},
    {"\x14", {K::Bloq}},
    {" ", {K::Espacio}},
    {"AaÀÁàá", {K::A}},
    {"Bb", {K::B}},
    {"Cc", {K::C}},
    {"Dd", {K::D}},
    {"EeÈÉèé", {K::E}},
    {"Ff", {K::F}},
    {"Gg", {K::G}},
    {"Hh", {K::H}},
    {"IiÌÍìí", {K::I}},
    {"Jj", {K::J}},
    {"Kk", {K::K}},
    {"Ll", {K::L}},
    {"Mm", {K::M}},
    {"Nn", {K::N}},
    {"OoÒÓòó", {K::O}},
    {"Pp", {K::P}},
    {"Qq", {K::Q}},
    {"Rr", {K::R}},
    {"Ss", {K::S}},
    {"Tt", {K::T}},
    {"UuÙÚùú", {K::U}},
    {"Vv", {K::V}},
    {"Ww", {K::W}},
    {"Xx", {K::X}},
    {"Yy", {K::Y}},
    {"Zz", {K::Z}},
};

// Each row lists every character printed on a key, including shifted and AltGr ones. The Shift or
// AltGr a character also needs is added later, from the guide sets.
const Row kSpanish[] = {
    {"\r", {K::Intro1, K::Intro2, K::IntroTapar}},
    {"Ññ", {K::Enie}},
    {"!1|", {K::Key1}},
    {"\"2@", {K::Key2}},
    {"#3·", {K::Key3}},
    {"$4~", {K::Key4}},
    {"%5€", {K::Key5}},
    {"&6¬", {K::Key6}},
    {"/7", {K::Key7}},
    {"(8", {K::Key8}},
    {")9", {K::Key9}},
    {"=0", {K::Key0}},
    {"'?", {K::InterCerrar}},
    {"¡¿", {K::InterAbrir}},
    {"\\ªº", {K::Primera}},
    {"[^`", {K::Elevado}},
    {"*+]", {K::Asterisco}},
    {"{¨´", {K::Dieresis}},
    {"}Ç", {K::Cierrallave}},  // the small ç has no key of its own
    {"<>", {K::Mayor}},
    {",;", {K::PuntoYComa}},
    {".:", {K::DosPuntos}},
    {"-_", {K::Guion}},
};

// US characters reuse the key ids named for Spanish caps: ";" lights Enie and "\\" lights Intro1.
const Row kEnglish[] = {
    {"\r", {K::Intro2}},     {"!1", {K::Key1}},    {"@2", {K::Key2}},      {"#3", {K::Key3}},
    {"$4", {K::Key4}},       {"%5", {K::Key5}},    {"^6", {K::Key6}},      {"&7", {K::Key7}},
    {"*8", {K::Key8}},       {"(9", {K::Key9}},    {")0", {K::Key0}},      {"-_", {K::InterCerrar}},
    {"+=", {K::InterAbrir}}, {"`~", {K::Primera}}, {"[{", {K::Elevado}},   {"]}", {K::Asterisco}},
    {"\\|", {K::Intro1}},    {":;", {K::Enie}},    {"\"'", {K::Dieresis}}, {",<", {K::PuntoYComa}},
    {".>", {K::DosPuntos}},  {"/?", {K::Guion}},
};

using Table = std::array<KeySet, 256>;

// Keys are OR-ed into each byte's set, so a byte listed in several rows gathers all their keys.
void add(Table& table, std::span<const Row> rows) {
    for (const Row& row : rows) {
        for (unsigned char c : cp(row.chars)) {
            for (KeyId k : row.keys) table[c].set(static_cast<std::size_t>(k));
        }
    }
}

// Index 0 is Spanish and 1 is English, each built once. Any language other than 1 gets the Spanish
// table.
const Table& table(int language) {
    static const std::array<Table, 2> tables = [] {
        std::array<Table, 2> t{};
        for (Table& language : t) {
            add(language, kKeypad);
            add(language, kCommon);
        }
        add(t[0], kSpanish);
        add(t[1], kEnglish);
        return t;
    }();
    return tables[language == 1 ? 1 : 0];
}

void setIf(KeySet& keys, bool condition, KeyId key) {
    if (condition) keys.set(static_cast<std::size_t>(key));
}

}  // namespace

KeySet keysForCharacter(int ch, int language, bool caseMatters) {
    if (ch < 0 || ch > 255) return {};
    // A copy, so the helper keys added below never change the shared table.
    KeySet keys = table(language)[static_cast<std::size_t>(ch)];
    // Same rule as table(): only 1 selects English.
    if (language == 1) {
        setIf(keys, inGuideSet(GuideSet::EnglishRightShift, ch), K::MayDer);
        setIf(keys, inGuideSet(GuideSet::EnglishLeftShift, ch), K::MayIzq);
    } else {
        setIf(keys, inGuideSet(GuideSet::SpanishAltGr, ch), K::AltDer);
        setIf(keys, inGuideSet(GuideSet::SpanishRightShift, ch), K::MayDer);
        setIf(keys, inGuideSet(GuideSet::SpanishLeftShift, ch), K::MayIzq);
    }
    // Example: "Q" with case on lights Q and MayDer; with case off it lights Q alone.
    if (caseMatters) {
        setIf(keys, inGuideSet(GuideSet::RightShiftCapitals, ch), K::MayDer);
        setIf(keys, inGuideSet(GuideSet::LeftShiftCapitals, ch), K::MayIzq);
    }
    // Applied in both languages: "á" lights A and Dieresis, and "à" lights A and Elevado.
    setIf(keys, inGuideSet(GuideSet::AcuteVowels, ch), K::Dieresis);
    setIf(keys, inGuideSet(GuideSet::GraveVowels, ch), K::Elevado);
    return keys;
}

// Taken once from the Spanish layout (language 0). Every block other than Main is merged into the
// second set.
KeySet blockKeys(KeyBlock block) {
    static const std::array<KeySet, 2> blocks = [] {
        std::array<KeySet, 2> b{};
        const KeyboardLayout layout(0);
        for (const PlacedKey& k : layout.keys())
            b[k.block == KeyBlock::Main ? 0 : 1].set(static_cast<std::size_t>(k.id));
        return b;
    }();
    return blocks[block == KeyBlock::Main ? 0 : 1];
}

}  // namespace teclora
