// GlimmetObject: the component of every custom emoji object and emotion-effect template: the sound
// effects its own animations start at their sound moments (the animation event "OnPlayFXSound"
// with the name's index), played only while the studio that placed it allows. Owned by its
// GameObject; main thread only.
//
//   object->SetcanFXSoundPlay(studio->canFxSoundPlay);
//   object->StopSound();   // the studio is cleared or hidden
#pragma once

#include <string>
#include <vector>

#include "engine/anim/AnimationEvent.h"
#include "engine/anim/Animator.h"
#include "engine/core/Behaviour.h"
#include "engine/core/Ref.h"
#include "plimora/core/SoundObject.h"

namespace Plimora {

class GlimmetObject : public Engine::Behaviour, public Engine::AnimationEventReceiver {
 public:
  static constexpr const char* kSoundFolder = "Sound/FX/";

  // ---- set in the template ----
  std::vector<std::string> itemFXSoundNames;

  // ---- kept at run time ----
  Engine::Ref<Engine::Animator> animator;
  Engine::Ref<SoundObject> soundObject;
  bool canFXSoundPlay = true;

  GlimmetObject() = default;
  GlimmetObject(const GlimmetObject& other) = default;

  void Awake() override;

  // Names past the list, or empty ones, play nothing.
  void PlayFXSound(int index);
  void OnPlayFXSound(int index);
  void SetcanFXSoundPlay(bool flag) { canFXSoundPlay = flag; }
  void StopSound();

  bool OnAnimationEvent(const std::string& functionName, const Engine::AnimationEvent& event) override;
};

}  // namespace Plimora
