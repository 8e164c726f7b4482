/*
 * Plays and stops an object's effect sounds; OnAnimationEvent routes the animation event
 * OnPlayFXSound to the sound at its int parameter.
 */
#include "plimora/photo/emoji/GlimmetObject.h"

#include "plimora/core/SoundGroupKeys.h"
#include "plimora/core/SoundManager.h"

namespace Plimora {

void GlimmetObject::Awake() { animator = GetComponentInChildren<Engine::Animator>(true); }

// An index outside the list or an empty name plays nothing; with two names, 0 and 1 are accepted.
void GlimmetObject::PlayFXSound(int index) {
  if (index < 0 || index >= static_cast<int>(itemFXSoundNames.size())) return;
  const std::string& name = itemFXSoundNames[static_cast<std::size_t>(index)];
  if (name.empty()) return;
  soundObject = SoundManager::Instance()->PlayOneShot(kSoundFolder + name, SoundGroupKeys::FX, 1);
}

// The flag gates animation events; a direct PlayFXSound call ignores it.
void GlimmetObject::OnPlayFXSound(int index) {
  if (canFXSoundPlay) PlayFXSound(index);
}

void GlimmetObject::StopSound() {
  if (!soundObject) return;
  soundObject->StopSound();
  soundObject->gameObject()->SetActive(false);
  soundObject = nullptr;
}

bool GlimmetObject::OnAnimationEvent(const std::string& functionName, const Engine::AnimationEvent& event) {
  if (functionName != "OnPlayFXSound") return false;
  OnPlayFXSound(event.intParameter);
  return true;
}

}  // namespace Plimora
