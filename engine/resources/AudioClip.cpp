/*
 * Holds sound as interleaved float samples and fills it from WAV bytes or from the caller. Loading
 * walks the file's chunks, has the format chunk checked, then decodes each sample by that format.
 * The checks come before the decoding, which relies on them for its sizes and divisions. A clip
 * can also be created silent and then read or written in blocks that wrap around at its end.
 */
#include "engine/resources/AudioClip.h"

#include <algorithm>
#include <cmath>
#include <cstring>
#include <optional>

#include "engine/log/Log.h"

namespace engine {
namespace {

constexpr int kMaxChannels = 8;
constexpr int kMaxFrequency = 768000;
// Half a gigabyte of floats: far past any clip the game ships, well short of overflow.
constexpr std::int64_t kMaxValues = std::int64_t{1} << 27;

// These are the codes a WAV format chunk uses; the extensible one means that the real code is
// stored further on.
constexpr std::uint16_t kFormatPcm = 1;
constexpr std::uint16_t kFormatFloat = 3;
constexpr std::uint16_t kFormatExtensible = 0xFFFE;

// WAV numbers are little-endian. Building them byte by byte works at any alignment and on any host
// byte order.
std::uint16_t ReadU16(const std::uint8_t* p) { return static_cast<std::uint16_t>(p[0] | (p[1] << 8)); }
// Each byte is widened to unsigned first; shifting a high byte by 24 as a plain int could run into
// the sign bit.
std::uint32_t ReadU32(const std::uint8_t* p) {
    return static_cast<std::uint32_t>(p[0]) | (static_cast<std::uint32_t>(p[1]) << 8) |
           (static_cast<std::uint32_t>(p[2]) << 16) | (static_cast<std::uint32_t>(p[3]) << 24);
}

struct WavFormat {
    std::uint16_t encoding = 0;
    int channels = 0;
    int frequency = 0;
    int bitsPerSample = 0;
    int blockAlign = 0;
};

// Returns false so that a bool caller can log and fail in one statement.
bool RefuseWav(const std::string& reason) {
    LogError("AudioClip: refused WAV data: " + reason);
    return false;
}

// The caller has already made sure that size bytes are present. An empty result means the reason
// has been logged.
std::optional<WavFormat> ParseFormat(const std::uint8_t* chunk, std::uint32_t size) {
    if (size < 16) {
        RefuseWav("fmt chunk too short");
        return std::nullopt;
    }
    WavFormat format;
    format.encoding = ReadU16(chunk);
    format.channels = ReadU16(chunk + 2);
    const std::uint32_t frequency = ReadU32(chunk + 4);
    format.blockAlign = ReadU16(chunk + 12);
    format.bitsPerSample = ReadU16(chunk + 14);
    if (format.encoding == kFormatExtensible) {
        // The real format code is the first two bytes of the sub-format GUID.
        if (size < 40) {
            RefuseWav("extensible fmt chunk too short");
            return std::nullopt;
        }
        format.encoding = ReadU16(chunk + 24);
    }
    if (format.encoding != kFormatPcm && format.encoding != kFormatFloat) {
        RefuseWav("unsupported sample format " + std::to_string(format.encoding));
        return std::nullopt;
    }
    const int bits = format.bitsPerSample;
    const bool bitsOk = format.encoding == kFormatFloat ? bits == 32 : (bits == 8 || bits == 16 || bits == 24 || bits == 32);
    if (!bitsOk) {
        RefuseWav("unsupported sample size " + std::to_string(bits) + " bits");
        return std::nullopt;
    }
    if (format.channels < 1 || format.channels > kMaxChannels) {
        RefuseWav("channel count " + std::to_string(format.channels));
        return std::nullopt;
    }
    // Checked while still unsigned, so a huge rate cannot turn negative in the conversion to int.
    if (frequency < 1 || frequency > static_cast<std::uint32_t>(kMaxFrequency)) {
        RefuseWav("sample rate " + std::to_string(frequency));
        return std::nullopt;
    }
    format.frequency = static_cast<int>(frequency);
    // Stereo at 16 bits needs 2 * 16 / 8 = 4 bytes per frame. With the checks above this also
    // makes the block size at least 1, so LoadWav can divide by it.
    if (format.blockAlign != format.channels * bits / 8) {
        RefuseWav("block size " + std::to_string(format.blockAlign) + " does not match the format");
        return std::nullopt;
    }
    return format;
}

float DecodeSample(const std::uint8_t* p, const WavFormat& format) {
    switch (format.bitsPerSample) {
        // 8-bit samples are unsigned with silence at 128: 0 gives -1, 128 gives 0 and 255 gives
        // about 0.992.
        case 8: return (static_cast<int>(p[0]) - 128) / 128.0f;
        case 16: return static_cast<std::int16_t>(ReadU16(p)) / 32768.0f;
        case 24: {
            // Shift into the top of 32 bits so the sign extends, then scale back.
            const std::int32_t value = static_cast<std::int32_t>((static_cast<std::uint32_t>(p[0]) << 8) |
                                                                 (static_cast<std::uint32_t>(p[1]) << 16) |
                                                                 (static_cast<std::uint32_t>(p[2]) << 24));
            // Bytes 00 00 80 become the lowest 32-bit value and give -1; 00 00 40 give 0.5.
            return static_cast<float>(value / 2147483648.0);
        }
        default: {
            const std::uint32_t raw = ReadU32(p);
            if (format.encoding == kFormatFloat) {
                float value;
                // Copies the bits unchanged into a float; a cast would convert the number instead.
                std::memcpy(&value, &raw, sizeof value);
                // A float file may hold anything: louder than full scale is clamped, NaN is silence,
                // so a clip's samples always stay in -1..1.
                return std::isnan(value) ? 0.0f : std::clamp(value, -1.0f, 1.0f);
            }
            return static_cast<float>(static_cast<std::int32_t>(raw) / 2147483648.0);
        }
    }
}

}  // namespace

// samples counts frames, not single values, so the channel count plays no part: 22050 at 44100 Hz
// is 0.5 seconds. The guard also avoids dividing by zero.
float AudioClip::length() const {
    if (frequency <= 0 || samples <= 0) return 0.0f;
    return static_cast<float>(static_cast<double>(samples) / frequency);
}

std::shared_ptr<AudioClip> AudioClip::Create(const std::string& name, int samples, int channels, int frequency) {
    // The product is taken in 64 bits, since samples times channels can overflow an int. The limit
    // of 134217728 values allows a stereo clip 67108864 frames.
    if (samples < 0 || channels < 1 || channels > kMaxChannels || frequency < 1 || frequency > kMaxFrequency ||
        static_cast<std::int64_t>(samples) * channels > kMaxValues) {
        LogError("AudioClip: cannot create '" + name + "' with " + std::to_string(samples) + " samples, " +
                 std::to_string(channels) + " channels at " + std::to_string(frequency) + " Hz");
        return nullptr;
    }
    auto clip = std::make_shared<AudioClip>();
    clip->name = name;
    clip->samples = samples;
    clip->channels = channels;
    clip->frequency = frequency;
    // Zero is silence. A clip of 0 samples is accepted but has no data, so GetData and SetData
    // refuse it.
    clip->data.assign(static_cast<size_t>(samples) * channels, 0.0f);
    return clip;
}

// The size of out decides how many values are read. With 4 stereo frames and offset 3, reading
// starts at value 6, and an out of 4 values gets 6, 7, 0 and 1.
bool AudioClip::GetData(std::vector<float>& out, int offsetSamples) const {
    // The offset is tested against the real data size as well as samples, so the first index is
    // valid even if the two disagree.
    if (data.empty() || channels < 1 || offsetSamples < 0 || offsetSamples >= samples ||
        static_cast<std::int64_t>(offsetSamples) * channels >= static_cast<std::int64_t>(data.size())) {
        LogError("AudioClip: GetData offset " + std::to_string(offsetSamples) + " is outside '" + name + "'");
        return false;
    }
    size_t index = static_cast<size_t>(offsetSamples) * channels;
    for (float& value : out) {
        value = data[index];
        if (++index == data.size()) index = 0;
    }
    return true;
}

// Writing wraps like reading, so input longer than the clip overwrites values written earlier in
// the same call.
bool AudioClip::SetData(const std::vector<float>& in, int offsetSamples) {
    if (data.empty() || channels < 1 || offsetSamples < 0 || offsetSamples >= samples ||
        static_cast<std::int64_t>(offsetSamples) * channels >= static_cast<std::int64_t>(data.size())) {
        LogError("AudioClip: SetData offset " + std::to_string(offsetSamples) + " is outside '" + name + "'");
        return false;
    }
    size_t index = static_cast<size_t>(offsetSamples) * channels;
    for (float value : in) {
        data[index] = value;
        if (++index == data.size()) index = 0;
    }
    return true;
}

// Decodes into a local buffer and sets the clip's fields last, so a refused file leaves the clip
// as it was.
bool AudioClip::LoadWav(const std::vector<std::uint8_t>& bytes) {
    // The 12 bytes are \"RIFF\", a 4-byte size that is not looked at, and \"WAVE\".
    if (bytes.size() < 12 || std::memcmp(bytes.data(), "RIFF", 4) != 0 || std::memcmp(bytes.data() + 8, "WAVE", 4) != 0) {
        return RefuseWav("not a RIFF/WAVE file");
    }
    std::optional<WavFormat> format;
    const std::uint8_t* samplesBegin = nullptr;
    std::uint32_t samplesSize = 0;

    // Walk the chunks within the bytes actually present; the RIFF size field is often wrong.
    size_t offset = 12;
    // A chunk needs 8 bytes for its name and size, so fewer left over end the walk. It also ends
    // at the first data chunk; chunks with other names are skipped.
    while (offset + 8 <= bytes.size() && samplesBegin == nullptr) {
        const std::uint8_t* header = bytes.data() + offset;
        const std::uint32_t size = ReadU32(header + 4);
        const size_t available = bytes.size() - offset - 8;
        // Tested before the body is used, so neither the parser nor the decoder reads past the end
        // of bytes.
        if (size > available) {
            return RefuseWav("chunk '" + std::string(reinterpret_cast<const char*>(header), 4) + "' claims " +
                             std::to_string(size) + " bytes, only " + std::to_string(available) + " left");
        }
        const std::uint8_t* body = header + 8;
        if (std::memcmp(header, "fmt ", 4) == 0) {
            format = ParseFormat(body, size);
            if (!format) return false;
        } else if (std::memcmp(header, "data", 4) == 0) {
            if (!format) return RefuseWav("data chunk before fmt chunk");
            samplesBegin = body;
            samplesSize = size;
        }
        // A chunk of 5 bytes moves the offset by 8 + 5 + 1 = 14.
        offset += 8 + static_cast<size_t>(size) + (size & 1);  // chunks are padded to even sizes
    }
    if (!format) return RefuseWav("no fmt chunk");
    if (samplesBegin == nullptr) return RefuseWav("no data chunk");

    // A trailing partial frame cannot be played; it is dropped.
    const std::int64_t frames = samplesSize / format->blockAlign;
    // 10 bytes at 4 per frame give 2 frames. This limit is applied before the buffer is allocated,
    // and it keeps the later conversion of frames to int in range.
    if (frames * format->channels > kMaxValues) return RefuseWav("too many samples");

    const int bytesPerSample = format->bitsPerSample / 8;
    std::vector<float> decoded(static_cast<size_t>(frames) * format->channels);
    const std::uint8_t* cursor = samplesBegin;
    // The loop reads frames times the block size, which is never more than the data chunk holds.
    for (float& value : decoded) {
        value = DecodeSample(cursor, *format);
        cursor += bytesPerSample;
    }
    frequency = format->frequency;
    channels = format->channels;
    samples = static_cast<int>(frames);
    data = std::move(decoded);
    return true;
}

}  // namespace engine
