// SPDX-License-Identifier: GPL-3.0-or-later
#include "core/guides/keyboard_layout.h"

#include "core/foundation/cp1252.h"
#include "core/foundation/text_table.h"

namespace teclora {
namespace {

// In KeyDef, text equal to this marker means the caption is the `fixed` string and not a TextTable
// entry.
constexpr Txt kFixed = Txt::Count_;  // the caption is the same in both languages
// Ordinary keys are square, e.g. Key1 at left 44 and Key2 at left 80, 36 pixels apart.
constexpr int kKey = 33;             // ordinary keys are 33 x 33
// Row tops are 36 apart, a 33-pixel key plus a 3-pixel gap: 8, 44, 80, 116, 152. The keypad uses
// the same row tops in its own block.
constexpr int kRow1 = 8, kRow2 = 44, kRow3 = 80, kRow4 = 116, kRow5 = 152;

using F = Finger;
using B = KeyBlock;
using S = CaptionStyle;

// One row of kKeys, copied field by field into a PlacedKey; shape and label are component names,
// and either text or fixed gives the caption.
struct KeyDef {
    KeyId id;
    const char* shape;
    const char* label;
    B block;
    int left, top, width, height;
    F finger;
    Txt text;           // the TextTable entry, or kFixed
    const char* fixed;  // UTF-8, for fixed captions
    S style;
};

// The keys in drawing order; the Spanish geometry where the languages differ.
constexpr KeyDef kKeys[] = {
    {KeyId::Primera, "Shapeprimera", "LabelPrimera", B::Main, 8, kRow1, kKey, kKey, F::LeftLittle,
     Txt::KeyCaptionOrdinals, "", S::Symbol},
    {KeyId::Key1, "Shape1", "Label1", B::Main, 44, kRow1, kKey, kKey, F::LeftLittle, Txt::KeyCaption1, "",
     S::Symbol},
    {KeyId::Key2, "Shape2", "Label2", B::Main, 80, kRow1, kKey, kKey, F::LeftRing, Txt::KeyCaption2, "",
     S::Symbol},
    {KeyId::Key3, "Shape3", "Label3", B::Main, 116, kRow1, kKey, kKey, F::LeftMiddle, Txt::KeyCaption3, "",
     S::Symbol},
    {KeyId::Key4, "Shape4", "Label4", B::Main, 152, kRow1, kKey, kKey, F::LeftIndex, Txt::KeyCaption4, "",
     S::Symbol},
    {KeyId::Key5, "Shape5", "Label5", B::Main, 188, kRow1, kKey, kKey, F::LeftIndex, Txt::KeyCaption5, "",
     S::Symbol},
    {KeyId::Key6, "Shape6", "Label6", B::Main, 232, kRow1, kKey, kKey, F::RightIndex, Txt::KeyCaption6, "",
     S::Symbol},
    {KeyId::Key7, "Shape7", "Label7", B::Main, 268, kRow1, kKey, kKey, F::RightIndex, Txt::KeyCaption7, "",
     S::Symbol},
    {KeyId::Key8, "Shape8", "Label8", B::Main, 304, kRow1, kKey, kKey, F::RightMiddle, Txt::KeyCaption8, "",
     S::Symbol},
    {KeyId::Key9, "Shape9", "Label9", B::Main, 340, kRow1, kKey, kKey, F::RightRing, Txt::KeyCaption9, "",
     S::Symbol},
    {KeyId::Key0, "Shape0", "Label0", B::Main, 376, kRow1, kKey, kKey, F::RightLittle, Txt::KeyCaption0, "",
     S::Symbol},
    {KeyId::InterCerrar, "ShapeInterCerrar", "LabelInterCerrar", B::Main, 412, kRow1, kKey, kKey,
     F::RightLittle, Txt::KeyCaptionRightOfZero, "", S::Symbol},
    {KeyId::InterAbrir, "ShapeInterAbrir", "LabelInterAbrir", B::Main, 448, kRow1, kKey, kKey, F::RightLittle,
     Txt::KeyCaptionLeftOfBackspace, "", S::Symbol},
    {KeyId::Borrar, "ShapeBorrar", "LabelBorrar", B::Main, 484, kRow1, 66, kKey, F::RightLittle,
     Txt::KeyCaptionBackspace, "", S::Symbol},

    {KeyId::Tab, "ShapeTab", "LabelTab", B::Main, 8, kRow2, 49, kKey, F::LeftLittle, kFixed, "Tab.",
     S::Symbol},
    {KeyId::Q, "Shapeq", "Labelq", B::Main, 60, kRow2, kKey, kKey, F::LeftLittle, kFixed, "Q", S::Letter},
    {KeyId::W, "Shapew", "Labelw", B::Main, 96, kRow2, kKey, kKey, F::LeftRing, kFixed, "W", S::Letter},
    {KeyId::E, "Shapee", "Labele", B::Main, 132, kRow2, kKey, kKey, F::LeftMiddle, kFixed, "E", S::Letter},
    {KeyId::R, "Shaper", "Labelr", B::Main, 168, kRow2, kKey, kKey, F::LeftIndex, kFixed, "R", S::Letter},
    {KeyId::T, "Shapet", "Labelt", B::Main, 204, kRow2, kKey, kKey, F::LeftIndex, kFixed, "T", S::Letter},
    {KeyId::Y, "Shapey", "Labely", B::Main, 248, kRow2, kKey, kKey, F::RightIndex, kFixed, "Y", S::Letter},
    {KeyId::U, "Shapeu", "Labelu", B::Main, 284, kRow2, kKey, kKey, F::RightIndex, kFixed, "U", S::Letter},
    {KeyId::I, "Shapei", "Labeli", B::Main, 320, kRow2, kKey, kKey, F::RightMiddle, kFixed, "I", S::Letter},
    {KeyId::O, "Shapeo", "Labelo", B::Main, 356, kRow2, kKey, kKey, F::RightRing, kFixed, "O", S::Letter},
    {KeyId::P, "Shapep", "Labelp", B::Main, 392, kRow2, kKey, kKey, F::RightLittle, kFixed, "P", S::Letter},
    {KeyId::Elevado, "Shapeelevado", "Labelelevado", B::Main, 428, kRow2, kKey, kKey, F::RightLittle,
     Txt::KeyCaptionGraveBracket, "", S::Symbol},
    {KeyId::Asterisco, "Shapeasterisco", "Labelasterisco", B::Main, 464, kRow2, kKey, kKey, F::RightLittle,
     Txt::KeyCaptionPlusBracket, "", S::Symbol},
    {KeyId::Intro1, "Shapeintro1", "Labelintro", B::Main, 500, kRow2, 49, kKey, F::RightLittle,
     Txt::KeyCaptionEnter, "", S::Symbol},

    {KeyId::Bloq, "ShapeBloq", "Labelbloq", B::Main, 8, kRow3, 61, kKey, F::LeftLittle,
     Txt::KeyCaptionCapsLock, "", S::Symbol},
    {KeyId::A, "Shapea", "Labela", B::Main, 72, kRow3, kKey, kKey, F::LeftLittle, kFixed, "A", S::Letter},
    {KeyId::S, "Shapes", "Labels", B::Main, 108, kRow3, kKey, kKey, F::LeftRing, kFixed, "S", S::Letter},
    {KeyId::D, "Shaped", "Labeld", B::Main, 144, kRow3, kKey, kKey, F::LeftMiddle, kFixed, "D", S::Letter},
    {KeyId::F, "Shapef", "Labelf", B::Main, 180, kRow3, kKey, kKey, F::LeftIndex, kFixed, "F", S::Letter},
    {KeyId::G, "Shapeg", "Labelg", B::Main, 216, kRow3, kKey, kKey, F::LeftIndex, kFixed, "G", S::Letter},
    {KeyId::H, "Shapeh", "Labelh", B::Main, 260, kRow3, kKey, kKey, F::RightIndex, kFixed, "H", S::Letter},
    {KeyId::J, "Shapej", "Labelj", B::Main, 296, kRow3, kKey, kKey, F::RightIndex, kFixed, "J", S::Letter},
    {KeyId::K, "Shapek", "Labelk", B::Main, 332, kRow3, kKey, kKey, F::RightMiddle, kFixed, "K", S::Letter},
    {KeyId::L, "Shapel", "Labell", B::Main, 368, kRow3, kKey, kKey, F::RightRing, kFixed, "L", S::Letter},
    {KeyId::Enie, "Shapeenie", "Labelenie", B::Main, 404, kRow3, kKey, kKey, F::RightLittle,
     Txt::KeyCaptionEnie, "", S::Symbol},
    {KeyId::Dieresis, "Shapedieresis", "Labeldieresis", B::Main, 440, kRow3, kKey, kKey, F::RightLittle,
     Txt::KeyCaptionAcuteBrace, "", S::Symbol},
    {KeyId::Cierrallave, "Shapecierrallave", "Labelcierrallave", B::Main, 476, kRow3, kKey, kKey,
     F::RightLittle, Txt::KeyCaptionCedillaBrace, "", S::Symbol},
    {KeyId::Intro2, "Shapeintro2", "", B::Main, 512, kRow2, 37, 69, F::RightLittle, kFixed, "", S::Symbol},
    {KeyId::IntroTapar, "LabelIntrotapar", "LabelIntrotapar", B::Main, 513, 72, 35, 13, F::RightLittle,
     kFixed, "", S::Symbol},

    {KeyId::MayIzq, "Shapemayizq", "LabelMayIzq", B::Main, 8, kRow4, 45, kKey, F::LeftLittle,
     Txt::KeyCaptionLeftShift, "", S::Symbol},
    {KeyId::Mayor, "Shapemayor", "Labelmayor", B::Main, 56, kRow4, kKey, kKey, F::LeftLittle,
     Txt::KeyCaptionLessGreater, "", S::Symbol},
    {KeyId::Z, "Shapez", "Labelz", B::Main, 92, kRow4, kKey, kKey, F::LeftLittle, kFixed, "Z", S::Letter},
    {KeyId::X, "Shapex", "Labelx", B::Main, 128, kRow4, kKey, kKey, F::LeftRing, kFixed, "X", S::Letter},
    {KeyId::C, "Shapec", "Labelc", B::Main, 164, kRow4, kKey, kKey, F::LeftMiddle, kFixed, "C", S::Letter},
    {KeyId::V, "Shapev", "Labelv", B::Main, 200, kRow4, kKey, kKey, F::LeftIndex, kFixed, "V", S::Letter},
    {KeyId::B, "Shapeb", "Labelb", B::Main, 236, kRow4, kKey, kKey, F::LeftIndex, kFixed, "B", S::Letter},
    {KeyId::N, "Shapen", "Labeln", B::Main, 280, kRow4, kKey, kKey, F::RightIndex, kFixed, "N", S::Letter},
    {KeyId::M, "Shapem", "Labelm", B::Main, 316, kRow4, kKey, kKey, F::RightIndex, kFixed, "M", S::Letter},
    {KeyId::PuntoYComa, "Shapepuntoycoma", "Labelpuntoycoma", B::Main, 352, kRow4, kKey, kKey, F::RightMiddle,
     Txt::KeyCaptionComma, "", S::Symbol},
    {KeyId::DosPuntos, "Shapedospuntos", "Labeldospuntos", B::Main, 388, kRow4, kKey, kKey, F::RightRing,
     Txt::KeyCaptionPeriod, "", S::Symbol},
    {KeyId::Guion, "Shapeguion", "Labelguion", B::Main, 424, kRow4, kKey, kKey, F::RightLittle,
     Txt::KeyCaptionHyphen, "", S::Symbol},
    {KeyId::MayDer, "Shapemayder", "Labelmayder", B::Main, 460, kRow4, 89, kKey, F::RightLittle,
     Txt::KeyCaptionRightShift, "", S::Symbol},

    {KeyId::CtrlIzq, "Shapectrlizq", "Labelctrlizq", B::Main, 8, kRow5, 45, kKey, F::LeftLittle, kFixed,
     "Ctrl", S::Symbol},
    {KeyId::AltIzq, "Shapealtizq", "Labelaltizq", B::Main, 56, kRow5, 45, kKey, F::LeftLittle, kFixed, "Alt",
     S::Symbol},
    {KeyId::Espacio, "Shapeespacio", "Labelespacio", B::Main, 104, kRow5, 345, kKey, F::Thumb,
     Txt::KeyCaptionSpace, "", S::Symbol},
    {KeyId::AltDer, "Shapealtder", "Labelaltder", B::Main, 452, kRow5, 45, kKey, F::RightLittle, kFixed,
     "Alt", S::Symbol},
    {KeyId::CtrlDer, "Shapectrlder", "Labelctrlder", B::Main, 500, kRow5, 45, kKey, F::RightLittle, kFixed,
     "Ctrl", S::Symbol},

    {KeyId::BloqNum, "ShapeBloqNum", "LabelBloqNum", B::Keypad, 8, kRow1, kKey, kKey, F::RightIndex, kFixed,
     "Bloq Num", S::KeypadSmall},
    {KeyId::DivN, "ShapeDivN", "LabelDivN", B::Keypad, 44, kRow1, kKey, kKey, F::RightMiddle, kFixed, "/",
     S::Symbol},
    {KeyId::AsteriscoN, "ShapeAsteriscoN", "LabelAsteriscoN", B::Keypad, 80, kRow1, kKey, kKey, F::RightRing,
     kFixed, "*", S::KeypadStar},
    {KeyId::MenosN, "ShapeMenosN", "LabelMenosN", B::Keypad, 116, kRow1, kKey, kKey, F::RightLittle, kFixed,
     "_", S::Symbol},
    {KeyId::Key7N, "Shape7N", "Label7N", B::Keypad, 8, kRow2, kKey, kKey, F::RightIndex, kFixed, "7",
     S::Symbol},
    {KeyId::Key8N, "Shape8N", "Label8N", B::Keypad, 44, kRow2, kKey, kKey, F::RightMiddle, kFixed, "8",
     S::Symbol},
    {KeyId::Key9N, "Shape9N", "Label9N", B::Keypad, 80, kRow2, kKey, kKey, F::RightRing, kFixed, "9",
     S::Symbol},
    {KeyId::MasN, "ShapeMasN", "LabelMasN", B::Keypad, 116, kRow2, kKey, 69, F::RightLittle, kFixed, "+",
     S::Symbol},
    {KeyId::Key4N, "Shape4N", "Label4N", B::Keypad, 8, kRow3, kKey, kKey, F::RightIndex, kFixed, "4",
     S::Symbol},
    {KeyId::Key5N, "Shape5N", "Label5N", B::Keypad, 44, kRow3, kKey, kKey, F::RightMiddle, kFixed, "5",
     S::Symbol},
    {KeyId::Key6N, "Shape6N", "Label6N", B::Keypad, 80, kRow3, kKey, kKey, F::RightRing, kFixed, "6",
     S::Symbol},
    {KeyId::Key1N, "Shape1N", "Label1N", B::Keypad, 8, kRow4, kKey, kKey, F::RightIndex, kFixed, "1",
     S::Symbol},
    {KeyId::Key2N, "Shape2N", "Label2N", B::Keypad, 44, kRow4, kKey, kKey, F::RightMiddle, kFixed, "2",
     S::Symbol},
    {KeyId::Key3N, "Shape3N", "Label3N", B::Keypad, 80, kRow4, kKey, kKey, F::RightRing, kFixed, "3",
     S::Symbol},
    {KeyId::IntroN, "ShapeIntroN", "LabelIntroN", B::Keypad, 116, kRow4, kKey, 69, F::RightLittle, kFixed,
     "Intro", S::KeypadEnter},
    {KeyId::Key0N, "Shape0N", "Label0N", B::Keypad, 8, kRow5, 69, kKey, F::Thumb, kFixed, "0", S::Symbol},
    {KeyId::PuntoN, "ShapePuntoN", "LabelPuntoN", B::Keypad, 80, kRow5, kKey, kKey, F::RightRing, kFixed, "·",
     S::Symbol},
};
// The constructor and KeyboardLayout::key index keys_ by KeyId, so the table needs one row per key
// in enum order; these two checks stop the build otherwise.
static_assert(std::size(kKeys) == kKeyCount, "every key needs exactly one line in kKeys");

// Runs at compile time: row i must carry KeyId i.
constexpr bool keysFollowEnumOrder() {
    for (std::size_t i = 0; i < std::size(kKeys); ++i) {
        if (static_cast<std::size_t>(kKeys[i].id) != i) return false;
    }
    return true;
}
static_assert(keysFollowEnumOrder(), "kKeys must list the keys in KeyId order");

// A caption that is one letter is written large, whatever the key ("Ñ" in Spanish, ":;" in English).
bool isLetterCaption(const std::string& caption) {
    // Captions are CP1252, one byte per character, so a one-letter caption is one byte; lower-case
    // letters and longer captions return false.
    if (caption.size() != 1) return false;
    const auto c = static_cast<unsigned char>(caption[0]);
    return (c >= 'A' && c <= 'Z') || c == 0xD1;
}

}  // namespace

// Any language but 1 becomes 0. Each table row becomes one key, with a fixed caption converted
// from UTF-8 by cp or a TextTable caption in the chosen language.
KeyboardLayout::KeyboardLayout(int language) : language_(language == 1 ? 1 : 0) {
    const bool english = language_ == 1;
    keys_.reserve(kKeyCount);
    for (const KeyDef& d : kKeys) {
        PlacedKey k;
        k.id = d.id;
        k.shapeName = d.shape;
        k.labelName = d.label;
        k.block = d.block;
        // Coordinates are relative to the key's block, which is why keypad keys reuse left 8 and
        // the main block's row tops.
        k.rect = {d.left, d.top, d.width, d.height};
        k.finger = d.finger;
        k.caption = d.text == kFixed ? cp(d.fixed) : tableText(d.text, language_);
        k.style = d.style;
        // Only a Symbol caption is upgraded, so a TextTable entry that turns out to be one capital
        // letter is written large; Letter and the keypad styles stay as the table sets them.
        if (k.style == CaptionStyle::Symbol && isLetterCaption(k.caption)) k.style = CaptionStyle::Letter;
        // Every caption starts at its key's top unless a step below moves it.
        k.captionTop = k.rect.top;
        keys_.push_back(std::move(k));
    }
    // Enie's caption gets a fixed height in each language, not its key's top of 80.
    auto& enie = keys_[static_cast<std::size_t>(KeyId::Enie)];
    enie.captionTop = english ? 76 : 82;
    // The table holds the Spanish geometry, so the US differences are applied here, after every
    // key is built.
    if (english) {
        // The wide US Enter on row 3 covers the cedilla key and takes its caption ("Enter"); the long left
        // Shift covers the "<" key.
        auto& enter = keys_[static_cast<std::size_t>(KeyId::Intro2)];
        auto& cedilla = keys_[static_cast<std::size_t>(KeyId::Cierrallave)];
        // The new Enter runs from 476 to 476 + 74 = 550, over the cedilla key (476 to 509) and the
        // old Intro2 column. It takes the cedilla key's caption, label name and caption top (80),
        // and the cedilla key is hidden so only one key answers there.
        enter.rect = {476, kRow3, 74, kKey};
        enter.caption = cedilla.caption;
        enter.labelName = cedilla.labelName;
        enter.captionTop = cedilla.captionTop;
        cedilla.visible = false;
        keys_[static_cast<std::size_t>(KeyId::IntroTapar)].visible = false;
        // The left Shift grows from 45 to 81, so it runs from 8 to 89 and covers the Mayor key at
        // 56 to 89, which is hidden.
        keys_[static_cast<std::size_t>(KeyId::MayIzq)].rect.width = 81;
        keys_[static_cast<std::size_t>(KeyId::Mayor)].visible = false;
    }
}

// English: the four corners of Intro2's moved rectangle, clockwise from the top left.
std::vector<GuidePoint> KeyboardLayout::enterOutline() const {
    const GuideRect lower = key(KeyId::Intro2).rect;
    if (language_ == 1) {
        return {{lower.left, lower.top},
                {lower.right(), lower.top},
                {lower.right(), lower.bottom()},
                {lower.left, lower.bottom()}};
    }
    // Spanish: Intro1 (left 500, width 49) and Intro2 (left 512, width 37) share the right edge
    // 549. The outline runs along Intro1's top, down that edge to Intro2's bottom (44 + 69 = 113),
    // left to Intro2's left side, up to Intro1's bottom and back to Intro1's left side.
    const GuideRect upper = key(KeyId::Intro1).rect;
    return {{upper.left, upper.top},      {upper.right(), upper.top},   {upper.right(), lower.bottom()},
            {lower.left, lower.bottom()}, {lower.left, upper.bottom()}, {upper.left, upper.bottom()}};
}

bool KeyboardLayout::isEnterPart(KeyId id) const {
    // Intro2 is part of Enter in both languages; Intro1 and IntroTapar count only in Spanish,
    // where the three make up the L.
    if (id == KeyId::Intro2) return true;
    return language_ == 0 && (id == KeyId::Intro1 || id == KeyId::IntroTapar);
}

KeyId KeyboardLayout::keyAt(KeyBlock block, int x, int y) const {
    // Walks from the last key to the first, so where keys overlap, the one drawn on top wins.
    // Hidden keys are skipped, so in English the cedilla and Mayor keys under Enter and Shift
    // never answer.
    for (auto it = keys_.rbegin(); it != keys_.rend(); ++it) {
        if (it->block != block || !it->visible || !it->rect.contains(x, y)) continue;
        // A Spanish click at (520, 60) lies in both Intro1 and Intro2. Intro2 comes later and is
        // found first, and any Enter part returns Intro1, so the whole L acts as one key.
        if (language_ == 0 && isEnterPart(it->id)) return KeyId::Intro1;
        return it->id;
    }
    // Also returned for a point on a key of the other block, since only keys of `block` are
    // tested.
    return KeyId::Count_;
}

std::vector<std::string> captionLines(const std::string& caption) {
    // Starts with one empty line, so an empty caption gives one empty line and a caption ending in
    // "\r" gives an empty last line.
    std::vector<std::string> lines(1);
    for (std::size_t i = 0; i < caption.size(); ++i) {
        const char c = caption[i];
        if (c == '\r') {
            lines.emplace_back();
        } else if (c == '&' && i + 1 < caption.size() && caption[i + 1] == '&') {
            // Example: "a&&b\rc" gives "a&b" and "c"; a single & with no second one is kept as it
            // is.
            lines.back() += '&';
            ++i;
        } else {
            lines.back() += c;
        }
    }
    return lines;
}

}  // namespace teclora
