#include "core/app/display_platform.h"

#include <gtest/gtest.h>

namespace teclora {
namespace {

TEST(DisplayPlatform, WaylandSessionsRunThroughXWaylandUnlessTheUserChose) {
    struct Case {
        DisplayEnvironment environment;
        std::optional<std::string> expected;
    };
    const Case cases[] = {
        // A plain X session: Qt's own choice is already X.
        {{"", "", "x11", ":0", false}, std::nullopt},
        // Wayland with XWayland, by socket or by session type.
        {{"", "wayland-0", "wayland", ":0", false}, "xcb"},
        {{"", "wayland-0", "", ":1", false}, "xcb"},
        {{"", "", "wayland", ":0", false}, "xcb"},
        // Wayland without an X server: nothing else to run on.
        {{"", "wayland-0", "wayland", "", false}, std::nullopt},
        // The user's choice wins, from the environment or the command line.
        {{"wayland", "wayland-0", "wayland", ":0", false}, std::nullopt},
        {{"", "wayland-0", "wayland", ":0", true}, std::nullopt},
        // Nothing at all (a console): Qt reports the missing display itself.
        {{"", "", "", "", false}, std::nullopt},
    };
    for (const Case& c : cases)
        EXPECT_EQ(preferredQtPlatform(c.environment), c.expected)
            << c.environment.waylandDisplay << "|" << c.environment.sessionType << "|"
            << c.environment.x11Display;
}

}  // namespace
}  // namespace teclora
