// The demuxing thread: the host looked up, the address opened with FFmpeg
// within bounds, the streams chosen, the decoders started, the packets read.
#include "play_session.h"

extern "C" {
#include <libavutil/opt.h>
}

#include <vector>

#include "server_probe.h"

static_assert(ffmpeg_error::kEndOfFile == AVERROR_EOF && ffmpeg_error::kExit == AVERROR_EXIT &&
                  ffmpeg_error::kInvalidData == AVERROR_INVALIDDATA &&
                  ffmpeg_error::kPatchWelcome == AVERROR_PATCHWELCOME &&
                  ffmpeg_error::kDecoderNotFound == AVERROR_DECODER_NOT_FOUND &&
                  ffmpeg_error::kDemuxerNotFound == AVERROR_DEMUXER_NOT_FOUND &&
                  ffmpeg_error::kProtocolNotFound == AVERROR_PROTOCOL_NOT_FOUND &&
                  ffmpeg_error::kStreamNotFound == AVERROR_STREAM_NOT_FOUND &&
                  ffmpeg_error::kHttpBadRequest == AVERROR_HTTP_BAD_REQUEST &&
                  ffmpeg_error::kHttpUnauthorized == AVERROR_HTTP_UNAUTHORIZED &&
                  ffmpeg_error::kHttpForbidden == AVERROR_HTTP_FORBIDDEN &&
                  ffmpeg_error::kHttpNotFound == AVERROR_HTTP_NOT_FOUND &&
                  ffmpeg_error::kHttpOther4xx == AVERROR_HTTP_OTHER_4XX &&
                  ffmpeg_error::kHttpServerError == AVERROR_HTTP_SERVER_ERROR,
              "the failure table's codes are FFmpeg's");

namespace {

// What the stream's head may cost before it plays: bytes read and stream
// time looked at to find the streams' parameters.
constexpr const char *kProbeBytes = "1000000";
constexpr const char *kAnalyzeMicroseconds = "2000000";
// The largest picture and the sound it accepts.
constexpr int kMaxWidth = 4096;
constexpr int kMaxHeight = 2160;
constexpr int kMaxChannels = 8;
// Packets in a row the demuxer may call damaged before the play fails.
constexpr int kMaxDamagedReads = 50;

bool PlayableVideo(const AVCodecParameters *codec)
{
    return codec->codec_type == AVMEDIA_TYPE_VIDEO &&
           (codec->codec_id == AV_CODEC_ID_H264 || codec->codec_id == AV_CODEC_ID_HEVC) && codec->width > 0 &&
           codec->height > 0 && codec->width <= kMaxWidth && codec->height <= kMaxHeight;
}

bool PlayableAudio(const AVCodecParameters *codec)
{
    return codec->codec_type == AVMEDIA_TYPE_AUDIO &&
           (codec->codec_id == AV_CODEC_ID_AAC || codec->codec_id == AV_CODEC_ID_AAC_LATM ||
            codec->codec_id == AV_CODEC_ID_MP3 || codec->codec_id == AV_CODEC_ID_MP2) &&
           codec->ch_layout.nb_channels <= kMaxChannels;
}

// The variant (program) a stream belongs to, or null.
const AVProgram *ProgramOf(const AVFormatContext *input, int stream)
{
    for (unsigned p = 0; p < input->nb_programs; ++p) {
        const AVProgram *program = input->programs[p];
        for (unsigned i = 0; i < program->nb_stream_indexes; ++i) {
            if (static_cast<int>(program->stream_index[i]) == stream)
                return program;
        }
    }
    return nullptr;
}

bool InProgram(const AVProgram *program, int stream)
{
    if (!program)
        return true;
    for (unsigned i = 0; i < program->nb_stream_indexes; ++i) {
        if (static_cast<int>(program->stream_index[i]) == stream)
            return true;
    }
    return false;
}

}  // namespace

void PlaySession::Demux()
{
    try {
        const ServerProbe probe = ProbeServer(request_.address, [this] { return ShouldInterrupt(); });
        if (probe != ServerProbe::Reachable) {
            PlayEnd end;
            end.hostUnresolved = probe == ServerProbe::NoSuchHost;
            end.refused = probe == ServerProbe::Refused;
            end.connectTimedOut = connectTimedOut_;
            if (!stopping_)
                Fail(end);
            return;
        }
        InputOwner input;
        int result = Open(input);
        if (result >= 0)
            result = ChooseStreams(input.get());
        if (result >= 0) {
            connecting_ = false;
            lastDataMs_ = GetTickCount64();
            SetState(TVPLAYER_BUFFERING);
            result = ReadPackets(input.get());
        }
        if (result < 0 && !stopping_) {
            PlayEnd end;
            end.error = result;
            end.connectTimedOut = connectTimedOut_;
            end.stalled = stalled_;
            Fail(end);
        }
    } catch (...) {
        Fail(PlayEnd{});
    }
}

int PlaySession::Open(InputOwner &input)
{
    AVFormatContext *context = avformat_alloc_context();
    if (!context)
        return AVERROR(ENOMEM);
    context->interrupt_callback.callback = &PlaySession::Interrupt;
    context->interrupt_callback.opaque = this;
    // Every connection of the play, the HLS playlists', segments' and keys'
    // too, opens through OpenChecked.
    context->opaque = this;
    defaultOpen_ = context->io_open;
    context->io_open = &PlaySession::OpenChecked;
    AVDictionary *raw = nullptr;
    av_dict_set(&raw, "protocol_whitelist", request_.whitelist.c_str(), 0);
    av_dict_set(&raw, "probesize", kProbeBytes, 0);
    av_dict_set(&raw, "analyzeduration", kAnalyzeMicroseconds, 0);
    if (!request_.userAgent.empty())
        av_dict_set(&raw, "user_agent", request_.userAgent.c_str(), 0);
    if (!request_.referrer.empty())
        av_dict_set(&raw, "referer", request_.referrer.c_str(), 0);
    std::unique_ptr<AVDictionary, DictionaryFreer> options(raw);
    raw = options.release();
    // On failure avformat_open_input frees the context itself.
    const int opened = avformat_open_input(&context, request_.address.c_str(), nullptr, &raw);
    options.reset(raw);
    if (opened < 0)
        return opened;
    input.reset(context);
    return avformat_find_stream_info(context, nullptr);
}

int PlaySession::OpenChecked(AVFormatContext *context, AVIOContext **pb, const char *url, int flags,
                             AVDictionary **options)
{
    // FFmpeg takes any certificate unless told: an https stream is checked
    // against the system's roots and its host name. HLS gives its nested
    // opens options of its own choosing, so the check is added to each.
    av_dict_set(options, "tls_verify", "1", 0);
    return static_cast<PlaySession *>(context->opaque)->defaultOpen_(context, pb, url, flags, options);
}

int PlaySession::ChooseStreams(AVFormatContext *input)
{
    // The video: of the playable pictures (an HLS stream's variants), the
    // one that fits the window best.
    std::vector<int> videos;
    std::vector<PictureSize> sizes;
    for (unsigned i = 0; i < input->nb_streams; ++i) {
        if (PlayableVideo(input->streams[i]->codecpar)) {
            videos.push_back(static_cast<int>(i));
            sizes.push_back({input->streams[i]->codecpar->width, input->streams[i]->codecpar->height});
        }
    }
    if (!videos.empty())
        videoStream_ = videos[ChooseVariant(sizes, request_.area)];
    // The sound: of the same variant when there is one.
    const AVProgram *program = videoStream_ >= 0 ? ProgramOf(input, videoStream_) : nullptr;
    for (unsigned i = 0; i < input->nb_streams && audioStream_ < 0; ++i) {
        if (PlayableAudio(input->streams[i]->codecpar) && InProgram(program, static_cast<int>(i)))
            audioStream_ = static_cast<int>(i);
    }
    if (videoStream_ < 0 && audioStream_ < 0) {
        // A picture too large is out of bounds, anything else a format it cannot play.
        return AVERROR_STREAM_NOT_FOUND;
    }
    for (unsigned i = 0; i < input->nb_streams; ++i) {
        const int index = static_cast<int>(i);
        input->streams[i]->discard = (index == videoStream_ || index == audioStream_) ? AVDISCARD_DEFAULT : AVDISCARD_ALL;
    }
    if (videoStream_ >= 0) {
        const int result = OpenDecoder(input->streams[videoStream_], videoDecoder_);
        if (result < 0)
            return result;
        videoTimeBase_ = input->streams[videoStream_]->time_base;
    }
    if (audioStream_ >= 0) {
        const int result = OpenDecoder(input->streams[audioStream_], audioDecoder_);
        if (result < 0)
            return result;
        audioTimeBase_ = input->streams[audioStream_]->time_base;
        const bool opened = sound_.Open();
        std::lock_guard<std::mutex> lock(clockMutex_);
        soundOpen_ = opened;
        if (opened)
            timeline_ = AudioTimeline(sound_.SampleRate());
        noSound_ = !opened;
    }
    if (videoStream_ >= 0) {
        ResetEvent(videoDone_.get());
        videoThread_ = std::thread([this] { DecodeVideo(); });
    }
    if (audioStream_ >= 0 && soundOpen_) {
        ResetEvent(audioDone_.get());
        audioThread_ = std::thread([this] { DecodeAudio(); });
    }
    return 0;
}

int PlaySession::OpenDecoder(AVStream *stream, CodecOwner &decoder)
{
    const AVCodec *codec = avcodec_find_decoder(stream->codecpar->codec_id);
    if (!codec)
        return AVERROR_DECODER_NOT_FOUND;
    decoder.reset(avcodec_alloc_context3(codec));
    if (!decoder)
        return AVERROR(ENOMEM);
    int result = avcodec_parameters_to_context(decoder.get(), stream->codecpar);
    if (result < 0)
        return result;
    decoder->pkt_timebase = stream->time_base;
    // A damaged or hostile header cannot make the decoder allocate more.
    decoder->max_pixels = static_cast<int64_t>(kMaxWidth) * kMaxHeight;
    return avcodec_open2(decoder.get(), codec, nullptr);
}

int PlaySession::ReadPackets(AVFormatContext *input)
{
    PacketOwner packet(av_packet_alloc());
    if (!packet)
        return AVERROR(ENOMEM);
    const bool playsSound = audioStream_ >= 0 && soundOpen_;
    int damaged = 0;
    int result = 0;
    while (!Halted()) {
        result = av_read_frame(input, packet.get());
        if (result == AVERROR(EAGAIN)) {
            Wait(10);
            continue;
        }
        if (result == AVERROR_INVALIDDATA && ++damaged < kMaxDamagedReads)
            continue;
        if (result < 0)
            break;
        damaged = 0;
        lastDataMs_ = GetTickCount64();
        // A stream without a picture and without a device plays once data flows.
        if (videoStream_ < 0 && !playsSound)
            SetState(TVPLAYER_PLAYING);
        bool queued = true;
        if (packet->stream_index == videoStream_)
            queued = videoPackets_.Push(packet.get());
        else if (packet->stream_index == audioStream_ && playsSound)
            queued = audioPackets_.Push(packet.get());
        av_packet_unref(packet.get());
        if (!queued)
            return 0;
        // Time spent waiting for room in a full queue is not the network's.
        lastDataMs_ = GetTickCount64();
    }
    if (result != AVERROR_EOF)
        return Halted() && !connectTimedOut_ && !stalled_ ? 0 : result;
    // The end: what was read still plays, then the play ends.
    videoPackets_.Finish();
    audioPackets_.Finish();
    const HANDLE done[2] = {videoDone_.get(), audioDone_.get()};
    while (!Halted() && WaitForMultipleObjects(2, done, TRUE, 50) == WAIT_TIMEOUT) {
    }
    return Halted() ? 0 : AVERROR_EOF;
}
