// Prints how many distinct colours a PNG holds (at most 1000 counted), for the window test's
// "not one flat colour" check. Exit 2 when the file does not decode.
#include <cstdio>
#include <set>

#define STB_IMAGE_IMPLEMENTATION
#include <stb/stb_image.h>

int main(int argc, char** argv) {
    if (argc != 2) {
        std::fprintf(stderr, "usage: png_colours FILE.png\n");
        return 2;
    }
    int width = 0, height = 0, channels = 0;
    unsigned char* pixels = stbi_load(argv[1], &width, &height, &channels, 4);
    if (!pixels) {
        std::fprintf(stderr, "png_colours: %s does not decode\n", argv[1]);
        return 2;
    }
    std::set<unsigned> colours;
    for (long i = 0; i < static_cast<long>(width) * height && colours.size() < 1000; ++i)
        colours.insert(pixels[4 * i] << 16 | pixels[4 * i + 1] << 8 | pixels[4 * i + 2]);
    stbi_image_free(pixels);
    std::printf("%dx%d %zu\n", width, height, colours.size());
    return 0;
}
