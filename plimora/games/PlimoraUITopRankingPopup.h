// PlimoraUITopRankingPopup: the popup of a minigame's best results, requested from the UI manager by
// the name "TopRankingPopup": one row per entry given, as many as it has rows. Owned by its
// GameObject on the popup canvas; main thread only.
//
//   auto* popup = dynamic_cast<PlimoraUITopRankingPopup*>(ui.RequestGetPopup(PlimoraUITopRankingPopup::kPopupName));
//   popup->InitCells(rows);
#pragma once

#include <vector>

#include "engine/core/Ref.h"
#include "plimora/games/TopRankingPopupCell.h"
#include "plimora/games/TopRankingPopupCellData.h"
#include "plimora/ui/PlimoraUIConfirmPopup.h"

namespace Plimora {

class PlimoraUITopRankingPopup : public UI::PlimoraUIConfirmPopup {
 public:
  static constexpr const char* kPopupName = "TopRankingPopup";
  static constexpr const char* kPopupPath = "_Local/Blueprints/UI/Popup/TopRankingPopup";
  static constexpr int kRows = 5;

  // Set on the template.
  std::vector<Engine::Ref<TopRankingPopupCell>> rankingPopupCells;

  PlimoraUITopRankingPopup() = default;
  PlimoraUITopRankingPopup(const PlimoraUITopRankingPopup& other) = default;

  // Entries beyond the rows are not shown; rows beyond the entries are hidden.
  void InitCells(const std::vector<TopRankingPopupCellData>& cells);

  static void BuildTemplate(Engine::GameObject& root);
};

}  // namespace Plimora
