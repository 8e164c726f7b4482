/*
 * Checks the vote routes through the default profile's server: how casts move the tally, and which
 * requests are refused. The expected numbers build on the seeded counts, so changing that vote in
 * the profile changes them too.
 */
#include "apps/devbackend/VoteService.h"

#include <gtest/gtest.h>

#include "apps/devbackend/DefaultProfileTest.h"

namespace Plimora::Dev {
namespace {

// The default profile's vote 1: options 0 to 3 with 4, 7, 0 and 2 votes cast before.
class VoteServiceTest : public DefaultProfileTest {};

TEST_F(VoteServiceTest, EachUserHoldsOneVoteThatACastMoves) {
  const auto cast = [&](const char* option) {
    return Post("VoteContoller/SetVoteFeedback", {{"voteSeqNo", "1"}, {"voteOptionSeqNo", option}});
  };
  nlohmann::json tally = Post("VoteContoller/GetVoteFeedback", {{"voteSeqNo", "1"}})["result"];
  // The key has to be absent, since 0 is a real option.
  EXPECT_FALSE(tally.contains("myVoteOptionSeqNo"));
  EXPECT_EQ(tally["userSeqNo"], 1001);
  EXPECT_EQ(tally["voteFeedbackList"], (nlohmann::json{{"0", 4}, {"1", 7}, {"2", 0}, {"3", 2}}));

  tally = cast("2")["result"];
  EXPECT_EQ(tally["myVoteOptionSeqNo"], 2);
  EXPECT_EQ(tally["voteFeedbackList"]["2"], 1);
  tally = cast("0")["result"];
  EXPECT_EQ(tally["myVoteOptionSeqNo"], 0);
  // Option 2 falls back from 1 to 0 and option 0 rises from 4 to 5: the second cast moved the
  // vote.
  EXPECT_EQ(tally["voteFeedbackList"], (nlohmann::json{{"0", 5}, {"1", 7}, {"2", 0}, {"3", 2}}));

  // Another user's vote counts beside it; each sees their own choice.
  token = backend.TEST_IssueToken(2001);
  // The first user's choice does not show up for this one.
  EXPECT_FALSE(Post("VoteContoller/GetVoteFeedback", {{"voteSeqNo", "1"}})["result"].contains("myVoteOptionSeqNo"));
  tally = cast("0")["result"];
  // 4 seeded votes plus one from each of the two users.
  EXPECT_EQ(tally["voteFeedbackList"]["0"], 6);
  EXPECT_EQ(tally["userSeqNo"], 2001);
}

TEST_F(VoteServiceTest, AnUnknownVoteOrOptionIsRefused) {
  // An unknown vote, the number after the last option, a negative one, an empty one and a vote
  // that is not a number.
  const std::pair<const char*, const char*> cases[] = {{"2", "0"}, {"1", "4"}, {"1", "-1"}, {"1", ""}, {"x", "0"}};
  for (const auto& [vote, option] : cases) {
    SCOPED_TRACE(std::string(vote) + "/" + option);
    EXPECT_NE(Post("VoteContoller/SetVoteFeedback", {{"voteSeqNo", vote}, {"voteOptionSeqNo", option}}).value("code", 0),
              200);
  }
  EXPECT_NE(Post("VoteContoller/GetVoteFeedback", {{"voteSeqNo", "2"}}).value("code", 0), 200);
  // Still the seeded 4, so no refused cast was counted.
  EXPECT_EQ(Post("VoteContoller/GetVoteFeedback", {{"voteSeqNo", "1"}})["result"]["voteFeedbackList"]["0"], 4);
  // Text that was never issued as a token; reading a tally needs a signed-in user too.
  token = "not-a-token";
  EXPECT_NE(Post("VoteContoller/GetVoteFeedback", {{"voteSeqNo", "1"}}).value("code", 0), 200);
}

}  // namespace
}  // namespace Plimora::Dev
