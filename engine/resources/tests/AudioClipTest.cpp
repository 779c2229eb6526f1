/*
 * Checks AudioClip from two sides: WAV bytes decoded by LoadWav, and clips built with Create and
 * then read or written with GetData and SetData. The WAV tests start from a valid file made by
 * wav_test and patch bytes at the named offsets, so each input differs from a good file in a known
 * place. Throughout, samples counts frames, while data holds samples * channels interleaved floats
 * in -1..1 when it comes from a WAV. Refusals are checked through both the return value and the
 * captured log.
 */
#include <gtest/gtest.h>

#include <functional>
#include <string>

#include "engine/log/Log.h"
#include "engine/resources/AudioClip.h"
#include "engine/resources/tests/WavBuilder.h"

namespace {

using engine::AudioClip;
using Bytes = std::vector<std::uint8_t>;

// One row of the decoding table: the format code and bit depth for the header, the raw bytes, and
// the two floats they must become.
struct FormatCase {
    const char* label;
    std::uint16_t format;
    std::uint16_t bits;
    Bytes sampleBytes;  // two samples: full negative, then a positive value
    float first;
    float second;
};

TEST(AudioClipWav, DecodesEverySampleFormat) {
    const std::vector<FormatCase> cases = {
        {"8-bit unsigned", 1, 8, {0x00, 0xc0}, -1.0f, 0.5f},
        {"16-bit", 1, 16, {0x00, 0x80, 0x00, 0x40}, -1.0f, 0.5f},
        {"24-bit", 1, 24, {0x00, 0x00, 0x80, 0x00, 0x00, 0x40}, -1.0f, 0.5f},
        {"32-bit int", 1, 32, {0x00, 0x00, 0x00, 0x80, 0x00, 0x00, 0x00, 0x40}, -1.0f, 0.5f},
        {"32-bit float", 3, 32, {0x00, 0x00, 0x80, 0xbf, 0x00, 0x00, 0x00, 0x3f}, -1.0f, 0.5f},
        // Floats past full scale are clamped and NaN is silence: samples stay in -1..1.
        {"32-bit float, -4 and NaN", 3, 32, {0x00, 0x00, 0x80, 0xc0, 0x00, 0x00, 0xc0, 0x7f}, -1.0f, 0.0f},
        {"32-bit float, -inf and 3", 3, 32, {0x00, 0x00, 0x80, 0xff, 0x00, 0x00, 0x40, 0x40}, -1.0f, 1.0f},
    };
    for (const auto& c : cases) {
        AudioClip clip;
        // A failed ASSERT ends the test here, which keeps the later checks from indexing data that
        // was not loaded.
        ASSERT_TRUE(clip.LoadWav(wav_test::MakeWav(c.format, 1, 8000, c.bits, c.sampleBytes))) << c.label;
        EXPECT_EQ(clip.channels, 1) << c.label;
        EXPECT_EQ(clip.frequency, 8000) << c.label;
        ASSERT_EQ(clip.samples, 2) << c.label;
        EXPECT_FLOAT_EQ(clip.data[0], c.first) << c.label;
        EXPECT_FLOAT_EQ(clip.data[1], c.second) << c.label;
    }
}

TEST(AudioClipWav, SkipsUnknownChunksAndReadsExtensibleFormat) {
    // fmt, then a LIST chunk with an odd size (so a pad byte follows), then data.
    Bytes wav = wav_test::MakePcm16(2, 44100, {100, -100, 200, -200});
    // The size field says 3, but the chunk takes 12 bytes: 8 of header, 3 of body and 1 of
    // padding. A reader that skipped only 3 body bytes would look for the data chunk one byte
    // early.
    const Bytes list = {'L', 'I', 'S', 'T', 3, 0, 0, 0, 'a', 'b', 'c', 0};
    wav.insert(wav.begin() + wav_test::offsets::kDataId, list.begin(), list.end());
    AudioClip clip;
    ASSERT_TRUE(clip.LoadWav(wav));
    EXPECT_EQ(clip.samples, 2);
    // Index 3 is the right channel of the second frame, so this also pins the interleaving and the
    // division by 32768.
    EXPECT_FLOAT_EQ(clip.data[3], -200 / 32768.0f);

    // WAVE_FORMAT_EXTENSIBLE: a 40-byte fmt chunk whose sub-format GUID starts with PCM's code.
    Bytes extensible = wav_test::MakePcm16(1, 8000, {16384});
    // Offset 16 is the size field of the fmt chunk. The new size of 40 is the plain 16-byte body
    // plus the 24 bytes inserted below, and the two must agree or the data chunk is not found.
    wav_test::PutU32(extensible, 16, 40);
    wav_test::PutU16(extensible, wav_test::offsets::kFormat, 0xFFFE);
    Bytes extension(24, 0);
    extension[8] = 1;  // sub-format code, 24 bytes into the fmt body
    extensible.insert(extensible.begin() + wav_test::offsets::kDataId, extension.begin(), extension.end());
    // Loads into the clip that already holds two frames, so the old content must be replaced, not
    // added to.
    ASSERT_TRUE(clip.LoadWav(extensible));
    EXPECT_EQ(clip.samples, 1);
    EXPECT_FLOAT_EQ(clip.data[0], 0.5f);
}

TEST(AudioClipWav, RefusesMalformedFilesAndKeepsTheClip) {
    using wav_test::PutU16;
    using wav_test::PutU32;
    namespace at = wav_test::offsets;
    // Two stereo frames of 16-bit samples: 8 data bytes and a block size of 4.
    const Bytes valid = wav_test::MakePcm16(2, 22050, {1, 2, 3, 4});
    // Each entry damages a copy of the valid file. Where a case also patches the block size, it
    // keeps the header consistent, so the refusal has to come from the labelled field: 64-bit
    // stereo needs 2 * 8 = 16, and zero channels need 0.
    const std::vector<std::pair<const char*, std::function<void(Bytes&)>>> cases = {
        {"empty", [](Bytes& b) { b.clear(); }},
        {"not RIFF", [](Bytes& b) { b[0] = 'X'; }},
        {"cut inside the header", [](Bytes& b) { b.resize(30); }},
        {"cut inside the data", [](Bytes& b) { b.resize(b.size() - 3); }},
        {"data chunk claims 4 GB", [](Bytes& b) { PutU32(b, at::kDataSize, 0xFFFFFFFF); }},
        {"fmt chunk claims 4 GB", [](Bytes& b) { PutU32(b, 16, 0xFFFFFFF0); }},
        {"fmt chunk too short", [](Bytes& b) { PutU32(b, 16, 8); }},
        {"zero channels", [](Bytes& b) { PutU16(b, at::kChannels, 0); PutU16(b, at::kBlockAlign, 0); }},
        {"zero sample rate", [](Bytes& b) { PutU32(b, at::kRate, 0); }},
        {"12-bit samples", [](Bytes& b) { PutU16(b, at::kBits, 12); }},
        {"64-bit float", [](Bytes& b) { PutU16(b, at::kFormat, 3); PutU16(b, at::kBits, 64); PutU16(b, at::kBlockAlign, 16); }},
        {"compressed format", [](Bytes& b) { PutU16(b, at::kFormat, 2); }},
        {"block size mismatch", [](Bytes& b) { PutU16(b, at::kBlockAlign, 1); }},
        {"no data chunk", [](Bytes& b) { b.resize(at::kDataId); }},
        {"data before fmt", [](Bytes& b) { std::memcpy(b.data() + 12, "data", 4); std::memcpy(b.data() + at::kDataId, "fmt ", 4); }},
    };
    for (const auto& [label, corrupt] : cases) {
        Bytes wav = valid;
        corrupt(wav);
        // Shape and rate differ from those of the WAV, so a partly applied load would show up in
        // the checks below.
        auto clip = AudioClip::Create("kept", 3, 1, 11025);
        // A fresh capture per case keeps an earlier case's message from satisfying this one.
        engine::LogCapture capture;
        EXPECT_FALSE(clip->LoadWav(wav)) << label;
        EXPECT_TRUE(capture.Contains(engine::LogLevel::Error, "AudioClip: refused WAV data")) << label;
        EXPECT_EQ(clip->samples, 3) << label;
        EXPECT_EQ(clip->frequency, 11025) << label;
        EXPECT_EQ(clip->data.size(), 3u) << label;
    }
}

TEST(AudioClipWav, DropsATrailingPartialFrame) {
    Bytes wav = wav_test::MakePcm16(2, 8000, {1, 2, 3});  // one and a half stereo frames
    AudioClip clip;
    ASSERT_TRUE(clip.LoadWav(wav));
    // Three 16-bit samples are 6 bytes and a stereo frame takes 4, so one frame is kept and 2
    // bytes are dropped.
    EXPECT_EQ(clip.samples, 1);
    EXPECT_EQ(clip.data.size(), 2u);
}

TEST(AudioClip, CreateRefusesImpossibleShapes) {
    struct Shape { int samples, channels, frequency; };
    // The last shape has 2^30 frames of 2 channels, a total of 2^31 floats, one more than a 32-bit
    // int can hold.
    for (const Shape s : {Shape{-1, 1, 44100}, Shape{10, 0, 44100}, Shape{10, 9, 44100}, Shape{10, 1, 0},
                          Shape{1 << 30, 2, 44100}}) {
        engine::LogCapture capture;
        EXPECT_EQ(AudioClip::Create("bad", s.samples, s.channels, s.frequency), nullptr) << s.samples << " " << s.channels;
        EXPECT_EQ(capture.Count(engine::LogLevel::Error), 1u);
    }
    auto clip = AudioClip::Create("tone", 22050, 2, 44100);
    ASSERT_NE(clip, nullptr);
    // 22050 frames * 2 channels give 44100 floats, but the length depends on frames alone: 22050 /
    // 44100 = 0.5 s.
    EXPECT_EQ(clip->data.size(), 44100u);
    EXPECT_FLOAT_EQ(clip->length(), 0.5f);
    EXPECT_FLOAT_EQ(AudioClip().length(), 0.0f);
}

TEST(AudioClip, GetAndSetDataWrapAroundTheEnd) {
    auto clip = AudioClip::Create("loop", 3, 2, 8000);  // frames: (0,1) (2,3) (4,5)
    ASSERT_TRUE(clip->SetData({0, 1, 2, 3, 4, 5}, 0));
    std::vector<float> out(4);
    // The offset counts frames, not floats. Four floats from frame 2 are that frame (4, 5) and
    // then frame 0 (0, 1).
    ASSERT_TRUE(clip->GetData(out, 2));
    EXPECT_EQ(out, (std::vector<float>{4, 5, 0, 1}));
    // A write need not fill whole frames: 9, 9 go to frame 2 and the 8 wraps to the left channel
    // of frame 0, leaving its right channel at 1.
    ASSERT_TRUE(clip->SetData({9, 9, 8}, 2));
    EXPECT_EQ(clip->data, (std::vector<float>{8, 1, 2, 3, 9, 9}));

    engine::LogCapture capture;
    // With three frames the valid offsets are 0..2, so 3 is refused instead of wrapping to 0. A
    // clip without frames has no valid offset, not even 0.
    EXPECT_FALSE(clip->GetData(out, 3));
    EXPECT_FALSE(clip->GetData(out, -1));
    EXPECT_FALSE(clip->SetData(out, 3));
    EXPECT_FALSE(AudioClip().GetData(out, 0));
    EXPECT_EQ(capture.Count(engine::LogLevel::Error), 4u);
}

}  // namespace
