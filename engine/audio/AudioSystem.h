// AudioSystem: the null sound device: the list of enabled sources, advanced once per frame (an
// AfterUpdate hook) by the unscaled frame time, the streams played straight to the output, the
// captures (the device mixes samples only while one exists), and the state the audio classes share
// (listener volume and pause, configuration). Engine internals of engine/audio; main thread only.
#pragma once

#include <memory>
#include <vector>

#include "engine/audio/AudioSettings.h"

namespace Engine {

class AudioCapture;
class AudioSource;
class AudioStream;

class AudioSystem {
 public:
  static void Add(AudioSource* source);
  static void Remove(AudioSource* source);
  static const std::vector<AudioSource*>& sources();
  // Stops every source (a device restart).
  static void StopAll();
  // A stream heard directly, at its own volume and the listener's.
  static void AddDirect(std::shared_ptr<AudioStream> stream);
  static void RemoveDirect(const AudioStream* stream);
  static void AddCapture(AudioCapture* capture);
  static void RemoveCapture(AudioCapture* capture);

  struct Shared {
    float listenerVolume = 1;
    bool listenerPaused = false;
    bool followsTimeScale = false;
    AudioConfiguration configuration;
    int resetCount = 0;
    Event<bool> configurationChanged;
  };
  // Registers the frame and reset hooks on first use.
  static Shared& shared();

 private:
  static void Step();
  // Frames of the output this step covers, carrying the fraction over.
  static std::size_t StepFrames(double seconds);
  static void Mix(std::size_t frames, double seconds);
};

}  // namespace Engine
