// ScreenInteraction: the studio lobby's video screen: while the player stands at it, the action strip
// offers to switch its sound on ("Sound_On", while it is muted) or off ("Sound_Off"). Owned by its
// GameObject; main thread only.
#pragma once

#include <string>

#include "engine/core/Ref.h"
#include "plimora/media/StudioMiboMIRTScreen.h"
#include "plimora/ui/ActionUI.h"
#include "plimora/ui/UIAction.h"
#include "plimora/world/InteractionBase.h"

namespace Plimora {

class ScreenInteraction : public InteractionBase {
 public:
  static constexpr const char* kSoundOn = "Sound_On";
  static constexpr const char* kSoundOff = "Sound_Off";

  // Set in the scene.
  Engine::Ref<StudioMiboMIRTScreen> studioMiboMIRTScreen;

  ScreenInteraction() = default;
  ScreenInteraction(const ScreenInteraction& other)
      : InteractionBase(other), studioMiboMIRTScreen(other.studioMiboMIRTScreen) {}

  void Awake() override;
  void OnStartInteraction() override;
  void OnFinshInteraction() override;
  void InteractionToMute();
  void AudioMute();
  // The button that names what a tap does now.
  std::string CurrentButton() const;

 private:
  const UI::UIAction& Mute();

  Engine::Ref<UI::ActionUI> _actionUI;
  UI::UIAction _mute;
};

}  // namespace Plimora
