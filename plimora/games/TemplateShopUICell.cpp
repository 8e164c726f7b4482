/*
 * Fills a shop cell from its template record, wires its buttons and builds the frame the cell
 * blueprint is made from. OnEnable connects the buttons and keeps the handles, OnAssignedModel
 * writes the record into the widgets, and OnDisable disconnects by those handles. Buying is left
 * to the concrete cell's override.
 */
#include "plimora/games/TemplateShopUICell.h"

#include "engine/ui/RichTextMarkup.h"
#include "plimora/ui/PlimoraUIManager.h"
#include "plimora/ui/TemplateDetailView.h"
#include "plimora/ui/UIBuild.h"

namespace Plimora {

void TemplateShopUICell::OnEnable() {
  ImageItemUIBase::OnEnable();
  // The listeners hold a bare this, so they must come off again in OnDisable.
  if (buyButton) _buyListener = buyButton->onClick.AddListener([this] { OnBuyButtonClicked(); });
  if (detailViewButton) _detailListener = detailViewButton->onClick.AddListener([this] { OnDetailViewButtonClicked(); });
}

void TemplateShopUICell::OnDisable() {
  if (buyButton) buyButton->onClick.RemoveListener(_buyListener);
  if (detailViewButton) detailViewButton->onClick.RemoveListener(_detailListener);
  _buyListener = _detailListener = 0;
  ImageItemUIBase::OnDisable();
}

void TemplateShopUICell::OnAssignedModel(const std::shared_ptr<TemplateShopUICellData>& model) {
  ImageItemUIBase::OnAssignedModel(model);
  const auto* record = Record();
  // A model may carry no record; name, price and buy button then keep what they showed before.
  if (!record) return;
  // Template names are the creators' text.
  if (label) label->SetText(Engine::RichTextMarkup::Escape(model->label));
  if (priceText) priceText->SetText(std::to_string(record->homeTemplatePriceMCoin));
  // Written in both directions, so a cell reused for a template not yet bought becomes clickable
  // again after a bought one.
  if (buyButton) buyButton->SetInteractable(!record->myPurchaseYnToBool());
}

void TemplateShopUICell::OnDetailViewButtonClicked() {
  const auto* record = Record();
  if (!record) return;
  if (auto* detail = UI::PlimoraUIManager::Instance().RequestGetUI<UI::TemplateDetailView>(true)) detail->Show(*record);
}

void TemplateShopUICell::BuildFrame(Engine::GameObject& root, TemplateShopUICell& cell) {
  namespace UIBuild = UI::UIBuild;
  UIBuild::Place(root, {360, 420});
  UIBuild::Fill(root, Engine::Color::white());
  cell.icon = UIBuild::Child("Icon", root.transform(), {320, 240}, {0, 70})->gameObject()->AddComponent<Engine::Image>();
  cell.label = UIBuild::MakeLabel("Name", root.transform(), "", {340, 50}, 30);
  Engine::RectTransform::Of(cell.label->transform())->SetAnchoredPosition({0, -80});
  cell.priceText = UIBuild::MakeLabel("Price", root.transform(), "", {340, 40}, 28);
  Engine::RectTransform::Of(cell.priceText->transform())->SetAnchoredPosition({0, -125});
  // Centres at -85 and 85 lie 170 apart; with buttons 160 wide that leaves a gap of 10.
  cell.buyButton = UIBuild::MakeButton("BuyButton", root.transform(), "구매", {160, 60}, {-85, -180});
  cell.detailViewButton = UIBuild::MakeButton("DetailButton", root.transform(), "상세", {160, 60}, {85, -180});
}

}  // namespace Plimora
