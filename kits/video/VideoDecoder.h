#pragma once
// Reads a video file frame by frame into RGBA pixels (bottom row first, as textures keep them)
// and its first audio track into float samples. The decoding library stays behind this header.
#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "engine/math/Color.h"

namespace kits {

class VideoDecoder {
public:
    // Pictures larger than this are refused rather than decoded.
    static constexpr int kMaxSide = 4096;

    VideoDecoder();
    ~VideoDecoder();
    VideoDecoder(const VideoDecoder&) = delete;
    VideoDecoder& operator=(const VideoDecoder&) = delete;

    // False, with the reason in `error`, for a file that can't be read or has no video track.
    bool Open(const std::string& path, std::string& error);
    bool isOpen() const;
    int width() const;
    int height() const;
    // Seconds; 0 when the file doesn't say.
    double duration() const;
    // Pictures in the file: the count the file states, else duration × frame rate; 0 when unknown.
    long totalFrames() const;
    bool hasAudio() const;

    // The next picture and its time in seconds; false at the end of the file. A damaged picture
    // in the middle sets `error` and returns false too.
    bool NextFrame(std::vector<engine::Color32>& pixels, double& seconds, std::string& error);
    // Back to the first picture.
    bool Rewind(std::string& error);
    // The whole first audio track, channel-interleaved; false when there is none or it fails.
    bool DecodeAudio(std::vector<float>& samples, int& channels, int& frequency, std::string& error);

private:
    struct Impl;
    std::unique_ptr<Impl> impl_;
};

}  // namespace kits
