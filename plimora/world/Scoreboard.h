// Scoreboard: a board in the town that shows the top of a ranking, one nickname and one score label
// per rank slot; slots past the ranking's end are hidden. A failed ranking leaves the board as the
// scene placed it. Owned by its GameObject; main thread only.
#pragma once

#include <vector>

#include "engine/async/Task.h"
#include "engine/core/Behaviour.h"
#include "engine/core/Ref.h"
#include "engine/render/TextMesh.h"
#include "plimora/backend/MissionRecords.h"
#include "plimora/games/LeaderboardTypes.h"

namespace Plimora {

class Scoreboard : public Engine::Behaviour {
 public:
  // Set in the scene; both label lists have one label per slot.
  LeaderboardTypes type = LeaderboardTypes::OverallRanking;
  std::vector<Engine::Ref<Engine::TextMesh>> nicknames;
  std::vector<Engine::Ref<Engine::TextMesh>> scores;

  Scoreboard() = default;
  Scoreboard(const Scoreboard& other) = default;

  const Network::ResGetRank::RankList& RankList() const { return _rankList; }

  void Start() override;

 private:
  Engine::Task<> ShowRanking();
  void ShowSlots();

  Network::ResGetRank::RankList _rankList;
};

}  // namespace Plimora
