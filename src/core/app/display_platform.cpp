/*
 * Asks Qt for xcb only in a Wayland session that also has an X display, when neither environment
 * nor command line names a platform.
 */
#include "core/app/display_platform.h"

namespace teclora {

std::optional<std::string> preferredQtPlatform(const DisplayEnvironment& environment) {
    if (!environment.qtPlatform.empty() || environment.platformArgument) return std::nullopt;
    const bool wayland = !environment.waylandDisplay.empty() || environment.sessionType == "wayland";
    if (!wayland || environment.x11Display.empty()) return std::nullopt;
    return std::string("xcb");
}

}  // namespace teclora
