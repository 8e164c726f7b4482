/*
 * Reads a media file or URL and hands out RGBA pictures and 48 kHz stereo float sound through
 * callbacks. Open picks the streams and gives each its own decoder; each Pump then reads one
 * packet, passes it to the decoder of its stream and delivers whatever that has ready, on the
 * caller's thread. At the end of the input, or on a read error, Pump empties the decoders and
 * returns false until a Seek succeeds. The decoders share one packet and one frame, so nothing
 * here may run concurrently.
 */
#include "engine/video/MediaDecoder.h"

#include <cstring>
#include <utility>

extern "C" {
#include <libavcodec/avcodec.h>
#include <libavformat/avformat.h>
#include <libavutil/channel_layout.h>
#include <libavutil/opt.h>
#include <libswresample/swresample.h>
#include <libswscale/swscale.h>
}

namespace Engine {
namespace {

std::string AvError(int code) {
  char text[AV_ERROR_MAX_STRING_SIZE] = {};
  av_strerror(code, text, sizeof text);
  return text;
}

// Plain handles without a destructor: once copied into State::decoders, the context and resampler
// are freed by State. The stream belongs to the format context.
struct Decoder {
  AVStream* stream = nullptr;
  AVCodecContext* context = nullptr;
  SwrContext* resampler = nullptr;  // audio only
  int track = -1;                   // audio only
};

}  // namespace

struct MediaDecoder::State {
  AVFormatContext* format = nullptr;
  std::vector<Decoder> decoders;  // the picture first, when there is one
  SwsContext* scaler = nullptr;
  AVPacket* packet = av_packet_alloc();
  AVFrame* frame = av_frame_alloc();
  MediaInfo info;
  std::string error;
  bool draining = false;
  // The buffer last given to Recycle, reused for the next picture to save an allocation.
  std::vector<std::uint8_t> spare;
  std::vector<std::uint8_t> scaled;  // the scaler's rows, each with room for its vector writes

  ~State() {
    for (Decoder& d : decoders) {
      avcodec_free_context(&d.context);
      swr_free(&d.resampler);
    }
    sws_freeContext(scaler);
    av_frame_free(&frame);
    av_packet_free(&packet);
    avformat_close_input(&format);
  }

  // Counts from the stream's own start: in a time base of 1/15360 with a start of 1536, pts 9216
  // is 0.5 s. A frame without a stamp gets 0.
  double Seconds(const Decoder& d, std::int64_t pts) const {
    if (pts == AV_NOPTS_VALUE) return 0;
    const std::int64_t start = d.stream->start_time == AV_NOPTS_VALUE ? 0 : d.stream->start_time;
    return double(pts - start) * av_q2d(d.stream->time_base);
  }

  Status OpenDecoder(AVStream* stream, Decoder& out) {
    const AVCodec* codec = avcodec_find_decoder(stream->codecpar->codec_id);
    if (!codec) return {StatusCode::Unavailable, "no decoder for " + std::string(avcodec_get_name(stream->codecpar->codec_id))};
    out.stream = stream;
    out.context = avcodec_alloc_context3(codec);
    avcodec_parameters_to_context(out.context, stream->codecpar);
    out.context->thread_count = 0;  // as many as the machine has
    if (int rc = avcodec_open2(out.context, codec, nullptr); rc < 0) return {StatusCode::Malformed, AvError(rc)};
    return {};
  }

  Status OpenResampler(Decoder& d) {
    AVChannelLayout stereo = AV_CHANNEL_LAYOUT_STEREO;
    // Whatever the track's rate, layout and sample format, the output is interleaved float stereo
    // at 48 kHz, so callers handle one format.
    int rc = swr_alloc_set_opts2(&d.resampler, &stereo, AV_SAMPLE_FMT_FLT, 48000, &d.context->ch_layout,
                                 d.context->sample_fmt, d.context->sample_rate, 0, nullptr);
    if (rc >= 0) rc = swr_init(d.resampler);
    return rc < 0 ? Status(StatusCode::Malformed, "audio cannot be resampled: " + AvError(rc)) : Status();
  }

  void EmitPicture(const std::function<void(DecodedPicture&&)>& onPicture) {
    const int w = frame->width, h = frame->height;
    // Keeps the scaler while size and pixel format stay the same and builds a new one when they
    // change in mid-stream.
    scaler = sws_getCachedContext(scaler, w, h, AVPixelFormat(frame->format), w, h, AV_PIX_FMT_RGBA, SWS_BILINEAR,
                                  nullptr, nullptr, nullptr);
    DecodedPicture picture;
    // Relies on the picture's decoder being the first, which Open ensures by adding it before the
    // audio tracks.
    picture.time = Seconds(decoders[0], frame->best_effort_timestamp);
    // The scaler's vector code writes past the end of a row whose width is not a multiple of its
    // block: it fills padded rows, and the picture takes each row's pixels, bottom row first as
    // textures keep them.
    const std::size_t row = std::size_t(w) * 4;
    // Rounds up to a multiple of 64 with at least 64 spare bytes: a width of 30 has rows of 120
    // bytes and a stride of 192, a width of 64 has 256 and 320.
    const std::size_t stride = (row + 64 + 63) / 64 * 64;
    scaled.resize(stride * h);
    std::uint8_t* dst[1] = {scaled.data()};
    int dstStride[1] = {int(stride)};
    sws_scale(scaler, frame->data, frame->linesize, 0, h, dst, dstStride);
    // Leaves spare empty, so unless a buffer is recycled in between, the next picture allocates
    // its own.
    picture.rgba = std::exchange(spare, {});
    picture.rgba.resize(row * h);
    for (int y = 0; y < h; ++y)
      std::memcpy(picture.rgba.data() + std::size_t(h - 1 - y) * row, scaled.data() + std::size_t(y) * stride, row);
    onPicture(std::move(picture));
  }

  void EmitAudio(Decoder& d, const std::function<void(DecodedAudio&&)>& onAudio) {
    DecodedAudio audio;
    audio.track = d.track;
    audio.time = Seconds(d, frame->best_effort_timestamp);
    // An upper bound in samples per channel, including what the resampler still holds; times 2 for
    // stereo. The vector is cut to the real count after the conversion.
    const int room = swr_get_out_samples(d.resampler, frame->nb_samples);
    audio.samples.resize(std::size_t(std::max(room, 0)) * 2);
    std::uint8_t* out[1] = {reinterpret_cast<std::uint8_t*>(audio.samples.data())};
    const int got = swr_convert(d.resampler, out, room, const_cast<const std::uint8_t**>(frame->extended_data), frame->nb_samples);
    // The resampler may keep a short input to itself; then there is no block to deliver.
    if (got <= 0) return;
    audio.samples.resize(std::size_t(got) * 2);
    onAudio(std::move(audio));
  }

  // Everything the decoder has ready; false once it is drained.
  bool Receive(Decoder& d, const std::function<void(DecodedPicture&&)>& onPicture,
               const std::function<void(DecodedAudio&&)>& onAudio) {
    for (;;) {
      const int rc = avcodec_receive_frame(d.context, frame);
      // The decoder wants another packet. Other negative codes, the end of the stream or a
      // decoding error, give false.
      if (rc == AVERROR(EAGAIN)) return true;
      if (rc < 0) return false;
      // Audio decoders are the ones with a resampler, so its presence tells the two kinds apart.
      if (d.resampler) EmitAudio(d, onAudio);
      else EmitPicture(onPicture);
      av_frame_unref(frame);
    }
  }
};

void QuietMediaLibraries() {
  // The log level is global to the process. A static initializer runs once, even when several
  // threads construct decoders or writers together.
  static const bool once = [] {
    av_log_set_level(AV_LOG_ERROR);
    return true;
  }();
  (void)once;
}

MediaDecoder::MediaDecoder() : s_(std::make_unique<State>()) { QuietMediaLibraries(); }
MediaDecoder::~MediaDecoder() = default;

const MediaInfo& MediaDecoder::info() const { return s_->info; }
const std::string& MediaDecoder::error() const { return s_->error; }

Status MediaDecoder::Open(const std::string& url, bool picture, bool audio, const std::atomic<bool>* stop) {
  // Allocated by hand because the interrupt callback must be in place before avformat_open_input
  // starts to block.
  s_->format = avformat_alloc_context();
  s_->format->interrupt_callback.callback = [](void* flag) -> int {
    return flag && static_cast<const std::atomic<bool>*>(flag)->load() ? 1 : 0;
  };
  // The context keeps this pointer for later reads too, so the flag must outlive the decoder. With
  // null, nothing interrupts.
  s_->format->interrupt_callback.opaque = const_cast<std::atomic<bool>*>(stop);
  AVDictionary* options = nullptr;
  av_dict_set(&options, "rw_timeout", "10000000", 0);  // a stalled server is a failure after 10 s
  // On failure this frees the context and sets format to null, which the destructor accepts.
  int rc = avformat_open_input(&s_->format, url.c_str(), nullptr, &options);
  // Options that were not used are left in the dictionary, so it is freed on success and failure
  // alike.
  av_dict_free(&options);
  if (rc < 0) return {StatusCode::NotFound, url + ": " + AvError(rc)};
  if ((rc = avformat_find_stream_info(s_->format, nullptr)) < 0) return {StatusCode::Malformed, url + ": " + AvError(rc)};
  MediaInfo& info = s_->info;
  if (s_->format->duration != AV_NOPTS_VALUE) info.duration = double(s_->format->duration) / AV_TIME_BASE;
  const int best = av_find_best_stream(s_->format, AVMEDIA_TYPE_VIDEO, -1, -1, nullptr, 0);
  if (best >= 0 && picture) {
    AVStream* stream = s_->format->streams[best];
    Decoder d;
    if (Status st = s_->OpenDecoder(stream, d); !st.ok()) return st;
    s_->decoders.push_back(d);
    info.hasPicture = true;
    info.width = stream->codecpar->width;
    info.height = stream->codecpar->height;
    info.frameRate = av_q2d(av_guess_frame_rate(s_->format, stream, nullptr));
    // Without a stored count it is estimated: 1.5 s at 30 pictures a second is 45.5, cut to 45.
    info.frameCount = stream->nb_frames > 0 ? stream->nb_frames : std::int64_t(info.duration * info.frameRate + 0.5);
  }
  for (unsigned i = 0; i < s_->format->nb_streams; ++i) {
    AVStream* stream = s_->format->streams[i];
    if (stream->codecpar->codec_type != AVMEDIA_TYPE_AUDIO) continue;
    // Discarded streams are skipped while reading, so unwanted tracks, or those beyond
    // kMaxAudioTracks, cost no decoding.
    if (!audio || info.audioTracks == kMaxAudioTracks) {
      stream->discard = AVDISCARD_ALL;
      continue;
    }
    Decoder d;
    if (Status st = s_->OpenDecoder(stream, d); !st.ok()) return st;
    if (Status st = s_->OpenResampler(d); !st.ok()) return st;
    // Tracks are numbered from 0 among the audio streams opened, not by their index in the file.
    d.track = info.audioTracks++;
    s_->decoders.push_back(d);
  }
  if (best >= 0 && !picture) s_->format->streams[best]->discard = AVDISCARD_ALL;
  // A file with a video stream passes even if the caller did not ask for the picture and no
  // decoder was opened.
  if (s_->decoders.empty() && !(best >= 0 || info.audioTracks > 0)) return {StatusCode::WrongKind, url + ": no picture and no sound"};
  return {};
}

bool MediaDecoder::Pump(const std::function<void(DecodedPicture&&)>& onPicture,
                        const std::function<void(DecodedAudio&&)>& onAudio) {
  State& s = *s_;
  if (s.draining) return false;
  const int rc = av_read_frame(s.format, s.packet);
  // A read error ends the stream just as its real end does, but leaves its text in error().
  if (rc < 0) {
    if (rc != AVERROR_EOF) s.error = AvError(rc);
    for (Decoder& d : s.decoders) {
      // A null packet makes the decoder release the frames it held back. The callbacks can
      // therefore still run in the call that returns false.
      avcodec_send_packet(d.context, nullptr);
      s.Receive(d, onPicture, onAudio);
    }
    s.draining = true;
    return false;
  }
  for (Decoder& d : s.decoders) {
    if (d.stream->index != s.packet->stream_index) continue;
    // A packet the decoder rejects is skipped and reading goes on, so one damaged packet does not
    // end playback.
    if (avcodec_send_packet(d.context, s.packet) == 0) s.Receive(d, onPicture, onAudio);
  }
  // Each packet read holds a reference to its data, which must be released before the next read.
  av_packet_unref(s.packet);
  return true;
}

void MediaDecoder::Recycle(std::vector<std::uint8_t> buffer) { s_->spare = std::move(buffer); }

bool MediaDecoder::Seek(double seconds) {
  State& s = *s_;
  // The target is in microseconds on the container's clock: 1.5 s is 1,500,000 plus the file's
  // start time.
  const auto target = std::int64_t(seconds * AV_TIME_BASE) + (s.format->start_time == AV_NOPTS_VALUE ? 0 : s.format->start_time);
  // Lands on a key frame at or before the target, so the next pictures can be earlier than the
  // time asked for.
  if (av_seek_frame(s.format, -1, target, AVSEEK_FLAG_BACKWARD) < 0) return false;
  // Drops frames from the old position and lets a decoder that was drained take packets again.
  for (Decoder& d : s.decoders) avcodec_flush_buffers(d.context);
  // Lets Pump read again after the end was reached. A failed seek returns earlier and leaves this
  // state as it was.
  s.draining = false;
  s.error.clear();
  return true;
}

}  // namespace Engine
