/*
 * Connects an item's toggle to its group and callback so that it can be bound repeatedly, with
 * bound_ guarding the steps meant for the first time only.
 */
#include "plimora/media/TivraShortsToggleItem.h"

#include "engine/ui/ToggleGroup.h"
#include "plimora/ui/SkinSprite.h"

namespace Plimora {

void TivraShortsToggleItem::Bind(const Engine::GameObject* toggleGroupObject, bool on, const std::string& thumbnail,
                                 std::function<void(bool)> changed) {
  Engine::Toggle* toggle = GetToggle();
  if (!bound_ && toggle) {
    // Set silently, so the starting state is not reported as a change.
    if (on) toggle->SetIsOnWithoutNotify(true);
    if (toggleGroupObject) toggle->SetGroup(toggleGroupObject->GetComponent<Engine::ToggleGroup>());
  }
  bound_ = true;
  if (toggle) {
    toggle->onValueChanged.RemoveAllListeners();
    toggle->onValueChanged.AddListener(std::move(changed));
  }
  if (backgroundImage) UI::SkinSprite::Name(*backgroundImage, thumbnail);
}

}  // namespace Plimora
