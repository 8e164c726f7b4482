#include <gtest/gtest.h>

#include "plimora/backend/EndpointTableTesting.h"
#include "plimora/backend/StringUtility.h"

namespace Plimora::Network {
namespace {

using Json = Engine::JsonValue;

const Json kNoRace = {{"userSeqNo", 1001}, {"bumpyraceHighScore", nullptr}, {"bumpyraceHighScoreTime", nullptr}};
const Json kJump = {{"userSeqNo", 1001}, {"jumpupHighScore", 4200}, {"jumpupHighScoreTime", "00:01:23.456"}};
const Json kFriends = Json::array({{{"userSeqNo", 2002},
                                    {"nickname", "민지"},
                                    {"jumpupHighScore", 5100},
                                    {"jumpupHighScoreTime", "00:01:02.000"},
                                    {"lastUpdateDatetime", "2026-12-27T18:00:00"}}});

std::vector<EndpointRow> MiniGameRows() {
  const std::string encryptedScore = *StringUtility::AesEncrypt("4200", StringUtility::DEFAULT_AES_KEY());
  return {
      {"GetBumpyraceHighScore before any race", "MiniGame/GetBumpyraceHighScore", ErrorKind::Action, kNoRace,
       {{"userSeqNo", "1001"}}, {}, kNoRace, WithoutResult::Nothing,
       [](RowContext c) { return Yielding(c.client.GetBumpyraceHighScore(c.errors.Action())); }},
      {"SetBumpyraceHighScore", "MiniGame/SetBumpyraceHighScore", ErrorKind::Action, nullptr,
       {{"userSeqNo", "1001"}, {"highScore", "4200"}, {"time", "00:01:23.456"}}, {}, true, WithoutResult::True,
       [](RowContext c) { return Yielding(c.client.SetBumpyraceHighScore(4200, "00:01:23.456", c.errors.Action())); }},
      {"GetJumpupHighScore", "MiniGame/GetJumpupHighScore", ErrorKind::Action, kJump, {{"userSeqNo", "1001"}}, {},
       kJump, WithoutResult::Nothing,
       [](RowContext c) { return Yielding(c.client.GetJumpupHighScore(c.errors.Action())); }},
      {"GetJumpupHighScoreFriend", "MiniGame/GetJumpupHighScoreFriend", ErrorKind::Action, kFriends,
       {{"userSeqNo", "1001"}}, {}, kFriends, WithoutResult::Nothing,
       [](RowContext c) { return Yielding(c.client.GetJumpupHighScoreFriend(c.errors.Action())); }},
      {"GetJumpupHighScoreFriend with no friends", "MiniGame/GetJumpupHighScoreFriend", ErrorKind::Action,
       Json::array(), {{"userSeqNo", "1001"}}, {}, Json::array(), WithoutResult::Nothing,
       [](RowContext c) { return Yielding(c.client.GetJumpupHighScoreFriend(c.errors.Action())); }},
      {"SetJumpupHighScore", "MiniGame/SetJumpupHighScore", ErrorKind::Action, nullptr,
       {{"userSeqNo", "1001"}, {"highScore", encryptedScore}, {"time", "00:01:23.456"}}, {}, true,
       WithoutResult::True,
       [](RowContext c) { return Yielding(c.client.SetJumpupHighScore(4200, "00:01:23.456", c.errors.Action())); }},
      {"SetFarmHarvest", "MiniGame/SetFarmHarvest", ErrorKind::Action, {{"userSeqNo", 1001}, {"userHarvestCount", 7}},
       {{"userSeqNo", "1001"}}, {}, 7, WithoutResult::Throws,
       [](RowContext c) { return Yielding(c.client.SetFarmHarvest(c.errors.Action())); }},
  };
}

class MiboNetworkManagerMiniGameTest : public EndpointTableTest {};

TEST_F(MiboNetworkManagerMiniGameTest, EveryOperationInEverySituation) { RunEverySituation(MiniGameRows()); }

TEST_F(MiboNetworkManagerMiniGameTest, ARaceNotRunYetHasNoScoreNorTime) {
  backend.Script("MiniGame/GetBumpyraceHighScore", Reply::Envelope(200, "ok", kNoRace));
  auto race = Client().GetBumpyraceHighScore();
  const std::optional<ResGetBumpyraceHighScore> score = Await(std::move(race));
  ASSERT_TRUE(score);
  EXPECT_FALSE(score->bumpyraceHighScore.has_value());
  EXPECT_FALSE(score->BumpyraceHighScoreTime().has_value());
}

}  // namespace
}  // namespace Plimora::Network
