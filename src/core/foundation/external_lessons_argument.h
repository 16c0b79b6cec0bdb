// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The command-line argument "/rutacarpetaleccionesexternas:" + path. Its first 30 characters are
// compared exactly; the first such argument wins. The path means two things: the launcher's
// shortcuts point at it as written, and the external lessons come from its folder part
// (lessonsFolder()).

#include <optional>
#include <span>
#include <string>
#include <string_view>

namespace teclora {

inline constexpr std::string_view kExternalLessonsSwitch = "/rutacarpetaleccionesexternas:";

bool isExternalLessonsArgument(std::string_view argument);

// The path written after the switch, as it is, or nothing without such an argument.
std::optional<std::string> externalLessonsPath(std::span<const std::string> arguments);

}  // namespace teclora
