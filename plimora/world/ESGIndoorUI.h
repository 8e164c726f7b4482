// ESGIndoorUI: the managed panel of the step-donation floor, holding the totals panel, which stays
// hidden until it is asked for. A managed panel owned by its GameObject; main thread only.
#pragma once

#include "engine/core/GameObject.h"
#include "engine/core/Ref.h"
#include "plimora/ui/PlimoraUIPanelBase.h"
#include "plimora/world/StepDonationUIPanel.h"

namespace Plimora {

class ESGIndoorUI : public UI::PlimoraUIPanelBase {
 public:
  // Set on the template.
  Engine::Ref<StepDonationUIPanel> stepDonationUI;

  ESGIndoorUI() = default;
  ESGIndoorUI(const ESGIndoorUI& other) = default;

  void ShowStepDonationUI() {
    if (stepDonationUI) stepDonationUI->Show();
  }

  void Awake() override {
    PlimoraUIPanelBase::Awake();
    if (stepDonationUI) stepDonationUI->gameObject()->SetActive(false);
  }
};

}  // namespace Plimora
