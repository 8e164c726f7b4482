/*
 * Splits a list by category and loads one category at a time. Show gathers the toggles, binds them
 * and switches on the one for the current choice; that toggle's listener clears the old items and
 * starts LoadCategory, which builds the new ones when the reply comes.
 */
#include "plimora/photo/MiboPhotoEditSideToggleScrollUI.h"

#include "engine/core/Objects.h"
#include "plimora/backend/MiboNetworkManager.h"
#include "plimora/photo/MiboPhotoDataManager.h"

namespace Plimora {

// The difference stays signed until it is tested, since a code below Idle would wrap to a huge
// size_t. With no toggles the result is still 0, so Show returns on an empty row before indexing.
std::size_t MiboPhotoEditSideToggleScrollUI::CategoryIndex(Network::GlimmetTypeCode type, std::size_t toggleCount) {
  const int index = static_cast<int>(type) - static_cast<int>(Network::GlimmetTypeCode::Idle);
  return index >= 0 && static_cast<std::size_t>(index) < toggleCount ? static_cast<std::size_t>(index) : 0;
}

void MiboPhotoEditSideToggleScrollUI::Show() {
  gameObject()->SetActive(true);
  TakeCreatedInfo();
  toggles.clear();
  if (toggleGroupObject)
    for (Engine::Toggle* toggle : toggleGroupObject->GetComponentsInChildren<Engine::Toggle>(true)) toggles.emplace_back(toggle);
  // Binding comes before the switch-on below, because the load happens only in the listener.
  ActiveToggle();
  if (toggles.empty()) return;
  const std::optional<Network::MiboPhotoResource> chosen = MiboPhotoDataManager::Instance().GetResourceData(contentType);
  const Network::GlimmetTypeCode type = chosen ? chosen->typeCode : TypeOf(createdInfo);
  // One already on loads again: its group keeps it from being switched off and on.
  Engine::Toggle* category = toggles[CategoryIndex(type, toggles.size())].get();
  if (category->isOn())
    category->onValueChanged.Invoke(true);
  else
    category->SetIsOn(true);
}

void MiboPhotoEditSideToggleScrollUI::ActiveToggle() {
  const Engine::Ref<MiboPhotoEditSideToggleScrollUI> self(this);
  for (std::size_t i = 0; i < toggles.size(); ++i) {
    if (!toggles[i]) continue;
    toggles[i]->onValueChanged.RemoveAllListeners();
    toggles[i]->onValueChanged.AddListener([self, i](bool on) {
      // Moving between categories also notifies the toggle going off; only the one coming on may
      // load.
      if (!on || !self) return;
      self->Clear();
      self->LoadCategory(i).Forget();
    });
  }
}

Engine::Task<> MiboPhotoEditSideToggleScrollUI::LoadCategory(std::size_t index) {
  const Engine::Ref<MiboPhotoEditSideToggleScrollUI> self(this);
  const auto type = static_cast<Network::GlimmetTypeCode>(static_cast<int>(Network::GlimmetTypeCode::Idle) +
                                                          static_cast<int>(index));
  std::optional<std::vector<Network::MiboPhotoResource>> resources =
      co_await Network::MiboNetworkManager::Instance().GetGlimmetResource(contentType, type);
  if (!self || !resources) co_return;
  // ItemsStartOff is asked after the wait, so it reflects the state when the reply arrives.
  BuildItems(std::move(*resources), type, ItemsStartOff());
}

// Destroys the items instead of switching them off, so the list has to be loaded again before it
// shows anything.
void MiboPhotoEditSideToggleScrollUI::Clear() {
  for (const auto& made : contentList)
    if (made) Engine::DestroyImmediate(made.get());
  contentList.clear();
  resourceList.clear();
}

}  // namespace Plimora
