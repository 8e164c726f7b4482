// AudioInput: feeds a recorder the sound the listener hears, or one source's sound, captured
// without muting it. At the end of every frame the frame's samples are committed, stamped by the
// clock. Stops when it goes. Owned by its creator, who keeps the recorder and clock alive longer;
// main thread only.
//
//   Engine::AudioInput sound(*recorder, clock, listener);       // the whole mix
//   Engine::AudioInput music(*recorder, clock, musicSource);    // one source
#pragma once

#include "engine/audio/AudioCapture.h"
#include "engine/audio/AudioListener.h"
#include "engine/audio/AudioSource.h"
#include "engine/core/Event.h"
#include "engine/video/MP4Recorder.h"
#include "engine/video/RealtimeClock.h"

namespace Engine {

class AudioInput {
 public:
  AudioInput(MP4Recorder& recorder, const RecordingClock& clock, AudioListener* listener);
  AudioInput(MP4Recorder& recorder, const RecordingClock& clock, AudioSource* source);
  ~AudioInput();
  AudioInput(const AudioInput&) = delete;
  AudioInput& operator=(const AudioInput&) = delete;

 private:
  void Commit();

  MP4Recorder& recorder_;
  const RecordingClock& clock_;
  AudioCapture capture_;
  EventHandle hook_;
};

}  // namespace Engine
