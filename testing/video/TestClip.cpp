/*
 * Writes a small Matroska clip in which each frame is one flat colour, optionally with a sine tone
 * as sound. WriteClip() sets up the encoders and streams, writes the header, encodes the pictures
 * and then the sound, and finishes with the trailer. Fill() paints a frame, and Drain() moves
 * finished packets from an encoder into the file after each frame sent. The header has to come
 * after all streams are set up and before the first packet.
 */
#include "testing/video/TestClip.h"

#include <cmath>
#include <cstdint>

extern "C" {
#include <libavcodec/avcodec.h>
#include <libavformat/avformat.h>
#include <libavutil/channel_layout.h>
#include <libavutil/imgutils.h>
}

namespace video_test {

namespace {

// Writes out the packets the encoder has ready. EAGAIN means it wants more input and EOF that it
// has been flushed; both are normal ends, and any other code is a failure.
bool Drain(AVCodecContext* codec, AVFormatContext* out, AVStream* stream) {
    AVPacket* packet = av_packet_alloc();
    int r;
    while ((r = avcodec_receive_packet(codec, packet)) == 0) {
        // The encoder counts in its own time base, while the muxer may have picked another for the
        // stream. With 25 fps and a stream in milliseconds, frame 3 becomes 120.
        av_packet_rescale_ts(packet, codec->time_base, stream->time_base);
        packet->stream_index = stream->index;
        if (av_interleaved_write_frame(out, packet) < 0) {
            av_packet_free(&packet);
            return false;
        }
    }
    av_packet_free(&packet);
    return r == AVERROR(EAGAIN) || r == AVERROR_EOF;
}

// RGB to the encoder's YUV 4:2:0, flat over the picture.
void Fill(AVFrame* frame, engine::Color32 c) {
    // Limited-range conversion: black gives y 16, white gives 0.859 * 255 + 16 = 235, and both
    // have u and v at 128. Pure red gives 81, 90 and 239.
    const int y = static_cast<int>(0.257 * c.r + 0.504 * c.g + 0.098 * c.b + 16);
    const int u = static_cast<int>(-0.148 * c.r - 0.291 * c.g + 0.439 * c.b + 128);
    const int v = static_cast<int>(0.439 * c.r - 0.368 * c.g - 0.071 * c.b + 128);
    // Rows are stepped by linesize, not by width, because the buffer may pad each row.
    for (int row = 0; row < frame->height; ++row)
        for (int x = 0; x < frame->width; ++x) frame->data[0][row * frame->linesize[0] + x] = static_cast<uint8_t>(y);
    // Each chroma sample covers two by two pixels, so these planes have half the height and width.
    for (int row = 0; row < frame->height / 2; ++row)
        for (int x = 0; x < frame->width / 2; ++x) {
            frame->data[1][row * frame->linesize[1] + x] = static_cast<uint8_t>(u);
            frame->data[2][row * frame->linesize[2] + x] = static_cast<uint8_t>(v);
        }
}

}  // namespace

bool WriteClip(const std::string& path, const ClipSpec& wanted) {
    AVFormatContext* out = nullptr;
    if (avformat_alloc_output_context2(&out, nullptr, "matroska", path.c_str()) < 0 || !out) return false;
    bool ok = false;
    AVCodecContext* video = nullptr;
    AVCodecContext* audio = nullptr;
    AVFrame* frame = av_frame_alloc();
    // The loop runs once; a break on any failure jumps to the shared clean-up with ok still false.
    do {
        const AVCodec* videoCodec = avcodec_find_encoder(AV_CODEC_ID_MPEG4);
        if (!videoCodec) break;
        AVStream* videoStream = avformat_new_stream(out, nullptr);
        video = avcodec_alloc_context3(videoCodec);
        video->width = wanted.width;
        video->height = wanted.height;
        video->pix_fmt = AV_PIX_FMT_YUV420P;
        // One tick per frame, so a frame's index serves directly as its timestamp.
        video->time_base = AVRational{1, wanted.fps};
        video->framerate = AVRational{wanted.fps, 1};
        // Makes each picture a key frame, so a reader can start decoding at any of them.
        video->gop_size = 1;
        video->bit_rate = 400000;
        // Must be set before the encoder is opened: it puts the codec headers into the extradata,
        // which the next calls copy to the stream.
        if (out->oformat->flags & AVFMT_GLOBALHEADER) video->flags |= AV_CODEC_FLAG_GLOBAL_HEADER;
        if (avcodec_open2(video, videoCodec, nullptr) < 0) break;
        avcodec_parameters_from_context(videoStream->codecpar, video);
        videoStream->time_base = video->time_base;

        AVStream* audioStream = nullptr;
        if (wanted.withSound) {
            const AVCodec* audioCodec = avcodec_find_encoder(AV_CODEC_ID_PCM_S16LE);
            if (!audioCodec) break;
            audioStream = avformat_new_stream(out, nullptr);
            audio = avcodec_alloc_context3(audioCodec);
            audio->sample_fmt = AV_SAMPLE_FMT_S16;
            audio->sample_rate = wanted.soundRate;
            av_channel_layout_default(&audio->ch_layout, 1);
            audio->time_base = AVRational{1, wanted.soundRate};
            if (avcodec_open2(audio, audioCodec, nullptr) < 0) break;
            avcodec_parameters_from_context(audioStream->codecpar, audio);
            audioStream->time_base = audio->time_base;
        }
        if (!(out->oformat->flags & AVFMT_NOFILE) && avio_open(&out->pb, path.c_str(), AVIO_FLAG_WRITE) < 0) break;
        if (avformat_write_header(out, nullptr) < 0) break;

        bool failed = false;
        for (size_t i = 0; i < wanted.frames.size() && !failed; ++i) {
            // The encoder may still hold the previous picture, so each round drops the reference
            // and takes a new buffer.
            av_frame_unref(frame);
            frame->format = AV_PIX_FMT_YUV420P;
            frame->width = wanted.width;
            frame->height = wanted.height;
            if (av_frame_get_buffer(frame, 0) < 0) failed = true;
            if (failed) break;
            Fill(frame, wanted.frames[i]);
            frame->pts = static_cast<int64_t>(i);
            failed = avcodec_send_frame(video, frame) < 0 || !Drain(video, out, videoStream);
        }
        if (failed) break;
        // A null frame tells the encoder that no more input comes, so that Drain() can fetch what
        // it held back.
        avcodec_send_frame(video, nullptr);
        if (!Drain(video, out, videoStream)) break;

        if (audio) {
            // Makes the sound as long as the pictures: 50 frames at 25 fps and 8000 Hz give 16000
            // samples, or 2 s.
            const int total = static_cast<int>(wanted.soundRate * wanted.frames.size() / wanted.fps);
            const int chunk = 1024;
            for (int start = 0; start < total && !failed; start += chunk) {
                av_frame_unref(frame);
                frame->format = AV_SAMPLE_FMT_S16;
                frame->sample_rate = wanted.soundRate;
                av_channel_layout_default(&frame->ch_layout, 1);
                // The last chunk may be shorter: 16000 samples are 15 chunks of 1024 and one of
                // 640.
                frame->nb_samples = std::min(chunk, total - start);
                if (av_frame_get_buffer(frame, 0) < 0) {
                    failed = true;
                    break;
                }
                auto* samples = reinterpret_cast<int16_t*>(frame->data[0]);
                // The phase uses start + s, the position in the whole clip, so the tone runs on
                // without a jump between chunks.
                for (int s = 0; s < frame->nb_samples; ++s)
                    samples[s] = static_cast<int16_t>(12000 * std::sin(2 * M_PI * 440.0 * (start + s) / wanted.soundRate));
                // The time base is one sample, so the chunk's first sample number is its
                // timestamp.
                frame->pts = start;
                failed = avcodec_send_frame(audio, frame) < 0 || !Drain(audio, out, audioStream);
            }
            if (failed) break;
            avcodec_send_frame(audio, nullptr);
            if (!Drain(audio, out, audioStream)) break;
        }
        ok = av_write_trailer(out) == 0;
    } while (false);
    // These calls accept null, so they also work after an early break, before an encoder was made
    // or the file was opened.
    av_frame_free(&frame);
    avcodec_free_context(&video);
    avcodec_free_context(&audio);
    if (out && !(out->oformat->flags & AVFMT_NOFILE)) avio_closep(&out->pb);
    avformat_free_context(out);
    return ok;
}

}  // namespace video_test
