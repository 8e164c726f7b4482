/*
 * Moves captured sound to the recorder in blocks, at each end of frame and once more on
 * destruction.
 */
#include "engine/video/AudioInput.h"

#include "engine/core/Engine.h"

namespace Engine {

AudioInput::AudioInput(MP4Recorder& recorder, const RecordingClock& clock, AudioListener* /*listener*/)
    : recorder_(recorder), clock_(clock) {
  hook_ = AddFrameHook(FrameHook::EndOfFrame, [this] { Commit(); });
}

AudioInput::AudioInput(MP4Recorder& recorder, const RecordingClock& clock, AudioSource* source)
    : recorder_(recorder), clock_(clock), capture_(Ref<AudioSource>(source)) {
  hook_ = AddFrameHook(FrameHook::EndOfFrame, [this] { Commit(); });
}

// The hook goes first, as it holds this object's address; the last Commit then hands over what the
// final frame end missed.
AudioInput::~AudioInput() {
  RemoveFrameHook(hook_);
  Commit();
}

void AudioInput::Commit() {
  if (capture_.frames() == 0) return;
  const std::vector<float> samples = capture_.Take();
  // The stamp is when the block began: now, less its own length.
  const auto length = std::int64_t(double(samples.size() / AudioCapture::kChannels) * 1e9 / AudioCapture::kSampleRate);
  // Half a second of sound taken at 2.0 s is stamped 1.5 s.
  recorder_.CommitSamples(samples, clock_.timestamp() - length);
}

}  // namespace Engine
