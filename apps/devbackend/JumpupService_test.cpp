/*
 * Checks the time parser directly and the jump game endpoints through the backend. The fixture's
 * Run sends an encrypted score as a chosen user and Best reads back the record of whoever token
 * names. Since Run leaves its user signed in, the order of calls decides who asks next, and tests
 * set token again where they need somebody else.
 */
#include "apps/devbackend/JumpupService.h"

#include <gtest/gtest.h>

#include "apps/devbackend/DefaultProfileTest.h"
#include "apps/devbackend/FieldCipher.h"

namespace Plimora::Dev {
namespace {

class JumpupServiceTest : public DefaultProfileTest {
 protected:
  int Run(const std::string& user, int score, const std::string& time) {
    token = backend.TEST_IssueToken(std::stoi(user));
    return Post("MiniGame/SetJumpupHighScore",
                {{"userSeqNo", user}, {"highScore", cipher.AesEncrypt(std::to_string(score))}, {"time", time}})
        .value("code", 0);
  }
  nlohmann::json Best() { return Post("MiniGame/GetJumpupHighScore", {{"userSeqNo", "1001"}})["result"]; }

  // Run depends on this cipher agreeing with the one the backend decrypts with.
  const FieldCipher cipher{"QPIYRQGOBYDNNIUYUG", Base64Decode("pRI1fgYBV6PbdavXcA==").value_or("")};
};

TEST(JumpupServiceTime, RunTimesAreReadAsHoursMinutesSecondsAndFraction) {
  const struct {
    const char* text;
    std::optional<double> seconds;
  } cases[] = {{"00:01:01.500", 61.5}, {"00:01:02", 62}, {"01:00:00.25", 3600.25}, {"00:61:00", std::nullopt},
               {"1:02", std::nullopt},  {"", std::nullopt}, {"00:00:0x", std::nullopt}, {"00:00:01.", std::nullopt}};
  // Compared exactly, which works because .5 and .25 have exact binary forms; a fraction such as
  // .1 could need a tolerance.
  for (const auto& c : cases) EXPECT_EQ(JumpupService::Seconds(c.text), c.seconds) << c.text;
}

TEST_F(JumpupServiceTest, OnlyAFasterRunReplacesTheRecord) {
  EXPECT_EQ(Best()["jumpupHighScoreTime"], nullptr) << "no run yet";
  EXPECT_EQ(Best()["jumpupHighScore"], 0);
  ASSERT_EQ(Run("1001", 10, "00:01:02"), 200);
  // 90 seconds against the held 62: the request succeeds although the record stays, so the code
  // does not tell whether a run was kept.
  ASSERT_EQ(Run("1001", 12, "00:01:30"), 200);
  EXPECT_EQ(Best()["jumpupHighScoreTime"], "00:01:02") << "a slower run is not kept";
  ASSERT_EQ(Run("1001", 4, "00:01:01.500"), 200);
  EXPECT_EQ(Best()["jumpupHighScoreTime"], "00:01:01.500");
  // The score drops from 10 to 4, which shows that a faster run replaces the whole record.
  EXPECT_EQ(Best()["jumpupHighScore"], 4);
  EXPECT_NE(Run("1001", 4, "soon"), 200);
  token = backend.TEST_IssueToken(1001);
  // Ten seconds would beat the held 61.5, so the unchanged record below proves that the run was
  // refused and not merely slower.
  EXPECT_NE(Post("MiniGame/SetJumpupHighScore", {{"highScore", "4"}, {"time", "00:00:10"}}).value("code", 0), 200)
      << "a score in the clear is refused";
  EXPECT_EQ(Best()["jumpupHighScoreTime"], "00:01:01.500");
}

TEST_F(JumpupServiceTest, TheRankingHoldsTheUserAndFriendsWhoHaveRun) {
  ASSERT_EQ(Run("1002", 8, "00:00:50"), 200);
  token = backend.TEST_IssueToken(1001);
  // 1002 already has a run but is no friend yet, so it must not appear.
  EXPECT_TRUE(Post("MiniGame/GetJumpupHighScoreFriend", {})["result"].empty()) << "no friend, no run of one's own";
  ASSERT_EQ(Post("Member/InviteFriend", {{"userSeqNo", "1002"}}).value("code", 0), 200);
  // The invited user has to accept, hence the change of token; the Run call below switches back to
  // 1001, who then asks for the ranking.
  token = backend.TEST_IssueToken(1002);
  ASSERT_EQ(Post("Member/SetInviteFriendAcceptYn", {{"userSeqNo", "1001"}, {"acceptYn", "Y"}}).value("code", 0), 200);
  ASSERT_EQ(Run("1001", 4, "00:01:01.500"), 200);
  const nlohmann::json ranking = Post("MiniGame/GetJumpupHighScoreFriend", {})["result"];
  ASSERT_EQ(ranking.size(), 2u);
  // 1001 comes first despite the slower time, 61.5 seconds against 50, because the asking user
  // leads the list.
  EXPECT_EQ(ranking[0]["userSeqNo"], 1001);
  EXPECT_EQ(ranking[0]["nickname"], "개발자");
  EXPECT_EQ(ranking[0]["jumpupHighScoreTime"], "00:01:01.500");
  EXPECT_FALSE(ranking[0].value("lastUpdateDatetime", "").empty());
  EXPECT_EQ(ranking[1]["userSeqNo"], 1002);
  EXPECT_EQ(ranking[1]["jumpupHighScoreTime"], "00:00:50");
}

}  // namespace
}  // namespace Plimora::Dev
