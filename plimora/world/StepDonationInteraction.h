// StepDonationInteraction: the information board of the step-donation floor: while the player is
// at it the action strip shows "Watch", which opens the floor's panel with the campaign's totals.
// Owned by its GameObject; main thread only.
#pragma once

#include "engine/core/Ref.h"
#include "plimora/ui/ActionUI.h"
#include "plimora/ui/ScreenUIManager.h"
#include "plimora/world/InteractionBase.h"

namespace Plimora {

class StepDonationInteraction : public InteractionBase {
 public:
  static constexpr const char* kButtonName = "Watch";

  StepDonationInteraction() = default;
  StepDonationInteraction(const StepDonationInteraction& other) : InteractionBase(other) {}

  void OnStartInteraction() override;
  void OnFinshInteraction() override;
  void OnClickButton();

  void Awake() override;

 private:
  UI::ActionUI* Strip();

  Engine::Ref<UI::ActionUI> actionUI;
  UI::UIAction click_;
};

}  // namespace Plimora
