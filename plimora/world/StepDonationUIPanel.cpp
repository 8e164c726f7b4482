/*
 * Fills the totals panel before making it visible. Show starts a detached task that awaits the
 * data manager's fetch, writes both texts and then activates the object. The close button
 * deactivates it, and OnDisable then clears the information toggle.
 */
#include "plimora/world/StepDonationUIPanel.h"

#include <charconv>
#include <string>

#include "engine/core/GameObject.h"
#include "plimora/world/StepDonationDataManager.h"

namespace Plimora {

std::string StepDonationUIPanel::NumberText(double value) {
  // The shortest text that reads back as the same number: 1234, 1234.5.
  char buffer[64];
  const auto [end, error] = std::to_chars(buffer, buffer + sizeof buffer, value);
  // to_chars writes no terminator, so the string is cut at end: 1234.5 gives six characters.
  return error == std::errc() ? std::string(buffer, end) : std::string();
}

void StepDonationUIPanel::Awake() {
  Engine::Ref<StepDonationUIPanel> self(this);
  if (closedButton) closedButton->onClick.AddListener([self] {
      if (self) self->gameObject()->SetActive(false);
    });
  if (eventInfoToggle) eventInfoToggle->onValueChanged.AddListener([self](bool value) {
      if (self) self->OnClickEventToggle(value);
    });
}

void StepDonationUIPanel::Show() { FetchAndShow(Engine::Ref<StepDonationUIPanel>(this)).Forget(); }

// Static, with the Ref passed by value, because the panel can be destroyed while the fetch is
// awaited; self is tested after the await and before its first use.
Engine::Task<> StepDonationUIPanel::FetchAndShow(Engine::Ref<StepDonationUIPanel> self) {
  std::optional<Network::TotalSteps> steps = co_await StepDonationDataManager::Instance().Getstep();
  if (!steps || !self) co_return;
  self->SetContent(*steps);
  self->gameObject()->SetActive(true);
}

void StepDonationUIPanel::SetContent(const Network::TotalSteps& stepDate) {
  if (cumulativeStepText) cumulativeStepText->SetText(NumberText(stepDate.totalSteps));
  if (protectedTreeText) protectedTreeText->SetText(NumberText(stepDate.treeCount));
}

void StepDonationUIPanel::OnClickEventToggle(bool value) {
  if (eventInfoToggle && eventInfoToggle->graphic()) eventInfoToggle->graphic()->gameObject()->SetActive(value);
}

void StepDonationUIPanel::SetEventToggleDisable() {
  // Does nothing when the toggle is already off, so a tap followed by closing clears it once.
  if (!eventInfoToggle || !eventInfoToggle->isOn()) return;
  if (eventInfoToggle->graphic()) eventInfoToggle->graphic()->gameObject()->SetActive(false);
  eventInfoToggle->SetIsOn(false);
}

void StepDonationUIPanel::OnPointerClick(Engine::PointerEventData& /*eventData*/) { SetEventToggleDisable(); }

}  // namespace Plimora
