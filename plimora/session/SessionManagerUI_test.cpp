/*
 * Drives the session overlay through connects in different scenes and modes and checks its panels,
 * its texts and where its buttons lead. The fixture's Overlay connects, waits for the instance and
 * gives it one frame, so a test reads texts that have been refreshed. Guests are extra chat
 * clients kept in peers, and Until serves them on each tick, so waits that depend on a guest go
 * through it. Popups are answered by Tap, and a leave counts as done once the lobby scene is
 * active.
 */
#include "plimora/session/SessionManagerUI.h"

#include <gtest/gtest.h>

#include "engine/realtime/ChatClient.h"
#include "plimora/core/LoadingUI.h"
#include "plimora/education/RoadEducationTown.h"
#include "plimora/session/ChatManager.h"
#include "plimora/session/ChatPeerTesting.h"
#include "plimora/session/SessionTesting.h"
#include "plimora/ui/BundleTesting.h"

namespace Plimora {
namespace {

using Mode = SessionManager::SessionMode;

using Testing::ChatPeer;

class SessionManagerUITest : public Testing::SessionTest {
 protected:
  void SetUp() override {
    SessionTest::SetUp();
    // The default bundle names this template, so its builder has to be registered before the
    // bundle is loaded.
    SessionManagerUI::RegisterTemplate();
    UI::Testing::LoadDefaultBundle();
  }
  void TearDown() override {
    // The peers were connected to the fixture's server, so they go before the base class tears its
    // own state down.
    peers.clear();
    SessionTest::TearDown();
  }
  // Connected in the mode, the overlay initialised by the connect.
  SessionManagerUI& Overlay(const std::string& room, Mode mode, std::string_view scene = "MiboTown") {
    Connect(room, scene, mode, false, "");
    EXPECT_TRUE(Connected(room));
    // The instance appears with the connect's initialisation, not with the request, so the pointer
    // may be read only after this wait.
    EXPECT_TRUE(TickUntil([] { return SessionManagerUI::GetInstance() != nullptr; }));
    engine.Frames(1);
    return *SessionManagerUI::GetInstance();
  }
  // An unset reference counts as hidden, and so does a panel that is active itself but sits under
  // an inactive parent.
  static bool Shown(const Engine::Ref<Engine::GameObject>& panel) { return panel && panel->activeInHierarchy(); }
  bool Until(const std::function<bool()>& done) {
    return TickUntil([&] {
      for (auto& p : peers) p->client.Service();
      return done();
    });
  }
  void ChatGuest(std::int32_t user, const std::string& channel) {
    peers.push_back(std::make_unique<ChatPeer>(server->Port(), std::to_string(user), backend.TEST_IssueToken(user)));
    // The peer must be connected before it subscribes. The subscription itself is not awaited
    // here, so callers wait for the count they expect.
    ASSERT_TRUE(Until([&] { return peers.back()->connected; }));
    peers.back()->client.Subscribe(channel, -1, 0, {.PublishSubscribers = true});
  }
  // Taps a button of the newest popup once it is up.
  void Tap(Engine::Button* (*button)(UI::PlimoraUICommonPopup&)) {
    // The popup gets a frame to come up. An assertion that fails here ends only this helper, not
    // the test that called it.
    engine.Frames(1);
    ASSERT_FALSE(OpenPopups().empty());
    EXPECT_TRUE(Engine::UIDriver::Click(button(*OpenPopups().back())->gameObject()));
  }
  static Engine::Button* Confirm(UI::PlimoraUICommonPopup& popup) { return popup.ConfirmButton(); }
  static Engine::Button* Cancel(UI::PlimoraUICommonPopup& popup) { return popup.cancelButton.get(); }
  std::vector<std::unique_ptr<ChatPeer>> peers;
};

TEST_F(SessionManagerUITest, ShowsTheViewOfTheSceneAndMode) {
  struct Case {
    const char* room;
    Mode mode;
    std::string_view scene;
    bool guestPanel;
    bool ownerPanel;
  };
  // Both scene and mode decide: Host shows the owner panel in MiboTown and nothing in MiboHome,
  // and in the town itself MultiSession and Single show neither panel.
  const Case cases[] = {
      {"User_1001_Town_", Mode::Host, "MiboTown", false, true},
      {"User_2002_Town_", Mode::Guest, "MiboTown", true, false},
      {"DOWNTOWN", Mode::MultiSession, "MiboTown", false, false},
      {"SINGLE", Mode::Single, "MiboTown", false, false},
      {"User_1001_Home_", Mode::Host, "MiboHome", false, false},
  };
  // The host and nickname are set before any connect, because the Guest row expects them in its
  // title.
  Sessions().SetHostUserSeqNo(2002);
  Sessions().UpdateHostNickName("손님");
  for (const Case& c : cases) {
    SCOPED_TRACE(c.room);
    SessionManagerUI& overlay = Overlay(c.room, c.mode, c.scene);
    EXPECT_EQ(Shown(overlay._guestUI), c.guestPanel);
    EXPECT_EQ(Shown(overlay._guestOwnerUI), c.ownerPanel);
    if (c.guestPanel) {
      EXPECT_EQ(overlay._guestUIText->text(), "손님 님의 웬들 타운");
    }
  }
}

TEST_F(SessionManagerUITest, CountsTheOtherChatSubscribersAndNeverBelowZero) {
  SessionManagerUI& overlay = Overlay("User_1001_Town_", Mode::Host);
  ASSERT_TRUE(Shown(overlay._guestOwnerUI));
  // Nobody is counted yet, so taking the user off would give -1; the text has to stop at 0.
  EXPECT_EQ(overlay._guestCnt->text(), "0") << "before chat has the channel, and alone in it";
  const std::string channel = ChatManager::Instance()->ChatChannelName();
  ASSERT_TRUE(Until([&] { return ChatManager::Instance()->GetChatChannelUserCount() == 1; }));
  EXPECT_EQ(overlay._guestCnt->text(), "0") << "the user is no guest";
  ChatGuest(2002, channel);
  ChatGuest(2003, channel);
  // Three subscribers less the user make 2. The wait is needed because both subscriptions reach
  // the overlay through chat some ticks later.
  ASSERT_TRUE(Until([&] { return overlay._guestCnt->text() == "2"; }));
  peers.clear();
  EXPECT_TRUE(Until([&] { return overlay._guestCnt->text() == "0"; })) << "guests who went are no longer counted";
}

TEST_F(SessionManagerUITest, AVisitorsTitleFollowsTheHostsNickname) {
  Sessions().SetHostUserSeqNo(2002);
  Sessions().UpdateHostNickName("손님");
  SessionManagerUI& overlay = Overlay("User_2002_Town_", Mode::Guest);
  ASSERT_EQ(overlay._guestUIText->text(), "손님 님의 웬들 타운");
  // Only the nickname changes, without a new connect, so the next frame's refresh alone has to
  // bring the new title.
  Sessions().UpdateHostNickName("새 이름");
  engine.Frames(1);
  EXPECT_EQ(overlay._guestUIText->text(), "새 이름 님의 웬들 타운");
  EXPECT_EQ(overlay.LastHostName(), "새 이름");
}

TEST_F(SessionManagerUITest, TheLeaveButtonAsksOnlyInTheTown) {
  Sessions().SetHostUserSeqNo(2002);
  Sessions().UpdateHostNickName("손님");
  SessionManagerUI* overlay = &Overlay("User_1001_Home_", Mode::Host, "MiboHome");
  overlay->OnClickLeaveSessionBtn();
  EXPECT_TRUE(OpenPopups().empty()) << "outside the town and outside a class";

  overlay = &Overlay("User_2002_Town_", Mode::Guest);
  overlay->OnClickLeaveSessionBtn();
  ASSERT_EQ(OpenPopups().size(), 1u);
  EXPECT_EQ(ContentOf(OpenPopups().back()), "손님 님의 \n웬들 타운에서 나가시겠습니까?");
  Tap(&Cancel);
  engine.Frames(2);
  EXPECT_TRUE(Sessions().IsNetworkRunning()) << "cancel only closes";
  EXPECT_EQ(Sessions().Mode(), Mode::Guest);

  // The cancelled popup has to be gone first, or Tap could meet it while looking for the newest
  // one.
  ASSERT_TRUE(TickUntil([&] { return OpenPopups().empty(); }));
  overlay->OnClickLeaveSessionBtn();
  Tap(&Confirm);
  EXPECT_TRUE(TickUntil([] { return Active() == "MiboLobby"; })) << "confirm leaves the visit";
  EXPECT_EQ(SessionManager::GetInstance(), nullptr);
}

TEST_F(SessionManagerUITest, AClassShowsItsNameAndItsLeavePopupFollowsTheRole) {
  struct Case {
    const char* name;
    std::int32_t teacher;
    const char* content;
    const char* semicontent;
  };
  const Case cases[] = {
      {"the teacher", kMe, "수업이 종료됩니다.\n정말로 나가시겠습니까?",
       "수업을 종료하면 교실 목록에서 사라지며\n학생들이 참여할 수 없게 됩니다."},
      {"a student", 1002, "교실에서 나가시겠습니까?", ""},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    RoadEducationClassInfo lesson;
    // The teacher's number sets the role: kMe enters as Host and gets the warning that the class
    // ends, while 1002 leaves the user a Guest with the plain question.
    lesson.teacherSeqNo = c.teacher;
    lesson.sessionName = std::string("Class_") + std::to_string(c.teacher);
    lesson.className = "3학년 2반";
    lesson.educationTownSceneName = "RoadEducationTown";
    Sessions().GoToRoadEducationTown(lesson);
    ASSERT_TRUE(Connected(lesson.sessionName));
    // The class state is put up by hand: a town component in class mode is what the overlay needs
    // to show the class name instead of a host's title.
    Engine::GameObject::Create("Town")->AddComponent<RoadEducationTown>()->isClassPlayMode = true;
    ASSERT_TRUE(TickUntil([] { return SessionManagerUI::GetInstance() != nullptr; }));
    SessionManagerUI& overlay = *SessionManagerUI::GetInstance();
    overlay.UpdateUI();
    ASSERT_TRUE(Shown(overlay._guestUI));
    EXPECT_EQ(overlay._guestUIText->text(), "3학년 2반");
    overlay.OnClickLeaveSessionBtn();
    ASSERT_EQ(OpenPopups().size(), 1u);
    EXPECT_EQ(ContentOf(OpenPopups().back()), c.content);
    // The first character tells whether a second text is expected: the student's is empty, so its
    // line must be hidden.
    EXPECT_EQ(OpenPopups().back()->IsSemicontentShown(), *c.semicontent != 0);
    if (*c.semicontent) {
      EXPECT_EQ(OpenPopups().back()->_textSemicontent->text(), c.semicontent);
    }
    ASSERT_TRUE(TickUntil([] { return !LoadingUI::Instance()->IsFadeStarted(); })) << "the entry's fade is over";
    Tap(&Confirm);
    ASSERT_TRUE(TickUntil([] { return Active() == "MiboLobby"; })) << "confirm leaves the class";
  }
}

TEST_F(SessionManagerUITest, TheHostsCloseButtonLeavesTheMultiSessionAfterConfirm) {
  SessionManagerUI& overlay = Overlay("User_1001_Town_", Mode::Host);
  overlay.OnClickCloseSessionBtn();
  ASSERT_EQ(OpenPopups().size(), 1u);
  EXPECT_EQ(ContentOf(OpenPopups().back()), "현재 멀티에서 나가시겠습니까?");
  Tap(&Confirm);
  EXPECT_TRUE(TickUntil([] { return Active() == "MiboLobby"; }));
}

TEST_F(SessionManagerUITest, GoesWithTheSessionAndANewConnectMakesANewOne) {
  Engine::Ref<SessionManagerUI> first = &Overlay("DOWNTOWN", Mode::MultiSession);
  EXPECT_EQ(first->transform()->parent(), Sessions().transform()) << "made under the session manager";
  // The reference does not keep the overlay alive, so it turns false once the overlay is destroyed
  // and can be tested afterwards.
  Sessions().ShutDown({}, false);
  engine.Frames(2);
  EXPECT_FALSE(first) << "gone in the first frame the session is shut down";
  EXPECT_EQ(SessionManagerUI::GetInstance(), nullptr);
  Engine::Ref<SessionManagerUI> second = &Overlay("DOWNTOWN", Mode::MultiSession);
  EXPECT_TRUE(second);
}

}  // namespace
}  // namespace Plimora
