/*
 * Walks one handler through a user's visits to both floors and compares the two mute flags after
 * each step. The fixture builds a fresh room for the test, then the table runs as one story: each
 * row starts from the state the row before it left, so rows cannot be reordered alone.
 */
#include "plimora/media/AVVideoPlayerHandler.h"

#include <gtest/gtest.h>

#include "engine/core/GameObject.h"
#include "engine/core/TestEngine.h"

namespace Plimora {
namespace {

class AVVideoPlayerHandlerTest : public ::testing::Test {
 protected:
  void SetUp() override {
    Engine::GameObject* room = Engine::GameObject::Create("MediaRoom");
    // Inactive until both screens are listed, because Start silences screen 1 through
    // _videoPlayerRoots and would find nothing to mute in an empty list.
    room->SetActive(false);
    handler = room->AddComponent<AVVideoPlayerHandler>();
    for (int floor = 0; floor < 2; ++floor) {
      Engine::GameObject* screen = Engine::GameObject::Create("Screen" + std::to_string(floor), room->transform());
      handler->_videoPlayerRoots.emplace_back(screen->AddComponent<Engine::MeshRenderer>());
      players[floor] = screen->AddComponent<Engine::VideoPlayer>();
      players[floor]->SetPlayOnAwake(false);
    }
    room->SetActive(true);
    engine.Frames(1);  // the scene starts
  }
  bool Muted(int floor) { return players[floor]->GetDirectAudioMute(0); }

  // Being a member, it is constructed before SetUp creates the first object.
  Engine::TestEngine engine;
  AVVideoPlayerHandler* handler = nullptr;
  Engine::VideoPlayer* players[2] = {};
};

TEST_F(AVVideoPlayerHandlerTest, OneFloorIsHeldSilentAndEachKeepsTheUsersChoice) {
  EXPECT_TRUE(handler->GetCurrentVideoPlayerState()) << "the first floor is audible at the start";
  EXPECT_FALSE(Muted(0));
  EXPECT_TRUE(Muted(1));

  // Step by step: where the user goes or what they switch, then both floors' mute.
  struct Step {
    const char* what;
    int floorHeld;  // -1: the sound switch instead
    // Read only in rows whose floorHeld is -1.
    bool soundOn;
    bool muted0, muted1;
  };
  // The stored muted flags go from {false, false} to {true, false} in the first row, {true, true}
  // in the third and {false, true} in the fifth. The sixth row then holds floor 0 and gives floor
  // 1 its true back, so both are muted.
  const Step steps[] = {
      {"switch the first floor off", -1, false, true, true},
      {"go up", 0, false, true, false},
      {"switch the second floor off", -1, false, true, true},
      {"go down", 1, false, true, true},
      {"switch the first floor on", -1, true, false, true},
      {"go up", 0, false, true, true},
      {"go down", 1, false, false, true},
  };
  for (const Step& s : steps) {
    SCOPED_TRACE(s.what);
    if (s.floorHeld >= 0) {
      // The argument's type picks the overload: an int names the floor to hold, the bool below
      // switches the sound.
      handler->SetMute(s.floorHeld);
    } else {
      handler->SetMute(s.soundOn);
    }
    EXPECT_EQ(Muted(0), s.muted0);
    EXPECT_EQ(Muted(1), s.muted1);
  }
}

}  // namespace
}  // namespace Plimora
