/*
 * Turns sound files into clips and clips into files by letting libsndfile work on memory through
 * callbacks. Each call puts a MemoryFile on its stack and passes its address as the user pointer,
 * so it must outlive the open handle. Decode reads everything and closes the handle before it
 * builds a clip; Encode takes the output only after closing.
 */
#include "engine/audio/AudioCodec.h"

#include <sndfile.h>

#include <algorithm>
#include <cstring>
#include <vector>

namespace Engine {
namespace {

// A byte buffer that libsndfile reads from or writes to through its virtual I/O.
struct MemoryFile {
  ByteSpan input;
  Bytes output;
  sf_count_t position = 0;

  // An empty input means encoding, where the size is what has been written so far. Decode turns
  // away empty bytes beforehand, so the two cases cannot be mixed up.
  sf_count_t size() const { return input.empty() ? static_cast<sf_count_t>(output.size()) : input.size(); }
};

sf_count_t Length(void* user) { return static_cast<MemoryFile*>(user)->size(); }

sf_count_t Seek(sf_count_t offset, int whence, void* user) {
  auto* f = static_cast<MemoryFile*>(user);
  sf_count_t base = whence == SEEK_CUR ? f->position : whence == SEEK_END ? f->size() : 0;
  const sf_count_t target = base + offset;
  // A negative target fails and leaves the position alone. A target past the end is accepted: Read
  // then returns 0 and Write grows the buffer.
  if (target < 0) return -1;
  f->position = target;
  return target;
}

sf_count_t Read(void* out, sf_count_t count, void* user) {
  auto* f = static_cast<MemoryFile*>(user);
  // Held at 0 because a seek may have gone past the end, which would otherwise give a negative
  // count.
  const sf_count_t left = std::max<sf_count_t>(0, static_cast<sf_count_t>(f->input.size()) - f->position);
  const sf_count_t n = std::min(count, left);
  if (n > 0) std::memcpy(out, f->input.data() + f->position, static_cast<std::size_t>(n));
  f->position += n;
  return n;
}

sf_count_t Write(const void* in, sf_count_t count, void* user) {
  auto* f = static_cast<MemoryFile*>(user);
  const auto end = static_cast<std::size_t>(f->position + count);
  // Grows only when the write passes the end, so after a seek back the bytes are replaced in
  // place, as when a header gets its final sizes.
  if (f->output.size() < end) f->output.resize(end);
  std::memcpy(f->output.data() + f->position, in, static_cast<std::size_t>(count));
  f->position += count;
  return count;
}

sf_count_t Tell(void* user) { return static_cast<MemoryFile*>(user)->position; }

SF_VIRTUAL_IO& VirtualIo() {
  // The table holds only functions and no state of a file, so all calls can share it.
  static SF_VIRTUAL_IO io{Length, Seek, Read, Write, Tell};
  return io;
}

int SndFileFormat(AudioFileFormat format) {
  switch (format) {
    case AudioFileFormat::Wav:
      return SF_FORMAT_WAV | SF_FORMAT_PCM_16;
    case AudioFileFormat::Ogg:
      return SF_FORMAT_OGG | SF_FORMAT_VORBIS;
    case AudioFileFormat::Mp3:
      return SF_FORMAT_MPEG | SF_FORMAT_MPEG_LAYER_III;
  }
  // Reached only by a value outside the enum; sf_format_check then refuses the 0.
  return 0;
}

// A null file asks libsndfile for the error of the last failed open. For an open file the text
// comes from its handle, so call this before sf_close.
Status Failure(StatusCode code, const std::string& what, SNDFILE* file) {
  return Status(code, what + ": " + sf_strerror(file));
}

// Reads every frame; the frame count of compressed files is only an estimate, so read to the end.
Result<std::vector<float>> ReadAll(SNDFILE* file, const SF_INFO& info) {
  std::vector<float> samples;
  std::vector<float> chunk(static_cast<std::size_t>(4096) * info.channels);
  for (;;) {
    // Counts in frames, not floats: 4096 stereo frames fill 8192 floats of the chunk.
    const sf_count_t frames = sf_readf_float(file, chunk.data(), 4096);
    if (frames <= 0) break;
    const auto count = static_cast<std::size_t>(frames) * info.channels;
    // Checked before the chunk is added, so a small file that decodes to a huge sound cannot grow
    // the vector beyond the limit.
    if (static_cast<std::int64_t>(samples.size() + count) > AudioClip::kMaxSamples)
      return Status(StatusCode::OutOfRange, "the sound is longer than a clip may be");
    samples.insert(samples.end(), chunk.begin(), chunk.begin() + static_cast<std::ptrdiff_t>(count));
  }
  // A read of no frames ends the loop both at the end of the sound and on a decoding error; only
  // sf_error tells them apart.
  if (sf_error(file) != SF_ERR_NO_ERROR) return Failure(StatusCode::Malformed, "cannot decode the sound", file);
  return samples;
}

}  // namespace

Result<std::shared_ptr<AudioClip>> AudioCodec::Decode(ByteSpan bytes, std::string name) {
  if (bytes.empty()) return Status(StatusCode::Malformed, "no sound data", SourcePosition{0});
  MemoryFile memory{bytes, {}, 0};
  SF_INFO info{};
  SNDFILE* file = sf_open_virtual(&VirtualIo(), SFM_READ, &info, &memory);
  if (!file) return Failure(StatusCode::Malformed, "not a sound file this decoder reads", nullptr);
  // ReadAll sizes its chunk by the channel count and the frame count below divides by it, so zero
  // must be stopped here.
  if (info.channels < 1 || info.samplerate < 1) {
    sf_close(file);
    return Status(StatusCode::Malformed, "the sound has no channels or no sample rate");
  }
  Result<std::vector<float>> samples = ReadAll(file, info);
  // The result already holds the samples or the error text, so one close serves both outcomes.
  sf_close(file);
  if (!samples) return samples.status();
  if (samples->empty()) return Status(StatusCode::Malformed, "the sound holds no samples");
  // ReadAll stops at 2^26 samples, so the count fits an int.
  const int frames = static_cast<int>(samples->size() / info.channels);
  auto clip = AudioClip::Create(std::move(name), frames, info.channels, info.samplerate);
  if (!clip) return Status(StatusCode::OutOfRange, "the sound does not fit a clip");
  clip->SetData(*samples, 0);
  return clip;
}

Result<Bytes> AudioCodec::Encode(const AudioClip& clip, AudioFileFormat format) {
  MemoryFile memory;
  SF_INFO info{};
  info.samplerate = clip.frequency();
  info.channels = clip.channels();
  info.format = SndFileFormat(format);
  // Catches a channel count or sample rate that the chosen encoding does not support, before an
  // encoder is opened.
  if (!sf_format_check(&info)) return Status(StatusCode::InvalidArgument, "the format cannot hold this clip");
  SNDFILE* file = sf_open_virtual(&VirtualIo(), SFM_WRITE, &info, &memory);
  if (!file) return Failure(StatusCode::Internal, "cannot start the encoder", nullptr);
  if (format == AudioFileFormat::Ogg) {
    double quality = 0.5;
    // Has to come before the first samples are written.
    sf_command(file, SFC_SET_VBR_ENCODING_QUALITY, &quality, sizeof quality);
  }
  // Floats outside -1..1 are clipped rather than wrapped by the integer formats.
  sf_command(file, SFC_SET_CLIPPING, nullptr, SF_TRUE);
  const sf_count_t frames = clip.samples();
  const sf_count_t written = sf_writef_float(file, clip.data().data(), frames);
  // Closing also writes what the encoder still holds and completes the header through Write, so
  // the output is whole only after this, and a failure here counts as much as a short write.
  const int closed = sf_close(file);
  if (written != frames || closed != 0) return Status(StatusCode::Internal, "the encoder stopped early");
  return std::move(memory.output);
}

}  // namespace Engine
