// LeaderboardCell: one row of the leaderboard: the user's profile, the score (overall ranking) or the
// record (minigames), and the button that visits the user's town after a question. Owned by its
// GameObject in the leaderboard; main thread only.
#pragma once

#include <cstdint>
#include <string>

#include "engine/core/Behaviour.h"
#include "engine/core/GameObject.h"
#include "engine/core/Ref.h"
#include "engine/ui/Text.h"
#include "plimora/backend/MissionRecords.h"
#include "plimora/games/LeaderboardTypes.h"
#include "plimora/social/VisitTownButton.h"
#include "plimora/ui/ProfileUI.h"

namespace Plimora {

class LeaderboardCell : public Engine::Behaviour {
 public:
  // Set on the template; the visit button may be absent.
  Engine::Ref<UI::ProfileUI> _profileUi;
  Engine::Ref<VisitTownButton> _visitTownButton;
  Engine::Ref<Engine::GameObject> _overallRankingScore;
  Engine::Ref<Engine::Text> _recordedScoreText;
  Engine::Ref<Engine::GameObject> _gameRankingScore;
  Engine::Ref<Engine::Text> _recordedTimeText;

  LeaderboardCell() = default;
  LeaderboardCell(const LeaderboardCell& other) = default;

  void SetData(const Network::ResGetRank::Rank& rank, LeaderboardTypes rankingType);
  // Asks first; a yes closes the leaderboard before the move starts.
  void OnVisitTownButton();

  std::int32_t UserSeqNo() const { return _userSeqNo; }
  const std::string& UserNickname() const { return _userNickname; }

 private:
  std::int32_t _userSeqNo = 0;
  std::string _userNickname;
};

}  // namespace Plimora
