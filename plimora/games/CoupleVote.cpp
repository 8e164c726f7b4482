/*
 * Turns the backend's vote record into a list of couples and paints it on the board. Awake makes
 * the board the shared instance and starts a first read, which UpdateCoupleVote can repeat without
 * waiting for the reply. Reading and voting both go through UpdateData, so they give the same
 * order and leader marks.
 */
#include "plimora/games/CoupleVote.h"

#include <algorithm>
#include <charconv>
#include <string>

#include "engine/core/Objects.h"
#include "plimora/backend/MiboNetworkManager.h"

namespace Plimora {

CoupleVote* CoupleVote::Instance() {
  if (!instance) instance = Engine::FindObjectOfType<CoupleVote>(true);
  return instance.get();
}

void CoupleVote::Awake() {
  instance = this;
  UpdateCoupleVote();
}

void CoupleVote::OnDestroy() {
  // Another board may have taken the place since; only the own entry is cleared.
  if (instance.get() == this) instance = nullptr;
}

void CoupleVote::UpdateCoupleVote() { Refresh().Forget(); }

Engine::Task<> CoupleVote::Refresh() {
  // The board can be destroyed during the wait, so it is held by a Ref and tested before use.
  Engine::Ref<CoupleVote> self(this);
  const std::optional<std::vector<CoupleData>> couples = co_await GetUpdateVoteData();
  if (self && couples) self->Show(*couples);
}

void CoupleVote::Show(const std::vector<CoupleData>& couples) {
  for (std::size_t i = 0; i < couples.size(); ++i) {
    // The two lists are checked apart, as their lengths may differ; entries beyond the vote's
    // couples keep what they showed.
    if (i < voteTextList.size() && voteTextList[i]) voteTextList[i]->SetText(std::to_string(couples[i].votingResult));
    if (i < bestCoupleObj.size() && bestCoupleObj[i]) bestCoupleObj[i]->SetActive(couples[i].bestCouple);
  }
}

Engine::Task<std::optional<std::vector<CoupleData>>> CoupleVote::GetUpdateVoteData() {
  co_return UpdateData(co_await Network::MiboNetworkManager::Instance().GetVoteFeedback(Network::VoteType::Tivra));
}

Engine::Task<std::optional<std::vector<CoupleData>>> CoupleVote::SetVoteData(std::int32_t option) {
  co_return UpdateData(co_await Network::MiboNetworkManager::Instance().SetVoteFeedback(Network::VoteType::Tivra, option));
}

std::optional<std::vector<CoupleData>> CoupleVote::UpdateData(const std::optional<Network::Vote>& vote) {
  if (!vote) return std::nullopt;
  std::vector<CoupleData> couples;
  // The map keeps its keys in text order, as the cells are laid out: 1, 10, 2.
  for (const auto& [key, count] : vote->voteFeedbackList) {
    std::int32_t option = 0;
    const auto [end, error] = std::from_chars(key.data(), key.data() + key.size(), option);
    // The whole key must be a number that fits: "12a", an empty key and an overflowing one are
    // skipped.
    if (error != std::errc() || end != key.data() + key.size()) continue;
    couples.push_back({count, option, false, vote->myVoteOptionSeqNo == option});
  }
  // An empty list has no maximum to read below.
  if (couples.empty()) return couples;
  const std::int32_t leading =
      std::max_element(couples.begin(), couples.end(),
                       [](const CoupleData& a, const CoupleData& b) { return a.votingResult < b.votingResult; })
          ->votingResult;
  // Counts 5, 9, 9 mark the last two; when all are 0, every couple leads.
  for (CoupleData& couple : couples) couple.bestCouple = couple.votingResult == leading;
  return couples;
}

}  // namespace Plimora
