/*
 * Fills the scene list with one toggle per thumbnail and turns a toggle's report into a template
 * for the listener. A toggle carries its position in the template list; OnSelect looks that up in
 * TivraShortDataManager, which stores the selection before the listener runs. The toggle group
 * forbids switching off from a selection until Refresh allows it again.
 */
#include "plimora/media/TivraSceneSelectUI.h"

#include "engine/core/Objects.h"
#include "engine/ui/ToggleGroup.h"
#include "plimora/media/TivraShortDataManager.h"

namespace Plimora {

void TivraSceneSelectUI::Create() {
  gameObject()->SetActive(true);
  const std::vector<std::pair<int, std::string>> thumbnails = TivraShortDataManager::Instance().GetThumbnailImages();
  // Destroyed toggles leave empty refs, dropped first so that the count covers living ones: three
  // entries with one dead make two, which no longer matches three thumbnails and rebuilds the
  // list.
  std::erase_if(itemList, [](const Engine::Ref<TivraShortsSceneToggleItem>& made) { return !made; });
  if (!thumbnails.empty() && itemList.size() == thumbnails.size()) return;
  Clear();
  if (!item || !content) return;
  // The callback checks this ref, as a toggle's report may come after the list is gone.
  const Engine::Ref<TivraSceneSelectUI> self(this);
  for (const auto& [position, path] : thumbnails) {
    Engine::GameObject* made = Engine::Instantiate(item.get(), content.get());
    made->SetActive(true);
    auto* toggle = made->GetComponent<TivraShortsSceneToggleItem>();
    if (!toggle) continue;
    toggle->Create(position, path, [self](int selected) {
      if (self) self->OnSelect(selected);
    });
    itemList.emplace_back(toggle);
  }
}

void TivraSceneSelectUI::OnSelect(int position) {
  SetAllowSwitchOff(false);
  const std::optional<Network::GlimmetTemplate> chosen = TivraShortDataManager::Instance().GetTemplate(position);
  if (chosen && OnClickScrollItem) OnClickScrollItem(*chosen);
}

void TivraSceneSelectUI::Clear() {
  for (const Engine::Ref<TivraShortsSceneToggleItem>& made : itemList)
    if (made) Engine::Destroy(made->gameObject());
  itemList.clear();
}

void TivraSceneSelectUI::Interactable(bool state) {
  for (const Engine::Ref<TivraShortsSceneToggleItem>& made : itemList)
    if (made && made->t) made->t->SetInteractable(state);
}

void TivraSceneSelectUI::Refresh() {
  // Comes before the loop: a group that forbids switching off would hold on to its chosen toggle.
  SetAllowSwitchOff(true);
  for (const Engine::Ref<TivraShortsSceneToggleItem>& made : itemList)
    if (made && made->t) made->t->SetIsOnWithoutNotify(false);
}

void TivraSceneSelectUI::Close() { gameObject()->SetActive(false); }

void TivraSceneSelectUI::SetAllowSwitchOff(bool allow) {
  if (auto* group = content ? content->GetComponent<Engine::ToggleGroup>() : nullptr) group->SetAllowSwitchOff(allow);
}

}  // namespace Plimora
