/*
 * Checks that a media record becomes a local file, using a test backend that serves one temporary
 * folder while the client stores into another. Each download test puts a file on the server side,
 * asks for the asset through Get, then looks at three things: the returned path, the stored
 * content and the number of requests the backend saw. The naming rule is tested without the
 * network by calling LocalPath on a table of records.
 */
#include "plimora/backend/MediaDataExtensions.h"

#include <gtest/gtest.h>

#include "engine/core/Log.h"
#include "engine/store/TestTempFolder.h"
#include "plimora/backend/MiboNetworkManagerTesting.h"

namespace Plimora::Network {
namespace {

using Engine::TestTempFolder;
using Path = std::optional<std::filesystem::path>;

class MediaDataExtensionsTest : public MiboNetworkManagerTest {
 protected:
  // The base set-up runs first because the lines after it use its backend and folder.
  void SetUp() override {
    MiboNetworkManagerTest::SetUp();
    SignIn();
    backend.ServeFiles("files/", served.path());
    // Only a path so far; the folder itself is made by GetOrDownloadedFilePath.
    screen = folder.path() / "MediaAsset" / "MediaRoom" / "1001" / "Screen_2";
  }

  // The version goes into the description and into assetVersionNo, so it shows twice in the local
  // name: version 3 gives "231228093000_3_photo_3.png".
  MediaData Asset(const std::string& file, int version) {
    MediaData media;
    media.assetSeqNo = 12;
    media.assetDescriptionContent = "231228093000_" + std::to_string(version) + "_photo.png";
    media.assetVersionNo = version;
    media.assetFilePath = backend.BaseUrl() + "files/" + file;
    return media;
  }
  Engine::Task<Path> Get(const MediaData& media) { return MediaDataExtensions::GetOrDownloadedFilePath(media, screen); }
  std::size_t Downloads(const std::string& file) { return backend.Requests("files/" + file).size(); }
  std::size_t FilesOnScreen() {
    // directory_iterator throws on a missing folder, so that case counts as empty.
    if (!std::filesystem::exists(screen)) return 0;
    return static_cast<std::size_t>(std::distance(std::filesystem::directory_iterator(screen), {}));
  }

  TestTempFolder served;
  std::filesystem::path screen;
};

TEST_F(MediaDataExtensionsTest, AnAssetIsDownloadedOncePerVersionAlsoWhenAskedForTwiceAtOnce) {
  TestTempFolder::Write(served.path() / "12.png", "version 3");
  auto first = Get(Asset("12.png", 3));
  // Made before the first call is awaited; the server may still see only one request.
  auto second = Get(Asset("12.png", 3));
  const Path a = Await(first), b = Await(second);
  const std::filesystem::path local = screen / "231228093000_3_photo_3.png";
  EXPECT_EQ(a, local);
  EXPECT_EQ(b, local);
  EXPECT_EQ(Downloads("12.png"), 1u);
  EXPECT_EQ(TestTempFolder::Read(local), "version 3");

  // Kept: the server's file may change under the same version without being fetched again.
  TestTempFolder::Write(served.path() / "12.png", "version 3, changed");
  // The existing file is found by its path alone and its content is not compared, so "version 3"
  // stays.
  EXPECT_EQ(Await(Get(Asset("12.png", 3))), local);
  EXPECT_EQ(Downloads("12.png"), 1u);

  // A new version is a new file; the old one stays.
  TestTempFolder::Write(served.path() / "12.png", "version 4");
  EXPECT_EQ(Await(Get(Asset("12.png", 4))), screen / "231228093000_4_photo_4.png");
  EXPECT_EQ(Downloads("12.png"), 2u);
  EXPECT_EQ(FilesOnScreen(), 2u);
}

TEST_F(MediaDataExtensionsTest, AFailedDownloadLeavesNoFileBehindAndIsTriedAgain) {
  backend.Script("files/13.png", Reply::HttpError(500, 500, "down"));
  auto first = Get(Asset("13.png", 1));
  auto second = Get(Asset("13.png", 1));
  EXPECT_EQ(Await(first), std::nullopt);
  // The second caller gets the outcome of the download it shared.
  EXPECT_EQ(Await(second), std::nullopt);
  EXPECT_EQ(FilesOnScreen(), 0u) << "neither the file nor a part of it";

  backend.ClearScripts();
  TestTempFolder::Write(served.path() / "13.png", "at last");
  const Path local = Await(Get(Asset("13.png", 1)));
  ASSERT_TRUE(local);
  EXPECT_EQ(TestTempFolder::Read(*local), "at last");
  // One request shared by the two failed calls, and one for the retry.
  EXPECT_EQ(Downloads("13.png"), 2u);
}

TEST_F(MediaDataExtensionsTest, TheLocalNameTakesOnlyTheDescriptionsFileNameAndStaysInTheFolder) {
  struct Case {
    const char* description;
    const char* address;
    const char* name;  // empty: refused
  };
  // The last case holds where a backslash is no separator: the whole text is then the file name,
  // and JoinName refuses it.
  const Case cases[] = {
      {"231228093000_3_photo.png", "https://files.example.com/12.png", "231228093000_3_photo_3.png"},
      {"../../elsewhere/clip.mp4", "https://files.example.com/12.mp4", "clip_3.mp4"},
      {"", "https://files.example.com/12", "_3"},
      {"..\\..\\clip.mp4", "https://files.example.com/12.mp4", ""},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.description);
    MediaData media;
    media.assetDescriptionContent = c.description;
    media.assetFilePath = c.address;
    media.assetVersionNo = 3;
    Engine::Result<std::filesystem::path> local = MediaDataExtensions::LocalPath(media, screen);
    if (*c.name == '\0') {
      EXPECT_FALSE(local);
      continue;
    }
    ASSERT_TRUE(local) << local.status().ToString();
    EXPECT_EQ(*local, screen / c.name);
  }
  MediaData refused = Asset("12.png", 3);
  refused.assetDescriptionContent = "..\\clip.png";
  Engine::LogCapture log;
  // LocalPath fails first, so one error is logged and no request goes out.
  EXPECT_EQ(Await(Get(refused)), std::nullopt);
  EXPECT_EQ(log.Count(Engine::LogType::Error), 1);
  EXPECT_EQ(Downloads("12.png"), 0u);
}

}  // namespace
}  // namespace Plimora::Network
