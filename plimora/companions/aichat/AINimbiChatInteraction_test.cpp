/*
 * Runs the mascot from the default bundle against a scripted backend and follows a press from the
 * button through the open request to the chat panel. The first test covers success and a second
 * press, the other the refused, failed and unknown-topic paths. Opening is asynchronous, so each
 * press is followed by TickUntil on a visible effect before anything is checked.
 */
#include "plimora/companions/aichat/AINimbiChatInteraction.h"

#include <gtest/gtest.h>

#include <string>

#include "apps/devbackend/Reply.h"
#include "engine/core/Log.h"
#include "engine/core/Objects.h"
#include "plimora/companions/aichat/AIChatTesting.h"
#include "plimora/companions/aichat/AINimbiButtonHandler.h"
#include "plimora/core/ResourceManager.h"
#include "plimora/world/TownTalkAssets.h"

namespace Plimora {
namespace {

// The shipped mascot, placed in the town.
class AINimbiChatInteractionTest : public Testing::AIChatTest {
 protected:
  void SetUp() override {
    TownTalkAssets::Register();
    AIChatTest::SetUp();
    Engine::GameObject* blueprint = ResourceManager::Load<Engine::GameObject>(AINimbiButtonHandler::kNimbiBlueprint, ".blueprint");
    ASSERT_NE(blueprint, nullptr) << "the default bundle carries the education mascot";
    nimbi = Engine::Instantiate(blueprint)->GetComponent<AINimbiChatInteraction>();
    ASSERT_NE(nimbi, nullptr);
    engine.Frames(1);
  }
  // A panel can exist while hidden, so finding it is not enough; null here means that no chat is
  // on screen.
  RoadEducationAINimbiChatUI* ShownChat() const {
    auto* chat = UI::PlimoraUIManager::Instance().FindUI<RoadEducationAINimbiChatUI>();
    return chat && chat->gameObject()->activeInHierarchy() ? chat : nullptr;
  }

  AINimbiChatInteraction* nimbi = nullptr;
};

TEST_F(AINimbiChatInteractionTest, TheTalkButtonOpensAThreadAndTheChatOnItAndAPressAgainReplacesIt) {
  ASSERT_NE(nimbi->TalkButton(), nullptr);
  EXPECT_FALSE(nimbi->TalkButton()->gameObject()->activeInHierarchy()) << "hidden until the player comes";
  nimbi->OnStartInteraction();
  EXPECT_TRUE(nimbi->TalkButton()->gameObject()->activeInHierarchy());
  // Goes through the listener attached in OnEnable, whereas the later direct call to
  // OnButtonClicked skips it.
  nimbi->TalkButton()->onClick.Invoke();
  ASSERT_TRUE(TickUntil([&] { return ShownChat() != nullptr; }));
  EXPECT_EQ(backend.LastRequest("ainimbi/open")->body, R"({"topicId":"TOPIC_ROADNAMEADDRESS"})");
  RoadEducationAINimbiChatUI* chat = ShownChat();
  const std::string first = chat->ThreadID();
  EXPECT_FALSE(first.empty());
  EXPECT_EQ(chat->Cells().size(), 1u) << "greeted";

  nimbi->OnButtonClicked();  // the action button does the same
  // The panel pointer stays the same; only its thread changes. SetThreadID closes the replaced
  // thread in the background, hence the wait for both the new id and the single close.
  ASSERT_TRUE(TickUntil([&] { return chat->ThreadID() != first && Sent("close") == 1; }));
  EXPECT_EQ(backend.LastRequest("ainimbi/close")->body, R"({"threadId":")" + first + R"("})");
  nimbi->OnFinshInteraction();
  EXPECT_FALSE(nimbi->TalkButton()->gameObject()->activeInHierarchy());
}

TEST_F(AINimbiChatInteractionTest, AFailedOpenShowsThePopupAndAnUnknownTopicClosesItsThread) {
  const struct Case {
    const char* name;
    Dev::Reply reply;
    const char* logged;
  } cases[] = {{"refused", Dev::Reply::Document({{"result", "BUSY"}}), "BUSY"},
               {"status 500", Dev::Reply::Raw("down", "text/plain", 500), "HTTP 500"}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    backend.Script("ainimbi/open", c.reply);
    // A popup left from the previous case would satisfy the wait below at once, before this case's
    // reply had arrived.
    UI::PlimoraUIManager::Instance().CloseAllActivePopups();
    Engine::LogCapture log;
    // Requests add up over the cases, so the count is compared with its value before the press.
    const std::size_t opens = Sent("open");
    nimbi->OnButtonClicked();
    ASSERT_TRUE(TickUntil([&] { return !UI::PlimoraUIManager::Instance().ActivePopups().empty(); }));
    EXPECT_EQ(Sent("open"), opens + 1);
    EXPECT_TRUE(log.Contains(Engine::LogType::Error, c.logged));
    EXPECT_EQ(ShownChat(), nullptr);
  }
  // The scripted failure must go, since the unknown topic is only noticed after the server has
  // opened a thread.
  backend.ClearScripts();
  nimbi->SetTopicID("TOPIC_WEATHER");
  Engine::LogCapture log;
  nimbi->OnButtonClicked();
  // The close is sent after the error is logged, so once it is seen the log can be checked without
  // a further wait.
  ASSERT_TRUE(TickUntil([&] { return Sent("close") == 1; }));
  EXPECT_TRUE(log.Contains(Engine::LogType::Error, "잘못된 토픽 ID : TOPIC_WEATHER"));
  // Position 1 is right behind the opening brace, so threadId is the first field and its value
  // starts with "thread-".
  EXPECT_EQ(backend.LastRequest("ainimbi/close")->body.find("\"threadId\":\"thread-"), 1u) << "the thread just opened";
  EXPECT_EQ(ShownChat(), nullptr);
}

}  // namespace
}  // namespace Plimora
