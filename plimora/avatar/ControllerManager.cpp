/*
 * Runs the layout panel and keeps its choice in PlayerPrefs. Start marks the stored layout's
 * toggle and wires the buttons; switching a toggle on only changes selectedToggle, and nothing is
 * stored until confirm calls SetControllerType. That writes the toggle's index and then has the
 * overlay groups that exist place themselves again, after which the panel destroys itself.
 */
#include "plimora/avatar/ControllerManager.h"

#include <algorithm>

#include "engine/assets/Blueprints.h"
#include "engine/core/Objects.h"
#include "engine/store/PlayerPrefs.h"
#include "plimora/avatar/PlayerControlUI.h"
#include "plimora/campus/ZurIduzInteractionBtnGroup.h"
#include "plimora/campus/ZurIduz_tp.h"
#include "plimora/core/Client.h"
#include "plimora/ui/HomeInteractionBtnGroup.h"
#include "plimora/ui/PlimoraUIManager.h"
#include "plimora/ui/ScreenUIManager.h"
#include "plimora/world/TownInteractionBtnGroup.h"

namespace Plimora {

std::int32_t ControllerManager::GetControllerType() {
  return Engine::PlayerPrefs::GetInt(kControllerTypeKey, 0);
}

std::int32_t ControllerManager::LayoutIndex() {
  const std::int32_t stored = GetControllerType();
  return stored >= static_cast<std::int32_t>(Types::Type1) && stored <= static_cast<std::int32_t>(Types::Type4) ? stored : 0;
}

Engine::GameObject* ControllerManager::Template() {
  if (!Engine::Blueprints::IsRegistered(kBlueprint)) Engine::Blueprints::Register(kBlueprint, &BuildTemplate);
  return Engine::Blueprints::Get(kBlueprint);
}

void ControllerManager::Start() {
  // The listeners hold a Ref and test it before use, so a click arriving after the panel is
  // destroyed does nothing.
  const Engine::Ref<ControllerManager> self(this);
  const auto close = [self] {
    if (self) self->Close();
  };
  if (backButton) backButton->onClick.AddListener(close);
  if (cancelButton) cancelButton->onClick.AddListener(close);
  if (confirmButton) {
    confirmButton->onClick.AddListener([self] {
      if (!self) return;
      self->SetControllerType();
      self->Close();
    });
  }

  // A value stored out of range switches nothing on; a negative one reads as the first layout.
  const std::size_t stored = static_cast<std::size_t>(std::max(GetControllerType(), 0));
  // The layout shown is the choice until the user switches another, so a bare confirm keeps it.
  if (stored < toggles.size() && toggles[stored]) {
    // The listeners are attached only further down, so this switch does not reach them and
    // selectedToggle has to be set by hand.
    toggles[stored]->SetIsOn(true);
    selectedToggle = toggles[stored];
  }

  for (const Engine::Ref<Engine::Toggle>& toggle : toggles) {
    if (!toggle) continue;
    toggle->onValueChanged.AddListener([self, picked = toggle](bool on) {
      // Switching off is ignored; otherwise the toggle being left could replace the one just
      // picked.
      if (self && on) self->selectedToggle = picked;
    });
  }
}

void ControllerManager::SetControllerType() {
  const auto found = std::find_if(toggles.begin(), toggles.end(), [this](const Engine::Ref<Engine::Toggle>& toggle) {
    return selectedToggle && toggle.get() == selectedToggle.get();
  });
  // With no selection, or one outside the list, -1 is stored, which LayoutIndex later reads as the
  // first layout.
  const std::int32_t index = found == toggles.end() ? -1 : static_cast<std::int32_t>(found - toggles.begin());
  Engine::PlayerPrefs::SetInt(kControllerTypeKey, index);

  // Stored first, refreshed second: groups that read the layout while refreshing, as
  // ControllerEventManager does, would otherwise place themselves by the old one.
  if (Client* client = Client::GetInstance(); client && client->PlayerControlUI()) client->PlayerControlUI()->Refresh();

  if (TownInteractionBtnGroup* townRow = TownInteractionBtnGroup::Instance()) townRow->RefreshButtonPosition();
  if (UI::HomeInteractionBtnGroup* homeRow = UI::HomeInteractionBtnGroup::Instance()) homeRow->RefreshButtonPosition();
  if (auto* overlay = UI::PlimoraUIManager::Instance().FindUI<UI::ScreenUIManager>()) overlay->RefreshButtonPosition();
  if (ZurIduz_tp* hub = ZurIduz_tp::Instance()) hub->RefreshPartBotButtonPosition();
  if (ZurIduzInteractionBtnGroup* campusRow = ZurIduzInteractionBtnGroup::Instance()) campusRow->RefreshButtonPosition();
}

void ControllerManager::Close() { Engine::Destroy(gameObject()); }

}  // namespace Plimora
