// TrendShopUI: the home trend shop of the shop building's second floor: one furniture item at a time
// on its studio at twice its size; a purchase re-checks the shop's mission. A managed panel owned by
// its GameObject; main thread only.
#pragma once

#include "plimora/games/MissionInteraction.h"
#include "plimora/games/SingleSelectableShopUI.h"

namespace Plimora {

class TrendShopUI : public SingleSelectableShopUI {
 public:
  static constexpr const char* kPreviewPlacePath = "Blueprints/UI/Mibo_Home_Trend_Studio";
  static constexpr const char* kMenuCode = "2230";

  // Set on the template; may be absent.
  Engine::Ref<MissionInteraction> missionInteraction;

  TrendShopUI() = default;
  TrendShopUI(const TrendShopUI& other) : SingleSelectableShopUI(other), missionInteraction(other.missionInteraction) {}

 protected:
  UI::PreviewPlace* GetPreviewPlaceTemplate() override { return LoadPreviewPlaceTemplate(kPreviewPlacePath); }
  float GetPreviewItemScale(const ShopItemData& /*model*/) override { return 2; }
  const char* ShownMenuCode() const override { return kMenuCode; }
  void OnPurchaseSuccess() override {
    SingleSelectableShopUI::OnPurchaseSuccess();
    if (missionInteraction) missionInteraction->RequestMissionState();
  }
};

}  // namespace Plimora
