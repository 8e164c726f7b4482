/*
 * Drives the exhibition downloader against a scripted backend and a folder of served files. A test
 * scripts the room's answer, has the loader fetch it, and then checks the video and texture lists
 * or asks for single items by sort number or address. The loader is one shared instance, and files
 * it has saved carry over from one fetch to the next within a test.
 */
#include "plimora/media/ExhibitionMediaDownLoader.h"

#include <gtest/gtest.h>

#include "plimora/media/MediaTesting.h"

namespace Plimora {
namespace {

using Engine::TestTempFolder;
using Network::Reply;

class ExhibitionMediaDownLoaderTest : public Testing::MediaTest {
 protected:
  nlohmann::ordered_json Exhibit(int sortNo, const std::string& file, int version) {
    return {{"exhibitionMediaAssetSortNo", sortNo},
            {"exhibitionRoomMediaAsset",
             {{"assetSeqNo", 100 + sortNo}, {"assetFilePath", Url(file)}, {"assetVersionNo", version}}}};
  }
  void Exhibits(std::vector<nlohmann::ordered_json> list) {
    backend.Script("ExhibitionRoom/GetExhibitionRoom",
                   Reply::Envelope(200, "ok", {{"exhibitionRoomSeqNo", 3}, {"exhibitionRoomMediaAssetList", list}}));
  }
  ExhibitionMediaDownLoader& loader = ExhibitionMediaDownLoader::Instance();
};

TEST_F(ExhibitionMediaDownLoaderTest, VideosShareOneFolderAndFailuresCarryTheirMessages) {
  TestTempFolder::Write(served.path() / "intro.mp4", "video");
  Exhibits({Exhibit(1, "intro.mp4", 2), Exhibit(2, "poster.png", 1), Exhibit(3, "LOUD.MP4", 1),
            Exhibit(4, "missing.mp4", 1)});
  ASSERT_TRUE(Await(loader.GetExhibitionRoomList(ExhibitionType::Tivra)));
  ASSERT_EQ(loader.GetVideoList()->size(), 2u) << "an upper-case extension is in neither list";
  ASSERT_EQ(loader.GetTextureList()->size(), 1u);

  // The room fetched is Tivra, yet the folder ends in NonType, which is what lets every room here
  // share it. The file name carries the version: intro.mp4 at version 2 becomes intro_2.mp4.
  const std::filesystem::path kept = folder.path() / "ExhibitionDownloadFile_NonType" / "intro_2.mp4";
  EXPECT_EQ(Await(loader.GetVideoPath(1)), kept.string());
  EXPECT_EQ(TestTempFolder::Read(kept), "video");
  // Another exhibition with the same file and version finds it there.
  Exhibits({Exhibit(7, "intro.mp4", 2)});
  ASSERT_TRUE(Await(loader.GetExhibitionRoomList(ExhibitionType::ContentHall)));
  EXPECT_EQ(Await(loader.GetVideoPath(7)), kept.string());
  // Two path requests under sort numbers 1 and 7 cost one download; a second one would make this
  // 2.
  EXPECT_EQ(Sent("files/intro.mp4"), 1u);

  // Sort number 9 is not listed at all, 4 is a listed video with no served file, and 2 is listed
  // but is a picture, so each call below fails for a different reason.
  Exhibits({Exhibit(2, "poster.png", 1), Exhibit(4, "missing.mp4", 1)});
  ASSERT_TRUE(Await(loader.GetExhibitionRoomList(ExhibitionType::Tivra)));
  EXPECT_EQ(Failure(loader.GetVideoPath(9)), "잘못된 AssetSortNumber 9");
  EXPECT_EQ(Failure(loader.GetVideoPath(4)), "FailDownLoadFile");
  EXPECT_NE(Failure(loader.GetVideoPath(2)), "") << "not a video: an error, not a wait";
  EXPECT_EQ(Failure(loader.GetTexture(Url("missing.png"))), "FailedDownLoadImage");
  // The failures released the gates.
  EXPECT_EQ(Failure(loader.GetVideoPath(9)), "잘못된 AssetSortNumber 9");
}

TEST_F(ExhibitionMediaDownLoaderTest, AFailedFetchLeavesNoLists) {
  backend.Script("ExhibitionRoom/GetExhibitionRoom", Reply::HttpError(500, 500, "down"));
  // After a failure both lists read as no value, which a caller can tell apart from a room with
  // empty lists.
  EXPECT_EQ(Await(loader.GetExhibitionRoomList(ExhibitionType::Tivra)), std::nullopt);
  EXPECT_EQ(loader.GetVideoList(), std::nullopt);
  EXPECT_EQ(loader.GetTextureList(), std::nullopt);
}

}  // namespace
}  // namespace Plimora
