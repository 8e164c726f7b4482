// ItemReward: the item reward of a scripted mission: one of the item popups (ItemRewardUI), shown to
// a user who had not completed the mission before it was saved this time. Shared by every copy of its
// mission. A data asset held by std::shared_ptr; main thread only.
#pragma once

#include <memory>
#include <string>

#include "engine/render/Sprite.h"
#include "plimora/games/Reward.h"

namespace Plimora {

class ItemRewardUI;

class ItemReward : public Reward {
 public:
  // The content.
  std::shared_ptr<Engine::Sprite> _sprite;
  std::string _description;
  std::shared_ptr<const ItemRewardUI> _rewardUI;
  bool _hasPopupParent = false;

  const std::shared_ptr<Engine::Sprite>& Sprite() const { return _sprite; }
  const std::string& Description() const { return _description; }
  bool HasPopupParent() const { return _hasPopupParent; }
  // Decides once the scene's mission system holds the completed map as it stood before this save.
  void Give(Mission& mission) override;
};

}  // namespace Plimora
