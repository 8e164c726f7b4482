#include "plimora/floorplan/DwellprintFileDownloader.h"

#include <gtest/gtest.h>

#include <optional>

#include <nlohmann/json.hpp>

#include "engine/store/TestTempFolder.h"
#include "plimora/editing/HomeJsonManager.h"
#include "plimora/floorplan/FloorplanServerTesting.h"
#include "plimora/social/MemberManager.h"
#include "plimora/space/UtilFile.h"

namespace Plimora {
namespace {

using Dev::Reply;

class DwellprintFileDownloaderTest : public Testing::FloorplanServerTest {
 protected:
  static constexpr const char* kPath = "get/dwellprint";
  void SetUp() override {
    FloorplanServerTest::SetUp();
    SignInAndSettle();
    MemberManager::Instance()->familySeqNo = "7";
    downloader = Add<DwellprintFileDownloader>();
  }
  static std::string Pair(const std::string& result, const std::string& drawing, const std::string& vector) {
    return nlohmann::ordered_json{{"result", result},         {"region_code", "11"},
                                  {"plv_filename", "p.svg"},  {"plv_content", drawing},
                                  {"plf_filename", "p.plf"},  {"plf_content", vector},
                                  {"extra", "kept in the file"}}
        .dump();
  }
  static std::string Drawing() {
    return Engine::TestTempFolder::Read(ZARARezaz::UtilFile::GetDwellprintVectorDir(false) / "temp.svg");
  }
  // Requests a pair for the kind and ticks until a callback ran; the record on success.
  std::optional<Floorplan3dMeta> Request(HomeKind kind, int groundIdx, const std::string& floor = "") {
    std::optional<Floorplan3dMeta> got;
    bool failed = false;
    downloader->ReqDwellprintFile("A1", "84A", "base", 2, floor, [&](const Floorplan3dMeta& m) { got = m; },
                                  [&] { failed = true; }, groundIdx, kind);
    EXPECT_TRUE(TickUntil([&] { return got || failed; }));
    return got;
  }

  DwellprintFileDownloader* downloader = nullptr;
};

TEST_F(DwellprintFileDownloaderTest, AMadePairReplacesTheTargetHomeFileWholeAndKeepsTheDrawing) {
  const int user = Client().UserSeqNoToInt();
  const struct {
    HomeKind kind;
    int groundIdx;
    std::filesystem::path file;
  } cases[] = {{HomeKind::SingleHome, -1, HomeJsonManager::TwinHomeJsonFilePath()},
               {HomeKind::DreamHome, 2, HomeJsonManager::GetGroundJsonFilePath(user, 2)},
               {HomeKind::FamilyHome, -1, HomeJsonManager::HomeFolderPath() / "7_FamilyHome.json"}};
  for (const auto& c : cases) {
    SCOPED_TRACE(static_cast<int>(c.kind));
    Engine::TestTempFolder::Write(c.file, "{\"old\":true}");
    const std::string drawing = "<svg id='" + c.file.filename().string() + "'/>";
    const std::string body = Pair("ok", drawing, "{\"plf\":1}");
    backend.Script(kPath, Reply::Raw(body, "application/json"));
    std::optional<Floorplan3dMeta> meta = Request(c.kind, c.groundIdx, "5");
    ASSERT_TRUE(meta);
    EXPECT_EQ(meta->plf_filename, "p.plf");
    EXPECT_EQ(meta->region_code, "11");
    EXPECT_EQ(Engine::TestTempFolder::Read(c.file), body);
    // Each request overwrites the one drawing.
    EXPECT_EQ(Drawing(), drawing);
    EXPECT_EQ(downloader->TargetHomeKind(), c.kind);
    EXPECT_EQ(downloader->TargetGroundIdx(), c.groundIdx);
    const auto sent = backend.LastRequest(kPath);
    EXPECT_EQ(sent->Query("flip_code"), "2");
    EXPECT_EQ(sent->Query("floor"), "5");
    EXPECT_EQ(sent->Query("style_type"), "base");
  }
}

TEST_F(DwellprintFileDownloaderTest, APairTheServerDidNotMakeLeavesTheHomeFile) {
  const std::filesystem::path twin = HomeJsonManager::TwinHomeJsonFilePath();
  for (const std::string& body : {Pair("fail", "<svg/>", "{\"plf\":1}"), Pair("ok", "<svg/>", "")}) {
    SCOPED_TRACE(body);
    Engine::TestTempFolder::Write(twin, "{\"decorated\":true}");
    backend.Script(kPath, Reply::Raw(body, "application/json"));
    EXPECT_FALSE(Request(HomeKind::SingleHome, -1));
    EXPECT_EQ(Engine::TestTempFolder::Read(twin), "{\"decorated\":true}");
  }
}

TEST_F(DwellprintFileDownloaderTest, NoFloorNoParameterAndAKindWithoutAFileWritesNothing) {
  backend.Script(kPath, Reply::Raw(Pair("ok", "<svg/>", "{}"), "application/json"));
  Engine::LogCapture log;
  int calls = 0;
  downloader->ReqDwellprintFile("A1", "84A", "base", 0, "", [&](const Floorplan3dMeta&) { ++calls; },
                                [&] { ++calls; }, -1, HomeKind::Cnt);
  ASSERT_TRUE(TickUntil([&] { return log.Contains(Engine::LogType::Error, "no home file for kind 3"); }));
  EXPECT_EQ(calls, 0);
  EXPECT_FALSE(backend.LastRequest(kPath)->Query("floor").has_value());
  EXPECT_FALSE(std::filesystem::exists(ZARARezaz::UtilFile::GetDwellprintVectorDir(false) / "temp.svg"));
  EXPECT_FALSE(HomeJsonManager::IsExistTwinHomeJson());
}

TEST_F(DwellprintFileDownloaderTest, AFailedRequestWritesNothing) {
  backend.Script(kPath, Reply::Drop());
  EXPECT_FALSE(Request(HomeKind::SingleHome, -1));
  EXPECT_FALSE(HomeJsonManager::IsExistTwinHomeJson());
}

}  // namespace
}  // namespace Plimora
