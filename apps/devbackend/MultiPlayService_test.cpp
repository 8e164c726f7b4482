/*
 * Starts a real backend with the default profile and asks it for room lists over HTTP. One test
 * goes through good and bad space numbers with a token, the other asks without one. The expected
 * rooms come from the profile's data for space 7.
 */
#include "apps/devbackend/MultiPlayService.h"

#include <gtest/gtest.h>
#include <httplib.h>

#include "apps/devbackend/DevBackend.h"

namespace Plimora::Dev {
namespace {

class MultiPlayServiceTest : public ::testing::Test {
protected:
  // A fatal failure here keeps the test body from running against a backend that is not up.
  void SetUp() override {
    ASSERT_TRUE(backend.LoadProfile(DevBackend::DefaultProfileFolder()));
    ASSERT_TRUE(backend.Start());
  }
  nlohmann::json Post(const httplib::Params& form) {
    httplib::Client client("127.0.0.1", backend.Port());
    auto res = client.Post("/MultiPlay/GetMultiPlayRoomList",
                           {{"Authorization", "Bearer " + backend.TEST_IssueToken(1001)}}, form);
    // No response gives null, and a body that is not JSON gives a discarded value instead of an
    // exception; neither is an object, so the caller's is_object check catches both.
    return res ? nlohmann::json::parse(res->body, nullptr, false) : nlohmann::json();
  }

  // gtest builds a new fixture for each test, so each has its own backend.
  DevBackend backend;
};

TEST_F(MultiPlayServiceTest, AnswersTheRoomsOfTheAskedSpaceAndRefusesOthers) {
  struct Case {
    const char* name;
    httplib::Params form;
    bool answered;
  };
  const Case cases[] = {
      {"known space", {{"spaceSeqNo", "7"}}, true},
      {"unknown space", {{"spaceSeqNo", "99"}}, false},
      {"not a number", {{"spaceSeqNo", "7; DROP"}}, false},
      {"missing", {}, false},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    const nlohmann::json answer = Post(c.form);
    ASSERT_TRUE(answer.is_object());
    // One comparison covers both kinds of row: the code is 200 exactly when an answer is expected.
    EXPECT_EQ(answer["code"] == 200, c.answered);
    if (!c.answered) continue;
    EXPECT_EQ(answer["result"]["spaceSeqNo"], 7);
    // Fatal, because the next line indexes into the list.
    ASSERT_EQ(answer["result"]["roomList"].size(), 3u);
    EXPECT_EQ(answer["result"]["roomList"][1]["roomSeqNo"], 12);
  }
}

// Asks for a space that does exist, so the refusal can't be put down to the number.
TEST_F(MultiPlayServiceTest, NeedsAnAccessToken) {
  httplib::Client client("127.0.0.1", backend.Port());
  auto res = client.Post("/MultiPlay/GetMultiPlayRoomList", httplib::Params{{"spaceSeqNo", "7"}});
  ASSERT_TRUE(res);
  EXPECT_NE(nlohmann::json::parse(res->body, nullptr, false)["code"], 200);
}

}  // namespace
}  // namespace Plimora::Dev
