#pragma once
// Hands opened links to the desktop's link opener (xdg-open) when a display exists. The program
// is started directly with the link as its one argument, never through a shell, so no character
// of a link is ever read as a command. Only links of the desktop schemes go out; the rest stay
// recorded by Application::OpenURL and nothing else happens.
#include <string>
#include <string_view>
#include <vector>

namespace engine {

class DesktopOpener {
public:
    // A display the opener could show the link on (X11 or Wayland).
    static bool HasDisplay();
    // https and store links without spaces or control characters.
    static bool IsDesktopLink(std::string_view url);
    // The program and its arguments for one link.
    static std::vector<std::string> CommandFor(const std::string& url);
    // Starts the opener for the link when it is a desktop link and a display exists; true when
    // the opener was started. The opener's end is collected in the background.
    static bool Open(const std::string& url);
    // Makes Application::OpenURL hand links to Open (the game's executable does this).
    static void Install();
};

}  // namespace engine
