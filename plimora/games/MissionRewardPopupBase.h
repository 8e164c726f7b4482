// MissionRewardPopupBase: the base of the item reward popups the UI manager makes by name: the
// mission's name as the title, the reward's description as the content, its image. Owned by its
// GameObject on the popup canvas; main thread only.
#pragma once

#include <memory>

#include "engine/core/Ref.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "plimora/ui/PlimoraUIPopupBase.h"

namespace Plimora {

class Mission;
class ItemReward;

class MissionRewardPopupBase : public UI::PlimoraUIPopupBase {
 public:
  static constexpr const char* kPopupName = "MissionRewardPopup";

  // Parts set on the template; the title may be absent.
  Engine::Ref<Engine::Text> title;
  Engine::Ref<Engine::Image> image;

  MissionRewardPopupBase() = default;
  MissionRewardPopupBase(const MissionRewardPopupBase& other) = default;

  static void BuildTemplate(Engine::GameObject& root);

  virtual void Init(const std::shared_ptr<Mission>& mission, const std::shared_ptr<const ItemReward>& reward);
  const std::shared_ptr<Mission>& GetMission() const { return mission; }
  const std::shared_ptr<const ItemReward>& GetItemReward() const { return itemReward; }

 protected:
  std::shared_ptr<Mission> mission;
  std::shared_ptr<const ItemReward> itemReward;
};

}  // namespace Plimora
