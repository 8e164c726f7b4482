/*
 * Runs a row of interaction buttons: one main button that is rebound for whatever can be done now,
 * and clones of it kept in a map under their sprite's name. Both kinds go through ShowBtn, which
 * swaps the click listener before activating the object. HideBtn also drops the listener, so a
 * hidden main button keeps no old action. An extra button lives from AddInteractionBtn until
 * RemoveInteractionButton gets a sprite of the same name.
 */
#include "plimora/world/TownInteractionBtnGroupBase.h"

#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/Objects.h"
#include "plimora/ui/ButtonRowPadding.h"

namespace Plimora {

namespace {

// A null sprite gives an empty name, so extra buttons added without a sprite compete for one map
// key.
std::string IconName(const std::shared_ptr<Engine::Sprite>& sprite) { return sprite ? sprite->name() : std::string(); }

}  // namespace

UI::ActionUIButton* TownInteractionBtnGroupBase::ExtraButton(const std::string& iconName) const {
  const auto found = buttons.find(iconName);
  return found == buttons.end() ? nullptr : found->second.get();
}

void TownInteractionBtnGroupBase::RefreshButtonPosition() {
  if (_interactionBtnRoot) UI::ButtonRowPadding::Apply(*_interactionBtnRoot);
}

void TownInteractionBtnGroupBase::ShowBtn(Engine::Button* btn, std::function<void()> action) {
  if (!btn) return;
  // Without this, rebinding would stack listeners and one click would run the old action too.
  btn->onClick.RemoveAllListeners();
  if (action) btn->onClick.AddListener(std::move(action));
  btn->gameObject()->SetActive(true);
}

void TownInteractionBtnGroupBase::HideBtn(Engine::Button* btn) {
  if (!btn) return;
  btn->onClick.RemoveAllListeners();
  btn->gameObject()->SetActive(false);
}

void TownInteractionBtnGroupBase::ShowInteractionBtn(std::shared_ptr<Engine::Sprite> btnSprite,
                                                     std::function<void()> action) {
  if (!_interactionBtn) {
    Engine::Debug::LogError(kNoMainButtonError);
    return;
  }
  _interactionBtn->SetSprite(std::move(btnSprite));
  ShowBtn(_interactionBtn->Button(), std::move(action));
}

void TownInteractionBtnGroupBase::HideInteractionButton() {
  if (_interactionBtn) HideBtn(_interactionBtn->Button());
}

void TownInteractionBtnGroupBase::AddInteractionBtn(const std::shared_ptr<Engine::Sprite>& btnSprite,
                                                    std::function<void()> action) {
  const std::string name = IconName(btnSprite);
  if (buttons.contains(name) || !_interactionBtn) return;
  Engine::GameObject* clone =
      Engine::Instantiate(_interactionBtn->gameObject(), _interactionBtn->transform()->parent());
  auto* button = clone->GetComponent<UI::ActionUIButton>();
  if (!button) return;
  buttons.emplace(name, button);
  button->SetSprite(btnSprite);
  ShowBtn(button->Button(), std::move(action));
}

void TownInteractionBtnGroupBase::RemoveInteractionButton(const std::shared_ptr<Engine::Sprite>& btnSprite) {
  const auto found = buttons.find(IconName(btnSprite));
  if (found == buttons.end()) return;
  // The entry is erased even when its button is already gone, so the name can be added again.
  if (found->second) Engine::Destroy(found->second->gameObject());
  buttons.erase(found);
}

}  // namespace Plimora
