/*
 * Puts an item reward on the screen in one of four ways. Three kinds copy a template from a fixed
 * resource path and hand texts and sprite to the copy's Init; the fourth asks the UI manager for a
 * popup by name and gives it the mission and the reward themselves. When no popup can be made,
 * Show just returns, so the caller does not learn of it.
 */
#include "plimora/games/ItemRewardUI.h"

#include <cctype>
#include <memory>

#include "engine/assets/Resources.h"
#include "engine/core/Log.h"
#include "engine/core/Objects.h"
#include "plimora/core/TextFormat.h"
#include "plimora/games/ItemReward.h"
#include "plimora/games/ItemRewardCenterPopupUI.h"
#include "plimora/games/ItemRewardTopPopupUI.h"
#include "plimora/games/Mission.h"
#include "plimora/games/MissionRewardPopupBase.h"
#include "plimora/ui/PlimoraUIManager.h"

namespace Plimora {
namespace {

// The result is null when the template is not found, which is logged, and also when the copy has
// no T, which is not; callers have to test it.
template <class T>
T* MakeItemRewardPopup(const char* path) {
  const auto* blueprint = Engine::Resources::Load<Engine::GameObject>(path);
  if (!blueprint) {
    Engine::Debug::LogWarning(std::string("[ItemReward] no template ") + path);
    return nullptr;
  }
  Engine::GameObject* made = Engine::Instantiate(blueprint);
  return made ? made->GetComponent<T>() : nullptr;
}

// A description is content text, not a format: doubled braces become single, and one that holds a
// placeholder (which no argument fills) is shown as it stands.
std::string ItemRewardDescriptionText(const std::string& description) {
  // In "{{0}}" the first two braces are skipped as a pair, so the 0 is not taken for a placeholder
  // and Format gives "{0}". In "{0}" the digit follows a single brace, and the text is returned
  // untouched.
  for (std::size_t i = 0; i + 1 < description.size(); ++i) {
    if (description[i] != '{') continue;
    if (description[i + 1] == '{') {
      ++i;
    } else if (std::isdigit(static_cast<unsigned char>(description[i + 1]))) {
      return description;
    }
  }
  return TextFormat::Format(description, {});
}

// The description is passed on as it is here; only the banner sends it through
// ItemRewardDescriptionText.
void ShowCenterItemReward(const char* path, const Mission& mission, const ItemReward& reward,
                          std::string itemContent) {
  if (auto* popup = MakeItemRewardPopup<ItemRewardCenterPopupUI>(path))
    popup->Init(mission.MissionName(), reward.Description(), reward.Sprite(), std::move(itemContent));
}

}  // namespace

void ItemRewardCenterPopup::Show(Mission& mission, const ItemReward& reward) const {
  ShowCenterItemReward(kPopupPath, mission, reward, "");
}

void ItemRewardCenterPopupBig::Show(Mission& mission, const ItemReward& reward) const {
  ShowCenterItemReward(kPopupPath, mission, reward, _itemcontent);
}

void ItemRewardTopPopup::Show(Mission&, const ItemReward& reward) const {
  if (auto* popup = MakeItemRewardPopup<ItemRewardTopPopupUI>(kPopupPath))
    popup->Init(ItemRewardDescriptionText(reward.Description()), reward.Sprite());
}

void NamedItemRewardPopup::Show(Mission& mission, const ItemReward& reward) const {
  UI::PlimoraUIPopupBase* made = UI::PlimoraUIManager::Instance().RequestGetPopup(popupName);
  // The cast gives null both for no popup and for a popup of another class; only the second case
  // is logged here, as the name then points to the wrong kind.
  auto* popup = dynamic_cast<MissionRewardPopupBase*>(made);
  if (!popup) {
    if (made) Engine::Debug::LogWarning("[ItemReward] not a mission reward popup: " + popupName);
    return;
  }
  // The popup receives shared pointers, so it can keep both objects beyond this call. An object
  // not owned by a shared_ptr would arrive as null, because lock() on its weak pointer does not
  // throw.
  popup->Init(mission.weak_from_this().lock(),
              std::static_pointer_cast<const ItemReward>(reward.weak_from_this().lock()));
  popup->Show();
}

}  // namespace Plimora
