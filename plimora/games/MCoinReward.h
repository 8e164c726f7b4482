// MCoinReward: the coin reward of a scripted mission: a short notification of the coins the backend
// grants for the saved mission ("_Local/Blueprints/UI/MCoinRewardPopup", gone after 4 s). Without
// multiple rewards it announces only to a user who has not completed the mission before. Shared by
// every copy of its mission, so `destroyPopup` tells of the last notification in the whole run. A
// data asset held by std::shared_ptr; main thread only.
#pragma once

#include <string>

#include "plimora/games/Reward.h"

namespace Plimora {

class MCoinReward : public Reward {
 public:
  static constexpr const char* kPopupPath = "_Local/Blueprints/UI/MCoinRewardPopup";

  // The content.
  bool _allowMultipleRewards = true;
  std::string _mcoinToAdd;
  std::string _warning;
  // False while the notification of the last Give shows, true once it is gone.
  bool destroyPopup = false;

  const std::string& MCoinToAdd() const { return _mcoinToAdd; }
  void Give(Mission& mission) override;
  void DestroyPopup() { destroyPopup = true; }
};

}  // namespace Plimora
