// The campus rooms with a shared screen (the meeting room, the town hall) share one rule: the screen
// keeps what a colleague put on it while others are still in the room's session, and the last one
// out leaves it empty on the backend. ExpectOnlyTheLastUserClears walks a room of the fourth floor
// through it with a second user on the realtime server. Tests only; main thread.
#pragma once

#include <functional>
#include <string>

#include "engine/net/WebRequest.h"
#include "plimora/campus/ZurIduzTesting.h"
#include "plimora/media/MediaScreenBase.h"

namespace Plimora::Testing {

class ZurIduzRoomTest : public ZurIduzTest {
 protected:
  struct Room {
    ZurIduzModule* module;
    MediaScreenBase* screen;
    std::string session, outSession;
    std::function<void()> leave;
  };

  // What the backend lists for the fourth floor's screens.
  std::size_t Listed() {
    const auto list = PostAs(backend.TEST_IssueToken(1002), "Asset/GetSpaceMediaAssetList", {{"spaceCode", "4546"}});
    return list ? (*list)["assetLists"].size() : 0;
  }
  // A colleague's link on the fourth floor's screen of that number.
  bool PutLink(int screenNo) {
    return PostAs(backend.TEST_IssueToken(1002), "Asset/UploadMediaAsset",
                  {{"assetName", "ZuRIduzIndoor4F_" + std::to_string(screenNo)}, {"assetTypeCode", "0799"},
                   {"assetUrl", "https://video.example/meeting"}, {"assetSpaceCode", "4546"},
                   {"assetScreenNo", std::to_string(screenNo)}})
        .has_value();
  }
  bool Players(Engine::NetworkRunner* runner, std::size_t count) {
    return TickUntil([&] { return runner->ActivePlayers().size() == count; });
  }
  Engine::NetworkRunner* Mine() { return Sessions().SRunner()->Runner(); }

  void ExpectOnlyTheLastUserClears(const Room& room) {
    ASSERT_NE(room.screen, nullptr);
    const auto showsTheLink = [&] { return TickUntil([&] { return room.screen->ScreenContent() == AssetTypeCode::URL; }); };
    room.module->OnTriggerEntranceArea(false);
    ASSERT_TRUE(InSession(room.session));
    ASSERT_TRUE(showsTheLink());
    Engine::NetworkRunner* colleague = Peer(1003, room.session);
    ASSERT_NE(colleague, nullptr);
    ASSERT_TRUE(Players(Mine(), 2));
    room.leave();
    ASSERT_TRUE(InSession(room.outSession));
    EXPECT_EQ(room.screen->ScreenContent(), AssetTypeCode::None) << "the room's screen goes blank on leaving";

    room.module->OnTriggerEntranceArea(false);
    ASSERT_TRUE(InSession(room.session));
    ASSERT_TRUE(showsTheLink()) << "a colleague stayed: the link is still there";
    ASSERT_TRUE(Players(Mine(), 2));
    colleague->Shutdown();
    ASSERT_TRUE(Players(Mine(), 1));
    room.leave();
    ASSERT_TRUE(InSession(room.outSession));
    ASSERT_TRUE(TickUntil([&] { return Engine::WebRequest::TEST_InFlight() == 0 && Listed() == 0; }));
    EXPECT_EQ(backend.Requests("Asset/DeleteMediaAsset").size(), 1u) << "only the last one out clears the screen";
  }
};

}  // namespace Plimora::Testing
