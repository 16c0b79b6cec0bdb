#pragma once
// Which of Qt's window-system platforms the program asks for.
//
// The guides stand beside the course window, the launcher centres itself and several windows sit above
// the on-screen keyboard: all of them place their own windows, which a Wayland client may not do. In a
// Wayland session that also offers an X server (XWayland), the program therefore runs as an X client,
// unless the user has chosen a platform.

#include <optional>
#include <string>

namespace teclora {

struct DisplayEnvironment {
    std::string qtPlatform;         // QT_QPA_PLATFORM
    std::string waylandDisplay;     // WAYLAND_DISPLAY
    std::string sessionType;        // XDG_SESSION_TYPE
    std::string x11Display;         // DISPLAY
    bool platformArgument = false;  // -platform on the command line
};

// The platform to ask Qt for, or nothing to leave Qt's own choice.
std::optional<std::string> preferredQtPlatform(const DisplayEnvironment& environment);

}  // namespace teclora
