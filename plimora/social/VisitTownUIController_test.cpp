/*
 * Drives the visit button and the visit notice through a recorded backend, delivered pushes and
 * simulated frames. TownAsked tells from the recorded requests whether the player set out for a
 * town, so tests clear the record just before the action they judge. Session mode, the shutdown
 * flag and the lobby object decide what a push shows.
 */
#include <gtest/gtest.h>

#include <string>
#include <thread>
#include <vector>

#include "engine/platform/CloudDevice.h"
#include "engine/ui/Image.h"
#include "plimora/core/CloudServicesManager.h"
#include "plimora/lobby/MiboLobbyManager.h"
#include "plimora/session/SessionTesting.h"
#include "plimora/social/VisitTownButton.h"
#include "plimora/social/VisitTownUIController.h"
#include "plimora/ui/UIBuild.h"

namespace Plimora {
namespace {

using Mode = SessionManager::SessionMode;
constexpr std::int32_t kFriend = 1002;

// Visits against the dev backend's towns, with the realtime server the session manager connects to.
class VisitTownTest : public Testing::SessionTest {
 protected:
  void SetUp() override {
    SessionTest::SetUp();
    CloudServicesManager::Instance()->Initialize();
  }
  VisitTownButton* MakeButton() {
    Engine::GameObject* canvas = Engine::GameObject::Create("Canvas");
    Engine::Button* button = UI::UIBuild::MakeButton("VisitTownButton", canvas->transform(), "방문", {160, 90});
    return button->gameObject()->AddComponent<VisitTownButton>();
  }
  bool TownAsked(std::int32_t owner) {
    for (const Dev::RecordedRequest& r : backend.Requests("Space/GetTown"))
      if (r.Field("userSeqNo") == std::to_string(owner)) return true;
    return false;
  }
  // Delivers from a second thread and joins it before message, captured by reference, goes out of
  // scope. The ticks then run until the manager has no message pending, so the notice can be
  // checked right after Push.
  void Push(const std::string& nickname) {
    // The counter gives each push its own id: visit-1, visit-2.
    Engine::RemoteMessage message{"visit-" + std::to_string(++pushes), {{"pushTypeCode", "0918"}, {"nickname", nickname}}};
    std::thread deliver([&message] { Engine::CloudDevice::DeliverMessage(message); });
    deliver.join();
    ASSERT_TRUE(TickUntil([] { return CloudServicesManager::Instance()->PendingMessageCount() == 0; }));
  }
  // A notice's object is created without a parent, so it is looked for among the scene's roots.
  static VisitTownUIController* Controller() {
    for (Engine::GameObject* root : Engine::SceneManager::GetActiveScene().GetRootGameObjects())
      if (auto* controller = root->GetComponent<VisitTownUIController>()) return controller;
    return nullptr;
  }
  static std::string Semicontent(const UI::PlimoraUICommonPopup* popup) {
    return popup->IsSemicontentShown() ? popup->_textSemicontent->text() : "";
  }
  int pushes = 0;
};

TEST_F(VisitTownTest, TheButtonShowsTheTownsStateAndVisitsOnlyAnotherUsersOpenTown) {
  struct Case {
    const char* name;
    std::int32_t owner;
    bool open, edit;
    Mode mode;
    const char* label;
    bool pressable;
  };
  // The last column is whether the button can be pressed, not whether it visits: user 0 is
  // pressable yet asks for no town.
  const Case cases[] = {
      {"another user's open town", kFriend, true, false, Mode::Single, "타운", true},
      {"a locked town", kFriend, false, false, Mode::Single, "잠금", false},
      {"a town being decorated, open or not", kFriend, true, true, Mode::Single, "공사중", false},
      {"the own town", kMe, true, false, Mode::Single, "타운", false},
      {"the town visited now", kFriend, true, false, Mode::Guest, "타운", false},
      {"no user", 0, true, false, Mode::Single, "타운", true},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    Sessions().SetMode(c.mode);
    // Guest with kFriend as host makes kFriend's town the one being visited; the other cases have
    // no host.
    Sessions().SetHostUserSeqNo(c.mode == Mode::Guest ? kFriend : 0);
    VisitTownButton* button = MakeButton();
    // A visit changes the scene, which takes the button's canvas with it.
    const Engine::Ref<Engine::GameObject> canvas(button->transform()->root()->gameObject());
    button->Set(c.owner, c.open, c.edit);
    EXPECT_EQ(button->Label()->text(), c.label);
    EXPECT_EQ(button->IsInteractable(), c.pressable);
    // The own and the visited town keep their raycast target, so there it is the interactable flag
    // that blocks the press.
    EXPECT_EQ(button->GetComponent<Engine::Image>()->raycastTarget(), !c.edit && c.open) << "only an open town takes taps";
    backend.ClearRecorded();
    button->Visit();
    const bool visits = c.pressable && c.owner != 0;
    if (visits) {
      EXPECT_TRUE(TickUntil([&] { return TownAsked(c.owner); }));
    }
    // Gives a request that should not come two frames to appear.
    engine.Frames(2);
    EXPECT_EQ(TownAsked(c.owner), visits);
    // Empty once a visit has changed the scene, so only a canvas that is left gets destroyed.
    if (canvas) Engine::Destroy(canvas.get());
  }
}

TEST_F(VisitTownTest, AVisitNoticeWithNoSessionCountsDownFromFiveAndMovesHome) {
  // The tags check that a nickname is shown as text: the expected content wraps it in noparse,
  // unlike the plain name in the lobby case.
  Push("<b>친구</b>");
  ASSERT_NE(Controller(), nullptr);
  engine.Frames(1);
  ASSERT_EQ(OpenPopups().size(), 1u);
  UI::PlimoraUICommonPopup* popup = OpenPopups()[0];
  EXPECT_EQ(ContentOf(popup), "<noparse><b>친구</b></noparse> 님이\n내 타운을 방문했어요");
  EXPECT_EQ(Semicontent(popup), "잠시 후 친구와 연결됩니다");
  EXPECT_FALSE(popup->cancelButton->gameObject()->activeInHierarchy()) << "no choice without a session";
  // Read after one frame, when Update has already taken a step, so the first caption is 5.
  std::vector<std::string> labels{CaptionOf(popup->ConfirmButton())};
  backend.ClearRecorded();
  // The clock limit ends the loop if the controller stays. The popup is read only while a
  // controller exists, since confirming closes it.
  while (Controller() && engine.clock().Now() < 30) {
    engine.Frames(1);
    if (Controller() && CaptionOf(popup->ConfirmButton()) != labels.back())
      labels.push_back(CaptionOf(popup->ConfirmButton()));
  }
  EXPECT_EQ(labels, (std::vector<std::string>{"바로 이동 5", "바로 이동 4", "바로 이동 3", "바로 이동 2", "바로 이동 1"}));
  EXPECT_EQ(Controller(), nullptr);
  EXPECT_TRUE(TickUntil([&] { return TownAsked(kMe); })) << "the own town, where the visitor is";
}

TEST_F(VisitTownTest, InAnotherSessionTheNoticeCanBeDeclinedAndWhileHostingOrInTheLobbyNothingCountsDown) {
  // A live session in a mode other than Host makes Start offer the cancel button.
  Sessions().SetIsShutDown(false);
  Sessions().SetMode(Mode::MultiSession);
  Push("친구");
  engine.Frames(1);
  ASSERT_EQ(OpenPopups().size(), 1u);
  UI::PlimoraUICommonPopup* popup = OpenPopups()[0];
  EXPECT_EQ(Semicontent(popup), "내 타운으로 이동할까요?");
  EXPECT_EQ(CaptionOf(popup->cancelButton.get()), "다음에");
  EXPECT_EQ(CaptionOf(popup->ConfirmButton()), "바로 이동 5");
  backend.ClearRecorded();
  popup->cancelButton->onClick.Invoke();
  // At 60 frames a second this is six seconds, past the five-second countdown, so a cancelled
  // notice that still counted would be caught.
  engine.Frames(6 * 60);
  EXPECT_EQ(Controller(), nullptr);
  EXPECT_TRUE(OpenPopups().empty());
  EXPECT_FALSE(TownAsked(kMe)) << "declined: nothing moves";

  Sessions().SetMode(Mode::Host);
  Push("친구");
  engine.Frames(1);
  EXPECT_EQ(Controller(), nullptr);
  EXPECT_TRUE(OpenPopups().empty()) << "the visitor is in the hosted town already";

  Sessions().SetMode(Mode::Single);
  // With a lobby manager present, OnUserVisitTown shows the message and creates no controller.
  Engine::GameObject::Create("LobbyManager")->AddComponent<MiboLobbyManager>();
  Push("친구");
  engine.Frames(1);
  EXPECT_EQ(Controller(), nullptr);
  ASSERT_EQ(OpenPopups().size(), 1u);
  EXPECT_EQ(ContentOf(OpenPopups()[0]), "친구 님이\n내 타운을 방문했어요");
  EXPECT_EQ(OpenPopups()[0]->ConfirmButton()->gameObject()->activeInHierarchy(), true);
  EXPECT_FALSE(OpenPopups()[0]->cancelButton->gameObject()->activeInHierarchy());
}

TEST_F(VisitTownTest, AcceptedNoticesTellEachListenerOnceAsRegisteredWhenTheNoticeCame) {
  int first = 0, second = 0;
  VisitTownUIController::AddOnUserVisitTownListener(&first, [&] { ++first; });
  VisitTownUIController::AddOnUserVisitTownListener(&first, [&] { ++first; });
  Push("친구");
  // Comes after the push, so the notice's copy of the list lacks it.
  VisitTownUIController::AddOnUserVisitTownListener(&second, [&] { ++second; });
  ASSERT_TRUE(TickUntil([] { return !OpenPopups().empty(); }));
  OpenPopups()[0]->ConfirmButton()->onClick.Invoke();
  engine.Frames(1);
  EXPECT_EQ(first, 1) << "registered twice, told once";
  EXPECT_EQ(second, 0) << "registered after the notice came";
  // The list is static and would otherwise keep actions that refer to this test's locals.
  VisitTownUIController::RemoveOnUserVisitTownListener(&first);
  VisitTownUIController::RemoveOnUserVisitTownListener(&second);
}

}  // namespace
}  // namespace Plimora
