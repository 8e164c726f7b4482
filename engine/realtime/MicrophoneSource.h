// MicrophoneSource: the stand-in for the phone's microphone: yields 48 kHz mono PCM in frames of 20 ms,
// from a clip (once or looped) and silence after it, or from a reader that fills each frame (the bridge
// to a device). A test or the voice manager owns it and hands it to a Recorder, whose Service reads it.
#pragma once

#include <cstdint>
#include <functional>
#include <memory>
#include <vector>

namespace Engine {

class MicrophoneSource {
 public:
  static std::shared_ptr<MicrophoneSource> Silence();
  static std::shared_ptr<MicrophoneSource> FromClip(std::vector<int16_t> samples, bool loop);
  // The reader fills all count samples it is asked for (zeros for what it does not have).
  using Reader = std::function<void(int16_t* out, std::size_t count)>;
  static std::shared_ptr<MicrophoneSource> FromReader(Reader reader);

  // Fills count samples: the clip's next ones, or zeros.
  void Read(int16_t* out, std::size_t count);

 private:
  MicrophoneSource(std::vector<int16_t> samples, bool loop) : clip_(std::move(samples)), loop_(loop) {}

  Reader reader_;
  std::vector<int16_t> clip_;
  bool loop_ = false;
  std::size_t position_ = 0;
};

}  // namespace Engine
