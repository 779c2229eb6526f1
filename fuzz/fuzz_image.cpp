// Image files as the texture loader decodes them (PNG, JPG): anything must decode to a sane texture
// or be refused, never read or write outside its buffers.
#include <cstddef>
#include <cstdint>
#include <cstdlib>

#include "engine/resources/Texture2D.h"
#include "fuzz/FuzzSupport.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    fuzz::Quiet();
    engine::Texture2D texture(2, 2);
    if (texture.LoadImage(fuzz::Bytes(data, size))) {
        // A size that disagrees with the buffer would read past it below.
        if (static_cast<int64_t>(texture.pixels.size()) != int64_t{texture.width} * texture.height) std::abort();
        texture.GetPixel(texture.width - 1, texture.height - 1);
        texture.GetPixelBilinear(0.5f, 0.5f);
    }
    return 0;
}
