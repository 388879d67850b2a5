// Owners of FFmpeg's objects, so that every path of a play gives back what
// it took.
#pragma once

extern "C" {
#include <libavcodec/avcodec.h>
#include <libavformat/avformat.h>
#include <libswresample/swresample.h>
#include <libswscale/swscale.h>
}

#include <memory>

// avformat_close_input takes the pointer's address and nulls it; here that is only the by-value
// parameter, which is enough because unique_ptr gives up its own copy and never calls a deleter on
// null.
struct InputCloser {
    void operator()(AVFormatContext *context) const { avformat_close_input(&context); }
};
struct CodecFreer {
    void operator()(AVCodecContext *context) const { avcodec_free_context(&context); }
};
struct PacketFreer {
    void operator()(AVPacket *packet) const { av_packet_free(&packet); }
};
struct FrameFreer {
    void operator()(AVFrame *frame) const { av_frame_free(&frame); }
};
// Unlike the other free functions here, sws_freeContext takes the pointer itself, not its address.
struct ScalerFreer {
    void operator()(SwsContext *context) const { sws_freeContext(context); }
};
struct ResamplerFreer {
    void operator()(SwrContext *context) const { swr_free(&context); }
};
// FFmpeg calls may replace the dictionary pointer, so an owner has to release it before such a
// call and be reset with the result.
struct DictionaryFreer {
    void operator()(AVDictionary *dictionary) const { av_dict_free(&dictionary); }
};

using InputOwner = std::unique_ptr<AVFormatContext, InputCloser>;
using CodecOwner = std::unique_ptr<AVCodecContext, CodecFreer>;
using PacketOwner = std::unique_ptr<AVPacket, PacketFreer>;
using FrameOwner = std::unique_ptr<AVFrame, FrameFreer>;
using ScalerOwner = std::unique_ptr<SwsContext, ScalerFreer>;
using ResamplerOwner = std::unique_ptr<SwrContext, ResamplerFreer>;
