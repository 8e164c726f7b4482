/*
 * Keeps a map from button name to button and fills it on demand. Requests pass through GetOrAdd,
 * which answers from the map or has CreateButton copy a blueprint under this panel; the caller's
 * listener is then added to or taken off that button. Awake has to run first, since it loads the
 * button data and the shared blueprint. Item and RemoveButton only look names up and never create
 * a button.
 */
#include "plimora/ui/ActionUI.h"

#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/Objects.h"
#include "engine/ui/HorizontalLayoutGroup.h"
#include "engine/ui/Image.h"
#include "plimora/core/ResourceManager.h"
#include "plimora/ui/SkinSprite.h"
#include "plimora/ui/UISkin.h"

namespace Plimora::UI {

void ActionUI::Awake() {
  actionButtonDatas = ResourceManager::Load<ActionUIButtonsData>(ActionUIButtonsData::kPath,
                                                                 ActionUIButtonsData::kExtension);
  actionButtonBlueprint = ResourceManager::Load<ActionUIButton>(kButtonBlueprintPath, ".blueprint");
}

// Drops the references only; no button object is destroyed here.
void ActionUI::OnDestroy() { buttons.clear(); }

void ActionUI::RefreshButtonPosition() {
  if (auto* row = GetComponent<Engine::HorizontalLayoutGroup>()) ButtonRowPadding::Apply(*row);
}

ActionUIButton* ActionUI::Item(std::string_view buttonName) const {
  auto it = buttons.find(buttonName);
  return it == buttons.end() ? nullptr : it->second.get();
}

ActionUIButton* ActionUI::CreateButton(const std::string& buttonName) {
  const ActionUIButtonInfo* info = ActionUIButtonsData::GetButtonInfo(buttonName);
  if (!info || !gameObject()) return nullptr;
  // A blueprint set on the name's own data entry wins over the shared one loaded in Awake.
  const ActionUIButton* blueprint = info->actionButtonBlueprint ? info->actionButtonBlueprint.get()
                                                                : actionButtonBlueprint.get();
  if (!blueprint) return nullptr;
  Engine::GameObject* copy = Engine::Instantiate(blueprint->gameObject(), transform(), false);
  // New buttons go to the end, so the row follows the order of first requests and not the order of
  // the data.
  copy->transform()->SetAsLastSibling();
  // Without an icon of its own the button shows the skin's picture of its name.
  if (auto* image = copy->GetComponent<Engine::Image>()) {
    if (info->icon) image->SetSprite(info->icon);
    else SkinSprite::Name(*image, UISkin::ActionIconPath(info->name));
  }
  copy->SetName(info->name);
  return copy->GetComponent<ActionUIButton>();
}

ActionUIButton* ActionUI::GetOrAdd(const std::string& buttonName) {
  if (ActionUIButton* held = Item(buttonName)) return held;
  ActionUIButton* made = CreateButton(buttonName);
  if (!made) {
    Engine::Debug::LogError(buttonName + " 버튼을 찾을수 없음");
    return nullptr;
  }
  // insert_or_assign matters when the name is already in the map with an empty reference: Item
  // returned null for it, and a plain insert would keep the empty entry.
  buttons.insert_or_assign(buttonName, Engine::Ref<ActionUIButton>(made));
  return made;
}

Engine::Button* ActionUI::GetOrAddActionButton(const std::string& buttonName, const UIAction& listener) {
  ActionUIButton* item = GetOrAdd(buttonName);
  if (!item) return nullptr;
  // Repeated requests are harmless: AddListener ignores an empty action, which is the default
  // here, and one already added.
  item->AddListener(listener);
  return item->Button();
}

void ActionUI::_ActiveButton(const std::string& buttonName, bool active, const UIAction& listener) {
  // The button is made even when it is about to be hidden, so deactivating a new name creates it
  // and gives it its place in the row.
  ActionUIButton* item = GetOrAdd(buttonName);
  if (!item) return;
  item->gameObject()->SetActive(active);
  if (active)
    item->AddListener(listener);
  else
    item->RemoveListener(listener);
}

void ActionUI::ActiveButton(const std::string& buttonName, const UIAction& listener) {
  _ActiveButton(buttonName, true, listener);
}

void ActionUI::DeactiveButton(const std::string& buttonName, const UIAction& listener) {
  _ActiveButton(buttonName, false, listener);
}

void ActionUI::InteractableButton(const std::string& buttonName, bool interactable) {
  ActionUIButton* item = GetOrAdd(buttonName);
  if (item && item->Button()) item->Button()->SetInteractable(interactable);
}

void ActionUI::RemoveButton(const std::string& buttonName) {
  auto it = buttons.find(buttonName);
  if (it == buttons.end()) return;
  // If the button is already gone there is nothing to destroy, but the entry is still erased, and
  // the next request makes a new button.
  if (it->second) Engine::Destroy(it->second->gameObject());
  buttons.erase(it);
}

void ActionUI::RemoveAllButtons() {
  if (!actionButtonDatas) return;
  // The loop runs over the data and not the map, so the erase in RemoveButton cannot invalidate
  // it. Names without a button are skipped there.
  for (const ActionUIButtonInfo& info : actionButtonDatas->buttons) RemoveButton(info.name);
}

}  // namespace Plimora::UI
