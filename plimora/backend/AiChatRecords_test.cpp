/*
 * Pins the edge cases of the chat and server status getters: where the marker is cut, what a
 * missing nested record gives, and which numbers count as members.
 */
#include "plimora/backend/AiChatRecords.h"

#include <gtest/gtest.h>

namespace Plimora::Network {
namespace {

TEST(AIChatDataTest, MessageDropsTheComeAgainMarkerOnlyAtTheStart) {
  // Each pair is the raw answer and the text shown. The marker is matched by exact case, with its
  // colon, at the start only; a bare marker gives empty text, while a null answer stays null.
  const std::pair<OptionalText, OptionalText> cases[] = {
      {"WouldYouComeAgain:또 놀러 와!", "또 놀러 와!"},
      {"WouldYouComeAgain:", ""},
      {"안녕! WouldYouComeAgain:또 와", "안녕! WouldYouComeAgain:또 와"},
      {"wouldyoucomeagain:작은 글자", "wouldyoucomeagain:작은 글자"},
      {"WouldYouComeAgain", "WouldYouComeAgain"},
      {"그냥 대답", "그냥 대답"},
      {std::nullopt, std::nullopt},
  };
  for (const auto& [answer, shown] : cases) {
    AIChatData data;
    data.chat.emplace().imesg = answer;
    EXPECT_EQ(data.Message(), shown) << answer.value_or("(null)");
  }
  // Here the chat itself is missing, unlike the null row above, where the chat exists without an
  // answer.
  EXPECT_EQ(AIChatData().Message(), std::nullopt);
}

TEST(AIChatDataTest, WritingTheMessageMakesTheChatWhenThereIsNone) {
  AIChatData data;
  data.Message("내가 쓴 말");
  ASSERT_TRUE(data.chat);
  EXPECT_EQ(data.chat->imesg, "내가 쓴 말");
  // A value set beside the message shows whether the second write replaces the whole chat or only
  // its text.
  data.chat->status_code = 7;
  data.Message("다음 말");
  EXPECT_EQ(data.chat->status_code, 7) << "an existing chat is kept";
  EXPECT_EQ(data.Message(), "다음 말");
}

TEST(AIChatDataTest, EmotionIsTheFeelingOfTheResponse) {
  AIChatData data;
  EXPECT_EQ(data.Emotion(), std::nullopt);
  // A chat without a response must read as no emotion, just like no chat at all.
  data.chat.emplace();
  EXPECT_EQ(data.Emotion(), std::nullopt);
  data.chat->response.emplace().sFeel = "happy";
  EXPECT_EQ(data.Emotion(), "happy");
}

TEST(AIServerStatusTest, StatesAndServersAreMembersOrNone) {
  struct Case {
    std::int32_t number;
    ServerStatusCodes status;
    ServerSeqNos server;
  };
  const Case cases[] = {
      {9012, ServerStatusCodes::Inspect, ServerSeqNos::None},
      {9013, ServerStatusCodes::Stop, ServerSeqNos::None},
      {9011, ServerStatusCodes::Normal, ServerSeqNos::None},
      {2, ServerStatusCodes::None, ServerSeqNos::CreateAIImage},
      {5, ServerStatusCodes::None, ServerSeqNos::CreatorFurnitureMarket},
      {6, ServerStatusCodes::None, ServerSeqNos::None},
      {-1, ServerStatusCodes::None, ServerSeqNos::None},
  };
  for (const Case& c : cases) {
    AIServerStatus status;
    // One number feeds both getters. The status codes and server numbers listed do not overlap, so
    // at most one getter names a member per row; 6 and -1 give None in both.
    status.serverStatusCode = status.serverSeqNo = c.number;
    EXPECT_EQ(status.serverStatus(), c.status) << c.number;
    EXPECT_EQ(status.AIServerState(), c.server) << c.number;
  }
}

}  // namespace
}  // namespace Plimora::Network
