// ItemRewardUI: how an item reward is shown, one of four kinds: the centre popup, its big form with an
// item line, the banner at the top, or a popup the UI manager makes by name. Data assets held by
// std::shared_ptr; main thread only.
#pragma once

#include <string>

#include "engine/assets/DataAsset.h"

namespace Plimora {

class Mission;
class ItemReward;

class ItemRewardUI : public Engine::DataAsset {
 public:
  virtual void Show(Mission& mission, const ItemReward& reward) const = 0;
};

class ItemRewardCenterPopup : public ItemRewardUI {
 public:
  static constexpr const char* kPopupPath = "Blueprints/UI/ItemRewardCenterPopupUI";
  void Show(Mission& mission, const ItemReward& reward) const override;
};

class ItemRewardCenterPopupBig : public ItemRewardUI {
 public:
  static constexpr const char* kPopupPath = "Blueprints/UI/ItemRewardCenterPopupBigUI";
  std::string _itemcontent;
  void Show(Mission& mission, const ItemReward& reward) const override;
};

class ItemRewardTopPopup : public ItemRewardUI {
 public:
  static constexpr const char* kPopupPath = "Blueprints/UI/ItemRewardTopPopupUI";
  void Show(Mission& mission, const ItemReward& reward) const override;
};

class NamedItemRewardPopup : public ItemRewardUI {
 public:
  std::string popupName;
  void Show(Mission& mission, const ItemReward& reward) const override;
};

}  // namespace Plimora
