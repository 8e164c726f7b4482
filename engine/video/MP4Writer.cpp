/*
 * Turns RGBA pictures and interleaved float samples into an MP4 file. Pictures are converted to
 * YUV420P and sound is gathered into whole AAC frames; both then take the same path, through an
 * encoder and on as packets to the muxer. Calls must come in the order Open, writes, Close,
 * because the header has to precede the packets and the encoders must be flushed before the
 * trailer. One State holds the library objects for all these steps, without any locking.
 */
#include "engine/video/MP4Writer.h"

#include "engine/video/MediaDecoder.h"

#include <algorithm>
#include <vector>

extern "C" {
#include <libavcodec/avcodec.h>
#include <libavformat/avformat.h>
#include <libavutil/channel_layout.h>
#include <libavutil/opt.h>
#include <libswscale/swscale.h>
}

namespace Engine {
namespace {

Status Fail(const std::string& what, int code) {
  char text[AV_ERROR_MAX_STRING_SIZE] = {};
  av_strerror(code, text, sizeof text);
  return {StatusCode::IoError, what + ": " + text};
}

}  // namespace

struct MP4Writer::State {
  MP4WriterSettings settings;
  AVFormatContext* format = nullptr;
  AVCodecContext* video = nullptr;
  AVCodecContext* audio = nullptr;
  AVStream* videoStream = nullptr;
  AVStream* audioStream = nullptr;
  SwsContext* scaler = nullptr;
  AVFrame* picture = nullptr;
  AVFrame* sound = nullptr;
  AVPacket* packet = av_packet_alloc();
  // Starting at -1 lets the first picture take pts 0.
  std::int64_t lastPts = -1;
  // Counts samples per channel, the unit of the audio time base 1/sampleRate.
  std::int64_t audioPts = 0;
  std::vector<float> pending;  // interleaved samples short of one audio frame
  bool headerWritten = false;

  // Also cleans up after an Open that failed halfway, since these calls accept null. The output is
  // closed before the format context that holds its pb; the streams are freed with that context.
  ~State() {
    avcodec_free_context(&video);
    avcodec_free_context(&audio);
    av_frame_free(&picture);
    av_frame_free(&sound);
    av_packet_free(&packet);
    sws_freeContext(scaler);
    if (format && !(format->oformat->flags & AVFMT_NOFILE)) avio_closep(&format->pb);
    avformat_free_context(format);
  }

  // Moves the packets that are ready from the encoder to the muxer. EAGAIN means the encoder wants
  // more input and EOF that it is fully flushed; both are normal ends.
  Status Drain(AVCodecContext* codec, AVStream* stream) {
    for (;;) {
      int rc = avcodec_receive_packet(codec, packet);
      if (rc == AVERROR(EAGAIN) || rc == AVERROR_EOF) return {};
      if (rc < 0) return Fail("encode", rc);
      // The muxer may change the stream's time base when the header is written, so stamps are
      // converted: from 1/30 to 1/15360, picture 3 becomes 1536.
      av_packet_rescale_ts(packet, codec->time_base, stream->time_base);
      packet->stream_index = stream->index;
      // Takes over the packet's data and leaves the packet blank for the next receive.
      rc = av_interleaved_write_frame(format, packet);
      if (rc < 0) return Fail("write", rc);
    }
  }

  // A null frame starts the flush, and Drain then collects what the encoder held back. Draining
  // after each send also leaves the encoder room for the next frame.
  Status Send(AVCodecContext* codec, AVStream* stream, AVFrame* frame) {
    if (int rc = avcodec_send_frame(codec, frame); rc < 0 && rc != AVERROR_EOF) return Fail("encode", rc);
    return Drain(codec, stream);
  }

  Status OpenVideo() {
    const AVCodec* codec = avcodec_find_encoder_by_name(settings.videoEncoder.c_str());
    if (!codec) return {StatusCode::Unavailable, "no encoder " + settings.videoEncoder};
    video = avcodec_alloc_context3(codec);
    video->width = settings.width;
    video->height = settings.height;
    video->pix_fmt = AV_PIX_FMT_YUV420P;
    video->time_base = av_d2q(1.0 / settings.frameRate, 1 << 20);
    video->framerate = av_d2q(settings.frameRate, 1 << 20);
    video->bit_rate = settings.videoBitRate;
    // Seconds become pictures, rounded: 2 s at 30 gives 60. The floor of 1 covers intervals
    // shorter than a picture.
    video->gop_size = std::max(1, int(settings.keyframeInterval * settings.frameRate + 0.5));
    video->thread_count = 0;
    // MP4 stores the codec headers once, outside the packets. The flag has to be set before
    // avcodec_open2 to take effect.
    if (format->oformat->flags & AVFMT_GLOBALHEADER) video->flags |= AV_CODEC_FLAG_GLOBAL_HEADER;
    // Recording runs beside the game: the fastest presets that still hold the bit rate.
    av_opt_set(video->priv_data, "preset", settings.videoEncoder == "libx265" ? "ultrafast" : "veryfast", 0);
    // No B-frames for x265: with reordering it stamps the pictures of a recording shorter than its
    // reorder delay from a field it never sets, and the muxer then refuses the file.
    if (settings.videoEncoder == "libx265")
      av_opt_set(video->priv_data, "x265-params", "log-level=error:bframes=0", 0);
    if (int rc = avcodec_open2(video, codec, nullptr); rc < 0) return Fail(settings.videoEncoder, rc);
    videoStream = avformat_new_stream(format, nullptr);
    videoStream->time_base = video->time_base;
    // Has to follow avcodec_open2, which fills in the extradata copied here.
    avcodec_parameters_from_context(videoStream->codecpar, video);
    if (settings.videoEncoder == "libx265") videoStream->codecpar->codec_tag = MKTAG('h', 'v', 'c', '1');
    picture = av_frame_alloc();
    picture->format = video->pix_fmt;
    picture->width = video->width;
    picture->height = video->height;
    if (int rc = av_frame_get_buffer(picture, 0); rc < 0) return Fail("picture", rc);
    scaler = sws_getContext(settings.width, settings.height, AV_PIX_FMT_RGBA, settings.width, settings.height,
                            AV_PIX_FMT_YUV420P, SWS_BILINEAR, nullptr, nullptr, nullptr);
    return {};
  }

  Status OpenAudio() {
    const AVCodec* codec = avcodec_find_encoder(AV_CODEC_ID_AAC);
    if (!codec) return {StatusCode::Unavailable, "no AAC encoder"};
    audio = avcodec_alloc_context3(codec);
    audio->sample_fmt = AV_SAMPLE_FMT_FLTP;
    audio->sample_rate = settings.sampleRate;
    av_channel_layout_default(&audio->ch_layout, settings.channels);
    audio->bit_rate = settings.audioBitRate;
    audio->time_base = {1, settings.sampleRate};
    if (format->oformat->flags & AVFMT_GLOBALHEADER) audio->flags |= AV_CODEC_FLAG_GLOBAL_HEADER;
    if (int rc = avcodec_open2(audio, codec, nullptr); rc < 0) return Fail("aac", rc);
    audioStream = avformat_new_stream(format, nullptr);
    audioStream->time_base = audio->time_base;
    avcodec_parameters_from_context(audioStream->codecpar, audio);
    sound = av_frame_alloc();
    sound->format = audio->sample_fmt;
    // The encoder sets frame_size while opening, so the buffer can be sized only now.
    sound->nb_samples = audio->frame_size;
    sound->sample_rate = audio->sample_rate;
    av_channel_layout_copy(&sound->ch_layout, &audio->ch_layout);
    if (int rc = av_frame_get_buffer(sound, 0); rc < 0) return Fail("sound", rc);
    return {};
  }

  // Encodes the first frames of pending as one AAC frame. The caller makes sure that pending holds
  // that many and that the count does not exceed frame_size.
  Status SendSound(std::size_t frames) {
    // The encoder may still hold a reference to the previous buffer; writing into it would change
    // sound not yet encoded.
    if (int rc = av_frame_make_writable(sound); rc < 0) return Fail("sound", rc);
    const int channels = settings.channels;
    for (int c = 0; c < channels; ++c) {
      auto* plane = reinterpret_cast<float*>(sound->data[c]);
      // Splits the interleaved samples into planes: in stereo, frame 3 of channel 1 is pending[7].
      for (std::size_t i = 0; i < frames; ++i) plane[i] = pending[i * channels + c];
    }
    sound->nb_samples = int(frames);
    sound->pts = audioPts;
    audioPts += std::int64_t(frames);
    pending.erase(pending.begin(), pending.begin() + std::ptrdiff_t(frames * channels));
    return Send(audio, audioStream, sound);
  }
};

MP4Writer::MP4Writer() : s_(std::make_unique<State>()) { QuietMediaLibraries(); }
MP4Writer::~MP4Writer() = default;

Status MP4Writer::Open(const MP4WriterSettings& settings) {
  State& s = *s_;
  s.settings = settings;
  if (int rc = avformat_alloc_output_context2(&s.format, nullptr, "mp4", settings.path.c_str()); rc < 0) {
    return Fail(settings.path, rc);
  }
  // Needs the format context, whose flags decide where the codec headers go.
  if (Status st = s.OpenVideo(); !st.ok()) return st;
  if (settings.audio) {
    if (Status st = s.OpenAudio(); !st.ok()) return st;
  }
  // The file is created after the encoders have opened, so a missing encoder leaves none behind.
  if (int rc = avio_open(&s.format->pb, settings.path.c_str(), AVIO_FLAG_WRITE); rc < 0) return Fail(settings.path, rc);
  // Both streams must exist by now, as the header describes them.
  if (int rc = avformat_write_header(s.format, nullptr); rc < 0) return Fail(settings.path, rc);
  s.headerWritten = true;
  return {};
}

Status MP4Writer::WritePicture(const std::uint8_t* rgba, std::int64_t pts) {
  State& s = *s_;
  if (int rc = av_frame_make_writable(s.picture); rc < 0) return Fail("picture", rc);
  const int w = s.settings.width, h = s.settings.height;
  // Bottom row first: start at the last row and walk up.
  const std::uint8_t* src[1] = {rgba + std::size_t(h - 1) * w * 4};
  // The negative stride flips the picture: at 64x32, reading starts at byte 7936 and steps back
  // 256 bytes a row.
  const int srcStride[1] = {-w * 4};
  sws_scale(s.scaler, src, srcStride, 0, h, s.picture->data, s.picture->linesize);
  // The encoder needs rising stamps: after 4, another 4 becomes 5, while 9 stays 9 and leaves a
  // gap.
  s.picture->pts = std::max(pts, s.lastPts + 1);
  s.lastPts = s.picture->pts;
  return s.Send(s.video, s.videoStream, s.picture);
}

// Without an audio encoder the samples are dropped and the call succeeds.
Status MP4Writer::WriteAudio(const float* samples, std::size_t frames) {
  State& s = *s_;
  if (!s.audio) return {};
  s.pending.insert(s.pending.end(), samples, samples + frames * s.settings.channels);
  const auto size = std::size_t(s.audio->frame_size);
  // With a frame_size of 1024 in stereo, 1500 new frames are 3000 floats: 2048 are sent and 952
  // wait for the next call.
  while (s.pending.size() >= size * s.settings.channels) {
    if (Status st = s.SendSound(size); !st.ok()) return st;
  }
  return {};
}

Status MP4Writer::Close() {
  State& s = *s_;
  if (!s.headerWritten) return {StatusCode::Internal, "the file was never opened"};
  if (s.audio) {
    const std::size_t rest = s.pending.size() / s.settings.channels;
    // Only the last AAC frame may be short, so the remainder is sent here, just before the flush.
    if (rest > 0) {
      if (Status st = s.SendSound(rest); !st.ok()) return st;
    }
    if (Status st = s.Send(s.audio, s.audioStream, nullptr); !st.ok()) return st;
  }
  if (Status st = s.Send(s.video, s.videoStream, nullptr); !st.ok()) return st;
  if (int rc = av_write_trailer(s.format); rc < 0) return Fail("trailer", rc);
  // Makes a second Close fail instead of writing another trailer.
  s.headerWritten = false;
  return {};
}

}  // namespace Engine
