/*
 * Opens the debug popup by name and drives its tools the way a person would, by typing into a
 * field and clicking a button. SetUp registers the blueprint, loads a scene with the UI manager
 * and shows the popup; Tool finds a tool by its type, and Use types and clicks. The tests then
 * look at what came out: the push handler, the log, the open common popups or the requests that
 * reached the dev backend. Whether the popup closed is checked along the way, since that differs
 * from tool to tool.
 */
#ifndef NDEBUG

#include "plimora/core/RuntimeDebugPopup.h"

#include <gtest/gtest.h>

#include "engine/core/Log.h"
#include "engine/ui/UIDriver.h"
#include "plimora/backend/NetworkManagerTesting.h"
#include "plimora/core/CloudServicesManager.h"
#include "plimora/core/GoToUserTown.h"
#include "plimora/core/MessageSimulate.h"
#include "plimora/core/ShowCommonPopup.h"
#include "plimora/session/SessionManager.h"

namespace Plimora {
namespace {


// The debug popup opened by name, as a developer opens it, in a scene with the UI manager.
class RuntimeDebugPopupTest : public Network::NetworkManagerTest {
 protected:
  void SetUp() override {
    NetworkManagerTest::SetUp();
    RuntimeDebugPopup::RegisterBlueprint();
    LoadSceneWithPopups();
    UI::PlimoraUIPopupBase* made = UI::PlimoraUIManager::Instance().RequestGetPopup(RuntimeDebugPopup::kName);
    popup = dynamic_cast<RuntimeDebugPopup*>(made);
    ASSERT_NE(popup, nullptr);
    popup->Show();
    engine.Frames(1);
  }
  void TearDown() override {
    // GetInstance may return null, so a session manager is cleaned up just when the test left one,
    // and before the base fixture goes down.
    if (SessionManager::GetInstance()) SessionManager::CleanUpInstance();
    NetworkManagerTest::TearDown();
  }
  template <class Item>
  Item* Tool() {
    return popup->GetComponentInChildren<Item>(true);
  }
  // Runs the tool through its click listener, not by a direct call. A failed ASSERT in here
  // returns from this helper; the test body goes on.
  template <class Item>
  void Use(const std::string& text) {
    Item* item = Tool<Item>();
    item->inputField->SetText(text);
    ASSERT_TRUE(Engine::UIDriver::Click(item->button->gameObject()));
  }
  RuntimeDebugPopup* popup = nullptr;
};

TEST_F(RuntimeDebugPopupTest, CollectsItsToolsAndEachKnowsThePopup) {
  ASSERT_EQ(popup->runtimeDebugPopupContentBases.size(), 3u);
  for (const auto& item : popup->runtimeDebugPopupContentBases) EXPECT_EQ(item->Popup(), popup);
}

TEST_F(RuntimeDebugPopupTest, ASimulatedMessageIsHandledLikeAReceivedOneUnderTheEmptyId) {
  ASSERT_TRUE(Await(Network::MiboNetworkManager::Instance().SignInV3(DevUser())));
  CloudServicesManager* cloud = CloudServicesManager::Instance();
  std::vector<CloudServicesManager::MessageData> handled;
  cloud->SetPushAction("0905", [&](const auto& data, auto) { handled.push_back(data); });

  Use<MessageSimulate>(R"({"pushTypeCode":"0905","nickname":"친구"})");
  EXPECT_TRUE(popup->IsClosed());
  // The popup closes within the click, but the message may be handled on a later tick, hence the
  // wait.
  ASSERT_TRUE(TickUntil([&] { return handled.size() == 1; }));
  EXPECT_EQ(handled[0], (CloudServicesManager::MessageData{{"pushTypeCode", "0905"}, {"nickname", "친구"}}))
      << "no isLogin entry on a simulated message";

  // The same empty id again while one is still held is a repeated delivery; once taken, it is new.
  cloud->MessageSimulate(CloudServicesManager::kEmptyMessageId, {{"pushTypeCode", "0905"}});
  cloud->MessageSimulate(CloudServicesManager::kEmptyMessageId, {{"pushTypeCode", "0905"}});
  EXPECT_EQ(cloud->PendingMessageCount(), 1u);
  ASSERT_TRUE(TickUntil([&] { return handled.size() == 2; }));
  // The second message has been taken by now, so the empty id is accepted again and the count goes
  // from 2 to 3.
  cloud->MessageSimulate(CloudServicesManager::kEmptyMessageId, {{"pushTypeCode", "0905"}});
  ASSERT_TRUE(TickUntil([&] { return handled.size() == 3; }));
  // Three more frames give a late duplicate time to arrive; had the repeat been queued, the count
  // would reach 4.
  engine.Frames(3);
  EXPECT_EQ(handled.size(), 3u);
}

TEST_F(RuntimeDebugPopupTest, AMessageThatIsNotAnObjectOfTextsOrHasNoPushTypeLeavesThePopupOpen) {
  struct Case {
    const char* text;
    const char* warning;
  } cases[] = {
      {R"({"nickname":"a"})", "메시지내에 pushTypeCode가 없습니다."},
      {R"({"pushTypeCode":905})", "not a text value"},
      {R"(["0905"])", "not a JSON object"},
      {"{", "not a JSON object"},
      {"", nullptr},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.text);
    // A fresh capture per case keeps an earlier warning from satisfying a later check. The empty
    // text carries nullptr, so there just the open popup is checked.
    Engine::LogCapture log;
    Use<MessageSimulate>(c.text);
    EXPECT_FALSE(popup->IsClosed());
    if (c.warning) {
      EXPECT_TRUE(log.Contains(Engine::LogType::Warning, c.warning));
    }
  }
  EXPECT_EQ(CloudServicesManager::Instance()->PendingMessageCount(), 0u);
}

TEST_F(RuntimeDebugPopupTest, ShowsACommonPopupWithTypedLineBreaksAndStaysOpen) {
  Use<ShowCommonPopup>("");
  EXPECT_TRUE(OpenPopups().empty());
  for (bool withCancel : {false, true}) {
    SCOPED_TRACE(withCancel);
    Tool<ShowCommonPopup>()->cancelToggle->SetIsOn(withCancel);
    // The literal is four typed characters: a, backslash, n, b. The popup must show three: a, a
    // real line break, b.
    Use<ShowCommonPopup>("a\\nb");
    ASSERT_EQ(OpenPopups().size(), 1u);
    UI::PlimoraUICommonPopup* shown = OpenPopups()[0];
    EXPECT_EQ(ContentOf(shown), "a\nb");
    engine.Frames(1);
    EXPECT_EQ(shown->cancelButton->gameObject()->activeSelf(), withCancel);
    EXPECT_FALSE(popup->IsClosed());
    // The Ref turns empty once the popup is destroyed; waiting for that lets the second round find
    // exactly one open popup again.
    Engine::Ref<UI::PlimoraUICommonPopup> gone(shown);
    ASSERT_TRUE(Engine::UIDriver::Click(shown->ConfirmButton()->gameObject()));
    ASSERT_TRUE(TickUntil([&] { return !gone; }));
  }
}

TEST_F(RuntimeDebugPopupTest, GoesToTheTypedUsersTownAndClosesOnlyForANumber) {
  // The visit begins with the town check, so the backend hears of every visit started.
  for (const char* bad : {"", "12a", "x"}) {
    // "12a" shows that leading digits are not enough: the text as a whole must be a number.
    SCOPED_TRACE(bad);
    Use<GoToUserTown>(bad);
    EXPECT_FALSE(popup->IsClosed());
  }
  // Two frames give a wrongly started visit the chance to send its town check before the request
  // list is read.
  engine.Frames(2);
  EXPECT_TRUE(backend.Requests("Space/GetTown").empty());
  Use<GoToUserTown>("1002");
  std::optional<Dev::RecordedRequest> check = backend.WaitForRequest("Space/GetTown", std::chrono::seconds(10));
  ASSERT_TRUE(check.has_value());
  EXPECT_EQ(check->Field("userSeqNo"), "1002");
  EXPECT_TRUE(popup->IsClosed());
}

}  // namespace
}  // namespace Plimora

#endif  // NDEBUG
