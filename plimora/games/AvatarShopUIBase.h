// AvatarShopUIBase: the clothes shops: the chosen items are worn by a preview avatar on the shop's
// avatar stage instead of being shown as objects, and bought together after the cart popup
// ("ShoppingCartUIPopup"). A managed panel owned by its GameObject; it owns the preview avatar's
// controller, made anew at every show. Main thread only.
#pragma once

#include <memory>

#include "plimora/avatar/DecoratePreviewPlayerController.h"
#include "plimora/games/MultiSelectableShopUI.h"

namespace Plimora {

class ShoppingCartUIPopup;

class AvatarShopUIBase : public MultiSelectableShopUI {
 public:
  DecoratePreviewPlayerController* PreviewPlayerController() const { return _previewPlayerController.get(); }
  // The cart of the last confirm, while it is open.
  ShoppingCartUIPopup* Cart() const;

  void OnConfirmFromPopup();

 protected:
  AvatarShopUIBase() = default;
  AvatarShopUIBase(const AvatarShopUIBase& other) : MultiSelectableShopUI(other) {}

  void Init() override;
  void OnPreviewPlaceCreated(UI::PreviewPlace* place) override;
  void OnPreviewPlaceDestroy(UI::PreviewPlace* place) override;
  void OnToggleItemValueChanged(MiboShopItemCellUI* cell, bool on) override;
  void OnClearButtonClicked() override;
  void OnConfirmButtonClicked() override;

 private:
  std::unique_ptr<DecoratePreviewPlayerController> _previewPlayerController;
  Engine::Ref<ShoppingCartUIPopup> _cart;
};

}  // namespace Plimora
