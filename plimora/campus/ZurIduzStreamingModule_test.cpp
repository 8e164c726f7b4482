/*
 * Drives the live-stream screens end to end: a test sets the dev backend's TV channel, delivers a
 * push, and the screens ask for the list again and start, switch or stop their players. The first
 * fixture makes two bare screens, so a push must reach both. The second loads the fourth floor
 * with its stream already on air and moves the player to check volume, range events, the HUD
 * button and full screen. The channel has to be set before the push or before the floor loads,
 * since that is when a screen asks. Playback is awaited in real time, because the videos are
 * actually decoded.
 */
#include "plimora/campus/ZurIduzStreamingModule.h"

#include <gtest/gtest.h>

#include <string>

#include "engine/assets/Blueprints.h"
#include "engine/core/GameObject.h"
#include "engine/core/Objects.h"
#include "engine/video/VideoTesting.h"
#include "plimora/avatar/Player.h"
#include "plimora/avatar/PlayerController.h"
#include "plimora/backend/NetworkManagerTesting.h"
#include "plimora/campus/ZurIduzInteractionBtnGroup.h"
#include "plimora/campus/ZurIduzTesting.h"
#include "plimora/core/Client.h"
#include "plimora/core/CloudServicesManager.h"
#include "plimora/core/PushTesting.h"
#include "plimora/core/SoundObject.h"
#include "plimora/media/MediaViewUI.h"

namespace Plimora {
namespace {

using namespace std::chrono_literals;

// Two stream screens from the shipped template, signed in against the dev backend's TV channel,
// whose streams are small videos the backend serves under "live/"; pushes come through the push
// service's own thread and the production dispatch.
class ZurIduzStreamingModuleTest : public Network::NetworkManagerTest {
 protected:
  // The order matters: a screen asks for the TV list when it is made, so the backend, the sign-in
  // and the template must be ready before the loop instantiates the two. The last settle finishes
  // those first requests, so each test starts from screens that have had their answer and are off.
  void SetUp() override {
    NetworkManagerTest::SetUp();
    for (const char* name : {"a.mp4", "b.mp4"})
      ASSERT_FALSE(Engine::VideoTesting::Encode(streams.path() / name, {.frames = 60, .sound = false}).empty());
    // The folder itself is served, so a file copied in later is found under the same address; the
    // failed-load test relies on this.
    backend.ServeFiles("live/", streams.path());
    Engine::Blueprints::Register(ZurIduzStreamingModule::kTemplate, &ZurIduzStreamingModule::BuildTemplate);
    LoadSceneWithPopups();
    SignInAndSettle();
    ZurIduzStreamingModule::RegisterPushes();
    CloudServicesManager::Instance()->Initialize();
    for (ZurIduzStreamingModule*& screen : screens)
      screen = Engine::Instantiate(Engine::Blueprints::Get(ZurIduzStreamingModule::kTemplate))
                   ->GetComponent<ZurIduzStreamingModule>();
    SettleRequests();
  }
  // Returns once the message has been dispatched and the list requests it caused have settled, so
  // a test may check addresses at once, though not yet playback. The counter gives each push an id
  // of its own even when the same type is sent twice.
  void Push(const char* type) {
    Testing::DeliverPushSentNow(type, std::string("tv-") + type + "-" + std::to_string(++pushes));
    EXPECT_TRUE(TickUntil([] { return CloudServicesManager::Instance()->PendingMessageCount() == 0; }));
    SettleRequests();
  }
  std::string Live(const std::string& name) { return backend.BaseUrl() + "live/" + name; }
  // Dereferences both screens, so it must not be called once one of them is destroyed. False means
  // the real-time budget ran out before both were playing.
  bool BothPlay() {
    return engine.FramesUntilInRealTime([&] {
      return screens[0]->StreamingPlayer()->isPlaying() && screens[1]->StreamingPlayer()->isPlaying();
    }, Engine::VideoTesting::kRealTimeBudget);
  }

  Engine::VideoTesting::TempFolder streams;
  ZurIduzStreamingModule* screens[2] = {};
  int pushes = 0;
};

TEST_F(ZurIduzStreamingModuleTest, BothScreensFollowTheChannelOnReaddressedAndOff) {
  for (ZurIduzStreamingModule* screen : screens) {
    EXPECT_FALSE(screen->StreamingPlayer()->hasMedia()) << "off at first";
    EXPECT_FALSE(screen->IsStreamingScreenActive());
  }
  ASSERT_EQ(ZurIduzStreamingModule::ActiveObjList().size(), 2u);

  int starts = 0, stops = 0;
  screens[0]->OnPlayStreaming.Add([&starts] { ++starts; });
  screens[0]->OnStopStreaming.Add([&stops] { ++stops; });
  struct Step {
    const char* push;
    const char* stream;  // empty: off air
    int startsAfter, stopsAfter;
  };
  // The list decides, not the type of push. Row one starts a.mp4 (1 start), and row two changes
  // the address, which counts as a second start without a stop. Row three sends the other type
  // while b.mp4 is still on air, so nothing moves. Row four empties the channel and gives the
  // single stop.
  for (const Step& step : {Step{"0916", "a.mp4", 1, 0}, Step{"0916", "b.mp4", 2, 0}, Step{"0917", "b.mp4", 2, 0},
                           Step{"0917", "", 2, 1}}) {
    SCOPED_TRACE(std::string(step.push) + " " + step.stream);
    const bool onAir = *step.stream != '\0';
    // Set before the push, because the push makes the screens fetch whatever the channel holds at
    // that moment.
    backend.TEST_SetPlimoraTv(onAir ? Live(step.stream) : std::string(), onAir);
    Push(step.push);
    if (onAir) {
      ASSERT_TRUE(BothPlay());
    }
    for (ZurIduzStreamingModule* screen : screens) {
      EXPECT_EQ(screen->CurrentStreamingUrl(), onAir ? Live(step.stream) : std::string());
      // The player's own path is compared too, so a screen that records the new address but leaves
      // the old media open would fail here. Off air both are empty.
      EXPECT_EQ(screen->StreamingPlayer()->mediaPath(), screen->CurrentStreamingUrl());
      EXPECT_EQ(screen->IsStreamingScreenActive(), onAir);
    }
    EXPECT_EQ(starts, step.startsAfter) << "the same address again changes nothing";
    EXPECT_EQ(stops, step.stopsAfter);
  }
}

TEST_F(ZurIduzStreamingModuleTest, AStreamThatFailsToLoadStopsAndTheNextListStartsItAgain) {
  backend.TEST_SetPlimoraTv(Live("missing.mp4"), true);
  Push("0916");
  // The failure is reported by the player some time after the list is taken, so the test waits for
  // the address to be emptied, which is how a stopped screen shows.
  ASSERT_TRUE(engine.FramesUntilInRealTime([&] { return screens[0]->CurrentStreamingUrl().empty(); },
                                           Engine::VideoTesting::kRealTimeBudget));
  EXPECT_FALSE(screens[0]->IsStreamingScreenActive());
  EXPECT_FALSE(screens[0]->StreamingPlayer()->hasMedia());

  // The list has not changed, but the stopped screen takes it as a stream to start.
  std::filesystem::copy_file(streams.path() / "a.mp4", streams.path() / "missing.mp4");
  Push("0916");
  ASSERT_TRUE(BothPlay());
  EXPECT_EQ(screens[0]->CurrentStreamingUrl(), Live("missing.mp4"));
}

TEST_F(ZurIduzStreamingModuleTest, AnAddressOtherThanHttpsOrThisMachineIsNotOpened) {
  // One row for each way to be refused: a file scheme, a custom scheme, plain http to another
  // host, and https with no host after it. The channel is on air each time, so the address is the
  // sole reason nothing opens.
  for (const char* address : {"file:///etc/passwd", "intent://tv", "http://tv.example/live.m3u8", "https://"}) {
    SCOPED_TRACE(address);
    backend.TEST_SetPlimoraTv(address, true);
    Push("0916");
    for (ZurIduzStreamingModule* screen : screens) {
      EXPECT_FALSE(screen->StreamingPlayer()->hasMedia());
      EXPECT_FALSE(screen->IsStreamingScreenActive());
    }
  }
  // Checked through the function alone, with nothing opened, so the test needs no outside host. It
  // also keeps a check that refuses everything from passing.
  EXPECT_TRUE(ZurIduzStreamingModule::IsAcceptedStreamAddress("https://tv.example/live.m3u8"));
}

TEST_F(ZurIduzStreamingModuleTest, ADestroyedScreenLeavesTheList) {
  // Destroyed at once rather than at the end of the frame, so the list must already be shorter on
  // the next line. From here screens[1] dangles, and the push below shows that the remaining
  // screen is still served.
  Engine::DestroyImmediate(screens[1]->gameObject());
  ASSERT_EQ(ZurIduzStreamingModule::ActiveObjList().size(), 1u);
  backend.TEST_SetPlimoraTv(Live("a.mp4"), true);
  Push("0916");
  EXPECT_EQ(screens[0]->CurrentStreamingUrl(), Live("a.mp4"));
}

// The fourth floor as it ships, its stream on air from the start, the player walked about it.
class ZurIduzStreamingModuleInCampusTest : public Testing::ZurIduzTest {
 protected:
  // The channel goes on air before the floor is entered, so the screen finds its stream with its
  // first request and no push is needed. Waiting for playback here lets the tests read volumes
  // straight away.
  void SetUp() override {
    ZurIduzTest::SetUp();
    ASSERT_FALSE(Engine::VideoTesting::Encode(streams.path() / "hall.mp4", {.frames = 90, .sound = false}).empty());
    backend.ServeFiles("live/", streams.path());
    backend.TEST_SetPlimoraTv(backend.BaseUrl() + "live/hall.mp4", true);
    client = Plimora::Client::Instance();
    GoTo(ParkArea::F4);
    const auto placed = Engine::FindObjectsOfType<ZurIduzStreamingModule>();
    ASSERT_EQ(placed.size(), 1u) << "the floor's layout places one stream screen";
    stream = placed[0];
    group = ZurIduzInteractionBtnGroup::Instance();
    ASSERT_NE(group, nullptr);
    ASSERT_TRUE(engine.FramesUntilInRealTime([&] { return stream->StreamingPlayer()->isPlaying(); },
                                             Engine::VideoTesting::kRealTimeBudget));
  }
  // The player put down that far from the screen along x, the physics stepped over it.
  void StandAway(float distance) {
    // Offsets x from the screen's own position, so the distance holds wherever the layout puts the
    // screen.
    const Engine::Vector3 at = stream->transform()->position() + Engine::Vector3(distance, 0, 0);
    client->Player()->playerController->MovePosition(at, client->Player()->transform()->rotation(), false);
    engine.Frames(6);
  }
  float Volume() const { return stream->StreamingPlayer()->audioVolume(); }
  bool ButtonShown() const { return group->_streamingFullScreenBtn->gameObject()->activeSelf(); }
  // Also false when there is no canvas or no music object, so a test that expects silence should
  // first have seen this return true.
  bool MusicPlays() const {
    SoundObject* music = ZurIduzCanvas::Instance() ? ZurIduzCanvas::Instance()->BGMObject() : nullptr;
    return music && music->getAudioSource()->isPlaying();
  }

  Engine::VideoTesting::TempFolder streams;
  Plimora::Client* client = nullptr;
  ZurIduzStreamingModule* stream = nullptr;
  ZurIduzInteractionBtnGroup* group = nullptr;
};

TEST_F(ZurIduzStreamingModuleInCampusTest, TheSoundFadesOverAHundredUnitsAndTheButtonFollowsIt) {
  int into = 0, outOf = 0;
  stream->OnPlayerIntoRange.Add([&into] { ++into; });
  stream->OnPlayerOutRange.Add([&outOf] { ++outOf; });
  struct Case {
    float distance, volume;
    bool button;
    int into, outOf;
  };
  // The expected volume is 1 - distance / 100, held at 0 beyond the range: 25 gives 0.75, 50 gives
  // 0.5, 140 gives 0. Events count crossings, not moves: going from 25 to 50 stays in range and
  // adds nothing, while 140 and back to 25 adds one exit and one entry.
  for (const Case& c : {Case{100, 0, false, 0, 1}, Case{25, 0.75f, true, 1, 1}, Case{50, 0.5f, true, 1, 1},
                        Case{140, 0, false, 1, 2}, Case{25, 0.75f, true, 2, 2}}) {
    SCOPED_TRACE(c.distance);
    StandAway(c.distance);
    // The player stands on the floor, a little off the screen's height.
    EXPECT_NEAR(Volume(), c.volume, 0.01f);
    EXPECT_EQ(ButtonShown(), c.button);
    EXPECT_EQ(into, c.into);
    EXPECT_EQ(outOf, c.outOf);
  }
}

TEST_F(ZurIduzStreamingModuleInCampusTest, FullScreenPlaysAtSevenTenthsWithTheMusicPausedUntilItCloses) {
  // At 25 the volume is 0.75, which is the value full screen must keep and give back.
  StandAway(25);
  ASSERT_TRUE(ButtonShown());
  ASSERT_TRUE(MusicPlays());
  group->_streamingFullScreenBtn->onClick.Invoke();
  MediaViewUI* viewer = client->FullScreenMediaView();
  ASSERT_TRUE(viewer->_isStreamingView());
  EXPECT_TRUE(stream->IsFullScreen());
  EXPECT_FLOAT_EQ(Volume(), MediaViewUI::STREAMING_FULL_SCREEN_VOL);
  engine.Frames(3);
  EXPECT_FALSE(MusicPlays());
  // By distance alone 60 would give 0.4. It differs from both the full-screen volume and the kept
  // 0.75, so each later check can tell which of the three is in force.
  StandAway(60);
  EXPECT_FLOAT_EQ(Volume(), MediaViewUI::STREAMING_FULL_SCREEN_VOL) << "the distance waits while full screen";
  ASSERT_TRUE(engine.FramesUntilInRealTime([&] { return viewer->_streamingViwer->texture() != nullptr; },
                                           Engine::VideoTesting::kRealTimeBudget))
      << "the viewer shows the stream's picture";

  viewer->OnClickClose();
  EXPECT_FALSE(stream->IsFullScreen());
  // Read before another frame runs: closing puts back the kept 0.75, and the next updates replace
  // it with the distance volume for 60, which is 0.4.
  EXPECT_NEAR(Volume(), 0.75f, 0.01f) << "the volume from before full screen";
  engine.Frames(3);
  EXPECT_TRUE(MusicPlays());
  EXPECT_NEAR(Volume(), 0.4f, 0.01f) << "then the distance again";
}

}  // namespace
}  // namespace Plimora
