/*
 * Fills sample buffers from a reader when one is set, otherwise from a clip whose position carries
 * over between calls. The factories choose the source and Read serves it.
 */
#include "engine/realtime/MicrophoneSource.h"

#include <algorithm>

namespace Engine {

std::shared_ptr<MicrophoneSource> MicrophoneSource::Silence() {
  return std::shared_ptr<MicrophoneSource>(new MicrophoneSource({}, false));
}

std::shared_ptr<MicrophoneSource> MicrophoneSource::FromClip(std::vector<int16_t> samples, bool loop) {
  return std::shared_ptr<MicrophoneSource>(new MicrophoneSource(std::move(samples), loop));
}

std::shared_ptr<MicrophoneSource> MicrophoneSource::FromReader(Reader reader) {
  auto source = std::shared_ptr<MicrophoneSource>(new MicrophoneSource({}, false));
  source->reader_ = std::move(reader);
  return source;
}

// A looping clip of 3 samples asked for 8 is copied as 3, 3 and 2, which leaves position_ at 2 for
// the next call.
void MicrophoneSource::Read(int16_t* out, std::size_t count) {
  if (reader_) {
    reader_(out, count);
    return;
  }
  std::size_t done = 0;
  while (done < count) {
    if (position_ >= clip_.size()) {
      // Without the empty test a looping clip of no samples would copy nothing and never leave the
      // loop.
      if (!loop_ || clip_.empty()) break;
      position_ = 0;
    }
    std::size_t n = std::min(count - done, clip_.size() - position_);
    std::copy_n(clip_.data() + position_, n, out + done);
    position_ += n;
    done += n;
  }
  std::fill(out + done, out + count, int16_t{0});
}

}  // namespace Engine
