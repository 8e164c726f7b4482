// TemplateShopIndoor: the indoor part of a downtown template shop: while the player stands at no
// other interaction the overlay's "Watch" button is shown and opens the shop's list. Owned by its
// GameObject (the indoor template's root); main thread only.
#pragma once

#include "engine/core/Ref.h"
#include "plimora/ui/ActionUI.h"
#include "plimora/ui/UIAction.h"
#include "plimora/world/MiboTownIndoor.h"

namespace Plimora {

class TemplateShopIndoor : public MiboTownIndoor {
 public:
  static constexpr const char* kWatchButtonName = "Watch";

  TemplateShopIndoor() = default;
  TemplateShopIndoor(const TemplateShopIndoor& other) : MiboTownIndoor(other) {}

  UI::ActionUI* ActionStrip() const { return _actionUI.get(); }
  virtual void ShowProductList() {}

  void Awake() override;
  void Update() override;
  void OnDisable() override;

 private:
  void SetWatchShown(bool shown);

  Engine::Ref<UI::ActionUI> _actionUI;
  UI::UIAction _watchAction;
  bool _watchShown = false;
};

}  // namespace Plimora
