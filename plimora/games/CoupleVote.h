// CoupleVote: the in-world board of the best-couple vote (the backend's vote Tivra): one text per
// couple with its votes and a mark on every leader, in the options' text order (1, 10, 2). It owns
// the two backend calls the vote popup makes too. Owned by its GameObject; main thread only.
//
//   std::optional<std::vector<CoupleData>> couples = co_await CoupleVote::GetUpdateVoteData();
#pragma once

#include <optional>
#include <vector>

#include "engine/async/Task.h"
#include "engine/core/Behaviour.h"
#include "engine/core/GameObject.h"
#include "engine/core/Ref.h"
#include "engine/ui/Text.h"
#include "plimora/backend/SecretRoomRecords.h"
#include "plimora/games/CoupleData.h"

namespace Plimora {

class CoupleVote : public Engine::Behaviour {
 public:
  // Set in the scene, one per couple in option order; the board fills as many as the vote has.
  std::vector<Engine::Ref<Engine::Text>> voteTextList;
  std::vector<Engine::Ref<Engine::GameObject>> bestCoupleObj;

  CoupleVote() = default;
  CoupleVote(const CoupleVote& other) = default;

  // The board of the loaded scene, found on first use; none without one.
  static CoupleVote* Instance();

  // Reads the tally again and shows it; a failed read leaves the board as it was.
  void UpdateCoupleVote();
  // The couples of the vote now, or none when it cannot be read.
  static Engine::Task<std::optional<std::vector<CoupleData>>> GetUpdateVoteData();
  // Casts the user's vote for the option; the tally after it, or none.
  static Engine::Task<std::optional<std::vector<CoupleData>>> SetVoteData(std::int32_t option);
  // The couples in the option keys' text order, every couple with the top count a leader.
  static std::optional<std::vector<CoupleData>> UpdateData(const std::optional<Network::Vote>& vote);

  void Awake() override;
  void OnDestroy() override;

 private:
  Engine::Task<> Refresh();
  void Show(const std::vector<CoupleData>& couples);

  static inline Engine::Ref<CoupleVote> instance;
};

}  // namespace Plimora
