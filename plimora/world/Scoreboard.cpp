/*
 * Requests the rankings at start, keeps the list that matches the board's type and writes it into
 * the labels slot by slot.
 */
#include "plimora/world/Scoreboard.h"

#include <string>

#include "engine/core/GameObject.h"
#include "plimora/games/RankDataManager.h"

namespace Plimora {

namespace {

void Set(const Engine::Ref<Engine::TextMesh>& label, bool shown, const std::optional<std::string>& text = {}) {
  if (!label) return;
  label->gameObject()->SetActive(shown);
  if (shown) label->SetText(text.value_or(""));
}

}  // namespace

void Scoreboard::Start() { ShowRanking().Forget(); }

Engine::Task<> Scoreboard::ShowRanking() {
  // The board can be destroyed while the request is out, so after the wait its members are reached
  // only through this checked reference.
  const Engine::Ref<Scoreboard> self(this);
  const auto ranking = co_await RankDataManager::GetAllRankData(false);
  if (!ranking || !self) co_return;
  switch (self->type) {
    case LeaderboardTypes::OverallRanking:
      self->_rankList = ranking->plimoraRank;
      break;
    case LeaderboardTypes::JumpUp:
      self->_rankList = ranking->jumpupRank;
      break;
    case LeaderboardTypes::LetsRun:
      self->_rankList = ranking->letsrunRank;
      break;
    default:
      co_return;
  }
  self->ShowSlots();
}

void Scoreboard::ShowSlots() {
  const std::vector<Network::ResGetRank::Rank>& ranks = _rankList.rankList;
  for (std::size_t i = 0; i < nicknames.size(); ++i) {
    const bool shown = i < ranks.size();
    // A rank without a nickname keeps its slot visible with empty text; only slots past the list's
    // end, such as the fourth of three ranks, are hidden.
    Set(nicknames[i], shown, shown ? ranks[i].userNickname : std::nullopt);
    if (i < scores.size()) Set(scores[i], shown, shown ? ranks[i].rankPoint : std::nullopt);
  }
}

}  // namespace Plimora
