/*
 * Checks through posted forms that a campus screen's link can be stored, listed and deleted, and
 * that refused uploads leave nothing behind.
 */
#include "apps/devbackend/CampusMediaService.h"

#include <gtest/gtest.h>

#include <string>

#include "apps/devbackend/DefaultProfileTest.h"

namespace Plimora::Dev {
namespace {

class CampusMediaServiceTest : public DefaultProfileTest {
 protected:
  // The name, type and screen stay fixed, so a test varies just the space and the link, the two
  // fields Upload judges.
  nlohmann::json Upload(const std::string& space, const std::string& link) {
    return Post("Asset/UploadMediaAsset", {{"assetName", "ZuRIduzIndoor4F_1"},
                                           {"assetTypeCode", "0799"},
                                           {"assetUrl", link},
                                           {"assetSpaceCode", space},
                                           {"assetScreenNo", "1"}});
  }
  nlohmann::json List(const std::string& space) {
    return Post("Asset/GetSpaceMediaAssetList", {{"spaceCode", space}})["result"]["assetLists"];
  }
};

TEST_F(CampusMediaServiceTest, ACampusScreenKeepsItsLinkUntilItIsDeleted) {
  const nlohmann::json kept = Upload("4546", "https://video.example/meeting");
  ASSERT_EQ(kept.value("code", 0), 200) << kept.dump();
  // The number is taken from the reply, so the deletion below does not depend on where numbering
  // starts.
  const int seqNo = kept["result"]["assetSeqNo"];
  ASSERT_EQ(List("4546").size(), 1u);
  EXPECT_EQ(List("4546")[0]["assetFilePath"], "https://video.example/meeting");
  // The form sent the screen as text "1"; the list gives it back as a number.
  EXPECT_EQ(List("4546")[0]["assetScreenNo"], 1);
  // 4517 is a campus space without uploads and 2101 is no campus space; both give an empty list,
  // not an error.
  EXPECT_TRUE(List("4517").empty()) << "another floor's screens show nothing";
  EXPECT_TRUE(List("2101").empty()) << "spaces off the campus list nothing";

  EXPECT_EQ(Post("Asset/DeleteMediaAsset", {{"assetSeqNo", std::to_string(seqNo)}}).value("code", 0), 200);
  EXPECT_TRUE(List("4546").empty());
  EXPECT_NE(Post("Asset/DeleteMediaAsset", {{"assetSeqNo", std::to_string(seqNo)}}).value("code", 0), 200)
      << "a deleted asset is gone";
}

TEST_F(CampusMediaServiceTest, ItKeepsOnlyHttpsLinksOfTheCampusAndAnswersOnlyTheSignedIn) {
  struct Case {
    const char* space;
    const char* link;
  };
  // Each case breaks one rule: plain http, no link at all, then a good link for a space off the
  // campus.
  for (const Case& c : {Case{"4546", "http://video.example/plain"}, Case{"4546", ""}, Case{"2101", "https://x.example/v"}}) {
    SCOPED_TRACE(std::string(c.space) + " " + c.link);
    EXPECT_NE(Upload(c.space, c.link).value("code", 0), 200);
  }
  EXPECT_TRUE(List("4546").empty());
  token.clear();
  // Space and link are the ones accepted in the test above, so the missing token is what gets this
  // refused.
  EXPECT_NE(Upload("4546", "https://video.example/meeting").value("code", 0), 200);
}

}  // namespace
}  // namespace Plimora::Dev
