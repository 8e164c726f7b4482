#include "apps/devbackend/RndPlayService.h"

#include <gtest/gtest.h>

#include <string>

#include "apps/devbackend/DefaultProfileTest.h"

namespace Plimora::Dev {
namespace {

class RndPlayServiceTest : public DefaultProfileTest {
 protected:
  nlohmann::json Newest() { return Post("RndPlay/GetNewestRndPlay", {})["result"]; }
  int React(const std::string& seqNo, const std::string& code) {
    return Post("RndPlay/SetRndPlayFeedback", {{"rndPlaySeqNo", seqNo}, {"feedbackCode", code}}).value("code", 0);
  }
  nlohmann::json Counts(const std::string& seqNo) {
    return Post("RndPlay/GetRndPlayFeedback", {{"rndPlaySeqNo", seqNo}})["result"];
  }
};

TEST_F(RndPlayServiceTest, TheNewestEntryCarriesItsDocumentAndTheAskersOwnReaction) {
  EXPECT_EQ(Newest()["rndPlayAssetList"].size(), 0u) << "nothing published: an entry without assets";
  backend.TEST_PublishRndPlay("files/old.pdf", 1, "2026-11-02");
  const std::string seqNo = std::to_string(backend.TEST_PublishRndPlay("files/plan.pdf", 3));
  nlohmann::json newest = Newest();
  EXPECT_EQ(newest["rndPlaySeqNo"], seqNo);
  EXPECT_EQ(newest["rndPlayAssetCount"], "1");
  EXPECT_EQ(newest["rndPlayAssetList"][0]["assetFilePath"], "files/plan.pdf");
  EXPECT_EQ(newest["rndPlayAssetList"][0]["assetVersionNo"], "3");
  EXPECT_EQ(newest["myFeedbackTypeCode"], "");

  ASSERT_EQ(React(seqNo, "4202"), 200);
  EXPECT_EQ(Newest()["myFeedbackTypeCode"], "4202");
  token = backend.TEST_IssueToken(1002);
  EXPECT_EQ(Newest()["myFeedbackTypeCode"], "") << "a reaction is the employee's own";
  ASSERT_EQ(React(seqNo, "4205"), 200);

  const nlohmann::json month = Post("RndPlay/GetRndPlay", {{"rndPlayYear", "2026"}, {"rndPlayMonth", "11"}})["result"];
  EXPECT_EQ(month["rndPlayAssetList"][0]["assetFilePath"], "files/old.pdf");
}

// One reaction per employee and entry: a second replaces the first, "4206" takes it back.
TEST_F(RndPlayServiceTest, CountsFollowOneReactionPerEmployee) {
  const std::string seqNo = std::to_string(backend.TEST_PublishRndPlay("files/plan.pdf", 1));
  ASSERT_EQ(React(seqNo, "4202"), 200);
  ASSERT_EQ(React(seqNo, "4201"), 200);
  token = backend.TEST_IssueToken(1002);
  ASSERT_EQ(React(seqNo, "4201"), 200);
  nlohmann::json counts = Counts(seqNo);
  EXPECT_EQ(counts["feedbackLikeCount"], "2");
  EXPECT_EQ(counts["feedbackRecommendCount"], "0");
  ASSERT_EQ(React(seqNo, "4206"), 200);
  counts = Counts(seqNo);
  EXPECT_EQ(counts["feedbackLikeCount"], "1");
  for (const char* name : {"feedbackInterestCount", "feedbackUsefulCount", "feedbackSympathyCount"})
    EXPECT_EQ(counts[name], "0") << name;

  EXPECT_NE(React(seqNo, "4207"), 200);
  EXPECT_NE(React("999", "4201"), 200);
  EXPECT_NE(Post("RndPlay/GetRndPlayFeedback", {{"rndPlaySeqNo", "999"}}).value("code", 0), 200);
  token = "";
  EXPECT_NE(React(seqNo, "4201"), 200);
}

}  // namespace
}  // namespace Plimora::Dev
