/*
 * Runs the voice client against the fixture's in-process realtime server and checks room changes,
 * sending, the idle connection and the permission request. A second user's client, Listener, sits
 * in the same room and shows what others would hear. VoiceManager is serviced by its own Update as
 * frames run, whereas a Listener moves on only when the test calls Service. Most steps end at the
 * server, so the tests wait for a state with TickUntil before they check it.
 */
#include "plimora/session/VoiceManager.h"

#include <gtest/gtest.h>

#include <cmath>

#include "engine/audio/AudioClip.h"
#include "engine/audio/Microphone.h"
#include "engine/core/Log.h"
#include "engine/platform/Permission.h"
#include "engine/platform/PermissionDriver.h"
#include "engine/realtime/VoiceClient.h"
#include "plimora/session/SessionMicrophonePermission.h"
#include "plimora/session/SessionTesting.h"

namespace Plimora {
namespace {

using namespace std::chrono_literals;
using State = Engine::VoiceClientState;

constexpr std::string_view kMic = Engine::Permission::kMicrophone;

// Another user's voice client in this process, in the room with that user's token.
struct Listener : Engine::IVoiceClientCallbacks {
  explicit Listener(std::string room) : room(std::move(room)) {}
  // Joins as soon as the master server is reached, the same route VoiceManager takes.
  void OnConnectedToMaster() override { voice.OpJoinOrCreateRoom(room); }
  std::string room;
  // Built with *this as its callbacks, so a Listener must stay at one address; ListenerIn
  // therefore hands it out in a unique_ptr.
  Engine::VoiceClient voice{*this};
};

class VoiceManagerTest : public Testing::SessionTest {
 protected:
  VoiceManager& Voice() { return *VoiceManager::Instance(); }
  // Both conditions count: the manager's own flag, which falls as soon as a new name is set, and
  // the room the connection reports.
  bool InRoom(const std::string& room) {
    return TickUntil([&] { return Voice().IsJoined() && Voice().VoiceConnection()->CurrentRoomName() == room; });
  }
  std::unique_ptr<Listener> ListenerIn(std::int32_t user, const std::string& room) {
    auto listener = std::make_unique<Listener>(room);
    // Uses the server's own port and a token issued for that user, so the listener passes the same
    // token check as the app.
    listener->voice.ConnectUsingSettings({"", "1.0", {"127.0.0.1", server->Port()}, std::to_string(user),
                                          backend.TEST_IssueToken(user)});
    EXPECT_TRUE(TickUntil([&] {
      // Nobody else services this client; without the call it would not get past connecting.
      listener->voice.Service();
      return listener->voice.InRoom();
    }));
    return listener;
  }
};

TEST_F(VoiceManagerTest, FollowsTheRoomWithoutDisconnectingAndTheEmptyNameDisconnects) {
  Engine::PermissionDriver::SetState(std::string(kMic), Engine::PermissionResult::Granted);
  Voice().SetSessionName("User_1001_SessionLobby");
  ASSERT_TRUE(InRoom("User_1001_SessionLobby"));
  std::unique_ptr<Listener> other = ListenerIn(1002, "User_1001_SessionLobby");
  ASSERT_EQ(other->voice.Speakers().size(), 1u);
  EXPECT_EQ(other->voice.Speakers().begin()->second.UserId, std::to_string(kMe)) << "the token says who speaks";

  Voice().SetSessionName("DOWNTOWN");
  EXPECT_FALSE(Voice().IsJoined()) << "a new room is not joined until the service says so";
  // Collects each change of state once, however many ticks it lasts, so that a brief disconnect
  // during the move shows up in the count below.
  std::vector<State> seen;
  ASSERT_TRUE(TickUntil([&] {
    other->voice.Service();
    if (seen.empty() || seen.back() != Voice().VoiceConnection()->State())
      seen.push_back(Voice().VoiceConnection()->State());
    // Waits for both ends of the move: the manager has joined the new room, and the listener left
    // behind no longer has a speaker.
    return Voice().IsJoined() && other->voice.Speakers().empty();
  }));
  EXPECT_EQ(Voice().VoiceConnection()->CurrentRoomName(), "DOWNTOWN");
  EXPECT_EQ(std::count(seen.begin(), seen.end(), State::Disconnected), 0) << "the move passes the master server";

  Voice().SetSessionName("");
  ASSERT_TRUE(TickUntil([&] { return Voice().VoiceConnection()->State() == State::Disconnected; }));
  EXPECT_FALSE(Voice().IsJoined());
  // The cause shows that the manager closed the connection itself in OnConnectedToMaster, after
  // leaving the room.
  EXPECT_EQ(Voice().VoiceConnection()->DisconnectedCause(), Engine::DisconnectCause::DisconnectByClientLogic);
}

TEST_F(VoiceManagerTest, ARoomAskedForWhileJoiningAnotherWins) {
  Voice().SetSessionName("first");
  // Catches the moment between rooms. SetSessionName can then neither leave nor connect and only
  // stores "second"; OnJoinedRoom for "first" sees the difference and leaves.
  ASSERT_TRUE(TickUntil([&] { return Voice().VoiceConnection()->State() == State::Joining; }));
  Voice().SetSessionName("second");
  ASSERT_TRUE(InRoom("second"));
  // A few more frames would reveal a late callback pulling the client back to the first room.
  engine.Frames(5);
  EXPECT_EQ(Voice().VoiceConnection()->CurrentRoomName(), "second");
}

TEST_F(VoiceManagerTest, TheMicrophoneReachesTheRoomOnlyWhileSending) {
  Engine::PermissionDriver::SetState(std::string(kMic), Engine::PermissionResult::Granted);
  // One second of a 440 Hz sine at amplitude 0.3, used as the microphone's input.
  std::vector<float> tone(Engine::kVoiceSampleRate);
  for (std::size_t i = 0; i < tone.size(); ++i)
    tone[i] = static_cast<float>(0.3 * std::sin(double(i) * 2 * M_PI * 440 / Engine::kVoiceSampleRate));
  std::shared_ptr<Engine::AudioClip> clip = Engine::AudioClip::Create("tone", Engine::kVoiceSampleRate, 1,
                                                                       Engine::kVoiceSampleRate);
  clip->SetData(tone, 0);
  Engine::Microphone::TEST_SetInput("", clip, true);
  Voice().SetSessionName("room");
  ASSERT_TRUE(InRoom("room"));
  std::unique_ptr<Listener> other = ListenerIn(1002, "room");
  // Speakers are looked up by actor number, so the listener's entry for this user can be found
  // with it.
  const std::int32_t me = Voice().VoiceConnection()->LocalActorNumber();

  EXPECT_TRUE(Voice().EnableTransmit(true));
  ASSERT_TRUE(TickUntil(
      [&] {
        other->voice.Service();
        // Ten frames give the loudness check below enough sound to work on.
        return other->voice.Speakers().at(me).FramesReceived >= 10;
      },
      20s));
  EXPECT_TRUE(Voice().NowVoiceChatting());
  double sum = 0;
  for (int16_t v : other->voice.Speakers().at(me).Samples) sum += double(v) * v;
  // A sine of amplitude 0.3 has a level of about 0.3 * 32767 / √2 = 6950, while silence gives 0;
  // 1000 separates the two and leaves room for losses on the way.
  EXPECT_GT(std::sqrt(sum / other->voice.Speakers().at(me).Samples.size()), 1000.0) << "the tone is heard";

  EXPECT_FALSE(Voice().EnableTransmit(false));
  // Switching off also releases the device, not just the sending.
  EXPECT_FALSE(Engine::Microphone::IsRecording(""));
  // Lets voice that was already under way arrive before the count is taken as the baseline.
  engine.Frames(3);
  other->voice.Service();
  const std::uint64_t heard = other->voice.Speakers().at(me).FramesReceived;
  (void)TickUntil(
      [&] {
        other->voice.Service();
        // The condition is false on purpose: the wait runs its full 300 ms, time in which further
        // frames would raise the count.
        return false;
      },
      300ms);
  EXPECT_EQ(other->voice.Speakers().at(me).FramesReceived, heard);
  EXPECT_FALSE(Voice().NowVoiceChatting());
}

TEST_F(VoiceManagerTest, SwitchingOnWithoutAConnectionConnectsAndStaysOff) {
  ASSERT_EQ(Voice().VoiceConnection()->State(), State::Disconnected);
  EXPECT_FALSE(Voice().EnableTransmit(false));
  EXPECT_EQ(Voice().VoiceConnection()->State(), State::Disconnected) << "switching off needs no connection";
  EXPECT_FALSE(Voice().EnableTransmit(true));
  // The wish to talk has started a connection even though the answer was false, and the recorder
  // stays off until a later call finds it connected.
  EXPECT_NE(Voice().VoiceConnection()->State(), State::Disconnected);
  EXPECT_FALSE(Voice().VoiceConnection()->PrimaryRecorder().TransmitEnabled());
  // Nothing to join: the connection ends by the client's own decision, without a complaint.
  Engine::LogCapture log;
  ASSERT_TRUE(TickUntil([&] { return Voice().VoiceConnection()->State() == State::Disconnected; }));
  EXPECT_EQ(log.Count(Engine::LogType::Warning), 0);
}

TEST_F(VoiceManagerTest, TheStartScenesCleanUpKeepsItSoTheMicrophoneIsAskedOncePerRun) {
  Voice().SetSessionName("first");
  ASSERT_TRUE(InRoom("first"));
  // Denied, so the microphone is still missing at the second join; only the manager's memory of
  // having asked can then prevent another dialog.
  ASSERT_TRUE(Engine::PermissionDriver::Answer(std::string(kMic), Engine::PermissionResult::Denied));
  VoiceManager* before = &Voice();
  // An unforced clean-up of every singleton. VoiceManager::CleanUp refuses it, so the same object
  // and its asked flag survive.
  for (ISingletonBase* service : Engine::FindObjectsOfType<ISingletonBase>(true)) service->CleanUp(false);
  engine.Frames(1);
  EXPECT_EQ(VoiceManager::GetInstance(), before);
  Voice().SetSessionName("second");
  ASSERT_TRUE(InRoom("second"));
  EXPECT_TRUE(Engine::PermissionDriver::OpenDialogs().empty());
}

// One course of the permission request. An empty held means the phone has no decision yet, so a
// dialog is expected; an empty answer means that no dialog is answered.
struct PermissionCase {
  const char* name;
  std::optional<Engine::PermissionResult> held;    // what the phone holds before anything is asked
  std::optional<Engine::PermissionResult> answer;  // the user's answer to the dialog
  bool granted;
  bool dontAskAgainLogged;
};

class VoiceManagerPermissionTest : public VoiceManagerTest, public ::testing::WithParamInterface<PermissionCase> {};

TEST_P(VoiceManagerPermissionTest, AsksOnceOnTheFirstRoomJoinedWithoutTheMicrophone) {
  const PermissionCase& c = GetParam();
  if (c.held) Engine::PermissionDriver::SetState(std::string(kMic), *c.held);
  std::vector<bool> told;
  // Records what listeners are told, next to the manager's own listener, which takes itself off
  // after one call.
  SessionMicrophonePermission::MicrophonePermissionCallback().Add([&](bool v) { told.push_back(v); });
  Engine::LogCapture log;
  Voice().SetSessionName("first");
  ASSERT_TRUE(InRoom("first"));
  // The request belongs to the join, so the dialog is already open once the room is joined, unless
  // the phone held a decision.
  EXPECT_EQ(Engine::PermissionDriver::OpenDialogs().size(), c.held ? 0u : 1u);
  if (c.answer) {
    EXPECT_TRUE(Engine::PermissionDriver::Answer(std::string(kMic), *c.answer));
  }
  engine.Frames(2);
  EXPECT_EQ(Engine::Permission::HasUserAuthorizedPermission(kMic), c.granted);
  // With the permission held beforehand nothing is requested, so the callback stays silent;
  // otherwise it fires exactly once with the outcome.
  EXPECT_EQ(told, c.answer ? std::vector<bool>{c.granted} : std::vector<bool>{});
  if (c.answer) {
    EXPECT_EQ(SessionMicrophonePermission::Instance()->HasPermission(), c.granted);
  }
  // Only the refusal for good leaves this line in the log; a plain refusal does not.
  EXPECT_EQ(log.Contains(Engine::LogType::Log, "Dont Ask Again"), c.dontAskAgainLogged);

  Voice().SetSessionName("second");
  ASSERT_TRUE(InRoom("second")) << "the room is joined with or without the microphone";
  EXPECT_TRUE(Engine::PermissionDriver::OpenDialogs().empty()) << "asked at most once per run";
}

// Covers the permission held from the start and the three answers to the dialog. The case name
// becomes the test's suffix, so names must be unique and made of letters and digits.
INSTANTIATE_TEST_SUITE_P(
    Answers, VoiceManagerPermissionTest,
    ::testing::Values(PermissionCase{"GrantedBefore", Engine::PermissionResult::Granted, std::nullopt, true, false},
                      PermissionCase{"Granted", std::nullopt, Engine::PermissionResult::Granted, true, false},
                      PermissionCase{"Denied", std::nullopt, Engine::PermissionResult::Denied, false, false},
                      PermissionCase{"DeniedForGood", std::nullopt, Engine::PermissionResult::DeniedAndDontAskAgain,
                                     false, true}),
    [](const ::testing::TestParamInfo<PermissionCase>& info) { return std::string(info.param.name); });

}  // namespace
}  // namespace Plimora
