/*
 * Checks on the shipped fourth floor how the hall's shared screen and its live stream take turns,
 * and who empties the screen. The fixture puts a link on the backend before entering the floor,
 * then each test walks into the hall or hands it to the shared last-user check. Streams are
 * switched by setting the channel first and pushing after.
 */
#include "plimora/campus/ZurIduzTownHall.h"

#include <gtest/gtest.h>

#include <string>

#include "engine/video/VideoTesting.h"
#include "plimora/campus/ZurIduzRoomTesting.h"
#include "plimora/core/CloudServicesManager.h"
#include "plimora/core/PushTesting.h"

namespace Plimora {
namespace {

// The fourth floor as it ships, a colleague's link on the hall's screen; the hall's stream is a
// small video the backend serves, turned on and off centrally and announced by push.
class ZurIduzTownHallTest : public Testing::ZurIduzRoomTest {
 protected:
  void SetUp() override {
    ZurIduzRoomTest::SetUp();
    ASSERT_FALSE(Engine::VideoTesting::Encode(streams.path() / "hall.mp4", {.frames = 300, .sound = false}).empty());
    backend.ServeFiles("live/", streams.path());
    CloudServicesManager::Instance()->Initialize();
    ASSERT_TRUE(PutLink(2));
    GoTo(ParkArea::F4);
    hall = dynamic_cast<ZurIduzTownHall*>(Module("TownHall"));
    ASSERT_NE(hall, nullptr);
    ASSERT_TRUE(hall->_meetingRoomMedia && hall->_townHallScreen && hall->_streamingModule)
        << "the layout gives the hall its screen, default picture and stream";
    screen = hall->_meetingRoomMedia->mediaScreen.get();
    ASSERT_NE(screen, nullptr);
  }
  // Returns when the player's state matches the request, plus two frames: the hall hides its
  // screen from Update, so it needs a frame after the stream's surface appears.
  void Stream(bool onAir) {
    backend.TEST_SetPlimoraTv(backend.BaseUrl() + "live/hall.mp4", onAir);
    Testing::DeliverPushSentNow(onAir ? "0916" : "0917", "hall-" + std::to_string(++pushes));
    ASSERT_TRUE(TickUntil([] { return CloudServicesManager::Instance()->PendingMessageCount() == 0; }));
    ASSERT_TRUE(engine.FramesUntilInRealTime(
        [&] { return hall->_streamingModule->StreamingPlayer()->isPlaying() == onAir; },
        Engine::VideoTesting::kRealTimeBudget));
    engine.Frames(2);
  }
  bool ScreenShown() const { return hall->_meetingRoomMedia->gameObject()->activeSelf(); }
  bool DefaultShown() const { return hall->_townHallScreen->activeSelf(); }
  // Loading the link takes requests, so the content is awaited rather than read once.
  bool ShowsTheLink() {
    return TickUntil([&] { return screen->ScreenContent() == AssetTypeCode::URL; });
  }

  Engine::VideoTesting::TempFolder streams;
  ZurIduzTownHall* hall = nullptr;
  MediaScreenBase* screen = nullptr;
  int pushes = 0;
};

TEST_F(ZurIduzTownHallTest, TheSharedScreenStepsAsideWhileTheStreamRunsAndComesBackAfter) {
  EXPECT_TRUE(DefaultShown()) << "nothing on the screen before the player comes in";
  hall->OnTriggerEntranceArea(false);
  // The session name is the floor's, PARK_4F, followed by the hall's suffix _TownHall.
  ASSERT_TRUE(InSession("PARK_4F_TownHall"));
  ASSERT_TRUE(ShowsTheLink());
  EXPECT_FALSE(DefaultShown());
  EXPECT_TRUE(hall->_meetingRoomMedia->IsInteraction()) << "the HUD's row is the hall screen's";
  EXPECT_FALSE(BotButtonShown()) << "the hall hides the park-bot button";

  Stream(true);
  EXPECT_FALSE(ScreenShown());
  // The screen is emptied as well as hidden, so the link seen after the stream ends must have been
  // loaded anew.
  EXPECT_EQ(screen->ScreenContent(), AssetTypeCode::None);
  EXPECT_TRUE(DefaultShown());
  EXPECT_FALSE(hall->_meetingRoomMedia->IsInteraction()) << "no controls for a screen set aside";

  Stream(false);
  EXPECT_TRUE(ScreenShown());
  ASSERT_TRUE(ShowsTheLink()) << "loaded again";
  EXPECT_FALSE(DefaultShown());
  EXPECT_TRUE(hall->_meetingRoomMedia->IsInteraction());
}

TEST_F(ZurIduzTownHallTest, TheLastUserLeavingClearsTheScreenAndNoOneElseDoes) {
  // Passes the hall's session, the floor's session and the call that leaves the one for the other.
  ExpectOnlyTheLastUserClears({hall, screen, "PARK_4F_TownHall", "PARK_4F", [this] { hall->ConnectToOwnerSession(); }});
}

}  // namespace
}  // namespace Plimora
