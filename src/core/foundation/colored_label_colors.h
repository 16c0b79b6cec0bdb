#pragma once
// Windows colour values (0x00BBGGRR: red in the low byte) and their standard names ("clRed", "clLime").

#include <cstdint>
#include <optional>
#include <string_view>

namespace teclora {

using WindowsColor = std::uint32_t;

inline constexpr WindowsColor kClBlack = 0x000000;
inline constexpr WindowsColor kClNavy = 0x800000;
inline constexpr WindowsColor kClRed = 0x0000FF;
inline constexpr WindowsColor kClLime = 0x00FF00;
inline constexpr WindowsColor kClBlue = 0xFF0000;
inline constexpr WindowsColor kClWhite = 0xFFFFFF;

// The colour of a standard name such as "clRed" or "clMoneyGreen", compared without regard to case.
std::optional<WindowsColor> windowsColorFromName(std::string_view name);

// A colour written as text: a standard name, "$" and hexadecimal digits, or a decimal number.
std::optional<WindowsColor> windowsColorFromText(std::string_view text);

}  // namespace teclora
