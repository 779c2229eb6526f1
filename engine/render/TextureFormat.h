#pragma once
// Pixel layouts a texture asks for. Headless every texture keeps 8-bit RGBA in memory; the format
// is remembered for the backend and for code that compares it.
namespace engine {

enum class TextureFormat {
    Alpha8,
    RGB24,
    RGBA32,
    ARGB32,
    RGB565,
    RGBAHalf,
    RGBAFloat,
    DXT1,
    DXT5,
    ETC2_RGBA8
};

enum class RenderTextureFormat { ARGB32, Depth, ARGBHalf, RGB565, ARGBFloat, Default };

}  // namespace engine
