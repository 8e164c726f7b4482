// FruitShopUI: the seed purchase popup of the farm's fruit seller, made for one purchase of one kind
// of seed: confirm buys it with coins (store "3"), then the farm's seed counts and the coin balance
// reload and the popup goes; a refusal shows the coin warning and leaves the popup for another try.
// Owned by its GameObject under the town's canvas; main thread only.
#pragma once

#include <memory>
#include <optional>

#include "engine/core/Routine.h"
#include "engine/core/Behaviour.h"
#include "engine/core/Ref.h"
#include "engine/render/Sprite.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "plimora/games/SeedType.h"
#include "plimora/ui/NotificationPanel.h"

namespace Plimora {

class MiboFarm;

class FruitShopUI : public Engine::Behaviour {
 public:
  static constexpr const char* kBlueprintPath = "Blueprints/UI/FruitShopUI";
  static constexpr const char* kSeedStoreSeqNo = "3";
  static constexpr float kDestroyDelaySeconds = 0.1f;

  Engine::Ref<UI::NotificationPanel> _popupUI;
  Engine::Ref<Engine::Image> _seedImage;
  Engine::Ref<Engine::Text> _seedName;
  Engine::Ref<Engine::Button> _confirmButton;
  Engine::Ref<Engine::Button> _cancelButton;
  std::shared_ptr<Engine::Sprite> _appleImage, _grapeImage, _peachImage;

  FruitShopUI() = default;
  FruitShopUI(const FruitShopUI& other) = default;

  void Init(SeedType seedType);
  void ShowUI();
  void BuySeed(SeedType seedType);
  // Closes with the panel's movement and destroys the popup a moment later.
  void DelayedDestroy();
  std::optional<SeedType> Seed() const { return _seedType; }
  MiboFarm* Farm() const;

  void Awake() override;

 private:
  Engine::Routine CloseAndDestroy();
  void OnBought();

  Engine::Ref<MiboFarm> _miboFarm;
  std::optional<SeedType> _seedType;
  // A second tap while the purchase is on its way would pay twice.
  bool _buying = false;
};

}  // namespace Plimora
