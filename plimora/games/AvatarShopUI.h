// AvatarShopUI: the avatar clothes shop of the shop building's first floor and the town's avatar
// counter; a purchase re-checks the shop's mission. A managed panel owned by its GameObject; main
// thread only.
#pragma once

#include "plimora/games/AvatarShopUIBase.h"
#include "plimora/games/MissionInteraction.h"

namespace Plimora {

class AvatarShopUI : public AvatarShopUIBase {
 public:
  static constexpr const char* kPreviewPlacePath = "Blueprints/UI/AvatarShopPreviewPlace";
  static constexpr const char* kMenuCode = "2229";

  // Set on the template; may be absent.
  Engine::Ref<MissionInteraction> missionInteraction;

  AvatarShopUI() = default;
  AvatarShopUI(const AvatarShopUI& other) : AvatarShopUIBase(other), missionInteraction(other.missionInteraction) {}

 protected:
  UI::PreviewPlace* GetPreviewPlaceTemplate() override { return LoadPreviewPlaceTemplate(kPreviewPlacePath); }
  const char* ShownMenuCode() const override { return kMenuCode; }
  void OnPurchaseSuccess() override {
    AvatarShopUIBase::OnPurchaseSuccess();
    if (missionInteraction) missionInteraction->RequestMissionState();
  }
};

}  // namespace Plimora
