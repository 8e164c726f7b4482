/*
 * Runs the thumbnail and map image downloaders against a scripted backend and checks requests,
 * reports and stored files. The networked tests script a reply for a path, add the component, send
 * requests and tick until the expected callbacks have run; stored files are then read back from
 * the download folders.
 */
#include "plimora/floorplan/ThumbnailDownloader.h"

#include <gtest/gtest.h>

#include <vector>

#include "engine/store/TestTempFolder.h"
#include "plimora/floorplan/FloorplanServerTesting.h"
#include "plimora/floorplan/MapImageDownloader.h"
#include "plimora/floorplan/SearchConstants.h"

namespace Plimora {
namespace {

using Dev::Reply;

class ThumbnailDownloaderTest : public Testing::FloorplanServerTest {
 protected:
  static constexpr const char* kPath = "get/image/thumbnail";
  // The default disposition has no "thumb" in it, so it leads to a report of true.
  static Reply Image(std::string bytes, std::string disposition = "attachment; filename=plan.jpg") {
    return Reply::Raw(std::move(bytes), "image/jpeg").WithHeader("Content-Disposition", std::move(disposition));
  }
};

TEST_F(ThumbnailDownloaderTest, NamesFilesWithAndWithoutTheFloor) {
  EXPECT_EQ(ThumbnailDownloader::FileName("A1", "84A", "base", "3", 0, 2), "A1_84A_base_3_0_2.jpg");
  EXPECT_EQ(ThumbnailDownloader::FileName("A1", "84A", "base", "", 0, 2), "A1_84A_base_0_2.jpg");
}

TEST_F(ThumbnailDownloaderTest, StoresEveryImageAndReportsEachOnItsOwn) {
  backend.Script(kPath, Image("jpeg-bytes"));
  auto* thumbs = Add<ThumbnailDownloader>();
  std::vector<bool> reports;
  // Flip code 3, count 3 and floor 12 give the names A1_84A_base_12_3_0.jpg to
  // A1_84A_base_12_3_2.jpg.
  thumbs->ReqThumbnail("A1", "84A", "base", 3, 3, "12", [&](bool enable) { reports.push_back(enable); }, {});
  ASSERT_TRUE(TickUntil([&] { return reports.size() == 3; }));
  EXPECT_EQ(reports, (std::vector<bool>{true, true, true}));
  std::vector<std::string> numbers;
  for (const auto& sent : backend.Requests(kPath)) {
    EXPECT_EQ(sent.Query("apt_code"), "A1");
    EXPECT_EQ(sent.Query("size_type"), "84A");
    EXPECT_EQ(sent.Query("style_type"), "base");
    EXPECT_EQ(sent.Query("flip_code"), "3");
    EXPECT_EQ(sent.Query("floor"), "12");
    numbers.push_back(sent.Query("img_num").value_or("?"));
  }
  // The three requests are in flight together, so the check does not rely on their order.
  std::sort(numbers.begin(), numbers.end());
  EXPECT_EQ(numbers, (std::vector<std::string>{"0", "1", "2"}));
  ASSERT_EQ(thumbs->LastThunmbNailPaths().size(), 3u);
  for (int n = 0; n < 3; ++n) {
    const std::filesystem::path expected =
        SearchConstants::thumbnailPath() / ("A1_84A_base_12_3_" + std::to_string(n) + ".jpg");
    EXPECT_EQ(thumbs->LastThunmbNailPaths().at(n), expected);
    EXPECT_EQ(Engine::TestTempFolder::Read(expected), "jpeg-bytes");
  }
  EXPECT_EQ(thumbs->LastAptCode(), "A1");
  EXPECT_EQ(thumbs->LastsizeType(), "84A");
  EXPECT_EQ(thumbs->Laststyle(), "base");
  EXPECT_EQ(thumbs->LastflipCode(), 3);
  EXPECT_EQ(thumbs->Lastfloor(), "12");
}

TEST_F(ThumbnailDownloaderTest, ADispositionNamingThumbStillStoresAndReportsFalse) {
  const struct {
    const char* disposition;
    bool enable;
  } cases[] = {{"attachment; filename=thumb_01.jpg", false},
               {"inline; filename=THUMB.jpg", true},  // case counts
               {"", true}};
  // Every case writes the same file name, since the parameters stay the same; clearing the scripts
  // and adding a new component keeps a case from using the reply or callbacks of the one before.
  for (const auto& c : cases) {
    SCOPED_TRACE(c.disposition);
    backend.ClearScripts();
    backend.Script(kPath, Image("img", c.disposition));
    auto* thumbs = Add<ThumbnailDownloader>();
    std::vector<bool> reports;
    thumbs->ReqThumbnail("A1", "84A", "base", 0, 1, "", [&](bool enable) { reports.push_back(enable); }, {});
    ASSERT_TRUE(TickUntil([&] { return !reports.empty(); }));
    EXPECT_EQ(reports.front(), c.enable);
    EXPECT_EQ(Engine::TestTempFolder::Read(SearchConstants::thumbnailPath() / "A1_84A_base_0_0.jpg"), "img");
  }
}

TEST_F(ThumbnailDownloaderTest, NoCountSendsNothingAndPartsThatLeaveTheFolderAreRefused) {
  backend.Script(kPath, Image("img"));
  auto* thumbs = Add<ThumbnailDownloader>();
  int failures = 0, successes = 0;
  // Sends nothing but still stores both callbacks, which the three calls below reuse by passing
  // empty ones.
  thumbs->ReqThumbnail("A1", "84A", "base", 0, 0, "", [&](bool) { ++successes; }, [&] { ++failures; });
  thumbs->ReqThumbnail("A1", "84A", "base", 0, -2, "", {}, {});
  // The slashes here and in the next call end up in the file name, which StoreFile refuses; each
  // refusal leads to one failure call.
  thumbs->ReqThumbnail("../../escape", "84A", "base", 0, 1, "", {}, {});
  thumbs->ReqThumbnail("A1", "84A", "base/..", 0, 1, "", {}, {});
  ASSERT_TRUE(TickUntil([&] { return failures == 2; }));
  EXPECT_EQ(successes, 0);
  // Both bad names were still requested, because the file name is built after the reply has come.
  EXPECT_EQ(backend.Requests(kPath).size(), 2u);
  EXPECT_TRUE(thumbs->LastThunmbNailPaths().empty());
  EXPECT_FALSE(std::filesystem::exists(folder.path() / "escape_84A_base_0_0.jpg"));
}

TEST_F(ThumbnailDownloaderTest, TheMapImageIsStoredUnderItsCode) {
  backend.Script("get/image/map", Reply::Raw("map-bytes", "image/jpeg"));
  auto* map = Add<MapImageDownloader>();
  std::string reported;
  map->ReqMapImage("A 1", [&](const std::string& code) { reported = code; }, {});
  ASSERT_TRUE(TickUntil([&] { return !reported.empty(); }));
  EXPECT_EQ(reported, "A 1");
  // The code keeps its space in the query, in the report and in the file name.
  EXPECT_EQ(backend.LastRequest("get/image/map")->Query("apt_code"), "A 1");
  EXPECT_EQ(Engine::TestTempFolder::Read(SearchConstants::mapImagePath() / "A 1.jpg"), "map-bytes");

  backend.Script("get/image/map", Reply::HttpError(500, 500, "down"));
  int failures = 0;
  // An HTTP error must reach the failure callback and leave no file behind, not even an empty one.
  map->ReqMapImage("B2", {}, [&] { ++failures; });
  ASSERT_TRUE(TickUntil([&] { return failures == 1; }));
  EXPECT_FALSE(std::filesystem::exists(SearchConstants::mapImagePath() / "B2.jpg"));
}

}  // namespace
}  // namespace Plimora
