#include "plimora/world/MediaUtility.h"

#include <gtest/gtest.h>

#include <fstream>

#include "engine/core/GameObject.h"
#include "engine/store/TestTempFolder.h"
#include "plimora/backend/MiboNetworkManagerTesting.h"
#include "plimora/media/MediaViewUI.h"

namespace Plimora {
namespace {

class MediaUtilityTest : public Network::MiboNetworkManagerTest {
 protected:
  void SetUp() override {
    MiboNetworkManagerTest::SetUp();
    SignIn();
    backend.ServeFiles("files/", served.path());
    std::ofstream(served.path() / "clip.mp4") << "not really a video";
    viewer = Engine::GameObject::Create("MediaView")->AddComponent<MediaViewUI>();
  }
  void Answer(const std::string& file) {
    backend.Script("Asset/GetAndDownloadMediaAsset",
                   Dev::Reply::Envelope(200, "ok",
                                            {{"assetSeqNo", 12},
                                             {"assetDescriptionContent", "231228093000_trailer.mp4"},
                                             {"assetVersionNo", 3},
                                             {"assetFilePath", backend.BaseUrl() + "files/" + file}}));
  }
  bool Play() {
    auto play = MediaUtility::PlayVideoFromAssetSeqNo(12, *viewer);
    return TickUntil([&] { return play.IsCompleted(); });
  }

  Engine::TestTempFolder served;
  MediaViewUI* viewer = nullptr;
};

TEST_F(MediaUtilityTest, TheAssetsFileIsKeptInTheVideoFolderAndHandedToTheViewer) {
  Answer("clip.mp4");
  ASSERT_TRUE(Play());
  const auto expected = MediaUtility::VideoFolder() / "231228093000_trailer_3.mp4";
  EXPECT_EQ(viewer->MediaPath(), expected);
  EXPECT_FALSE(viewer->IsVideoLoading());
  EXPECT_TRUE(std::filesystem::exists(expected));
  ASSERT_EQ(backend.Requests("Asset/GetAndDownloadMediaAsset").size(), 1u);
  EXPECT_EQ(backend.Requests("Asset/GetAndDownloadMediaAsset")[0].Field("assetSeqNo"), "12");
}

TEST_F(MediaUtilityTest, ARecordOrFileThatCannotBeHadLeavesTheViewerLoading) {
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
