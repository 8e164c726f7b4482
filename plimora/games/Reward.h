// Reward: what a scripted mission announces when it completes; the backend grants the reward itself
// from the saved mission. A data asset shared by every copy of its mission, held by std::shared_ptr;
// main thread only.
#pragma once

#include <memory>
#include <string>

#include "engine/assets/DataAsset.h"

namespace Plimora {

class Mission;

class Reward : public Engine::DataAsset, public std::enable_shared_from_this<Reward> {
 public:
  std::string _rewardTypeCode;

  const std::string& RewardTypeCode() const { return _rewardTypeCode; }
  virtual void Give(Mission& mission) = 0;
};

}  // namespace Plimora
