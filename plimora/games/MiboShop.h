// MiboShop: the indoor part of the town's shop building (clothes downstairs, home trend upstairs): on
// entry its clerk talks while the shop's mission is still open, and its controls open the avatar shop,
// optionally on a category. Owned by its GameObject (the indoor template's root); main thread only.
#pragma once

#include <memory>

#include "engine/async/Task.h"
#include "engine/core/Ref.h"
#include "plimora/games/MissionInteraction.h"
#include "plimora/world/DialogNPCTalkContents.h"
#include "plimora/world/MiboTownIndoor.h"

namespace Plimora {

class AvatarShopUI;

class MiboShop : public MiboTownIndoor {
 public:
  // Set on the template; each may be absent.
  std::shared_ptr<const DialogNPCTalkContents> dialogNPCTalkContents;
  Engine::Ref<MissionInteraction> missionInteraction;

  MiboShop() = default;
  MiboShop(const MiboShop& other)
      : MiboTownIndoor(other), dialogNPCTalkContents(other.dialogNPCTalkContents), missionInteraction(other.missionInteraction) {}

  AvatarShopUI* OnClickStoreBtn();
  // A category beyond the shop's tabs leaves the shop's own choice.
  AvatarShopUI* OnClickInteractionBtn(int index);
  void EnterDoneEvent() override;

 private:
  static Engine::Task<> GreetIfMissionOpen(Engine::Ref<MiboShop> self);
};

}  // namespace Plimora
