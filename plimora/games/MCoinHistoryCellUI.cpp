/*
 * Turns a coin movement into the texts of one history row and builds the row's template. The base
 * class handles the label; this class adds the date and the coloured amount.
 */
#include "plimora/games/MCoinHistoryCellUI.h"

#include "plimora/ui/UIBuild.h"

namespace Plimora {

// Zero counts as not spent and is blue. An amount of -300 becomes "<color=#ff6767>-300 M</color>",
// so the label must interpret rich text.
std::string MCoinHistoryCellUI::AmountText(std::int32_t amount) {
  const char* colour = amount < 0 ? "#ff6767" : "#6a97ff";
  return std::string("<color=").append(colour).append(">").append(std::to_string(amount)).append(" M</color>");
}

// The base sees the model first, even a null one; after a null, the date and amount keep their
// previous texts.
void MCoinHistoryCellUI::OnAssignedModel(const std::shared_ptr<MCoinHistoryCellData>& model) {
  ImageItemUIBase::OnAssignedModel(model);
  if (!model) return;
  if (useDateTime) useDateTime->SetText(model->useDateTime);
  if (useMCoin) useMCoin->SetText(AmountText(model->useMCoin));
}

void MCoinHistoryCellUI::BuildTemplate(Engine::GameObject& root) {
  namespace UIBuild = UI::UIBuild;
  UIBuild::Place(root, {1400, 130});
  UIBuild::Fill(root, Engine::Color::white());
  auto* cell = root.AddComponent<MCoinHistoryCellUI>();
  cell->label = UIBuild::MakeLabel("Label", root.transform(), "", {600, 100}, 36);
  Engine::RectTransform::Of(cell->label->transform())->SetAnchoredPosition({-380, 0});
  cell->useDateTime = UIBuild::MakeLabel("UseDateTime", root.transform(), "", {400, 100}, 28);
  Engine::RectTransform::Of(cell->useDateTime->transform())->SetAnchoredPosition({200, 0});
  cell->useMCoin = UIBuild::MakeLabel("UseMCoin", root.transform(), "", {250, 100}, 36);
  Engine::RectTransform::Of(cell->useMCoin->transform())->SetAnchoredPosition({560, 0});
}

}  // namespace Plimora
