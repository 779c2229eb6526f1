#pragma once
// Picks where the game is drawn, heard and played from, once at start-up, and logs which:
//   Window            an SDL window with the OpenGL renderer, SDL input and SDL audio
//                     (silent when no audio device opens);
//   HeadlessPictures  no display, the OpenGL renderer on EGL (software rasteriser), so
//                     screenshots hold real pixels;
//   HeadlessData      no renderer at all: the engine's data-only backends, as fast as it computes.
// A window that cannot open falls back to data-only headless, as do pictures that cannot be had.
#include <memory>
#include <string>

namespace engine {

class World;

enum class PlatformKind { Window, HeadlessPictures, HeadlessData };

struct PlatformRequest {
    bool headless = false;  // never open a window
    bool pictures = false;  // headless, but draw (for --screenshot)
    std::string title = "Parkway";
    int width = 1280;
    int height = 720;
};

class Platform {
public:
    static PlatformKind Start(World& world, const PlatformRequest& request);
    static const char* Name(PlatformKind kind);
};

}  // namespace engine
