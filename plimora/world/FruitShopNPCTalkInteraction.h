// FruitShopNPCTalkInteraction: the farm's fruit seller: besides its dialog, three buttons while the
// player stands at it, each opening the seed purchase for its fruit. Visitors of another user's town
// get none of them. Owned by its GameObject; main thread only.
#pragma once

#include "engine/core/Ref.h"
#include "engine/ui/Button.h"
#include "plimora/games/SeedType.h"
#include "plimora/world/DialogNPCTalkInteraction.h"

namespace Plimora {

class FruitShopUI;

class FruitShopNPCTalkInteraction : public DialogNPCTalkInteraction {
 public:
  // Set on the NPC.
  Engine::Ref<Engine::Button> _appleButton;
  Engine::Ref<Engine::Button> _grapeButton;
  Engine::Ref<Engine::Button> _peachButton;

  FruitShopNPCTalkInteraction() = default;
  FruitShopNPCTalkInteraction(const FruitShopNPCTalkInteraction& other)
      : DialogNPCTalkInteraction(other),
        _appleButton(other._appleButton),
        _grapeButton(other._grapeButton),
        _peachButton(other._peachButton) {}

  void Awake() override;
  void OnStartInteraction() override;
  void OnFinshInteraction() override;
  // The seed purchase popup, opened for that seed under the town's canvas; null without its template.
  FruitShopUI* OpenSeedShop(SeedType seedType);

 private:
  void ShowButtons(bool shown);
};

}  // namespace Plimora
