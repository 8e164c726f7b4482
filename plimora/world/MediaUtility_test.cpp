/*
 * Plays videos through MediaUtility against a scripted backend that serves files out of a
 * temporary folder. The fixture signs in, puts one encoded video and one text file posing as a
 * video into that folder, and builds the full-screen viewer. The asset tests script a record that
 * points at one of those files, or a refusal, and then start playback. Tasks make progress while
 * the test ticks, so results on the viewer or player are read after the task has completed.
 */
#include "plimora/world/MediaUtility.h"

#include <gtest/gtest.h>

#include <fstream>

#include "engine/core/GameObject.h"
#include "engine/store/TestTempFolder.h"
#include "engine/video/VideoPlayer.h"
#include "engine/video/VideoTesting.h"
#include "plimora/backend/MiboNetworkManagerTesting.h"
#include "plimora/media/MediaViewUI.h"
#include "plimora/ui/UIBuild.h"

namespace Plimora {
namespace {

class MediaUtilityTest : public Network::MiboNetworkManagerTest {
 protected:
  void SetUp() override {
    MiboNetworkManagerTest::SetUp();
    SignIn();
    backend.ServeFiles("files/", served.path());
    // This file exists and downloads normally but cannot be prepared, which keeps "cannot be
    // fetched" apart from "cannot be played" in the cases below.
    std::ofstream(served.path() / "clip.mp4") << "not really a video";
    viewer = MediaViewUI::Build(UI::UIBuild::StretchChild("MediaView", nullptr));
    // A fatal failure in SetUp makes GoogleTest skip the test body, so no test runs without its
    // sample video.
    ASSERT_FALSE(Engine::VideoTesting::Encode(served.path() / "video.mp4", {}).empty());
  }
  // A screen's player as placed, off until a video is handed to it, and its loading image.
  Engine::VideoPlayer* Screen() {
    // A new object on each call, so one case's address or play state cannot leak into the next.
    Engine::GameObject* screen = Engine::GameObject::Create("Screen");
    auto* player = screen->AddComponent<Engine::VideoPlayer>();
    player->SetPlayOnAwake(false);
    player->SetEnabled(false);
    return player;
  }
  // The description and the version together give the kept file its name:
  // "231228093000_trailer.mp4" with version 3 is kept as "231228093000_trailer_3.mp4". Another
  // version therefore means another file.
  void Answer(const std::string& file, int version = 3) {
    backend.Script("Asset/GetAndDownloadMediaAsset",
                   Dev::Reply::Envelope(200, "ok",
                                            {{"assetSeqNo", 12},
                                             {"assetDescriptionContent", "231228093000_trailer.mp4"},
                                             {"assetVersionNo", version},
                                             {"assetFilePath", backend.BaseUrl() + "files/" + file}}));
  }
  // True says only that the task ended in time, not that a video was found; the failure test
  // relies on that too.
  bool Play() {
    auto play = MediaUtility::PlayVideoFromAssetSeqNo(12, *viewer);
    return TickUntil([&] { return play.IsCompleted(); });
  }

  Engine::TestTempFolder served;
  MediaViewUI* viewer = nullptr;
};

TEST_F(MediaUtilityTest, TheAssetsFileIsKeptInTheVideoFolderAndHandedToTheViewer) {
  Answer("video.mp4");
  ASSERT_TRUE(Play());
  const auto expected = MediaUtility::VideoFolder() / "231228093000_trailer_3.mp4";
  EXPECT_EQ(viewer->MediaPath(), expected);
  // The viewer may still be preparing the video when the task ends, so the end of loading is
  // waited for separately.
  EXPECT_TRUE(TickUntil([&] { return !viewer->IsVideoLoading(); })) << "the video prepares and plays";
  EXPECT_TRUE(viewer->_videoPlayer->isPlaying());
  EXPECT_TRUE(std::filesystem::exists(expected));
  ASSERT_EQ(backend.Requests("Asset/GetAndDownloadMediaAsset").size(), 1u);
  EXPECT_EQ(backend.Requests("Asset/GetAndDownloadMediaAsset")[0].Field("assetSeqNo"), "12");
}

TEST_F(MediaUtilityTest, ARecordOrFileThatCannotBeHadLeavesTheViewerLoading) {
  // The first case gets a valid record whose file is not in the served folder; the second gets a
  // refusal instead of a record. Both must end the task without handing the viewer a path.
  for (const char* answer : {"missing.mp4", ""}) {
    SCOPED_TRACE(answer);
    if (*answer) {
      Answer(answer);
    } else {
      backend.Script("Asset/GetAndDownloadMediaAsset", Dev::Reply::Envelope(10101, "no such asset"));
    }
    ASSERT_TRUE(Play());
    EXPECT_TRUE(viewer->IsVideoLoading());
    EXPECT_TRUE(viewer->MediaPath().empty());
  }
}

}  // namespace
}  // namespace Plimora

namespace Plimora {
namespace {

TEST_F(MediaUtilityTest, AFileIsPlayedOnceThePlayerHasPreparedItAndAFileThatCannotBeEndsStopped) {
  const struct {
    const char* name;
    std::string file;
    bool plays;
  } cases[] = {
      {"a video", "video.mp4", true},
      {"a missing file", "missing.mp4", false},
      {"not a video", "clip.mp4", false},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    Engine::VideoPlayer* player = Screen();
    Engine::GameObject* loading = Engine::GameObject::Create("Loading");
    loading->SetActive(false);
    const auto path = served.path() / c.file;
    auto play = MediaUtility::PlayToVideoPlayer(path, *player, loading);
    // Checked before any tick: the image, switched off above, must already be on when the call
    // returns.
    EXPECT_TRUE(loading->activeSelf()) << "shown while the player prepares";
    ASSERT_TRUE(TickUntil([&] { return play.IsCompleted(); }, std::chrono::seconds(20)));
    EXPECT_FALSE(loading->activeSelf());
    // The address stays on the player after a failure too; what tells the cases apart is whether
    // it is prepared and playing.
    EXPECT_EQ(player->url(), path.string());
    EXPECT_EQ(player->isPlaying(), c.plays);
    EXPECT_EQ(player->isPrepared(), c.plays);
  }
}

TEST_F(MediaUtilityTest, AnAssetIsPlayedOnThePlayerFromItsKeptFile) {
  const struct {
    const char* name;
    const char* served;  // null: the backend refuses the record
    // Differs in each case, so a file kept by an earlier case has another name and cannot stand in
    // for this one.
    int version;
    bool plays;
  } cases[] = {
      {"a video", "video.mp4", 4, true},
      {"a file that is no video", "clip.mp4", 5, false},
      {"no record", nullptr, 6, false},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    if (c.served) {
      Answer(c.served, c.version);
    } else {
      backend.Script("Asset/GetAndDownloadMediaAsset", Dev::Reply::Envelope(10101, "no such asset"));
    }
    Engine::VideoPlayer* player = Screen();
    auto play = MediaUtility::PlayVideoFromAssetSeqNo(12, *player);
    ASSERT_TRUE(TickUntil([&] { return play.IsCompleted(); }, std::chrono::seconds(20)));
    const auto kept = MediaUtility::VideoFolder() / ("231228093000_trailer_" + std::to_string(c.version) + ".mp4");
    // The text file is the middle outcome: it is kept, handed over and the player enabled, yet
    // nothing plays. A refused record leaves the address empty and the player off, as Screen()
    // made it.
    EXPECT_EQ(player->url(), c.served ? kept.string() : "");
    EXPECT_EQ(player->enabled(), c.served != nullptr) << "a record that cannot be had leaves the player alone";
    EXPECT_EQ(player->isPlaying(), c.plays);
  }
}

}  // namespace
}  // namespace Plimora
