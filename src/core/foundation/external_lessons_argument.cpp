// SPDX-License-Identifier: GPL-3.0-or-later
#include "core/foundation/external_lessons_argument.h"

namespace teclora {

// A prefix test: substr clips to the argument's length, so a shorter argument compares unequal
// instead of failing.
bool isExternalLessonsArgument(std::string_view argument) {
    return argument.substr(0, kExternalLessonsSwitch.size()) == kExternalLessonsSwitch;
}

std::optional<std::string> externalLessonsPath(std::span<const std::string> arguments) {
    for (const std::string& argument : arguments) {
        // The switch alone yields an empty path, which is still a result, not nothing.
        if (isExternalLessonsArgument(argument)) return argument.substr(kExternalLessonsSwitch.size());
    }
    return std::nullopt;
}

}  // namespace teclora
