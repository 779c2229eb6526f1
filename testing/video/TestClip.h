#pragma once
// Short video files made by the tests themselves with the same decoding library's encoders:
// pictures of one flat colour each, optionally with a tone as sound.
#include <string>
#include <vector>

#include "engine/math/Color.h"

namespace video_test {

struct ClipSpec {
    int width = 64;
    int height = 48;
    int fps = 10;
    std::vector<engine::Color32> frames;  // one flat picture each
    bool withSound = false;
    int soundRate = 8000;
};

// Writes the clip to `path` (Matroska with MPEG-4 video and 16-bit PCM sound); false on failure.
bool WriteClip(const std::string& path, const ClipSpec& wanted);

}  // namespace video_test
