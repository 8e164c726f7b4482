/*
 * Fills one leaderboard row from a rank record and asks before a visit to that user's town.
 * SetData keeps the user's number and nickname and sets up the visit button, so it has to run
 * before OnVisitTownButton, whose question and move depend on them.
 */
#include "plimora/games/LeaderboardCell.h"

#include "engine/ui/RichTextMarkup.h"
#include "plimora/core/StringDefine.h"
#include "plimora/core/TextFormat.h"
#include "plimora/games/LeaderboardUI.h"
#include "plimora/ui/PlimoraUIManager.h"
#include "plimora/ui/PopupExtensions.h"

namespace Plimora {

void LeaderboardCell::SetData(const Network::ResGetRank::Rank& rank, LeaderboardTypes rankingType) {
  _userSeqNo = rank.userSeqNo;
  _userNickname = rank.userNickname.value_or("");
  if (_profileUi) _profileUi->SetProfile(rank.userProfileImage.value_or(""), _userNickname, false);
  if (_visitTownButton) _visitTownButton->Set(_userSeqNo, rank.userTownOpenYn == 'Y', rank.userTownEditYn == 'Y');
  // A row is filled again when the ranking changes, so both score objects are set each time;
  // otherwise the one from the previous ranking would stay visible.
  const bool overall = rankingType == LeaderboardTypes::OverallRanking;
  if (_overallRankingScore) _overallRankingScore->SetActive(overall);
  if (_gameRankingScore) _gameRankingScore->SetActive(!overall);
  Engine::Text* shown = overall ? _recordedScoreText.get() : _recordedTimeText.get();
  if (shown) shown->SetText(rank.rankPoint.value_or(""));
}

void LeaderboardCell::OnVisitTownButton() {
  using namespace UI;
  // The nickname is text chosen by a user, so it is escaped to keep markup in it from styling the
  // question.
  const std::string question =
      TextFormat::Format(StringDefine::VISIT_TOWN_FORMAT, {Engine::RichTextMarkup::Escape(_userNickname)});
  // This runs when the popup is answered, by which time the row may be gone, so it holds a Ref.
  UIAction visit = [self = Engine::Ref<LeaderboardCell>(this)] {
    if (!self) return;
    if (auto* leaderboard = PlimoraUIManager::Instance().PeekUI<LeaderboardUI>()) leaderboard->CloseUI();
    if (self->_visitTownButton) self->_visitTownButton->Visit();
  };
  PlimoraUICommonPopup* popup = PlimoraUIManager::Instance().RequestGetCommonPopup() | setContent(question) |
                                addConfirmButtonClicked(visit) | showCancelButton();
  if (popup) popup->Show();
}

}  // namespace Plimora
