// FFmpeg's DLLs load and their configuration has what the player needs: each
// of the test streams opens through avio from memory (the product has no file
// protocol; an HLS playlist's segments come through io_open as they would
// over http), its demuxer and decoders give at least one picture and one
// sound frame of the expected codecs and sizes, and swscale and swresample
// convert them to what the screen and the sound device take.
#include "wine_paths.h"

#include <gtest/gtest.h>

extern "C" {
#include <libavcodec/avcodec.h>
#include <libavformat/avformat.h>
#include <libavutil/opt.h>
#include <libswresample/swresample.h>
#include <libswscale/swscale.h>
}

#include <algorithm>
#include <cstring>
#include <fstream>
#include <iterator>
#include <memory>
#include <string>

namespace {

// The streams are named as web addresses below this one and served from the
// folder that tests/player/streams/make-streams.sh filled.
const char Origin[] = "http://streams.invalid/";
const int Width = 320;
const int Height = 180;
const int SampleRate = 48000;

struct StreamCase {
    const char *name;
    const char *path;
    AVCodecID video;  // AV_CODEC_ID_NONE: sound only
    AVCodecID audio;
};

const StreamCase Cases[] = {
    {"Hls", "hls/index.m3u8", AV_CODEC_ID_H264, AV_CODEC_ID_AAC},
    {"MpegTs", "stream.ts", AV_CODEC_ID_H264, AV_CODEC_ID_AAC},
    {"Flv", "stream.flv", AV_CODEC_ID_H264, AV_CODEC_ID_AAC},
    {"Mp4IndexAtEnd", "stream.mp4", AV_CODEC_ID_H264, AV_CODEC_ID_AAC},
    {"HevcTs", "hevc.ts", AV_CODEC_ID_HEVC, AV_CODEC_ID_AAC},
    {"Mp2Ts", "mp2.ts", AV_CODEC_ID_H264, AV_CODEC_ID_MP2},
    {"LatmTs", "latm.ts", AV_CODEC_ID_H264, AV_CODEC_ID_AAC_LATM},
    {"Mp3", "tone.mp3", AV_CODEC_ID_NONE, AV_CODEC_ID_MP3},
    {"Aac", "tone.aac", AV_CODEC_ID_NONE, AV_CODEC_ID_AAC},
};

// One stream file in memory, read and sought by FFmpeg through avio.
struct MemoryFile {
    std::string bytes;
    size_t position = 0;
};

int ReadMemory(void *opaque, uint8_t *buffer, int size)
{
    auto *file = static_cast<MemoryFile *>(opaque);
    size_t count = std::min(static_cast<size_t>(size), file->bytes.size() - file->position);
    if (count == 0)
        return AVERROR_EOF;
    std::memcpy(buffer, file->bytes.data() + file->position, count);
    file->position += count;
    return static_cast<int>(count);
}

int64_t SeekMemory(void *opaque, int64_t offset, int whence)
{
    auto *file = static_cast<MemoryFile *>(opaque);
    const auto size = static_cast<int64_t>(file->bytes.size());
    if (whence & AVSEEK_SIZE)
        return size;
    int64_t base = 0;
    switch (whence & ~AVSEEK_FORCE) {
    case SEEK_SET: base = 0; break;
    case SEEK_CUR: base = static_cast<int64_t>(file->position); break;
    case SEEK_END: base = size; break;
    default: return AVERROR(EINVAL);
    }
    if (offset < -base || offset > size - base)
        return AVERROR(EINVAL);
    file->position = static_cast<size_t>(base + offset);
    return base + offset;
}

// The fixture file an address below Origin names, or false.
bool LoadStream(const std::string &address, std::string &bytes)
{
    if (address.compare(0, sizeof Origin - 1, Origin) != 0)
        return false;
    std::string path = WinePath(std::string(PLAYER_STREAMS) + "/" + address.substr(sizeof Origin - 1));
    std::ifstream in(path, std::ios::binary);
    bytes.assign(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
    return in.good() || in.eof();
}

AVIOContext *OpenMemoryContext(const std::string &address)
{
    auto file = std::make_unique<MemoryFile>();
    if (!LoadStream(address, file->bytes))
        return nullptr;
    const int bufferSize = 4096;
    auto *buffer = static_cast<unsigned char *>(av_malloc(bufferSize));
    if (!buffer)
        return nullptr;
    AVIOContext *context = avio_alloc_context(buffer, bufferSize, 0, file.get(), ReadMemory, nullptr, SeekMemory);
    if (!context) {
        av_free(buffer);
        return nullptr;
    }
    file.release();
    return context;
}

void CloseMemoryContext(AVIOContext *context)
{
    if (!context)
        return;
    delete static_cast<MemoryFile *>(context->opaque);
    av_freep(&context->buffer);
    avio_context_free(&context);
}

// What the demuxer opens beyond the first address (an HLS playlist's
// segments) comes from memory too.
int OpenNested(AVFormatContext *, AVIOContext **pb, const char *url, int flags, AVDictionary **)
{
    if (flags & AVIO_FLAG_WRITE)
        return AVERROR(EACCES);
    *pb = OpenMemoryContext(url);
    return *pb ? 0 : AVERROR(ENOENT);
}

int CloseNested(AVFormatContext *, AVIOContext *pb)
{
    CloseMemoryContext(pb);
    return 0;
}

std::string ErrorText(int error)
{
    char text[AV_ERROR_MAX_STRING_SIZE] = {};
    av_strerror(error, text, sizeof text);
    return text;
}

struct InputDeleter {
    void operator()(AVFormatContext *context) const { avformat_close_input(&context); }
};
struct CodecDeleter {
    void operator()(AVCodecContext *context) const { avcodec_free_context(&context); }
};
struct PacketDeleter {
    void operator()(AVPacket *packet) const { av_packet_free(&packet); }
};
struct FrameDeleter {
    void operator()(AVFrame *frame) const { av_frame_free(&frame); }
};
struct IoDeleter {
    void operator()(AVIOContext *context) const { CloseMemoryContext(context); }
};
struct ScaleDeleter {
    void operator()(SwsContext *context) const { sws_freeContext(context); }
};
struct ResampleDeleter {
    void operator()(SwrContext *context) const { swr_free(&context); }
};
using Input = std::unique_ptr<AVFormatContext, InputDeleter>;
using Codec = std::unique_ptr<AVCodecContext, CodecDeleter>;
using Frame = std::unique_ptr<AVFrame, FrameDeleter>;

// A stream of the input with its decoder and the first frame it gave.
struct Track {
    int index = -1;
    Codec codec;
    Frame frame;
};

void OpenTrack(AVFormatContext *input, AVMediaType type, AVCodecID expected, Track &track)
{
    const AVCodec *decoder = nullptr;
    track.index = av_find_best_stream(input, type, -1, -1, &decoder, 0);
    ASSERT_GE(track.index, 0) << av_get_media_type_string(type) << " stream";
    ASSERT_NE(decoder, nullptr);
    EXPECT_EQ(decoder->id, expected) << decoder->name;
    track.codec.reset(avcodec_alloc_context3(decoder));
    ASSERT_TRUE(track.codec);
    ASSERT_GE(avcodec_parameters_to_context(track.codec.get(), input->streams[track.index]->codecpar), 0);
    ASSERT_EQ(avcodec_open2(track.codec.get(), decoder, nullptr), 0) << decoder->name;
}

// Hands the packet (nullptr: the end) to the track's decoder and keeps its
// first frame.
void Decode(Track &track, const AVPacket *packet)
{
    if (!track.codec || track.frame)
        return;
    ASSERT_GE(avcodec_send_packet(track.codec.get(), packet), 0);
    Frame frame(av_frame_alloc());
    ASSERT_TRUE(frame);
    if (avcodec_receive_frame(track.codec.get(), frame.get()) == 0)
        track.frame = std::move(frame);
}

void ExpectPictureConverts(const AVFrame &frame)
{
    EXPECT_EQ(frame.width, Width);
    EXPECT_EQ(frame.height, Height);
    std::unique_ptr<SwsContext, ScaleDeleter> scale(
        sws_getContext(frame.width, frame.height, static_cast<AVPixelFormat>(frame.format), Width, Height,
                       AV_PIX_FMT_BGRA, SWS_BILINEAR, nullptr, nullptr, nullptr));
    ASSERT_TRUE(scale);
    std::string pixels(static_cast<size_t>(Width) * Height * 4, '\0');
    uint8_t *planes[1] = {reinterpret_cast<uint8_t *>(&pixels[0])};
    const int strides[1] = {Width * 4};
    ASSERT_EQ(sws_scale(scale.get(), frame.data, frame.linesize, 0, frame.height, planes, strides), Height);
    // The test pattern has colours: a picture of one colour was not decoded.
    EXPECT_NE(pixels.find_first_not_of(pixels.substr(0, 4)), std::string::npos);
}

// Not const: swresample takes the frame's channel layout as a plain pointer.
void ExpectSoundConverts(AVFrame &frame)
{
    EXPECT_EQ(frame.sample_rate, SampleRate);
    ASSERT_GT(frame.nb_samples, 0);
    AVChannelLayout stereo = AV_CHANNEL_LAYOUT_STEREO;
    SwrContext *raw = nullptr;
    ASSERT_EQ(swr_alloc_set_opts2(&raw, &stereo, AV_SAMPLE_FMT_S16, SampleRate, &frame.ch_layout,
                                  static_cast<AVSampleFormat>(frame.format), frame.sample_rate, 0, nullptr),
              0);
    std::unique_ptr<SwrContext, ResampleDeleter> resample(raw);
    ASSERT_EQ(swr_init(resample.get()), 0);
    std::string samples(static_cast<size_t>(frame.nb_samples) * 2 * 2 + 256, '\0');
    uint8_t *out[1] = {reinterpret_cast<uint8_t *>(&samples[0])};
    int converted = swr_convert(resample.get(), out, frame.nb_samples + 64,
                                const_cast<const uint8_t **>(frame.extended_data), frame.nb_samples);
    EXPECT_GT(converted, 0);
}

class FFmpegStream : public testing::TestWithParam<StreamCase> {};

TEST_P(FFmpegStream, OpensFromMemoryAndDecodesItsPictureAndSound)
{
    const StreamCase &stream = GetParam();
    const std::string address = std::string(Origin) + stream.path;
    std::unique_ptr<AVIOContext, IoDeleter> io(OpenMemoryContext(address));
    ASSERT_TRUE(io) << "no stream file for " << address << " (made by make-streams.sh)";

    AVFormatContext *raw = avformat_alloc_context();
    ASSERT_NE(raw, nullptr);
    raw->pb = io.get();
    raw->io_open = OpenNested;
    raw->io_close2 = CloseNested;
    AVDictionary *options = nullptr;
    // Keep-alive reuses an http connection, which a memory stream is not.
    av_dict_set(&options, "http_persistent", "0", 0);
    int opened = avformat_open_input(&raw, address.c_str(), nullptr, &options);
    av_dict_free(&options);
    ASSERT_EQ(opened, 0) << ErrorText(opened);
    Input input(raw);
    ASSERT_GE(avformat_find_stream_info(input.get(), nullptr), 0);

    Track video;
    Track audio;
    if (stream.video != AV_CODEC_ID_NONE) {
        ASSERT_NO_FATAL_FAILURE(OpenTrack(input.get(), AVMEDIA_TYPE_VIDEO, stream.video, video));
    }
    ASSERT_NO_FATAL_FAILURE(OpenTrack(input.get(), AVMEDIA_TYPE_AUDIO, stream.audio, audio));

    std::unique_ptr<AVPacket, PacketDeleter> packet(av_packet_alloc());
    ASSERT_TRUE(packet);
    auto done = [&] { return (!video.codec || video.frame) && audio.frame; };
    while (!done() && av_read_frame(input.get(), packet.get()) >= 0) {
        if (packet->stream_index == video.index) {
            ASSERT_NO_FATAL_FAILURE(Decode(video, packet.get()));
        } else if (packet->stream_index == audio.index) {
            ASSERT_NO_FATAL_FAILURE(Decode(audio, packet.get()));
        }
        av_packet_unref(packet.get());
    }
    // A decoder that holds its frames back gives them at the end.
    ASSERT_NO_FATAL_FAILURE(Decode(video, nullptr));
    ASSERT_NO_FATAL_FAILURE(Decode(audio, nullptr));

    if (video.codec) {
        ASSERT_TRUE(video.frame) << "no picture decoded";
        ExpectPictureConverts(*video.frame);
    }
    ASSERT_TRUE(audio.frame) << "no sound decoded";
    ExpectSoundConverts(*audio.frame);
}

INSTANTIATE_TEST_SUITE_P(Streams, FFmpegStream, testing::ValuesIn(Cases),
                         [](const testing::TestParamInfo<StreamCase> &info) { return std::string(info.param.name); });

}  // namespace
