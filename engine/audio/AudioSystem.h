// AudioSystem: the null sound device: the list of enabled sources, advanced once per frame (an
// AfterUpdate hook) by the unscaled frame time, and the state the audio classes share (listener
// volume and pause, configuration). Engine internals of engine/audio; main thread only.
#pragma once

#include <vector>

#include "engine/audio/AudioSettings.h"

namespace Engine {

class AudioSource;

class AudioSystem {
 public:
  static void Add(AudioSource* source);
  static void Remove(AudioSource* source);
  static const std::vector<AudioSource*>& sources();
  // Stops every source (a device restart).
  static void StopAll();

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
};

}  // namespace Engine
