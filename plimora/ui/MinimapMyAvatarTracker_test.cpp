/*
 * Plays a class with two clients in one process, joined through a local realtime server, and
 * checks who may call the students and who obeys. SetUp() joins the teacher first, then the
 * student, spawns the guest manager from the teacher and waits until the student has its copy.
 * Network traffic needs real time as well as frames, so the tests wait through Pump(). Whether a
 * call was obeyed is read from the log, which both clients share.
 */
#include "plimora/ui/MinimapMyAvatarTracker.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <chrono>
#include <thread>

#include "engine/core/Log.h"
#include "engine/realtime/NetworkObject.h"
#include "engine/realtime/NetworkPrefabTable.h"
#include "engine/realtime/NetworkRunner.h"
#include "engine/realtime/RealtimeServer.h"
#include "engine/realtime/RealtimeTesting.h"
#include "engine/ui/UIDriver.h"
#include "plimora/backend/MiboNetworkManager.h"
#include "plimora/education/RoadEducationTown.h"
#include "plimora/session/SessionGuestManager.h"
#include "plimora/session/SessionManager.h"
#include "plimora/ui/MinimapTesting.h"
#include "plimora/ui/PlimoraUICommonPopup.h"

namespace Plimora::UI {
namespace {

using namespace std::chrono_literals;

// A class in an education town: the teacher's client (the master, which spawned the session object)
// and a student's client, both in this process.
class MinimapMyAvatarTrackerTest : public Testing::MinimapTest {
 protected:
  static constexpr const char* kMarkerPath = "Blueprints/UI/Minimap/MyAvatar";
  static constexpr const char* kGuestsPath = "Session/SessionGuestManager";

  // The order matters: the server must run before its port can be the default endpoint, and the
  // teacher must be signed in before the joins, since Join() puts back the sign-in it found. Class
  // mode is set before a test makes a marker, because the marker's Start() decides then whether
  // its button is enabled.
  void SetUp() override {
    MinimapTest::SetUp();
    Engine::Blueprints::Register(kMarkerPath, [](Engine::GameObject& root) {
      UIBuild::Place(root, {80, 80});
      auto* marker = root.AddComponent<MinimapMyAvatarTracker>();
      marker->myIconButton = UIBuild::MakeButton("Icon", root.transform(), "", {80, 80});
      marker->rotateTransform = UIBuild::Child("Arrow", root.transform(), {40, 40});
    });
    ASSERT_TRUE(server.Start());
    Engine::NetworkRunner::SetDefaultEndpoint({"127.0.0.1", server.Port()});
    Engine::GameObject* guests = Engine::GameObject::Create("SessionGuestManager");
    guests->AddComponent<Engine::NetworkObject>()->SetIsMasterClientObject(true);
    guests->AddComponent<SessionGuestManager>();
    ASSERT_TRUE(Engine::NetworkPrefabTable::Register(kGuestsPath, guests));
    // The registered object serves only as the template for spawning, so it is switched off and
    // its own components stay out of the scene.
    guests->SetActive(false);

    // The teacher's phone: its signed-in user (1) hosts the class.
    Network::ResSignIn teacherSignIn;
    teacherSignIn.userInfo.userSeqNo = 1;
    Network::MiboNetworkManager::Instance().GetUserData().SetSignInV2Info(teacherSignIn);
    teacher = Join(1, true);
    student = Join(2);
    Engine::NetworkObject* spawned = teacher->Spawn(guests);
    ASSERT_NE(spawned, nullptr);
    teacherGuests = spawned->GetComponent<SessionGuestManager>();
    // The object reaches the student over the network, so it is not there right after Spawn(). The
    // lookup below would dereference null without this wait.
    ASSERT_TRUE(Pump([&] { return student->FindObject(spawned->Id()) != nullptr; }));
    studentGuests = student->FindObject(spawned->Id())->GetComponent<SessionGuestManager>();
    Engine::GameObject::Create("RoadEducationTown")->AddComponent<RoadEducationTown>()->isClassPlayMode = true;
    ASSERT_TRUE(controller->Show());
  }

  void TearDown() override {
    // The app's session ends as expected, so no return to the lobby runs into the next test.
    if (SessionManager* sessions = SessionManager::GetInstance()) sessions->SRunner()->DontCheckDestroy();
    MinimapTest::TearDown();
  }

  // Joins with the access token of the user signed in at the time: two users of one process, one after
  // the other; the sign-in of the test's own is back in place afterwards.
  // The app's own client runs on the session manager's runner object.
  Engine::NetworkRunner* Join(int32_t user, bool isApp = false) {
    Network::UserData& signedIn = Network::MiboNetworkManager::Instance().GetUserData();
    // A copy of the current sign-in, empty if nobody is signed in; the two cases are put back
    // differently below.
    std::optional<Network::ResSignIn> before = signedIn.signInInfo();
    Network::ResSignIn record;
    record.authInfo.accessToken = Engine::Realtime::TestToken(user);
    signedIn.SetSignInV2Info(record);
    Engine::NetworkRunner* runner = nullptr;
    if (isApp) {
      runner = SessionManager::Instance()->SRunner()->Runner();
    } else {
      Engine::GameObject* go = Engine::GameObject::Create("Runner");
      // Keeps the student's runner alive across scene loads.
      Engine::DontDestroyOnLoad(go);
      runner = go->AddComponent<Engine::NetworkRunner>();
    }
    Engine::StartGameArgs args;
    args.SessionName = "class";
    // The token is copied into the arguments before the earlier sign-in returns, so the runner
    // starts with this user's token.
    args.AccessToken = signedIn.accessToken().value_or("");
    if (before)
      signedIn.SetSignInV2Info(*before);
    else
      signedIn.ClearSignInV2Info();
    Engine::Task<Engine::StartGameResult> started = runner->StartGame(args);
    EXPECT_TRUE(Pump([&] { return started.IsCompleted(); }));
    // Result() is read only if the task completed, so a timeout ends as a failed expectation.
    EXPECT_TRUE(started.IsCompleted() && started.Result().Ok);
    return runner;
  }
  // Runs frames until done() holds, or returns false once the budget of wall-clock time is spent.
  // The condition is tested before the first frame, so one that already holds costs nothing. The
  // short sleep gives the server time to work between frames. With a condition that is never true
  // it serves as a plain wait.
  bool Pump(const std::function<bool()>& done, std::chrono::milliseconds budget = 3000ms) {
    const auto end = std::chrono::steady_clock::now() + budget;
    while (!done()) {
      if (std::chrono::steady_clock::now() > end) return false;
      engine.Frames(1);
      std::this_thread::sleep_for(2ms);
    }
    return true;
  }
  MinimapMyAvatarTracker* Marker() {
    auto* blueprint = Engine::Blueprints::Get(kMarkerPath)->GetComponent<MinimapMyAvatarTracker>();
    // The cast holds because the element is made from a blueprint of this very type.
    auto* marker = static_cast<MinimapMyAvatarTracker*>(controller->AddElement(blueprint));
    marker->SetReferenceAvatarTransform(client->Player()->transform());
    // The frame lets Start() wire the button and LateUpdate() place the marker before a test uses
    // them.
    engine.Frames(1);
    return marker;
  }
  // Counts the log entries left by clients that carried out the call.
  static int Calls(const Engine::LogCapture& log) {
    auto entries = log.Entries();
    return static_cast<int>(std::count_if(entries.begin(), entries.end(), [](const Engine::LogEntry& e) {
      return e.message.find("[RoadEducationTown] MoveToTeacher") != std::string::npos;
    }));
  }

  Engine::RealtimeServer server{Engine::Realtime::TestServerSettings()};
  Engine::NetworkRunner* teacher = nullptr;
  Engine::NetworkRunner* student = nullptr;
  SessionGuestManager* teacherGuests = nullptr;
  SessionGuestManager* studentGuests = nullptr;
};

TEST_F(MinimapMyAvatarTrackerTest, TheTeachersConfirmedTapCallsEveryOtherClient) {
  // The app's session manager must hold the teacher's copy, as the tap sends the call through it.
  ASSERT_EQ(SessionManager::Instance()->GuestManager(), teacherGuests);
  MinimapMyAvatarTracker* marker = Marker();
  ASSERT_TRUE(marker->myIconButton->enabled());
  // Capturing starts here, so entries from the setup are not counted.
  Engine::LogCapture log;
  ASSERT_TRUE(Engine::UIDriver::Click(marker->myIconButton->gameObject()));
  // The popup just opened is the last active one; the cast gives null if it is of another kind.
  auto* popup = dynamic_cast<PlimoraUICommonPopup*>(PlimoraUIManager::Instance().ActivePopups().back().get());
  ASSERT_NE(popup, nullptr);
  EXPECT_EQ(popup->content->text(), "모두 모이기");
  engine.Frames(1);
  ASSERT_TRUE(Engine::UIDriver::Click(popup->ConfirmButton()->gameObject()));
  ASSERT_TRUE(Pump([&] { return Calls(log) > 0; }));
  // Waits on after the first call, so that a late second one, such as the teacher's own client
  // obeying too, would still be counted.
  Pump([] { return false; }, 150ms);
  EXPECT_EQ(Calls(log), 1) << "run by the student's client only";
}

TEST_F(MinimapMyAvatarTrackerTest, AStudentsCallIsNotObeyed) {
  Engine::LogCapture log;
  studentGuests->MoveToTeacherRpc();  // the service sends it; the teacher's client ignores a non-host
  // Nothing is expected to happen, so there is no event to wait for; the call gets 150 ms to
  // arrive and be ignored.
  Pump([] { return false; }, 150ms);
  EXPECT_EQ(Calls(log), 0);
}

TEST_F(MinimapMyAvatarTrackerTest, OnlyTheHostOfAClassMayCall) {
  SessionManager::Instance()->SetHostUserSeqNo(4242);  // someone else hosts
  EXPECT_FALSE(MinimapMyAvatarTracker::CanCallStudents());
  // With -1 the number set above no longer counts, and the host is again user 1, who is signed in
  // here.
  SessionManager::Instance()->SetHostUserSeqNo(-1);
  EXPECT_TRUE(MinimapMyAvatarTracker::CanCallStudents());
  RoadEducationTown::Instance()->isClassPlayMode = false;
  EXPECT_FALSE(MinimapMyAvatarTracker::CanCallStudents());
}

TEST_F(MinimapMyAvatarTrackerTest, TheArrowTurnsAgainstTheAvatarsHeading) {
  MinimapMyAvatarTracker* marker = Marker();
  client->Player()->transform()->SetRotation(Engine::Quaternion::Euler(0, 270, 0));
  client->Player()->transform()->SetPosition({40, 0, 25});
  engine.Frames(1);
  EXPECT_NEAR(marker->rotateTransform->localEulerAngles().z, 90, 1e-3);  // -270, turned into 0..360
  // The same sum as for a teleport marker at x = 40: 40 / 88.89 * 200 = 90 in the small view.
  EXPECT_NEAR(marker->Rect()->anchoredPosition().x, 90, 0.05f);
}

}  // namespace
}  // namespace Plimora::UI
