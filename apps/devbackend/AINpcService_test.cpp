/*
 * Posts requests through the default profile's routes, so that routing is tested along with the
 * handlers, and reads success or refusal from the envelope's "code", where 200 means success.
 */
#include "apps/devbackend/AINpcService.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "apps/devbackend/DefaultProfileTest.h"

namespace Plimora::Dev {
namespace {

class AINpcServiceTest : public DefaultProfileTest {};

TEST_F(AINpcServiceTest, TheCategoriesAreGroupSixtyAlone) {
  const nlohmann::json reply = Post("Common/GetCodeList", {{"groupCode", "60"}});
  ASSERT_EQ(reply.value("code", 0), 200) << reply.dump();
  std::vector<std::string> names;
  for (const auto& code : reply["result"]["codeList"]) names.push_back(code["codeName"]);
  EXPECT_EQ(names, (std::vector<std::string>{"연애", "관심사", "대나무"}));
  EXPECT_EQ(reply["result"]["totalItemCount"], 3);
  // The last of these is a digit six and a capital letter O: the group is compared as text, so a
  // lookalike is refused like any other number.
  for (const char* group : {"61", "", "6O"})
    EXPECT_NE(Post("Common/GetCodeList", {{"groupCode", group}}).value("code", 0), 200) << group;
}

TEST_F(AINpcServiceTest, ATurnAnswersTheMessageAndARatingTakesOnlyItsSixCodes) {
  const nlohmann::json turn = Post("Pet/AiNpcTalk", {{"msgTxt", "안녕"}, {"infoTopic", "연애"}});
  ASSERT_EQ(turn.value("code", 0), 200) << turn.dump();
  EXPECT_NE(turn["result"]["chat"]["imesg"].get<std::string>().find("연애"), std::string::npos);
  EXPECT_EQ(turn["result"]["chat"]["user_q"], "안녕");
  EXPECT_EQ(turn["result"]["scheduler_result"]["ai_anim_hint"][0], "friendly");
  EXPECT_NE(Post("Pet/AiNpcTalk", {{"infoTopic", "연애"}}).value("code", 0), 200) << "no message";

  for (const char* code : {"6401", "6406"})
    EXPECT_EQ(Post("Glimmet/SetAiNpcFeedback", {{"feedbackTypeCode", code}}).value("code", 0), 200) << code;
  // Both neighbours of the valid range are tried, and "640", which is too short to be a code.
  for (const char* code : {"6400", "6407", "640", ""})
    EXPECT_NE(Post("Glimmet/SetAiNpcFeedback", {{"feedbackTypeCode", code}}).value("code", 0), 200) << code;
}

}  // namespace
}  // namespace Plimora::Dev
