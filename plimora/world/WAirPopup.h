// WAirPopup: the shuttle's destination list: the own town, downtown and the county promotion town,
// each but the one the player is in, made once on the popup's first frame. A click closes the popup,
// plays the shuttle's loading canvas for 2.5 s of game time and then moves the player; the move does
// not depend on the popup, which is gone by then. Requested by the name "WAirPopup"; owned by its
// GameObject on the popup canvas; main thread only.
#pragma once

#include <vector>

#include "engine/async/Task.h"
#include "engine/core/GameObject.h"
#include "engine/core/Ref.h"
#include "engine/ui/ScrollRect.h"
#include "plimora/ui/PlimoraUIPopupBase.h"

namespace Plimora {

class WAirPopup : public UI::PlimoraUIPopupBase {
 public:
  static constexpr const char* kPopupName = "WAirPopup";
  static constexpr const char* kBlueprintPath = "_Local/Blueprints/UI/Popup/WAirPopup";
  static constexpr const char* kLoadingCanvas = "Essentials/Blueprints/UI/Canvas/Loading_Canvas_DownTown";
  static constexpr double kLoadingSeconds = 2.5;

  // Set on the template.
  Engine::Ref<Engine::ScrollRect> scrollRect;
  Engine::Ref<Engine::GameObject> itemMyTownBlueprint;
  Engine::Ref<Engine::GameObject> itemWTownBlueprint;
  Engine::Ref<Engine::GameObject> itemHarlinPromotionTownBlueprint;

  WAirPopup() = default;
  WAirPopup(const WAirPopup& other) = default;

  // The items made, in list order.
  const std::vector<Engine::Ref<Engine::GameObject>>& Items() const { return items_; }

  // A popup that is already closing ignores further clicks.
  Engine::Task<> OnMyTownItemClicked();
  Engine::Task<> OnWTownItemClicked();
  Engine::Task<> OnHarlinPromotionTownItemClicked();
  static Engine::Task<> PlayLoadingAnimation();

  void Start() override;

  // The popup and the loading canvas; before the UI manager is made.
  static void RegisterTemplate();

 private:
  void AddItem(const Engine::GameObject* blueprint, Engine::Task<> (WAirPopup::*onClick)());

  std::vector<Engine::Ref<Engine::GameObject>> items_;
};

}  // namespace Plimora
