#include "plimora/campus/ZurIduzMeetingRoom.h"

#include <gtest/gtest.h>

#include "engine/net/WebRequest.h"
#include "plimora/campus/ZurIduzTesting.h"

namespace Plimora {
namespace {

class ZurIduzMeetingRoomTest : public Testing::ZurIduzTest {
 protected:
  // What the backend lists for the fourth floor's screens.
  std::size_t Listed() {
    const auto list = PostAs(backend.TEST_IssueToken(1002), "Asset/GetSpaceMediaAssetList", {{"spaceCode", "4546"}});
    return list ? (*list)["assetLists"].size() : 0;
  }
  bool Players(Engine::NetworkRunner* runner, std::size_t count) {
    return TickUntil([&] { return runner->ActivePlayers().size() == count; });
  }
  Engine::NetworkRunner* Mine() { return Sessions().SRunner()->Runner(); }
};

// The room's screen keeps what a colleague put on it while others are still in the meeting; the last
// one out leaves the room empty on the backend.
TEST_F(ZurIduzMeetingRoomTest, TheLastUserLeavingClearsTheScreensAndNoOneElseDoes) {
  ASSERT_TRUE(PostAs(backend.TEST_IssueToken(1002), "Asset/UploadMediaAsset",
                     {{"assetName", "ZuRIduzIndoor4F_1"}, {"assetTypeCode", "0799"},
                      {"assetUrl", "https://video.example/meeting"}, {"assetSpaceCode", "4546"}, {"assetScreenNo", "1"}}));
  GoTo(ParkArea::F4);
  auto* room = dynamic_cast<ZurIduzMeetingRoom*>(Module("MeetingRoom"));
  ASSERT_NE(room, nullptr);
  ASSERT_EQ(room->_meetingRoomMedia.size(), 1u);
  MediaScreenBase* screen = room->_meetingRoomMedia[0]->mediaScreen.get();
  ASSERT_NE(screen, nullptr);
  const auto showsTheLink = [&] { return TickUntil([&] { return screen->ScreenContent() == AssetTypeCode::URL; }); };

  room->OnTriggerEntranceArea(false);
  ASSERT_TRUE(InSession("PARK_4F_MeetingRoom"));
  ASSERT_TRUE(showsTheLink());
  Engine::NetworkRunner* colleague = Peer(1003, "PARK_4F_MeetingRoom");
  ASSERT_NE(colleague, nullptr);
  ASSERT_TRUE(Players(Mine(), 2));
  room->ConnectToParentModuleSession();
  ASSERT_TRUE(InSession("PARK_4F_WorkSpace"));
  EXPECT_EQ(screen->ScreenContent(), AssetTypeCode::None) << "the room's screens go blank on leaving";

  room->OnTriggerEntranceArea(false);
  ASSERT_TRUE(InSession("PARK_4F_MeetingRoom"));
  ASSERT_TRUE(showsTheLink()) << "a colleague stayed: the link is still there";
  ASSERT_TRUE(Players(Mine(), 2));
  colleague->Shutdown();
  ASSERT_TRUE(Players(Mine(), 1));
  room->ConnectToParentModuleSession();
  ASSERT_TRUE(InSession("PARK_4F_WorkSpace"));
  ASSERT_TRUE(TickUntil([&] { return Engine::WebRequest::TEST_InFlight() == 0 && Listed() == 0; }));
  EXPECT_EQ(backend.Requests("Asset/DeleteMediaAsset").size(), 1u) << "only the last one out clears the screen";
}

}  // namespace
}  // namespace Plimora
