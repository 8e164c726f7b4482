/*
 * Builds a room of three screens that share one recorded clip file, lets it start, and checks each
 * player's settings before playing, stopping and destroying them through the handler.
 */
#include "plimora/media/VideoPlayerHandler.h"

#include <gtest/gtest.h>

#include "engine/core/TestEngine.h"
#include "engine/render/MeshRenderer.h"
#include "engine/video/VideoTesting.h"

namespace Plimora {
namespace {

using namespace std::chrono_literals;

TEST(VideoPlayerHandler, EachScreenGetsItsLoopingClipAndOnlyTheFirstStartsByItself) {
  Engine::TestEngine engine;
  Engine::VideoTesting::TempFolder folder;
  const std::string file = Engine::VideoTesting::Record(engine, folder.path() / "room.mp4", {.frames = 10});
  ASSERT_FALSE(file.empty());
  Engine::GameObject* room = Engine::GameObject::Create("Room");
  // Kept inactive while it is filled, because Start reads both lists and must not run on empty
  // ones.
  room->SetActive(false);
  auto* handler = room->AddComponent<VideoPlayerHandler>();
  for (int i = 0; i < 3; ++i) {
    Engine::GameObject* screen = Engine::GameObject::Create("Screen" + std::to_string(i), room->transform());
    screen->AddComponent<Engine::MeshRenderer>();
    handler->_videoPlayerRoots.emplace_back(screen);
    handler->_videoClips.push_back(Engine::VideoClip::Create(file));
  }
  room->SetActive(true);
  engine.Frames(1);  // the scene starts
  // Playback needs real time to get going, so the wait is bounded by 20 seconds of clock time, not
  // by a number of frames.
  ASSERT_TRUE(engine.FramesUntilInRealTime([&] { return handler->PlayerOf(0)->isPlaying(); }, 20s));
  for (int i = 0; i < 3; ++i) {
    Engine::VideoPlayer* player = handler->PlayerOf(i);
    ASSERT_NE(player, nullptr);
    EXPECT_TRUE(player->isLooping());
    EXPECT_FLOAT_EQ(player->GetDirectAudioVolume(0), VideoPlayerHandler::DEFAULT_VOLUME);
    EXPECT_EQ(player->targetMaterialProperty(), "_EmissionMap");
    EXPECT_EQ(player->isPlaying(), i == 0);
  }
  handler->OnPlayClip(2);
  EXPECT_TRUE(engine.FramesUntilInRealTime([&] { return handler->PlayerOf(2)->isPlaying(); }, 20s));
  handler->OnStopClip(0);
  EXPECT_FALSE(handler->PlayerOf(0)->isPlaying());
  handler->OnDestroyAllVideoPlayers();
  // No frame runs in between: the players must be gone at once.
  for (int i = 0; i < 3; ++i) EXPECT_EQ(handler->PlayerOf(i), nullptr);
}

}  // namespace
}  // namespace Plimora
