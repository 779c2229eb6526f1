#include <gtest/gtest.h>

#include <functional>
#include <string>

#include "engine/log/Log.h"
#include "engine/resources/Texture2D.h"

namespace {

using engine::Color;
using engine::Color32;
using engine::Texture2D;
using Bytes = std::vector<std::uint8_t>;

// A 2x2 RGBA PNG built by hand: top row red, green; bottom row half-transparent blue, white.
const Bytes kHandMadePng = {
    0x89, 0x50, 0x4e, 0x47, 0x0d, 0x0a, 0x1a, 0x0a, 0x00, 0x00, 0x00, 0x0d, 0x49, 0x48, 0x44, 0x52, 0x00, 0x00,
    0x00, 0x02, 0x00, 0x00, 0x00, 0x02, 0x08, 0x06, 0x00, 0x00, 0x00, 0x72, 0xb6, 0x0d, 0x24, 0x00, 0x00, 0x00,
    0x14, 0x49, 0x44, 0x41, 0x54, 0x78, 0x9c, 0x63, 0xf8, 0xcf, 0xc0, 0xf0, 0x1f, 0x0c, 0x81, 0x74, 0xc3, 0x7f,
    0x20, 0x00, 0x00, 0x47, 0x4d, 0x09, 0x78, 0xa9, 0x7c, 0x0f, 0x75, 0x00, 0x00, 0x00, 0x00, 0x49, 0x45, 0x4e,
    0x44, 0xae, 0x42, 0x60, 0x82};

const Color32 kRed(255, 0, 0, 255), kGreen(0, 255, 0, 255), kBlue(0, 0, 255, 128), kWhite(255, 255, 255, 255);

TEST(Texture2D, DecodedRowZeroIsTheBottomOfTheImage) {
    Texture2D texture;
    ASSERT_TRUE(texture.LoadImage(kHandMadePng));
    ASSERT_EQ(texture.width, 2);
    ASSERT_EQ(texture.height, 2);
    EXPECT_EQ(texture.GetPixels32(), (std::vector<Color32>{kBlue, kWhite, kRed, kGreen}));
    EXPECT_EQ(Color32(texture.GetPixel(0, 1)), kRed);
}

// An empty pixel-data chunk is legal and carries nothing: the picture is the same.
TEST(Texture2D, AnEmptyDataChunkBeforeThePixelsChangesNothing) {
    Bytes withEmptyChunk = kHandMadePng;
    const Bytes emptyChunk = {0, 0, 0, 0, 'I', 'D', 'A', 'T', 0x35, 0xaf, 0x06, 0x1e};
    withEmptyChunk.insert(withEmptyChunk.begin() + 33, emptyChunk.begin(), emptyChunk.end());
    Texture2D texture;
    ASSERT_TRUE(texture.LoadImage(withEmptyChunk));
    EXPECT_EQ(texture.GetPixels32(), (std::vector<Color32>{kBlue, kWhite, kRed, kGreen}));
}

TEST(Texture2D, PngRoundTripIsPixelExact) {
    Texture2D texture(3, 2);
    for (int y = 0; y < 2; ++y)
        for (int x = 0; x < 3; ++x)
            texture.pixels[y * 3 + x] = Color32(static_cast<std::uint8_t>(x * 80), static_cast<std::uint8_t>(y * 200), 7,
                                                static_cast<std::uint8_t>(10 + x + y));
    Texture2D decoded;
    ASSERT_TRUE(decoded.LoadImage(texture.EncodeToPNG()));
    EXPECT_EQ(decoded.width, 3);
    EXPECT_EQ(decoded.height, 2);
    EXPECT_EQ(decoded.pixels, texture.pixels);

    // The hand-made file decodes correctly, so re-encoding it and decoding again checks the
    // encoder's row order independently of the decoder's.
    Texture2D handMade;
    ASSERT_TRUE(handMade.LoadImage(kHandMadePng));
    ASSERT_TRUE(decoded.LoadImage(handMade.EncodeToPNG()));
    EXPECT_EQ(decoded.pixels, handMade.pixels);
}

TEST(Texture2D, JpegKeepsSizeAndApproximateColours) {
    Texture2D texture(16, 8);
    for (int y = 0; y < 8; ++y)
        for (int x = 0; x < 16; ++x) texture.SetPixel(x, y, y < 4 ? Color(1, 0, 0) : Color(0, 0, 1));
    Texture2D decoded;
    ASSERT_TRUE(decoded.LoadImage(texture.EncodeToJPG(95)));
    ASSERT_EQ(decoded.width, 16);
    ASSERT_EQ(decoded.height, 8);
    EXPECT_GT(decoded.GetPixel(8, 1).r, 0.8f);  // bottom stays red
    EXPECT_GT(decoded.GetPixel(8, 6).b, 0.8f);  // top stays blue
    EXPECT_FALSE(texture.EncodeToJPG(500).empty());
}

// A small JPEG from the encoder with one marker segment rewritten: `patch` gets the offset of
// the first segment with that marker (its 0xFF byte).
Bytes PatchedJpeg(std::uint8_t marker, const std::function<void(Bytes&, size_t)>& patch) {
    Texture2D picture(16, 16);
    for (int y = 0; y < 16; ++y)
        for (int x = 0; x < 16; ++x) picture.SetPixel(x, y, Color(x / 16.0f, y / 16.0f, 0.5f));
    Bytes jpeg = picture.EncodeToJPG(90);
    for (size_t at = 2; at + 1 < jpeg.size(); ++at)
        if (jpeg[at] == 0xFF && jpeg[at + 1] == marker) {
            patch(jpeg, at);
            return jpeg;
        }
    ADD_FAILURE() << "no marker " << int{marker};
    return {};
}

TEST(Texture2D, RefusesDataThatIsNotAnImage) {
    // A Huffman table claiming 16 x 255 codes, where 256 fit: a decoder that believes the counts
    // writes past its table.
    const Bytes hugeHuffmanTable = PatchedJpeg(0xC4, [](Bytes& jpeg, size_t at) {
        for (size_t i = at + 5; i < at + 21; ++i) jpeg[i] = 0xFF;
    });
    // Frame header: 65000 x 65000.
    const Bytes hugeJpeg = PatchedJpeg(0xC0, [](Bytes& jpeg, size_t at) {
        for (size_t i = at + 5; i < at + 9; ++i) jpeg[i] = (i - at) % 2 ? 0xFD : 0xE8;
    });
    Bytes truncated(kHandMadePng.begin(), kHandMadePng.begin() + 50);
    Bytes huge = kHandMadePng;
    huge[16] = 0x7f;  // IHDR width ~2 billion; must be refused before any allocation
    Bytes noDimensions = kHandMadePng;
    noDimensions[19] = 0;  // width 0
    Bytes hugeChunk = kHandMadePng;
    hugeChunk[33] = 0x7f;  // the pixel data chunk claims 2 GB of a 69-byte file
    const std::vector<std::pair<const char*, Bytes>> cases = {
        {"empty", {}},
        {"text", {'h', 'e', 'l', 'l', 'o'}},
        {"truncated PNG", truncated},
        {"absurd size", huge},
        {"zero width", noDimensions},
        {"bitmap", {'B', 'M', 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0}},
        {"JPEG with an oversized Huffman table", hugeHuffmanTable},
        {"JPEG of absurd size", hugeJpeg},
        {"JPEG start only", {0xFF, 0xD8, 0xFF}},
        {"PNG chunk longer than the file", hugeChunk},
    };
    for (const auto& [label, bytes] : cases) {
        Texture2D texture(1, 1);
        texture.SetPixel(0, 0, Color::red());
        engine::LogCapture capture;
        EXPECT_FALSE(texture.LoadImage(bytes)) << label;
        EXPECT_TRUE(capture.Contains(engine::LogLevel::Error, "could not decode")) << label;
        EXPECT_EQ(texture.width, 1) << label;
        EXPECT_EQ(texture.GetPixel(0, 0), Color::red()) << label;
    }
    // Refused from the chunk header, before the decoder takes memory for the claimed length.
    engine::LogCapture capture;
    Texture2D texture;
    texture.LoadImage(hugeChunk);
    EXPECT_TRUE(capture.Contains(engine::LogLevel::Error, "a PNG chunk is longer than the file"));
}

TEST(Texture2D, PixelAccessClampsAndIgnoresOutOfRangeWrites) {
    Texture2D texture(2, 2);
    texture.SetPixels32({kBlue, kWhite, kRed, kGreen});
    EXPECT_EQ(Color32(texture.GetPixel(-5, -5)), kBlue);
    EXPECT_EQ(Color32(texture.GetPixel(9, 9)), kGreen);
    texture.SetPixel(2, 0, Color::black());
    texture.SetPixel(-1, 1, Color::black());
    EXPECT_EQ(texture.pixels, (std::vector<Color32>{kBlue, kWhite, kRed, kGreen}));

    engine::LogCapture capture;
    EXPECT_FALSE(texture.SetPixels(std::vector<Color>(3)));
    EXPECT_FALSE(texture.SetPixels32(std::vector<Color32>(5)));
    EXPECT_EQ(capture.Count(engine::LogLevel::Error), 2u);
    EXPECT_TRUE(texture.SetPixels(std::vector<Color>(4, Color(2, -1, 0.5f, 1))));  // out-of-range channels clamp
    EXPECT_EQ(texture.pixels[0], Color32(255, 0, 128, 255));
    EXPECT_EQ(texture.GetPixels().size(), 4u);

    // Fields edited out of step must not be read past the end.
    texture.width = 10;
    EXPECT_EQ(texture.GetPixel(9, 1), Color::clear());
    EXPECT_TRUE(texture.EncodeToPNG().empty());
}

TEST(Texture2D, BilinearSamplesTexelCentresAndHonoursWrapMode) {
    Texture2D texture(2, 1);
    texture.SetPixels({Color::black(), Color::white()});
    struct Sample { engine::TextureWrapMode mode; float u; float expected; };
    const std::vector<Sample> samples = {
        {engine::TextureWrapMode::Clamp, 0.25f, 0.0f},  // centre of the black texel
        {engine::TextureWrapMode::Clamp, 0.5f, 0.5f},
        {engine::TextureWrapMode::Clamp, 0.75f, 1.0f},
        {engine::TextureWrapMode::Clamp, 0.0f, 0.0f},
        {engine::TextureWrapMode::Clamp, -3.0f, 0.0f},
        {engine::TextureWrapMode::Clamp, 1e30f, 1.0f},
        {engine::TextureWrapMode::Repeat, 0.0f, 0.5f},  // halfway between the last and first texel
        {engine::TextureWrapMode::Repeat, 1.25f, 0.0f},
        {engine::TextureWrapMode::Repeat, -0.25f, 1.0f},
    };
    for (const auto& s : samples) {
        texture.wrapMode = s.mode;
        EXPECT_NEAR(texture.GetPixelBilinear(s.u, 0.5f).r, s.expected, 1e-5f) << "u=" << s.u;
    }
    EXPECT_EQ(Texture2D().GetPixelBilinear(0.5f, 0.5f), Color::clear());
}

TEST(Texture2D, SizesAreValidated) {
    engine::LogCapture capture;
    Texture2D negative(-1, 4);
    EXPECT_EQ(negative.width, 0);
    EXPECT_TRUE(negative.pixels.empty());
    Texture2D texture(2, 2);
    EXPECT_FALSE(texture.Resize(Texture2D::kMaxSide + 1, 1));
    EXPECT_FALSE(texture.Resize(Texture2D::kMaxSide, Texture2D::kMaxSide));  // over the pixel budget
    EXPECT_EQ(texture.width, 2);
    EXPECT_EQ(capture.Count(engine::LogLevel::Error), 3u);
    ASSERT_TRUE(texture.Resize(3, 5));
    EXPECT_EQ(texture.pixels.size(), 15u);
    EXPECT_EQ(texture.pixels[14], Color32(0, 0, 0, 0));
}

}  // namespace
