/*
 * Keeps two choices, which ranking is shown and whether it covers all users or friends, and
 * redraws the panel from them. Each setter stores its choice and starts UpdateUI, which awaits the
 * rank data, picks one of the three lists in the answer and passes it to the user's own rank, the
 * rows and the no-friend notice. The coroutines hold a Ref to the panel and stop if it was
 * destroyed while they waited. Closing the panel clears the rank data and the cached profile
 * images.
 */
#include "plimora/games/LeaderboardUI.h"

#include <optional>
#include <string>

#include "engine/core/Wait.h"
#include "plimora/backend/MiboNetworkManager.h"
#include "plimora/backend/NetworkManager.h"
#include "plimora/core/CachedAssetDictionary.h"
#include "plimora/core/TextFormat.h"
#include "plimora/games/RankDataManager.h"

namespace Plimora {

void LeaderboardUI::SetCurrentRankingType(LeaderboardTypes type) {
  _currentRankingType = type;
  UpdateUI().Forget();
}

void LeaderboardUI::SetCurrentLeaderboardType(RankTypeCodes type) {
  _currentLeaderboardType = type;
  UpdateUI().Forget();
}

void LeaderboardUI::SelectTab(LeaderboardTypes type) {
  SelectTabAtEndOfFrame(Engine::Ref<LeaderboardUI>(this), type).Forget();
}

// Static with a Ref parameter, because the panel can be destroyed before the frame ends and no
// member may be touched until that is checked.
Engine::Task<> LeaderboardUI::SelectTabAtEndOfFrame(Engine::Ref<LeaderboardUI> self, LeaderboardTypes type) {
  co_await Engine::WaitForEndOfFrame();
  if (!self) co_return;
  const auto index = static_cast<std::size_t>(type);
  // The enum value is the index into rankingToggles, so JumpUp = 1 means the second toggle and the
  // order of the toggles must match the enum. The toggle is set without notifying, as its handler
  // would start an update besides the one below. With no toggle at that index the ranking still
  // changes.
  if (index < self->rankingToggles.size() && self->rankingToggles[index])
    self->rankingToggles[index]->SetIsOnWithoutNotify(true);
  self->_currentRankingType = type;
  self->UpdateUI().Forget();
}

// Toggles report going off as well as on. In this and the handlers below only the on call acts, so
// a change of tab starts one update and not two.
void LeaderboardUI::OnToggleAllRanking(bool isOn) {
  if (isOn) SetCurrentLeaderboardType(RankTypeCodes::All);
}
void LeaderboardUI::OnToggleFriendRanking(bool isOn) {
  if (isOn) SetCurrentLeaderboardType(RankTypeCodes::Friend);
}
void LeaderboardUI::OnToggleOverallRanking(bool isOn) {
  if (isOn) SetCurrentRankingType(LeaderboardTypes::OverallRanking);
}
void LeaderboardUI::OnToggleJumpUp(bool isOn) {
  if (isOn) SetCurrentRankingType(LeaderboardTypes::JumpUp);
}
void LeaderboardUI::OnToggleLetsRun(bool isOn) {
  if (isOn) SetCurrentRankingType(LeaderboardTypes::LetsRun);
}

void LeaderboardUI::OnOpenUI() { Network::NetworkManager::Instance()->CreateUserMenuUsage(kMenuCode); }

void LeaderboardUI::OnCloseUI() {
  RankDataManager::ClearRankData();
  CachedAssetDictionary::Clear(CachedAssetDictionaryInstanceKeys::ProfileImages);
  Network::NetworkManager::Instance()->CreateUserMenuOut(std::string(kMenuCode));
}

// The names bring their own spaces to the formats they are put into; the overall ranking has no
// name and gives a single space. The return after the switch covers values outside the enum.
std::string_view LeaderboardUI::GetLeaderBoardTypeName(LeaderboardTypes type) {
  switch (type) {
    case LeaderboardTypes::OverallRanking:
      return " ";
    case LeaderboardTypes::JumpUp:
      return " 점프업 ";
    case LeaderboardTypes::LetsRun:
      return " 렛츠런 ";
  }
  return "";
}

Engine::Task<> LeaderboardUI::UpdateUI() {
  Engine::Ref<LeaderboardUI> self(this);
  std::optional<Network::ResGetRank> answer;
  // For a type that is neither All nor Friend no request is made; the answer stays empty and only
  // the descriptions are refreshed.
  if (_currentLeaderboardType == RankTypeCodes::All)
    answer = co_await RankDataManager::GetAllRankData(false);
  else if (_currentLeaderboardType == RankTypeCodes::Friend)
    answer = co_await RankDataManager::GetFriendRankData(false);
  // The panel may have been destroyed during the await, so from here on members are reached only
  // through self.
  if (!self) co_return;
  // The panel's types as they are now: a tab switched during the request picks from this answer.
  self->UpdateLeaderboardTypeUI();
  // Without an answer the new descriptions are already in place, while the user's rank and the
  // rows keep what they showed before.
  if (!answer) co_return;
  const Network::ResGetRank::RankList* list = nullptr;
  switch (self->_currentRankingType) {
    case LeaderboardTypes::OverallRanking:
      list = &answer->plimoraRank;
      break;
    case LeaderboardTypes::JumpUp:
      list = &answer->jumpupRank;
      break;
    case LeaderboardTypes::LetsRun:
      list = &answer->letsrunRank;
      break;
  }
  if (!list) co_return;
  self->UpdateMyRankUI(*list);
  self->UpdateLeaderBoardCells(*list);
  self->UpdateNoFriendUI(*list);
}

void LeaderboardUI::UpdateLeaderboardTypeUI() {
  const std::string name(GetLeaderBoardTypeName(_currentRankingType));
  if (_overallRankingDescriptionText) {
    if (_currentRankingType == LeaderboardTypes::OverallRanking)
      _overallRankingDescriptionText->SetText(kOverallDescription);
    else
      _overallRankingDescriptionText->SetText(TextFormat::Format(
          _currentLeaderboardType == RankTypeCodes::All ? kAllDescriptionFormat : kFriendDescriptionFormat, {name}));
  }
  if (rankingNameText) rankingNameText->SetText(TextFormat::Format(kRankingNameFormat, {name}));
}

void LeaderboardUI::UpdateMyRankUI(const Network::ResGetRank::RankList& list) {
  const Network::UserData& user = Network::MiboNetworkManager::Instance().GetUserData();
  if (profileUi) {
    // The picture path is in the sign-in record, which may be absent; an empty path is passed
    // then, and the nickname is read separately.
    const auto& signIn = user.signInInfo();
    profileUi->SetProfile(signIn ? signIn->userInfo.profileImageFilePath.value_or("") : std::string(),
                          user.nickname().value_or(""), false);
  }
  // Zero means there is nothing to show: rank 12 of 340 reads "12" and "/340", while two zeros
  // read "-" and "/-".
  if (myRankText) myRankText->SetText(list.userRankNo == 0 ? "-" : std::to_string(list.userRankNo));
  if (myRankTotalCountText)
    myRankTotalCountText->SetText(list.totalCount == 0 ? "/-"
                                                       : TextFormat::Format("/{0}", {std::to_string(list.totalCount)}));
  const bool overall = _currentRankingType == LeaderboardTypes::OverallRanking;
  if (score) score->SetActive(overall);
  if (record) record->SetActive(!overall);
  // A missing score counts as "0", and both are shown as "-". The comparison is on text, so "0.0"
  // would be shown as it is.
  const std::string point = list.rankPoint.value_or("0");
  Engine::Text* shown = overall ? scoreText.get() : recordText.get();
  if (shown) shown->SetText(point == "0" ? "-" : point);
}

void LeaderboardUI::UpdateLeaderBoardCells(const Network::ResGetRank::RankList& list) {
  // The loop runs over the rows and not the entries: with ten rows and three entries, rows 0 to 2
  // are filled and the other seven hidden. Entries beyond the last row are not shown.
  for (std::size_t i = 0; i < leaderboardCells.size(); ++i) {
    LeaderboardCell* cell = leaderboardCells[i].get();
    if (!cell) continue;
    const bool shown = i < list.rankList.size();
    cell->gameObject()->SetActive(shown);
    if (shown) cell->SetData(list.rankList[i], _currentRankingType);
  }
}

void LeaderboardUI::UpdateNoFriendUI(const Network::ResGetRank::RankList& list) {
  if (!_noGameFriendObject) return;
  // Set on each answer, so the notice also disappears again once friends have ranks or the panel
  // is switched to all users, whose empty list does not bring it up.
  _noGameFriendObject->SetActive(list.rankList.empty() && _currentLeaderboardType == RankTypeCodes::Friend);
}

}  // namespace Plimora
