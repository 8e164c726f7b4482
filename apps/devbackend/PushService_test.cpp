#include "apps/devbackend/PushService.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "apps/devbackend/DefaultProfileTest.h"

namespace Plimora::Dev {
namespace {

// The default profile's pushes: five to 1002 (the oldest two read), none to 1001.
class PushServiceTest : public DefaultProfileTest {
 protected:
  void SetUp() override {
    DefaultProfileTest::SetUp();
    token = backend.TEST_IssueToken(1002);
  }
  nlohmann::json Page(int pageNo, int perPage) {
    return Post("Communication/GetPushNotiListByPage",
                {{"pageNo", std::to_string(pageNo)}, {"itemCountPage", std::to_string(perPage)}});
  }
  static std::vector<int> Numbers(const nlohmann::json& page) {
    std::vector<int> out;
    for (const auto& item : page["result"]["pushNotiList"]) out.push_back(item["pushMessageSeqNo"].get<int>());
    return out;
  }
  std::string NewPushYn() { return Post("Account/GetNewPushYn", {{"userSeqNo", "1002"}})["result"]["newPushYn"]; }
};

TEST_F(PushServiceTest, TheOwnPushesComeNewestFirstByPage) {
  nlohmann::json first = Page(1, 2);
  EXPECT_EQ(first["result"]["totalItemCount"], 5);
  EXPECT_EQ(first["result"]["totalPageCount"], 3);
  EXPECT_EQ(Numbers(first), (std::vector<int>{5, 4}));
  EXPECT_EQ(Numbers(Page(3, 2)), (std::vector<int>{1}));
  EXPECT_TRUE(Numbers(Page(4, 2)).empty());
  const nlohmann::json& item = first["result"]["pushNotiList"][0];
  EXPECT_EQ(item["pushMessageTypeCode"], "0904");
  EXPECT_EQ(item["pushMessageSendUserNickname"], "개발자");
  EXPECT_EQ(item["pushMessageReadYn"], "N");
  EXPECT_EQ(nlohmann::json::parse(item["pushMessageContent"].get<std::string>())["body"], "개발자님이 친구 요청을 보냈어요");
  EXPECT_EQ(item["pushMessageSendDatetime"].get<std::string>().size(), 19u) << "yyyy-MM-ddTHH:mm:ss";

  token = backend.TEST_IssueToken(1001);
  EXPECT_EQ(Page(1, 10)["result"]["totalItemCount"], 0) << "another user's pushes are not listed";
  for (const auto& [pageNo, perPage] : {std::pair{0, 5}, {1, 0}}) EXPECT_NE(Page(pageNo, perPage)["code"], 200);
}

TEST_F(PushServiceTest, MarkingReadChangesOnlyTheOwnPushesAndTheNewFlagFollows) {
  EXPECT_EQ(NewPushYn(), "Y");
  token = backend.TEST_IssueToken(1001);
  EXPECT_EQ(NewPushYn(), "N");
  EXPECT_EQ(Post("Communication/UpdatePushNotiReadYN", {{"pushMessageSeqNo", "[3,4,5]"}, {"readYn", "Y"}})["code"], 200);
  token = backend.TEST_IssueToken(1002);
  EXPECT_EQ(NewPushYn(), "Y") << "1001 cannot mark 1002's pushes";

  EXPECT_EQ(Post("Communication/UpdatePushNotiReadYN", {{"pushMessageSeqNo", "[3,4]"}, {"readYn", "Y"}})["code"], 200);
  EXPECT_EQ(NewPushYn(), "Y");
  EXPECT_EQ(Post("Communication/UpdatePushNotiReadYN", {{"pushMessageSeqNo", "[5]"}, {"readYn", "Y"}})["code"], 200);
  EXPECT_EQ(NewPushYn(), "N");
  EXPECT_EQ(Page(1, 5)["result"]["pushNotiList"][0]["pushMessageReadYn"], "Y");
  for (const char* bad : {"5", "", "[5"})
    EXPECT_NE(Post("Communication/UpdatePushNotiReadYN", {{"pushMessageSeqNo", bad}, {"readYn", "N"}})["code"], 200) << bad;
}

}  // namespace
}  // namespace Plimora::Dev
