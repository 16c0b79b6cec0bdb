/*
 * Turns colour text into Windows colour values: a case-insensitive lookup in a table of standard
 * names, hexadecimal digits after "$", or a decimal number that may be negative.
 */
#include "core/foundation/colored_label_colors.h"

#include <array>
#include <charconv>
#include <utility>

#include "core/foundation/cp1252.h"

namespace teclora {
namespace {

constexpr std::array<std::pair<std::string_view, WindowsColor>, 22> kNames = {{
    {"clBlack", 0x000000},      {"clMaroon", 0x000080},  {"clGreen", 0x008000}, {"clOlive", 0x008080},
    {"clNavy", 0x800000},       {"clPurple", 0x800080},  {"clTeal", 0x808000},  {"clGray", 0x808080},
    {"clSilver", 0xC0C0C0},     {"clRed", 0x0000FF},     {"clLime", 0x00FF00},  {"clYellow", 0x00FFFF},
    {"clBlue", 0xFF0000},       {"clFuchsia", 0xFF00FF}, {"clAqua", 0xFFFF00},  {"clWhite", 0xFFFFFF},
    {"clMoneyGreen", 0xC0DCC0}, {"clSkyBlue", 0xF0CAA6}, {"clCream", 0xF0FBFF}, {"clMedGray", 0xA4A0A0},
    {"clLtGray", 0xC0C0C0},     {"clDkGray", 0x808080},
}};

bool equalsIgnoringCase(std::string_view a, std::string_view b) {
    if (a.size() != b.size()) return false;
    for (size_t i = 0; i < a.size(); ++i)
        if (cp1252Upper(static_cast<unsigned char>(a[i])) != cp1252Upper(static_cast<unsigned char>(b[i])))
            return false;
    return true;
}

// Accepts only when from_chars consumes every character and the value fits in 32 bits; an empty
// string, a sign or trailing text gives nullopt.
std::optional<WindowsColor> parseNumber(std::string_view digits, int base) {
    if (digits.empty()) return std::nullopt;
    std::uint64_t value = 0;
    const auto [end, ec] = std::from_chars(digits.data(), digits.data() + digits.size(), value, base);
    if (ec != std::errc() || end != digits.data() + digits.size() || value > 0xFFFFFFFFu) return std::nullopt;
    return static_cast<WindowsColor>(value);
}

}  // namespace

std::optional<WindowsColor> windowsColorFromName(std::string_view name) {
    for (const auto& [n, value] : kNames)
        if (equalsIgnoringCase(n, name)) return value;
    return std::nullopt;
}

std::optional<WindowsColor> windowsColorFromText(std::string_view text) {
    // "$" with no digits fails here and does not fall through to the names.
    if (!text.empty() && text.front() == '$') return parseNumber(text.substr(1), 16);
    // A negative decimal wraps as 32-bit two's complement: "-1" gives 0xFFFFFFFF, and the bound
    // allows down to "-2147483648", which gives 0x80000000.
    if (!text.empty() && text.front() == '-') {
        auto v = parseNumber(text.substr(1), 10);
        if (!v || *v > 0x80000000u) return std::nullopt;
        return static_cast<WindowsColor>(0u - *v);
    }
    if (auto v = parseNumber(text, 10)) return v;
    return windowsColorFromName(text);
}

}  // namespace teclora
