/*
 * Checks the group room endpoints by posting forms to the backend of the default profile. One test
 * follows a meeting from creation to its end and watches the pages change around it; the other
 * collects requests that must not succeed. Both count on the three seeded rooms or on the
 * developer hosting none at the start, so a change to the default profile's rooms can break them.
 */
#include "apps/devbackend/GroupRoomService.h"

#include <gtest/gtest.h>
#include <httplib.h>

#include <string>
#include <vector>

#include "apps/devbackend/DefaultProfileTest.h"

namespace Plimora::Dev {
namespace {

// The default profile: the developer (1001) and three meetings of other hosts (3001 to 3003).
class GroupRoomServiceTest : public DefaultProfileTest {
 protected:
  // The hosts of one page, with "*" after the asker's own meeting.
  std::vector<std::string> Page(int pageNo, int perPage) {
    nlohmann::json reply = Post("MultiPlay/GetGroupRoomListByPage",
                                {{"pageNo", std::to_string(pageNo)}, {"itemCountPage", std::to_string(perPage)}});
    std::vector<std::string> hosts;
    // The reply is not const, so a missing result or list reads as null and the loop runs zero
    // times: a refused request shows up as an empty page.
    for (const auto& room : reply["result"]["groupRoomList"])
      hosts.push_back(std::to_string(room["userSeqNo"].get<int>()) + (room["myDataYn"] == "Y" ? "*" : ""));
    return hosts;
  }
};

TEST_F(GroupRoomServiceTest, TheOwnMeetingComesFirstUntilItEnds) {
  EXPECT_EQ(Page(1, 2), (std::vector<std::string>{"3001", "3002"}));
  EXPECT_EQ(Post("MultiPlay/CreateGroupRoom", {{"groupRoomName", "우리 모임"}})["code"], 200);
  EXPECT_EQ(Page(1, 2), (std::vector<std::string>{"1001*", "3001"}));
  // The own meeting pushed the seeded ones back by one place, so 3002 moves from the first page to
  // the second.
  EXPECT_EQ(Page(2, 2), (std::vector<std::string>{"3002", "3003"}));
  nlohmann::json first = Post("MultiPlay/GetGroupRoomListByPage", {{"pageNo", "1"}, {"itemCountPage", "3"}});
  // Three seeded rooms and the new one make 4, which at three per page need 2 pages.
  EXPECT_EQ(first["result"]["totalItemCount"], 4);
  EXPECT_EQ(first["result"]["totalPageCount"], 2);
  EXPECT_EQ(first["result"]["groupRoomList"][0]["userNickname"], "개발자");
  EXPECT_EQ(first["result"]["groupRoomList"][0]["groupRoomName"], "우리 모임");

  EXPECT_EQ(Post("MultiPlay/DeleteGroupRoom", {})["code"], 200);
  EXPECT_EQ(Page(1, 2), (std::vector<std::string>{"3001", "3002"}));
}

TEST_F(GroupRoomServiceTest, RefusesWhatCannotBeDone) {
  const struct Case {
    const char* name;
    const char* path;
    httplib::Params form;
  } cases[] = {
      {"an empty name", "MultiPlay/CreateGroupRoom", {{"groupRoomName", ""}}},
      {"a second meeting", "MultiPlay/CreateGroupRoom", {{"groupRoomName", "또 하나"}}},
      {"page 0", "MultiPlay/GetGroupRoomListByPage", {{"pageNo", "0"}, {"itemCountPage", "5"}}},
      {"no page size", "MultiPlay/GetGroupRoomListByPage", {{"pageNo", "1"}}},
  };
  // Without this room the "second meeting" case would succeed. The empty name is still refused for
  // its own reason, as the name is checked before the search for a hosted room.
  ASSERT_EQ(Post("MultiPlay/CreateGroupRoom", {{"groupRoomName", "첫 모임"}})["code"], 200);
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    // Only the absence of success is asserted, so the exact refusal code may change without
    // touching the table.
    EXPECT_NE(Post(c.path, c.form)["code"], 200);
  }
  EXPECT_EQ(Post("MultiPlay/DeleteGroupRoom", {})["code"], 200);
  EXPECT_NE(Post("MultiPlay/DeleteGroupRoom", {})["code"], 200) << "nothing left to end";
  token = "not-a-token";
  // Page and size are valid here, so the token alone can cause the refusal.
  EXPECT_NE(Post("MultiPlay/GetGroupRoomListByPage", {{"pageNo", "1"}, {"itemCountPage", "5"}})["code"], 200);
}

}  // namespace
}  // namespace Plimora::Dev
