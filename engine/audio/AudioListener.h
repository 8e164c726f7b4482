// AudioListener: the ear of the scene (a component on the camera) and the process-wide master
// volume and pause of all sound. With the null device nothing is heard; the volume and pause still
// act on every source's audible volume and advance. Owned by its GameObject; main thread only.
//
//   Engine::AudioListener::SetPause(true);    // every source holds its place
//   Engine::AudioListener::SetVolume(0.5f);
#pragma once

#include "engine/core/Behaviour.h"

namespace Engine {

class AudioListener : public Behaviour {
 public:
  AudioListener() = default;
  AudioListener(const AudioListener& other) = default;

  // 0..1 (clamped); 1 at start.
  static float volume();
  static void SetVolume(float volume);
  // While paused, sources do not advance unless they ignore the listener's pause.
  static bool pause();
  static void SetPause(bool paused);
};

}  // namespace Engine
