// SPDX-License-Identifier: GPL-3.0-or-later
#include "core/courses/children_keyboard.h"

#include <initializer_list>

#include "core/foundation/cp1252.h"

namespace teclora {
namespace {

using K = KeyId;
// Keys are kSize wide at a kPitch step, so neighbouring keys leave a 3-pixel gap; the fixed keys
// below also keep that gap, e.g. P ends at 384 + 33 = 417 and Elevado starts at 420.
constexpr int kPitch = 36;
constexpr int kSize = 33;
// Rows also step by kPitch; the fifth row ends at 152 + 33 = 185, which leaves the same 8-pixel
// margin as the top before kChildrenKeyboardHeight (193).
constexpr int kRow1 = 8, kRow2 = 44, kRow3 = 80, kRow4 = 116, kRow5 = 152;

// One key before conversion: its id, its rectangle in panel pixels and its caption, which
// buildKeyboard turns into a ChildrenKey.
struct Def {
    K id;
    int left, top, width, height;
    const char* caption;  // UTF-8
};

// Letters run at the even pitch from their row's first letter.
void addLetters(std::vector<Def>& defs, std::initializer_list<std::pair<K, const char*>> letters, int left,
                int top) {
    // Each letter is a square key and `left` moves one pitch per letter, so the Q row from 60 puts
    // P at 60 + 9 × 36 = 384.
    for (const auto& [id, caption] : letters) {
        defs.push_back({id, left, top, kSize, kSize, caption});
        left += kPitch;
    }
}

// The push order is the drawing order, so a later key paints over an earlier one where they
// overlap. In a caption, the text before "\r" is the first line and the rest, such as "1  |", is
// the second.
std::vector<ChildrenKey> buildKeyboard() {
    std::vector<Def> d = {
        {K::Primera, 8, kRow1, kSize, kSize, "ª\rº  \\"},
        {K::Key1, 44, kRow1, kSize, kSize, "!\r1  |"},
        {K::Key2, 80, kRow1, kSize, kSize, "\"\r2  @"},
        {K::Key3, 116, kRow1, kSize, kSize, "·\r3  #"},
        {K::Key4, 152, kRow1, kSize, kSize, "$\r4"},
        {K::Key5, 188, kRow1, kSize, kSize, "%\r5"},
        {K::Key6, 224, kRow1, kSize, kSize, "&&\r6  ¬"},
        {K::Key7, 260, kRow1, kSize, kSize, "/\r7"},
        {K::Key8, 296, kRow1, kSize, kSize, "(\r8"},
        {K::Key9, 332, kRow1, kSize, kSize, ")\r9"},
        {K::Key0, 368, kRow1, kSize, kSize, "=\r0"},
        {K::InterCerrar, 404, kRow1, kSize, kSize, "?\r'"},
        {K::InterAbrir, 440, kRow1, kSize, kSize, "¿\r¡"},
        {K::Borrar, 476, kRow1, 66, kSize, "Borrar"},
        {K::Tab, 8, kRow2, 49, kSize, "Tab."},
    };
    addLetters(d,
               {{K::Q, "Q"},
                {K::W, "W"},
                {K::E, "E"},
                {K::R, "R"},
                {K::T, "T"},
                {K::Y, "Y"},
                {K::U, "U"},
                {K::I, "I"},
                {K::O, "O"},
                {K::P, "P"}},
               60, kRow2);
    // 420 is P's right edge (417) plus the 3-pixel gap.
    d.push_back({K::Elevado, 420, kRow2, kSize, kSize, "^\r`  ["});
    d.push_back({K::Asterisco, 456, kRow2, kSize, kSize, "*\r+  ]"});
    // Intro1 is 49 wide, so it runs to 541.
    d.push_back({K::Intro1, 492, kRow2, 49, kSize, "Intro"});
    // Bloq is 61 wide and ends at 69, three pixels before the A row starts at 72.
    d.push_back({K::Bloq, 8, kRow3, 61, kSize, "Bloq\rMayús"});
    // From 72, Ñ lands at 72 + 9 × 36 = 396 and ends at 429, three pixels before Dieresis at 432.
    addLetters(d,
               {{K::A, "A"},
                {K::S, "S"},
                {K::D, "D"},
                {K::F, "F"},
                {K::G, "G"},
                {K::H, "H"},
                {K::J, "J"},
                {K::K, "K"},
                {K::L, "L"},
                {K::Enie, "Ñ"}},
               72, kRow3);
    d.push_back({K::Dieresis, 432, kRow3, kSize, kSize, "¨\r´   {"});
    d.push_back({K::Cierrallave, 468, kRow3, kSize, kSize, "Ç\r    }"});
    // Intro2 starts on row 2 although it is pushed among the row 3 keys. Its height of 69 = 2 × 33
    // + 3 spans rows 2 and 3 (44 to 113), and it partly covers Intro1's right end.
    d.push_back({K::Intro2, 504, kRow2, 37, 69, ""});
    d.push_back({K::MayIzq, 8, kRow4, 45, kSize, "May"});
    d.push_back({K::Mayor, 56, kRow4, kSize, kSize, ">\r<"});
    // M lands at 92 + 6 × 36 = 308 and ends at 341, three pixels before PuntoYComa at 344.
    addLetters(d, {{K::Z, "Z"}, {K::X, "X"}, {K::C, "C"}, {K::V, "V"}, {K::B, "B"}, {K::N, "N"}, {K::M, "M"}},
               92, kRow4);
    d.push_back({K::PuntoYComa, 344, kRow4, kSize, kSize, ";\r,"});
    d.push_back({K::DosPuntos, 380, kRow4, kSize, kSize, ":\r."});
    d.push_back({K::Guion, 416, kRow4, kSize, kSize, "_\r-"});
    d.push_back({K::MayDer, 452, kRow4, 89, kSize, "May"});
    d.push_back({K::CtrlIzq, 8, kRow5, 45, kSize, "Ctrl"});
    d.push_back({K::AltIzq, 56, kRow5, 45, kSize, "Alt"});
    // Espacio runs from 104 to 441, and AltDer follows three pixels later at 444.
    d.push_back({K::Espacio, 104, kRow5, 337, kSize, "Espacio"});
    d.push_back({K::AltDer, 444, kRow5, 45, kSize, "Alt"});
    d.push_back({K::CtrlDer, 492, kRow5, 45, kSize, "Ctrl"});
    // The strip that hides the seam between the two parts of Intro.
    d.push_back({K::IntroTapar, 505, 72, 35, 13, ""});

    std::vector<ChildrenKey> keys;
    keys.reserve(d.size());
    // The letter test runs after conversion: "Ñ" is two bytes in UTF-8 but one in CP1252, so it
    // counts as a letter. "Tab." and the empty Intro captions do not.
    for (const Def& def : d) {
        std::string caption = cp(def.caption);
        const bool letter = caption.size() == 1;
        keys.push_back({def.id, {def.left, def.top, def.width, def.height}, std::move(caption), letter});
    }
    return keys;
}

// Every character of `chars` lights every key in `keys`.
struct LightRow {
    const char* chars;  // UTF-8
    std::initializer_list<K> keys;
};

// Capitals, small letters and accented vowels light the same letter key. "\r" lights both Intro
// parts and the seam strip, so the whole Enter shape lights together. The single control bytes
// light Borrar, Tab, Bloq, both Shifts, both Ctrls and both Alts.
const LightRow kLightRows[] = {
    {"\\ªº", {K::Primera}},
    {"!1|", {K::Key1}},
    {"\"2@", {K::Key2}},
    {"#3·", {K::Key3}},
    {"$4", {K::Key4}},
    {"%5", {K::Key5}},
    {"&6¬", {K::Key6}},
    {"/7", {K::Key7}},
    {"(8", {K::Key8}},
    {")9", {K::Key9}},
    {"0=", {K::Key0}},
    {"'?", {K::InterCerrar}},
    {"¡¿", {K::InterAbrir}},
    {"\x08", {K::Borrar}},
    {"\t", {K::Tab}},
    {"AaÁá", {K::A}},
    {"Bb", {K::B}},
    {"Cc", {K::C}},
    {"Dd", {K::D}},
    {"EeÉé", {K::E}},
    {"Ff", {K::F}},
    {"Gg", {K::G}},
    {"Hh", {K::H}},
    {"IiÍí", {K::I}},
    {"Jj", {K::J}},
    {"Kk", {K::K}},
    {"Ll", {K::L}},
    {"Mm", {K::M}},
    {"Nn", {K::N}},
    {"OoÓó", {K::O}},
    {"Pp", {K::P}},
    {"Qq", {K::Q}},
    {"Rr", {K::R}},
    {"Ss", {K::S}},
    {"Tt", {K::T}},
    {"UuÚú", {K::U}},
    {"Vv", {K::V}},
    {"Ww", {K::W}},
    {"Xx", {K::X}},
    {"Yy", {K::Y}},
    {"Zz", {K::Z}},
    {"Ññ", {K::Enie}},
    {"[^`", {K::Elevado}},
    {"*+]", {K::Asterisco}},
    {"\r", {K::Intro1, K::Intro2, K::IntroTapar}},
    {"\x14", {K::Bloq}},
    {"{¨´", {K::Dieresis}},
    {"}Ç", {K::Cierrallave}},  // the small ç lights nothing
    {"\x10", {K::MayIzq, K::MayDer}},
    {"<>", {K::Mayor}},
    {",;", {K::PuntoYComa}},
    {".:", {K::DosPuntos}},
    {"-_", {K::Guion}},
    {"\x11", {K::CtrlIzq, K::CtrlDer}},
    {"\x12", {K::AltIzq, K::AltDer}},
    {" ", {K::Espacio}},
};

// `ch` is cast back to char so that bytes above 0x7F compare equal to the string's bytes.
bool in(const std::string& set, unsigned char ch) {
    return set.find(static_cast<char>(ch)) != std::string::npos;
}

}  // namespace

// The keyboard is built once, on the first call, and the returned reference stays valid for the
// rest of the program.
const std::vector<ChildrenKey>& childrenKeyboard() {
    static const std::vector<ChildrenKey> keys = buildKeyboard();
    return keys;
}

KeySet childrenKeysFor(unsigned char ch) {
    // The table is built once and is indexed by CP1252 byte. Bytes that appear in no row keep the
    // empty KeySet from `t{}`. cp turns multi-byte UTF-8 such as "Ñ" into one byte, so that byte
    // indexes its own entry.
    static const std::array<KeySet, 256> table = [] {
        std::array<KeySet, 256> t{};
        for (const LightRow& row : kLightRows) {
            for (unsigned char c : cp(row.chars)) {
                for (K k : row.keys) t[c].set(static_cast<std::size_t>(k));
            }
        }
        return t;
    }();
    // The Shift of the other hand for a capital, and the accent key before an acute vowel.
    static const std::string rightShift = cp("QWERTASDFGZXCVBÉÁ");
    static const std::string leftShift = cp("POIUYÑLKJHMNÓÍÚ");
    static const std::string acute = cp("áéíóúÁÉÍÓÚ");
    // The table entry is copied, so the added bits never change the shared table.
    KeySet keys = table[ch];
    if (in(rightShift, ch)) keys.set(static_cast<std::size_t>(K::MayDer));
    if (in(leftShift, ch)) keys.set(static_cast<std::size_t>(K::MayIzq));
    if (in(acute, ch)) keys.set(static_cast<std::size_t>(K::Dieresis));
    return keys;
}

// There are nine circles, from the left little finger through the thumb to the right little
// finger. centre() adds half of kChildrenCircleSize (10) to each corner coordinate.
const std::array<ChildrenCircle, 9>& childrenCircles() {
    static const std::array<ChildrenCircle, 9> circles = {{
        {"Shape1", Finger::LeftLittle, {166, 52}},
        {"Shape2", Finger::LeftRing, {208, 16}},
        {"Shape3", Finger::LeftMiddle, {240, 4}},
        {"Shape4", Finger::LeftIndex, {288, 26}},
        {"Shape5", Finger::Thumb, {342, 116}},
        {"Shape6", Finger::RightIndex, {394, 26}},
        {"Shape7", Finger::RightMiddle, {442, 4}},
        {"Shape8", Finger::RightRing, {472, 16}},
        {"Shape9", Finger::RightLittle, {518, 52}},
    }};
    return circles;
}

std::optional<int> childrenCircleFor(unsigned char ch) {
    // Entry i of `chars` must match circle i of childrenCircles(): "aqzAQZ" gives 0 (Shape1, left
    // little), " " gives 4 (the thumb), "-_pPñÑ" gives 8. A byte in no entry keeps -1.
    static const std::array<int, 256> table = [] {
        std::array<int, 256> t{};
        t.fill(-1);
        const char* chars[9] = {"aqzAQZ",       "swxSWX", "cdeCDE", "bfgrtvBFGRTV", " ",
                                "hjmnuyHJMNUY", ",;ikIK", ".:loLO", "-_pPñÑ"};
        for (int i = 0; i < 9; ++i) {
            for (unsigned char c : cp(chars[i])) t[c] = i;
        }
        return t;
    }();
    // -1 marks a character without a finger circle, such as a digit or an accented vowel.
    const int circle = table[ch];
    if (circle < 0) return std::nullopt;
    return circle;
}

}  // namespace teclora
