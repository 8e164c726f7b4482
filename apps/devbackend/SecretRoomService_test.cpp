#include "apps/devbackend/SecretRoomService.h"

#include <gtest/gtest.h>

#include <string>

#include "apps/devbackend/DefaultProfileTest.h"

namespace Plimora::Dev {
namespace {

class SecretRoomServiceTest : public DefaultProfileTest {
 protected:
  std::string NewThread(const char* title) {
    const nlohmann::json reply = Post("Board/CreateThread", {{"boardSeqNo", "2"}, {"threadTitleName", title}});
    return std::to_string(reply["result"]["threadSeqNo"].get<int>());
  }
  // The three rooms as "threadSeqNo title expiry|", empty rooms as "|".
  std::string Rooms() {
    const nlohmann::json reply = Post("SecretRoom/GetSecretRoomThreadList", {});
    if (reply.value("code", 0) != 200) return "refused";
    std::string out;
    for (const char* key : {"secretRoomThread1", "secretRoomThread2", "secretRoomThread3"}) {
      const nlohmann::json& room = reply["result"][key];
      const std::string seqNo = room["threadSeqNo"];
      out += seqNo.empty() ? "|" : seqNo + " " + room["threadTitleName"].get<std::string>() + " " +
                                       room["threadExpiryDatetime"].get<std::string>() + "|";
    }
    return out;
  }
  int Set(const std::string& room, const std::string& thread, const std::string& expiry) {
    httplib::Params form{{"secretRoomBoardSeqNo", "2"}};
    for (const char* number : {"1", "2", "3"}) {
      form.emplace(std::string("secretRoomThreadSeqNo") + number, room == number ? thread : "");
      form.emplace(std::string("secretRoomThreadExpiryDatetime") + number, room == number ? expiry : "");
    }
    return Post("SecretRoom/SetSecretRoomThread", form).value("code", 0);
  }
};

TEST_F(SecretRoomServiceTest, ARoomHoldsItsThreadUntilTheThreadIsDeleted) {
  EXPECT_EQ(Rooms(), "|||");
  const std::string a = NewThread("주제A"), b = NewThread("주제B");
  EXPECT_EQ(Set("2", a, "2026-12-31 18:00"), 200);
  // Empty fields leave a room as it was.
  EXPECT_EQ(Set("3", b, "2027-01-01 09:00"), 200);
  EXPECT_EQ(Rooms(), "|" + a + " 주제A 2026-12-31 18:00|" + b + " 주제B 2027-01-01 09:00|");
  EXPECT_EQ(Post("Board/DeleteThread", {{"boardSeqNo", "2"}, {"threadSeqNo", a}}).value("code", 0), 200);
  EXPECT_EQ(Set("2", "", ""), 200);
  EXPECT_EQ(Rooms(), "||" + b + " 주제B 2027-01-01 09:00|");
}

TEST_F(SecretRoomServiceTest, ASetNamingNoThreadOfBoardTwoChangesNothing) {
  const std::string a = NewThread("주제A");
  struct Case {
    const char* name;
    std::string room, thread;
  };
  const Case cases[] = {{"a deleted or unknown thread", "1", "999"},
                        {"another board's thread", "1", "80"},
                        {"no number", "1", "x"}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    EXPECT_NE(Set(c.room, c.thread, "2026-12-31"), 200);
    EXPECT_EQ(Rooms(), "|||");
  }
  EXPECT_NE(Post("SecretRoom/SetSecretRoomThread", {{"secretRoomBoardSeqNo", "3"}, {"secretRoomThreadSeqNo1", a}})
                .value("code", 0),
            200);
  EXPECT_EQ(Rooms(), "|||");
  token = "not-a-token";
  EXPECT_EQ(Rooms(), "refused");
  EXPECT_NE(Set("1", a, ""), 200);
}

}  // namespace
}  // namespace Plimora::Dev
