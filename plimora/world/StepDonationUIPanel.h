// StepDonationUIPanel: the panel of the campaign's totals (steps donated, trees protected) with its
// information bubble, a toggle that any tap on the panel turns off. It opens only once a fetch of the
// totals has answered. Owned by its GameObject inside the floor's panel; main thread only.
#pragma once

#include <optional>

#include "engine/async/Task.h"
#include "engine/core/Behaviour.h"
#include "engine/core/Ref.h"
#include "engine/ui/Button.h"
#include "engine/ui/EventHandlers.h"
#include "engine/ui/Text.h"
#include "engine/ui/Toggle.h"
#include "plimora/backend/MissionRecords.h"

namespace Plimora {

class StepDonationUIPanel : public Engine::Behaviour, public Engine::IPointerClickHandler {
 public:
  // Set on the template.
  Engine::Ref<Engine::Text> cumulativeStepText;
  Engine::Ref<Engine::Text> protectedTreeText;
  Engine::Ref<Engine::Button> closedButton;
  Engine::Ref<Engine::Toggle> eventInfoToggle;

  StepDonationUIPanel() = default;
  StepDonationUIPanel(const StepDonationUIPanel& other) = default;

  // Fetches, writes and then shows; returns at once. A failed fetch leaves the panel closed.
  void Show();
  void SetContent(const Network::TotalSteps& stepDate);
  void OnClickEventToggle(bool value);
  void SetEventToggleDisable();
  // A plain decimal number, as the general number format writes a double.
  static std::string NumberText(double value);

  void Awake() override;
  void OnDisable() override { SetEventToggleDisable(); }
  void OnPointerClick(Engine::PointerEventData& eventData) override;

 private:
  static Engine::Task<> FetchAndShow(Engine::Ref<StepDonationUIPanel> self);
};

}  // namespace Plimora
