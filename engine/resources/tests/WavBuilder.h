#pragma once
// Builds small WAV files in memory for the audio tests, in the canonical 44-byte-header layout
// so a test can patch a field at a known offset.
#include <algorithm>
#include <cstdint>
#include <cstring>
#include <vector>

namespace wav_test {

namespace offsets {
constexpr size_t kFormat = 20, kChannels = 22, kRate = 24, kBlockAlign = 32, kBits = 34, kDataId = 36,
                 kDataSize = 40, kSamples = 44;
}

inline void PutU16(std::vector<std::uint8_t>& b, size_t at, std::uint16_t v) {
    b[at] = static_cast<std::uint8_t>(v);
    b[at + 1] = static_cast<std::uint8_t>(v >> 8);
}
inline void PutU32(std::vector<std::uint8_t>& b, size_t at, std::uint32_t v) {
    for (int i = 0; i < 4; ++i) b[at + i] = static_cast<std::uint8_t>(v >> (8 * i));
}

inline std::vector<std::uint8_t> MakeWav(std::uint16_t format, std::uint16_t channels, std::uint32_t rate,
                                         std::uint16_t bits, const std::vector<std::uint8_t>& sampleBytes) {
    // Sized once up front (with the RIFF pad byte for odd data) and filled in place.
    std::vector<std::uint8_t> b(offsets::kSamples + sampleBytes.size() + sampleBytes.size() % 2, 0);
    std::memcpy(b.data(), "RIFF", 4);
    PutU32(b, 4, static_cast<std::uint32_t>(36 + sampleBytes.size()));
    std::memcpy(b.data() + 8, "WAVEfmt ", 8);
    PutU32(b, 16, 16);
    PutU16(b, offsets::kFormat, format);
    PutU16(b, offsets::kChannels, channels);
    PutU32(b, offsets::kRate, rate);
    PutU32(b, 28, rate * channels * bits / 8);
    PutU16(b, offsets::kBlockAlign, static_cast<std::uint16_t>(channels * bits / 8));
    PutU16(b, offsets::kBits, bits);
    std::memcpy(b.data() + offsets::kDataId, "data", 4);
    PutU32(b, offsets::kDataSize, static_cast<std::uint32_t>(sampleBytes.size()));
    std::copy(sampleBytes.begin(), sampleBytes.end(), b.begin() + offsets::kSamples);
    return b;
}

inline std::vector<std::uint8_t> MakePcm16(std::uint16_t channels, std::uint32_t rate, const std::vector<std::int16_t>& values) {
    std::vector<std::uint8_t> bytes;
    for (std::int16_t v : values) {
        bytes.push_back(static_cast<std::uint8_t>(v));
        bytes.push_back(static_cast<std::uint8_t>(static_cast<std::uint16_t>(v) >> 8));
    }
    return MakeWav(1, channels, rate, 16, bytes);
}

}  // namespace wav_test
