// PlimoraUIBestCoupleVotePopup: the best-couple vote popup, requested from the UI manager by the name
// "BestCoupleVoteUIPopup": every couple's cell with its votes and leader look, the user's vote on and
// locked, and a vote cast by turning a couple's toggle on. Closing it refreshes the board. Owned by
// its GameObject on the popup canvas; main thread only.
#pragma once

#include <cstdint>
#include <optional>
#include <vector>

#include "engine/async/Task.h"
#include "engine/core/Ref.h"
#include "plimora/games/CoupleData.h"
#include "plimora/games/CoupleInfo.h"
#include "plimora/ui/PlimoraUIConfirmCancelPopup.h"

namespace Plimora {

class PlimoraUIBestCoupleVotePopup : public UI::PlimoraUIConfirmCancelPopup {
 public:
  static constexpr const char* kPopupName = "BestCoupleVoteUIPopup";
  static constexpr const char* kPopupPath = "_Local/Blueprints/UI/Popup/BestCoupleVoteUIPopup";
  static constexpr int kCouples = 4;
  static constexpr int kBackgrounds = 3;

  // Set on the template, in the options' text order.
  std::vector<Engine::Ref<CoupleInfo>> coupleInfoList;

  PlimoraUIBestCoupleVotePopup() = default;
  PlimoraUIBestCoupleVotePopup(const PlimoraUIBestCoupleVotePopup& other) = default;

  // Fills the cells from the list; nothing for none. The first fill also wires the toggles.
  void InitVoteData(const std::optional<std::vector<CoupleData>>& list);
  void SetToggleGroup();
  const std::vector<CoupleData>& VoteDataList() const { return voteDataList; }
  // Whether the cells have been filled once and their toggles wired.
  bool IsInit() const { return isInit; }

  void Awake() override;
  void OnDisable() override;

  static void BuildTemplate(Engine::GameObject& root);

 private:
  Engine::Task<> Init();
  Engine::Task<> VoteBtnClick(std::int32_t option);

  std::vector<CoupleData> voteDataList;
  bool isInit = false;
};

}  // namespace Plimora
