/*
 * Offers one of two sound buttons on the action strip and swaps them on a tap. Which one is due is
 * not stored but read from the screen's mute state.
 */
#include "plimora/world/ScreenInteraction.h"

#include "plimora/ui/PlimoraUIManager.h"
#include "plimora/ui/ScreenUIManager.h"
#include "plimora/world/BoardInteraction.h"

namespace Plimora {

void ScreenInteraction::Awake() {
  if (auto* overlay = UI::PlimoraUIManager::Instance().RequestGetUI<UI::ScreenUIManager>(true))
    _actionUI = overlay->GetOrAddDynamicUIPanel<UI::ActionUI>(BoardInteraction::kActionUIPath);
}

std::string ScreenInteraction::CurrentButton() const {
  // With no screen set this counts as not muted, so Sound_Off is offered.
  const bool muted = studioMiboMIRTScreen && studioMiboMIRTScreen->CheckVideoMute();
  return muted ? kSoundOn : kSoundOff;
}

void ScreenInteraction::OnStartInteraction() {
  if (_actionUI) _actionUI->ActiveButton(CurrentButton(), Mute());
}

void ScreenInteraction::OnFinshInteraction() {
  if (_actionUI) _actionUI->DeactiveButton(CurrentButton(), Mute());
}

void ScreenInteraction::InteractionToMute() {
  if (_actionUI) {
    // Read before AudioMute switches the state; afterwards it would name the other button.
    const std::string now = CurrentButton();
    _actionUI->DeactiveButton(now, Mute());
    _actionUI->ActiveButton(now == kSoundOn ? kSoundOff : kSoundOn, Mute());
  }
  AudioMute();
}

void ScreenInteraction::AudioMute() {
  if (studioMiboMIRTScreen) studioMiboMIRTScreen->AudioMute();
}

// Built once, so that showing and hiding a button pass the same action object.
const UI::UIAction& ScreenInteraction::Mute() {
  if (!_mute) {
    _mute = [self = Engine::Ref<ScreenInteraction>(this)] {
      if (self) self->InteractionToMute();
    };
  }
  return _mute;
}

}  // namespace Plimora
