/*
 * Turns toggle taps into a chosen kind and tells the owner through OnSelectObject, first as a
 * preview and again once the backend has saved it. Show wires the toggles on first use and turns
 * on the current kind's. Both buttons end in Close, which also ends the town's editing mode.
 */
#include "plimora/social/InterestSelectUI.h"

#include <exception>
#include <string>

#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/ui/ToggleGroup.h"
#include "plimora/backend/MiboNetworkManager.h"
#include "plimora/editing/MiboTownEditor.h"

namespace Plimora {
namespace {

constexpr int kFirstInterestCode = static_cast<int>(InterestType::None);

}  // namespace

// Copies only the template's references. Callbacks, found toggles and the chosen kind start fresh,
// so a copy finds and wires its own toggles.
InterestSelectUI::InterestSelectUI(const InterestSelectUI& other)
    : Engine::Behaviour(other),
      selectButton(other.selectButton),
      closeButton(other.closeButton),
      contentsArea(other.contentsArea),
      missionInteraction(other.missionInteraction) {}

void InterestSelectUI::Start() {
  if (!missionInteraction) missionInteraction = GetComponent<MissionInteraction>();
  Engine::Ref<InterestSelectUI> self(this);
  if (selectButton) {
    selectButton->onClick.RemoveAllListeners();
    selectButton->onClick.AddListener([self] {
      if (self) self->Confirm();
    });
  }
  if (closeButton) {
    closeButton->onClick.RemoveAllListeners();
    closeButton->onClick.AddListener([self] {
      if (!self) return;
      // Called before hiding, so that InterestUI can put the saved kind's object back in place of
      // the preview.
      if (self->OnClosed) self->OnClosed();
      self->Close();
    });
  }
}

void InterestSelectUI::FindToggles() {
  if (!toggles.empty() || !contentsArea) return;
  auto* group = contentsArea->GetComponent<Engine::ToggleGroup>();
  Engine::Ref<InterestSelectUI> self(this);
  int index = 0;
  // The true also takes in inactive toggles; skipping one would shift the index, and so the code,
  // of those after it.
  for (Engine::Toggle* toggle : contentsArea->GetComponentsInChildren<Engine::Toggle>(true)) {
    toggle->onValueChanged.RemoveAllListeners();
    toggle->onValueChanged.AddListener([self, index](bool on) {
      // Switching kinds also notifies the toggle that goes off; only the one coming on counts as a
      // choice.
      if (!self || !on) return;
      self->selecedType = static_cast<InterestType>(index + kFirstInterestCode);
      if (self->OnSelectObject) self->OnSelectObject(false, index);
    });
    if (group) toggle->SetGroup(group);
    toggles.emplace_back(toggle);
    ++index;
  }
}

void InterestSelectUI::Show(int activeObjectIdx) {
  gameObject()->SetActive(true);
  FindToggles();
  // A negative index falls back to the first kind, and one past the end turns nothing on.
  const std::size_t index = activeObjectIdx < 0 ? 0 : static_cast<std::size_t>(activeObjectIdx);
  if (index < toggles.size() && toggles[index]) toggles[index]->SetIsOn(true);
}

// A refused save closes without OnClosed: the previewed object stays until the town loads again.
Engine::Task<> InterestSelectUI::Confirm() {
  Engine::Ref<InterestSelectUI> self(this);
  if (missionInteraction) missionInteraction->RequestMissionState();
  // Copied before the wait, so a toggle tapped meanwhile cannot change which kind is reported as
  // saved.
  const InterestType chosen = selecedType;
  bool saved = false;
  try {
    saved = co_await Network::MiboNetworkManager::Instance().SetInterestButton(chosen);
  } catch (const std::exception& e) {
    Engine::Debug::LogError(std::string("InterestSelectUI: the kind was not saved: ") + e.what());
  }
  // The picker may have been destroyed during the request.
  if (!self) co_return;
  if (saved && self->OnSelectObject) self->OnSelectObject(true, static_cast<int>(chosen) - kFirstInterestCode);
  self->Close();
}

void InterestSelectUI::Close() {
  if (MiboTownEditor* editor = MiboTownEditor::Instance()) editor->OnFinishEditor();
  gameObject()->SetActive(false);
}

}  // namespace Plimora
