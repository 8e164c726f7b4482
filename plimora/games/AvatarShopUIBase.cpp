/*
 * Dresses a preview avatar as items are switched on and off, and buys the whole selection with one
 * request. The avatar's controller exists only between the creation and the destruction of a
 * fitting preview stage, so its users check for null. The confirm button merely opens the cart;
 * the cart's own confirm leads to OnConfirmFromPopup, which sends the order and passes the outcome
 * on when the reply comes.
 */
#include "plimora/games/AvatarShopUIBase.h"

#include <string>
#include <utility>
#include <vector>

#include "engine/core/Log.h"
#include "plimora/backend/NetworkManager.h"
#include "plimora/games/ShoppingCartUIPopup.h"
#include "plimora/ui/AvatarPreviewPlace.h"
#include "plimora/ui/PlimoraUIManager.h"

namespace Plimora {

void AvatarShopUIBase::Init() {
  MultiSelectableShopUI::Init();
  assignItemsToToggleGroup = true;
  createPreviewObject = false;
}

ShoppingCartUIPopup* AvatarShopUIBase::Cart() const { return _cart.get(); }

void AvatarShopUIBase::OnPreviewPlaceCreated(UI::PreviewPlace* place) {
  // Dropped before the type check, so a stage of the wrong type leaves no controller tied to the
  // former stage.
  _previewPlayerController.reset();
  auto* stage = dynamic_cast<UI::AvatarPreviewPlace*>(place);
  if (!stage) {
    Engine::Debug::LogError(gameObject()->name() + "의 미리보기 배경은 AvatarPreviewPlace여야 합니다.");
    return;
  }
  _previewPlayerController = std::make_unique<DecoratePreviewPlayerController>(stage->PreviewPlayer(), PreviewController());
}

void AvatarShopUIBase::OnPreviewPlaceDestroy(UI::PreviewPlace* /*place*/) { _previewPlayerController.reset(); }

void AvatarShopUIBase::OnToggleItemValueChanged(MiboShopItemCellUI* cell, bool on) {
  MultiSelectableShopUI::OnToggleItemValueChanged(cell, on);
  // The base has already handled the toggle, so without a stage the selection still works and only
  // the dressing is skipped.
  if (!cell || !cell->Model() || !_previewPlayerController) return;
  if (on) _previewPlayerController->DressTargetItem(cell->Model()->typeCode, cell->Model()->assetSeqNo);
  else _previewPlayerController->UndressTargetItem(cell->Model()->typeCode);
}

void AvatarShopUIBase::OnClearButtonClicked() {
  MultiSelectableShopUI::OnClearButtonClicked();
  if (_previewPlayerController) _previewPlayerController->UndressAllItem();
}

void AvatarShopUIBase::OnConfirmButtonClicked() {
  auto* cart = dynamic_cast<ShoppingCartUIPopup*>(
      UI::PlimoraUIManager::Instance().RequestGetPopup(ShoppingCartUIPopup::kPopupName));
  if (!cart) return;
  _cart = cart;
  cart->Init(SelectedItems());
  // The callback holds a Ref and tests it, so a confirm that comes after the shop is destroyed
  // does nothing.
  cart->AddConfirmButtonClicked([self = Engine::Ref<AvatarShopUIBase>(this)] {
    if (self) self->OnConfirmFromPopup();
  });
  cart->Show();
}

void AvatarShopUIBase::OnConfirmFromPopup() {
  Network::NetworkManager* client = Network::NetworkManager::GetInstance();
  if (!client || _purchasing || SelectedItems().empty()) return;
  std::vector<std::pair<std::string, std::int32_t>> order;
  for (const std::shared_ptr<ShopItemInCartData>& item : SelectedItems()) order.emplace_back(item->typeCode, item->assetSeqNo);
  _purchasing = true;
  AllButtonInteractable(false);
  // An empty optional means success, otherwise it carries the error reply. The purchasing flag
  // falls before the outcome handler runs, and the buttons return after it.
  auto finish = [self = Engine::Ref<AvatarShopUIBase>(this)](std::optional<std::string> failure) {
    if (!self) return;
    self->_purchasing = false;
    if (failure) self->OnPurchaseFail(*failure);
    else self->OnPurchaseSuccess();
    self->RecorveryAllButtonInteractable();
  };
  const std::int32_t store = categoryData ? categoryData->storeSeqNo : 0;
  client->BuyAvatarAssetUsingMCoin(
      store, order, [finish](const Engine::JsonValue&) { finish(std::nullopt); },
      [finish](const std::string& reply) { finish(reply); });
}

}  // namespace Plimora
