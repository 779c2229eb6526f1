/*
 * Reads a video file through FFmpeg: pictures come out one at a time as RGBA pixels with a time in
 * seconds, the sound as one block of float samples. Open fills a fresh Impl and stores the video
 * decoder last, so isOpen is true only once the checks have passed. NextFrame then pulls pictures
 * until the track is drained, and Rewind starts it over. DecodeAudio takes just the stored path
 * and track index from Impl and reads the file separately.
 */
#include "kits/video/VideoDecoder.h"

#include <algorithm>

extern "C" {
#include <libavcodec/avcodec.h>
#include <libavformat/avformat.h>
#include <libavutil/error.h>
#include <libavutil/imgutils.h>
#include <libswscale/swscale.h>
}

namespace kits {

namespace {

std::string AvError(int code) {
    char text[AV_ERROR_MAX_STRING_SIZE] = {};
    av_strerror(code, text, sizeof text);
    return text;
}

struct FormatCloser {
    // FFmpeg wants the address of the pointer so that it can null it. Here that nulls only this
    // parameter; the unique_ptr clears its own copy.
    void operator()(AVFormatContext* c) const { avformat_close_input(&c); }
};
struct CodecCloser {
    void operator()(AVCodecContext* c) const { avcodec_free_context(&c); }
};
struct FrameCloser {
    void operator()(AVFrame* f) const { av_frame_free(&f); }
};
struct PacketCloser {
    void operator()(AVPacket* p) const { av_packet_free(&p); }
};
struct ScaleCloser {
    void operator()(SwsContext* s) const { sws_freeContext(s); }
};

using Format = std::unique_ptr<AVFormatContext, FormatCloser>;
using Codec = std::unique_ptr<AVCodecContext, CodecCloser>;

// Opens the decoder of one stream; null with `error` set when it can't.
Codec OpenDecoder(AVStream* stream, std::string& error) {
    const AVCodec* decoder = avcodec_find_decoder(stream->codecpar->codec_id);
    if (!decoder) {
        error = "no decoder for the track";
        return nullptr;
    }
    Codec codec(avcodec_alloc_context3(decoder));
    if (!codec) {
        error = "out of memory";
        return nullptr;
    }
    // The stream's parameters (size, format, extra data) must be copied in before avcodec_open2,
    // since many decoders can't start without them.
    int r = avcodec_parameters_to_context(codec.get(), stream->codecpar);
    if (r >= 0) r = avcodec_open2(codec.get(), decoder, nullptr);
    if (r < 0) {
        error = "decoder would not open: " + AvError(r);
        return nullptr;
    }
    return codec;
}

// One sample of any of the usual formats as a float in -1 … 1.
float SampleAt(const AVFrame* frame, AVSampleFormat format, int channel, int index, int channels) {
    const bool planar = av_sample_fmt_is_planar(format);
    const int plane = planar ? channel : 0;
    // Planar formats keep one plane per channel, packed ones interleave: in packed stereo, sample
    // 3 of channel 1 is at 3 * 2 + 1 = 7.
    const int at = planar ? index : index * channels + channel;
    const uint8_t* data = frame->extended_data[plane];
    switch (av_get_packed_sample_fmt(format)) {
        case AV_SAMPLE_FMT_U8:
            // Unsigned 8-bit sound has its silence at 128: 0 becomes -1 and 255 becomes 0.992.
            return (data[at] - 128) / 128.0f;
        case AV_SAMPLE_FMT_S16:
            return reinterpret_cast<const int16_t*>(data)[at] / 32768.0f;
        case AV_SAMPLE_FMT_S32:
            // Divides as double, because a float can't hold all 32 bits; the rounding happens
            // once, at the end.
            return static_cast<float>(reinterpret_cast<const int32_t*>(data)[at] / 2147483648.0);
        case AV_SAMPLE_FMT_FLT:
            return reinterpret_cast<const float*>(data)[at];
        case AV_SAMPLE_FMT_DBL:
            return static_cast<float>(reinterpret_cast<const double*>(data)[at]);
        default:
            // A format not handled above reads as silence, not as an error.
            return 0.0f;
    }
}

}  // namespace

struct VideoDecoder::Impl {
    Format format;
    Codec video;
    int videoStream = -1;
    int audioStream = -1;
    std::unique_ptr<AVFrame, FrameCloser> frame{av_frame_alloc()};
    std::unique_ptr<AVPacket, PacketCloser> packet{av_packet_alloc()};
    std::unique_ptr<SwsContext, ScaleCloser> scale;
    std::vector<uint8_t> rgba;
    bool flushed = false;
    std::string path;
};

VideoDecoder::VideoDecoder() : impl_(std::make_unique<Impl>()) {}
VideoDecoder::~VideoDecoder() = default;

bool VideoDecoder::isOpen() const {
    return impl_->video != nullptr;
}
int VideoDecoder::width() const {
    return impl_->video ? impl_->video->width : 0;
}
int VideoDecoder::height() const {
    return impl_->video ? impl_->video->height : 0;
}
bool VideoDecoder::hasAudio() const {
    return impl_->audioStream >= 0;
}
double VideoDecoder::duration() const {
    if (!impl_->format || impl_->format->duration == AV_NOPTS_VALUE) return 0.0;
    // The container's duration counts in units of AV_TIME_BASE, a millionth of a second: 2,500,000
    // is 2.5 s.
    return static_cast<double>(impl_->format->duration) / AV_TIME_BASE;
}

long VideoDecoder::totalFrames() const {
    if (!impl_->format || impl_->videoStream < 0) return 0;
    const AVStream* stream = impl_->format->streams[impl_->videoStream];
    // A count stored in the file wins; otherwise the number is estimated from the length and the
    // frame rate.
    if (stream->nb_frames > 0) return static_cast<long>(stream->nb_frames);
    double rate = av_q2d(stream->avg_frame_rate);
    // Written as a negated comparison so that NaN, for which every comparison is false, also takes
    // the fallback.
    if (!(rate > 0.0)) rate = av_q2d(stream->r_frame_rate);  // 0/0 reads as NaN
    double seconds = duration();
    // The video track's own length is preferred to the container's, which may also cover longer
    // sound.
    if (stream->duration != AV_NOPTS_VALUE && stream->duration > 0) seconds = stream->duration * av_q2d(stream->time_base);
    // Rounds to the nearest frame: 10 s at 29.97 frames per second is 299.7, so 300. Without a
    // usable rate the answer is 0.
    return rate > 0.0 ? static_cast<long>(seconds * rate + 0.5) : 0;
}

bool VideoDecoder::Open(const std::string& path, std::string& error) {
    // Discards whatever was open before, including on a failed call, so no state of an earlier
    // file survives.
    impl_ = std::make_unique<Impl>();
    impl_->path = path;
    AVFormatContext* raw = nullptr;
    int r = avformat_open_input(&raw, path.c_str(), nullptr, nullptr);
    if (r < 0) {
        error = "not a readable video: " + AvError(r);
        return false;
    }
    // Owned only from here on: when avformat_open_input fails it frees the context itself.
    impl_->format.reset(raw);
    r = avformat_find_stream_info(raw, nullptr);
    if (r < 0) {
        error = "no track information: " + AvError(r);
        return false;
    }
    impl_->videoStream = av_find_best_stream(raw, AVMEDIA_TYPE_VIDEO, -1, -1, nullptr, 0);
    if (impl_->videoStream < 0) {
        error = "no video track";
        return false;
    }
    const int audio = av_find_best_stream(raw, AVMEDIA_TYPE_AUDIO, -1, impl_->videoStream, nullptr, 0);
    // A missing sound track isn't an error. FFmpeg's negative code is turned into the -1 that
    // hasAudio and DecodeAudio test for.
    impl_->audioStream = audio >= 0 ? audio : -1;
    Codec codec = OpenDecoder(raw->streams[impl_->videoStream], error);
    if (!codec) return false;
    // Checked while the codec is still local, so a rejected size leaves the decoder closed and
    // NextFrame never sizes its buffers from it.
    if (codec->width <= 0 || codec->height <= 0 || codec->width > kMaxSide || codec->height > kMaxSide) {
        error = "picture size out of range: " + std::to_string(codec->width) + " x " + std::to_string(codec->height);
        return false;
    }
    impl_->video = std::move(codec);
    return true;
}

bool VideoDecoder::Rewind(std::string& error) {
    if (!impl_->video) return false;
    const int r = av_seek_frame(impl_->format.get(), impl_->videoStream, 0, AVSEEK_FLAG_BACKWARD);
    if (r < 0) {
        // Some containers can't seek: start over from the file.
        const std::string path = impl_->path;
        // The path is passed as a local copy because Open replaces Impl, and a reference into the
        // old one would dangle.
        return Open(path, error);
    }
    // Drops pictures buffered from before the seek and lets a drained decoder take packets again;
    // flushed must be reset together with it.
    avcodec_flush_buffers(impl_->video.get());
    impl_->flushed = false;
    return true;
}

bool VideoDecoder::NextFrame(std::vector<engine::Color32>& pixels, double& seconds, std::string& error) {
    Impl& d = *impl_;
    if (!d.video) return false;
    AVCodecContext* codec = d.video.get();
    while (true) {
        // Asks for a picture before feeding data, since one packet may yield none or several.
        // EAGAIN means that the decoder needs more input.
        int r = avcodec_receive_frame(codec, d.frame.get());
        if (r == 0) break;
        // The normal end of the track: false with error left untouched, unlike the failures below.
        if (r == AVERROR_EOF) return false;
        if (r != AVERROR(EAGAIN)) {
            error = "damaged picture: " + AvError(r);
            return false;
        }
        if (d.flushed) return false;
        // Feed the decoder the next packet of the video track.
        while (true) {
            r = av_read_frame(d.format.get(), d.packet.get());
            if (r < 0) {
                avcodec_send_packet(codec, nullptr);  // drain what it still holds
                d.flushed = true;
                break;
            }
            const bool ours = d.packet->stream_index == d.videoStream;
            if (ours) r = avcodec_send_packet(codec, d.packet.get());
            // Released before the result is looked at, so each way out of the loop leaves the
            // packet empty for the next read.
            av_packet_unref(d.packet.get());
            // Packets of other tracks, such as sound, are read past and dropped.
            if (!ours) continue;
            if (r < 0 && r != AVERROR(EAGAIN)) {
                error = "damaged data: " + AvError(r);
                return false;
            }
            break;
        }
    }
    AVFrame* f = d.frame.get();
    const int w = codec->width;
    const int h = codec->height;
    // The scaler and both pixel buffers are laid out for the codec's size, so a frame of another
    // size must not reach them.
    if (f->width != w || f->height != h) {
        av_frame_unref(f);
        error = "picture changed size";
        return false;
    }
    // Size stays the same, only the pixel format changes. The call reuses the old context or frees
    // it and makes a new one, so release() must give up ownership first; otherwise the unique_ptr
    // would free it a second time.
    d.scale.reset(sws_getCachedContext(d.scale.release(), w, h, static_cast<AVPixelFormat>(f->format), w, h,
                                       AV_PIX_FMT_RGBA, SWS_BILINEAR, nullptr, nullptr, nullptr));
    if (!d.scale) {
        av_frame_unref(f);
        error = "no conversion to RGBA";
        return false;
    }
    d.rgba.resize(static_cast<size_t>(w) * h * 4);
    uint8_t* planes[4] = {d.rgba.data(), nullptr, nullptr, nullptr};
    int strides[4] = {w * 4, 0, 0, 0};
    sws_scale(d.scale.get(), f->data, f->linesize, 0, h, planes, strides);
    const AVStream* stream = d.format->streams[d.videoStream];
    const int64_t pts = f->best_effort_timestamp != AV_NOPTS_VALUE ? f->best_effort_timestamp : f->pts;
    seconds = pts == AV_NOPTS_VALUE ? 0.0 : pts * av_q2d(stream->time_base);
    // Makes times count from the start of the track: with a time base of 1/90000, a stamp of
    // 183000 and a start of 3000 give 2 s.
    if (stream->start_time != AV_NOPTS_VALUE) seconds -= stream->start_time * av_q2d(stream->time_base);
    av_frame_unref(f);
    pixels.resize(static_cast<size_t>(w) * h);
    // Decoded rows run top to bottom; textures keep the bottom row first.
    for (int y = 0; y < h; ++y) {
        // With h = 720, output row 0 is taken from decoded row 719.
        const uint8_t* row = d.rgba.data() + static_cast<size_t>(h - 1 - y) * w * 4;
        for (int x = 0; x < w; ++x)
            pixels[static_cast<size_t>(y) * w + x] = engine::Color32(row[x * 4], row[x * 4 + 1], row[x * 4 + 2], row[x * 4 + 3]);
    }
    return true;
}

// Decodes the whole track into interleaved samples, all channels of one instant side by side. When
// it returns false partway, samples may hold the part decoded so far.
bool VideoDecoder::DecodeAudio(std::vector<float>& samples, int& channels, int& frequency, std::string& error) {
    samples.clear();
    if (impl_->audioStream < 0) return false;
    // A second reader of the same file, so the pictures keep their place.
    Format format;
    AVFormatContext* raw = nullptr;
    int r = avformat_open_input(&raw, impl_->path.c_str(), nullptr, nullptr);
    if (r < 0) {
        error = "not readable: " + AvError(r);
        return false;
    }
    format.reset(raw);
    if (avformat_find_stream_info(raw, nullptr) < 0) {
        error = "no track information";
        return false;
    }
    const int index = impl_->audioStream;
    // The index found by the first reader is used on the second one, which has opened the same
    // path.
    Codec codec = OpenDecoder(raw->streams[index], error);
    if (!codec) return false;
    channels = codec->ch_layout.nb_channels;
    frequency = codec->sample_rate;
    if (channels <= 0 || frequency <= 0) {
        error = "no channels or rate";
        return false;
    }
    std::unique_ptr<AVFrame, FrameCloser> frame(av_frame_alloc());
    std::unique_ptr<AVPacket, PacketCloser> packet(av_packet_alloc());
    // Empties the decoder after each packet. It shares r with the code around it; wanting more
    // input and reaching the end both count as success.
    auto drain = [&]() -> bool {
        while ((r = avcodec_receive_frame(codec.get(), frame.get())) == 0) {
            const auto fmt = static_cast<AVSampleFormat>(frame->format);
            for (int i = 0; i < frame->nb_samples; ++i)
                for (int c = 0; c < channels; ++c) samples.push_back(SampleAt(frame.get(), fmt, c, i, channels));
            av_frame_unref(frame.get());
        }
        return r == AVERROR(EAGAIN) || r == AVERROR_EOF;
    };
    while (av_read_frame(raw, packet.get()) >= 0) {
        if (packet->stream_index == index) {
            r = avcodec_send_packet(codec.get(), packet.get());
            if (r < 0 && r != AVERROR(EAGAIN)) {
                av_packet_unref(packet.get());
                error = "damaged sound: " + AvError(r);
                return false;
            }
            if (!drain()) {
                av_packet_unref(packet.get());
                error = "damaged sound";
                return false;
            }
        }
        av_packet_unref(packet.get());
    }
    // A null packet tells the decoder that no more input follows, so it gives up the last frames
    // it was holding back.
    avcodec_send_packet(codec.get(), nullptr);
    drain();
    return !samples.empty();
}

}  // namespace kits
