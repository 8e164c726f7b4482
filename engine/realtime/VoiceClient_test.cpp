/*
 * Runs real VoiceClients against a RealtimeServer started on the local machine for each test. A
 * Member joins a client to counters of its callbacks, and the fixture's InRoom connects one and
 * waits until it has joined. Nothing advances by itself: Until and PumpFor call Service on every
 * member, which delivers replies and sends voice.
 */
#include "engine/realtime/VoiceClient.h"

#include <gtest/gtest.h>

#include <cmath>
#include <memory>

#include "engine/realtime/RealtimeServer.h"
#include "engine/realtime/RealtimeTesting.h"

namespace Engine {
namespace {

using Realtime::PumpFor;
using Realtime::PumpUntil;
using namespace std::chrono_literals;

// A 440 Hz sine with a peak of 8000; Tone(1.0) gives 48000 samples.
std::vector<int16_t> Tone(double seconds) {
  std::vector<int16_t> pcm(static_cast<std::size_t>(seconds * kVoiceSampleRate));
  for (std::size_t i = 0; i < pcm.size(); ++i) pcm[i] = static_cast<int16_t>(8000 * std::sin(i * 2 * M_PI * 440 / kVoiceSampleRate));
  return pcm;
}

// Root mean square, with 0 for no samples to avoid dividing by zero. A sine with a peak of 8000
// gives about 5657, well above the 1000 the voice test asks for.
double Level(const std::vector<int16_t>& s) {
  double sum = 0;
  for (int16_t v : s) sum += double(v) * v;
  return s.empty() ? 0 : std::sqrt(sum / s.size());
}

// The id must be numeric, because std::stoi turns it into the number for the test token.
struct Member : IVoiceClientCallbacks {
  Member(uint16_t port, std::string id)
      : voice(*this), settings{"voice-app", "1.0", {"127.0.0.1", port}, id, Realtime::TestToken(std::stoi(id))} {}
  void OnConnectedToMaster() override {
    ++masters;
    // Runs on each arrival at the master, so changing wantedRoom before a leave is enough to move
    // to another room.
    if (!wantedRoom.empty()) voice.OpJoinOrCreateRoom(wantedRoom);
  }
  void OnJoinedRoom() override { ++joins; }
  void OnCreatedRoom() override { ++creates; }
  void OnLeftRoom() override { ++leaves; }
  void OnDisconnected(DisconnectCause c) override { causes.push_back(c); }

  VoiceClient voice;
  VoiceAppSettings settings;
  std::string wantedRoom;
  int masters = 0, joins = 0, creates = 0, leaves = 0;
  std::vector<DisconnectCause> causes;
};

class VoiceClientTest : public ::testing::Test {
 protected:
  void SetUp() override { ASSERT_TRUE(server.Start()); }
  Member& InRoom(const std::string& id, const std::string& room) {
    members.push_back(std::make_unique<Member>(server.Port(), id));
    Member& m = *members.back();
    m.wantedRoom = room;
    EXPECT_TRUE(m.voice.ConnectUsingSettings(m.settings));
    EXPECT_TRUE(Until([&] { return m.voice.InRoom(); }));
    // The reference outlives later calls: the vector may reallocate, but it holds pointers and the
    // Member stays in place.
    return m;
  }
  void Pump() {
    for (auto& m : members) m->voice.Service();
  }
  bool Until(const std::function<bool()>& done) { return PumpUntil([this] { Pump(); }, done); }

  RealtimeServer server{Realtime::TestServerSettings()};
  // Declared after server, so the members are destroyed first, while the server still exists.
  std::vector<std::unique_ptr<Member>> members;
};

TEST_F(VoiceClientTest, TransmittedVoiceReachesTheOtherMembersOnly) {
  Member& talker = InRoom("1", "User_1_SessionLobby");
  Member& listener = InRoom("2", "User_1_SessionLobby");
  Member& elsewhere = InRoom("3", "DOWNTOWN");
  EXPECT_EQ(talker.creates, 1);
  EXPECT_EQ(listener.creates, 0) << "the second member joins the existing room";

  Recorder& rec = talker.voice.PrimaryRecorder();
  rec.SetSource(MicrophoneSource::FromClip(Tone(1.0), true));
  rec.SetRecordingEnabled(true);
  rec.SetTransmitEnabled(true);
  ASSERT_TRUE(Until([&] {
    auto it = listener.voice.Speakers().find(talker.voice.LocalActorNumber());
    // Ten frames of 20 ms are 200 ms of voice, enough samples for the level check below.
    return it != listener.voice.Speakers().end() && it->second.FramesReceived >= 10;
  }));
  EXPECT_TRUE(rec.IsCurrentlyTransmitting());
  const RemoteSpeaker& heard = listener.voice.Speakers().at(talker.voice.LocalActorNumber());
  EXPECT_EQ(heard.UserId, "1");
  EXPECT_GT(Level(heard.Samples), 1000.0) << "the decoded tone is audible";
  EXPECT_TRUE(elsewhere.voice.Speakers().empty());
  EXPECT_EQ(talker.voice.Speakers().count(talker.voice.LocalActorNumber()), 0u);
}

TEST_F(VoiceClientTest, SilenceIsNotTransmitted) {
  Member& talker = InRoom("1", "room");
  Member& listener = InRoom("2", "room");
  Recorder& rec = talker.voice.PrimaryRecorder();
  rec.SetSource(MicrophoneSource::Silence());
  rec.SetRecordingEnabled(true);
  rec.SetTransmitEnabled(true);
  PumpFor([this] { Pump(); }, 300ms);
  EXPECT_FALSE(rec.IsCurrentlyTransmitting());
  EXPECT_FALSE(rec.VoiceDetected());
  // The talker was in the room first, so the listener has it from the join reply; at() would throw
  // if that entry were absent.
  EXPECT_EQ(listener.voice.Speakers().at(talker.voice.LocalActorNumber()).FramesReceived, 0u);
}

TEST_F(VoiceClientTest, LeavingReturnsToTheMasterAndJoinsTheNextRoom) {
  Member& a = InRoom("1", "first");
  Member& b = InRoom("2", "first");
  a.wantedRoom = "second";
  ASSERT_TRUE(a.voice.OpLeaveRoom());
  ASSERT_TRUE(Until([&] { return a.voice.InRoom() && a.voice.CurrentRoomName() == "second"; }));
  EXPECT_EQ(a.leaves, 1);
  // One arrival from the first connect and one from leaving the room.
  EXPECT_EQ(a.masters, 2) << "the room change passes through the master server without disconnecting";
  EXPECT_TRUE(a.causes.empty());
  ASSERT_TRUE(Until([&] { return b.voice.Speakers().empty(); }));

  // Calls back before it returns, so the checks below need no pumping. The client was in a room,
  // hence the second leave.
  a.voice.Disconnect();
  EXPECT_EQ(a.causes, std::vector<DisconnectCause>{DisconnectCause::DisconnectByClientLogic});
  EXPECT_EQ(a.leaves, 2);
  EXPECT_FALSE(a.voice.OpJoinOrCreateRoom("third"));
}

}  // namespace
}  // namespace Engine
