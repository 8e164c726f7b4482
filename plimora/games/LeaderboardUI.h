// LeaderboardUI: the ranking panel: the overall, jump-up and running rankings over all users or over
// the user's friends, with the user's own rank and one row per ranked user. Every opening asks the
// backend once per scope (RankDataManager keeps the answers while the panel is open). Owned by its
// GameObject on a panel canvas; main thread only.
//
//   if (auto* ranking = PlimoraUIManager::Instance().RequestGetUI<LeaderboardUI>(true))
//     ranking->SelectTab(LeaderboardTypes::OverallRanking);
#pragma once

#include <string_view>
#include <vector>

#include "engine/async/Task.h"
#include "engine/core/GameObject.h"
#include "engine/core/Ref.h"
#include "engine/ui/Text.h"
#include "engine/ui/Toggle.h"
#include "plimora/backend/MissionRecords.h"
#include "plimora/games/LeaderboardCell.h"
#include "plimora/games/LeaderboardTypes.h"
#include "plimora/games/RankTypeCodes.h"
#include "plimora/ui/PlimoraUIPanelBase.h"
#include "plimora/ui/ProfileUI.h"

namespace Plimora {

class LeaderboardUI : public UI::PlimoraUIPanelBase {
 public:
  static constexpr const char* kMenuCode = "2233";
  static constexpr const char* kOverallDescription = "미션 완료 개수, 친구 수 및 W코인을 합산한 순위입니다";
  static constexpr const char* kAllDescriptionFormat = "웬들 전체 사용자의 {0} 랭킹 입니다.";
  static constexpr const char* kFriendDescriptionFormat = "웬들 친구 사용자간의 {0} 랭킹 입니다.";
  static constexpr const char* kRankingNameFormat = "내{0}랭킹";

  // Set on the template; rankingToggles is indexed by LeaderboardTypes.
  std::vector<Engine::Ref<LeaderboardCell>> leaderboardCells;
  std::vector<Engine::Ref<Engine::Toggle>> rankingToggles;
  Engine::Ref<Engine::GameObject> _noGameFriendObject;
  Engine::Ref<Engine::Text> _overallRankingDescriptionText;
  Engine::Ref<Engine::Text> rankingNameText;
  Engine::Ref<UI::ProfileUI> profileUi;
  Engine::Ref<Engine::Text> myRankText;
  Engine::Ref<Engine::Text> myRankTotalCountText;
  Engine::Ref<Engine::GameObject> score;
  Engine::Ref<Engine::Text> scoreText;
  Engine::Ref<Engine::GameObject> record;
  Engine::Ref<Engine::Text> recordText;
  Engine::Ref<Engine::GameObject> _leaderboardTabsAllObject;
  Engine::Ref<Engine::GameObject> _leaderboardTabsFriendObject;

  LeaderboardUI() = default;
  LeaderboardUI(const LeaderboardUI& other) = default;

  LeaderboardTypes CurrentRankingType() const { return _currentRankingType; }
  void SetCurrentRankingType(LeaderboardTypes type);
  RankTypeCodes CurrentLeaderboardType() const { return _currentLeaderboardType; }
  void SetCurrentLeaderboardType(RankTypeCodes type);

  // Switches the tab at the end of this frame, after the panel's own opening has run.
  void SelectTab(LeaderboardTypes type);
  void OnToggleAllRanking(bool isOn);
  void OnToggleFriendRanking(bool isOn);
  void OnToggleOverallRanking(bool isOn);
  void OnToggleJumpUp(bool isOn);
  void OnToggleLetsRun(bool isOn);
  // Not awaited by its callers; the display that finishes last fills the rows.
  Engine::Task<> UpdateUI();

  void OnOpenUI() override;
  void OnCloseUI() override;

  static std::string_view GetLeaderBoardTypeName(LeaderboardTypes type);
  static void BuildTemplate(Engine::GameObject& root);

 private:
  static Engine::Task<> SelectTabAtEndOfFrame(Engine::Ref<LeaderboardUI> self, LeaderboardTypes type);
  void UpdateLeaderboardTypeUI();
  void UpdateMyRankUI(const Network::ResGetRank::RankList& list);
  void UpdateLeaderBoardCells(const Network::ResGetRank::RankList& list);
  void UpdateNoFriendUI(const Network::ResGetRank::RankList& list);

  LeaderboardTypes _currentRankingType = LeaderboardTypes::OverallRanking;
  RankTypeCodes _currentLeaderboardType = RankTypeCodes::All;
};

}  // namespace Plimora
