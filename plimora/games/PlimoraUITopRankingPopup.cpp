/*
 * Builds the ranking popup's template once and later fills it with results. BuildTemplate makes
 * the fixed set of rows and records each row's cell in rankingPopupCells; InitCells only shows,
 * hides and refills those cells, so it can be called again with a list of another length.
 */
#include "plimora/games/PlimoraUITopRankingPopup.h"

#include <string>

#include "engine/ui/VerticalLayoutGroup.h"
#include "plimora/core/StringDefine.h"
#include "plimora/ui/UIBlueprints.h"
#include "plimora/ui/UIBuild.h"

namespace Plimora {

void PlimoraUITopRankingPopup::InitCells(const std::vector<TopRankingPopupCellData>& cells) {
  // The loop runs over the rows, not the entries: with 5 rows, 3 entries fill rows 0 to 2 and hide
  // rows 3 and 4, while of 7 entries the last two are never read.
  for (std::size_t i = 0; i < rankingPopupCells.size(); ++i) {
    TopRankingPopupCell* row = rankingPopupCells[i].get();
    if (!row) continue;
    row->gameObject()->SetActive(i < cells.size());
    if (i < cells.size()) row->Init(cells[i]);
  }
}

void PlimoraUITopRankingPopup::BuildTemplate(Engine::GameObject& root) {
  namespace B = UI::UIBuild;
  UI::NotificationPanel* panel = UI::UIBlueprints::BuildPopupRoot(root);
  Engine::RectTransform* box = UI::UIBlueprints::BuildPopupBox(root, {820, 640});
  auto* popup = root.AddComponent<PlimoraUITopRankingPopup>();
  popup->notificationManager = panel;
  Engine::Text* title = B::MakeLabel("Title", box, "TOP RANKING", {760, 90}, 48);
  title->SetColor(Engine::Color::black());
  title->transform()->SetLocalPosition({0, 250, 0});
  Engine::RectTransform* rows = B::Child("Rows", box, {760, 420}, {0, 0});
  auto* column = rows->gameObject()->AddComponent<Engine::VerticalLayoutGroup>();
  column->SetSpacing(8);
  column->SetChildForceExpandHeight(false);
  for (int i = 0; i < kRows; ++i) {
    Engine::RectTransform* rowRect = B::Child("Row" + std::to_string(i), rows, {760, 76});
    auto* cell = rowRect->gameObject()->AddComponent<TopRankingPopupCell>();
    // The mark is as large as the row and is made before the labels, so it comes first among the
    // row's children.
    Engine::RectTransform* mark = B::Child("IsMe", rowRect, {760, 76});
    B::Fill(*mark->gameObject(), Engine::Color(1.0f, 0.85f, 0.4f, 1));
    cell->_isMeObject = mark->gameObject();
    // The rank is fixed text, 1 for row 0 up to 5 for row 4, and the cell gets no reference to it.
    // Entries must therefore reach InitCells already in rank order.
    Engine::Text* rank = B::MakeLabel("Rank", rowRect, std::to_string(i + 1), {80, 70}, 36);
    rank->SetColor(Engine::Color::black());
    rank->transform()->SetLocalPosition({-330, 0, 0});
    cell->_userNameText = B::MakeLabel("UserName", rowRect, "", {400, 70}, 36);
    cell->_userNameText->SetColor(Engine::Color::black());
    cell->_userNameText->transform()->SetLocalPosition({-60, 0, 0});
    cell->_scoreText = B::MakeLabel("Score", rowRect, "", {240, 70}, 36);
    cell->_scoreText->SetColor(Engine::Color::black());
    cell->_scoreText->transform()->SetLocalPosition({250, 0, 0});
    popup->rankingPopupCells.emplace_back(cell);
  }
  popup->confirmButton =
      B::MakeButton("ConfirmButton", box, std::string(StringDefine::BTN_CONFIRM), {300, 100}, {0, -250});
}

}  // namespace Plimora
