/*
 * Checks the home file names, the folder each file lands in, and what downloads, clears and
 * deletes leave on disk. Each test works on real files below a temporary data folder, which the
 * fixture sets as the persistent data path before the test body runs. The signed-in family and the
 * visited host are set through MemberManager and SessionManager, because the path methods read
 * them at every call. Most tests run a table of cases and compare the files afterwards.
 */
#include "plimora/editing/HomeJsonManager.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <functional>
#include <string>

#include "engine/core/Application.h"
#include "engine/core/TestEngine.h"
#include "engine/store/TestTempFolder.h"
#include "plimora/backend/GroundRecords.h"
#include "plimora/session/SessionManager.h"
#include "plimora/social/MemberManager.h"

namespace Plimora {
namespace {

namespace fs = std::filesystem;
using Network::DwellprintServerData;
using Network::GroundTwinServerData;

// The members are built before SetUp runs, so the temporary folder already has its path when it
// becomes the data path.
class HomeJsonManagerTest : public testing::Test {
 protected:
  void SetUp() override { Engine::Application::SetPersistentDataPath(data.path()); }
  // Spelled out by hand and not taken from HomeFolderPath, so a changed folder name fails the
  // tests, and asking for it makes no folder.
  fs::path Home() const { return data.path() / "SpaceMap"; }
  // Makes the parent folders first, so a test can place a file in a host's folder that no path
  // method has made yet.
  static void Put(const fs::path& file, const std::string& text) {
    fs::create_directories(file.parent_path());
    Engine::TestTempFolder::Write(file, text);
  }
  // An absent file gives nullopt and an empty file gives "", a difference the download cases
  // depend on.
  static std::optional<std::string> Text(const fs::path& file) {
    if (!fs::exists(file)) return std::nullopt;
    return Engine::TestTempFolder::Read(file);
  }

  Engine::TestEngine engine;
  Engine::TestTempFolder data;
};

// The folder must be absent at the start; otherwise the is_directory check after the first path
// call would prove nothing.
TEST_F(HomeJsonManagerTest, EveryHomeHasItsFileNameAndAskingForAPathMakesTheFolder) {
  ASSERT_FALSE(fs::exists(Home()));
  EXPECT_EQ(HomeJsonManager::GetGroundJsonFilePath(12, 3), Home() / "12GR3.json");
  EXPECT_TRUE(fs::is_directory(Home()));
  struct Case {
    std::string got, expected;
  };
  // No family number is set yet, so the family names without an argument carry "-1". A ground
  // index of -1 is also a valid part of a name.
  const Case cases[] = {
      {HomeJsonManager::GetGroundJsonFileName(12, 3), "12GR3.json"},
      {HomeJsonManager::GetGroundJsonFileNameNotExt(12, 3), "12GR3"},
      {HomeJsonManager::GetGroundJsonFileName(12, -1), "12GR-1.json"},
      {HomeJsonManager::FamilyHomeJsonFileName(), "-1_FamilyHome.json"},
      {HomeJsonManager::FamilyHomeJsonFileNameNoneExt(), "-1_FamilyHome"},
      {HomeJsonManager::FamilyHomeJsonFileName(77), "77_FamilyHome.json"},
      {HomeJsonManager::HomeJsonFilePath().string(), (Home() / "Home.json").string()},
      {HomeJsonManager::TwinHomeJsonFilePath().string(), (Home() / "TwinHome.json").string()},
      {HomeJsonManager::FamilyHomeJsonFilePath(77).string(), (Home() / "77_FamilyHome.json").string()},
      {HomeJsonManager::VectorPath().string(), (Home() / "vector" / "temp.json").string()},
  };
  for (const Case& c : cases) EXPECT_EQ(c.got, c.expected);
  MemberManager::Instance()->familySeqNo = "31";
  EXPECT_EQ(HomeJsonManager::FamilyHomeJsonFilePath(), Home() / "31_FamilyHome.json");
  // The number is text, so it could hold a path: "../31" would climb out of SpaceMap. The method
  // answers with no path instead of a changed name.
  MemberManager::Instance()->familySeqNo = "../31";
  EXPECT_FALSE(HomeJsonManager::FamilyHomeJsonFilePath()) << "a held number that leaves the folder";
}

TEST_F(HomeJsonManagerTest, AVisitedHostsHomesAreLoadedFromTheHostsOwnFolder) {
  MemberManager::Instance()->familySeqNo = "31";
  // From here user 2000 is the host. The host's grounds and a family other than our 31 resolve
  // below Visited/2000, while user 12 and family 31 stay in SpaceMap.
  SessionManager::Instance()->SetHostUserSeqNo(2000);
  const fs::path host = Home() / "Visited" / "2000";
  EXPECT_EQ(HomeJsonManager::GetGroundJsonFilePath(2000, 3), host / "2000GR3.json");
  EXPECT_EQ(HomeJsonManager::FamilyHomeJsonFilePath(8), host / "8_FamilyHome.json");
  EXPECT_EQ(HomeJsonManager::FamilyHomeJsonFilePath(31), Home() / "31_FamilyHome.json") << "our own family";
  EXPECT_EQ(HomeJsonManager::GetGroundJsonFilePath(12, 3), Home() / "12GR3.json") << "not the host";
  Put(host / "2000GR3.json", "{}");
  EXPECT_TRUE(HomeJsonManager::IsExistGroundJsonFile(2000, 3));
  // With -1 as host nobody is visited, so the same call for user 2000 now gives a path directly in
  // SpaceMap.
  SessionManager::Instance()->SetHostUserSeqNo(-1);
  EXPECT_EQ(HomeJsonManager::GetGroundJsonFilePath(2000, 3), Home() / "2000GR3.json") << "nobody visited";
}

TEST_F(HomeJsonManagerTest, ADownloadReplacesAnExistingFileAndCreatesOnlyFromText) {
  struct Case {
    const char* what;
    std::optional<std::string> before;
    std::string text;
    std::optional<std::string> after;
  };
  // The last two rows differ only in whether a file was there: empty text empties an existing file
  // but creates no new one. Both calls still report success.
  const Case cases[] = {
      {"new with text", std::nullopt, "{\"a\":1}", "{\"a\":1}"},
      {"existing with text", "old", "{\"b\":2}", "{\"b\":2}"},
      {"existing with empty text", "old", "", ""},
      {"new with empty text", std::nullopt, "", std::nullopt},
  };
  const fs::path ground = Home() / "12GR3.json";
  const fs::path other = Home() / "33_FamilyHome.json";
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    // Each row starts without either file, so a result of an earlier row can't pass for this
    // one's. Removing a missing file does no harm.
    fs::remove(ground);
    fs::remove(other);
    if (c.before) {
      Put(ground, *c.before);
      Put(other, *c.before);
    }
    EXPECT_TRUE(HomeJsonManager::DownLoadFile(GroundTwinServerData{c.text}, "12GR3.json").ok());
    EXPECT_EQ(Text(ground), c.after);
    // The second overload takes the other record type and has no ground-name rule, but must leave
    // the same result on disk.
    EXPECT_TRUE(HomeJsonManager::DownLoadFile(DwellprintServerData{c.text}, "33_FamilyHome.json").ok());
    EXPECT_EQ(Text(other), c.after);
  }
}

TEST_F(HomeJsonManagerTest, AGroundOfTheOwnFolderMustCarryAGroundFileName) {
  Put(Home() / "TwinHome.json", "mine");
  Put(Home() / "Home.json", "working");
  struct Case {
    const char* name;
    bool accepted;
  };
  // The refused rows cover the user's own two files, a missing or doubled extension, missing or
  // non-numeric parts, and a name that climbs out of the folder.
  const Case cases[] = {
      {"12GR3.json", true},   {"12GR-1.json", true},  {"-1_FamilyHome.json", true}, {"77_FamilyHome.json", true},
      {"TwinHome.json", false}, {"Home.json", false}, {"12GR3", false},            {"12GRx.json", false},
      {"a_FamilyHome.json", false}, {"GR3.json", false}, {"12GR3.json.json", false}, {"../12GR3.json", false},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    EXPECT_EQ(HomeJsonManager::DownLoadFile(GroundTwinServerData{"ground"}, c.name).ok(), c.accepted);
  }
  // A refusal must also leave the files alone, so the contents are checked as well as the status.
  EXPECT_EQ(Text(Home() / "TwinHome.json"), "mine");
  EXPECT_EQ(Text(Home() / "Home.json"), "working");
  const std::optional<fs::path> visited = HomeJsonManager::VisitedFolderPath("2000");
  ASSERT_TRUE(visited);
  // "Shared" would be refused in SpaceMap; here it is accepted because the target is the host's
  // folder.
  EXPECT_TRUE(HomeJsonManager::DownLoadFile(GroundTwinServerData{"host's"}, "Shared", *visited).ok());
  EXPECT_EQ(Text(*visited / "Shared"), "host's") << "a visited host's folder holds what it was given";
}

TEST_F(HomeJsonManagerTest, TwinAndFamilyDownloadsAndClearsTouchOnlyTheirOwnFiles) {
  MemberManager::Instance()->familySeqNo = "31";
  const fs::path home = Home() / "Home.json", twin = Home() / "TwinHome.json";
  const fs::path family = Home() / "31_FamilyHome.json", otherFamily = Home() / "9_FamilyHome.json";
  const fs::path ground = Home() / "12GR3.json";
  struct Case {
    const char* what;
    std::function<void()> act;
    std::vector<fs::path> gone, kept;
  };
  // Each row lists the files its action must remove and those it must keep. Home.json goes with
  // both the single and the family home, while deleting only the family file keeps it.
  const Case cases[] = {
      {"empty twin download", [] { (void)HomeJsonManager::DownLoadTwinFile(DwellprintServerData{}); }, {home, twin},
       {family, otherFamily, ground}},
      {"empty family download", [] { (void)HomeJsonManager::DownLoadFamilyFile(DwellprintServerData{}); },
       {home, family}, {twin, otherFamily, ground}},
      {"leaving the family", [] { HomeJsonManager::ClearLocalFamilyHomeFile(); }, {home, family},
       {twin, otherFamily, ground}},
      {"a deleted plot", [] { HomeJsonManager::DeleteGroundJsonFile(12, 3); }, {ground}, {home, twin, family}},
      {"a family ground made normal", [] { HomeJsonManager::DeleteFamilyJsonFile(); }, {family}, {home, otherFamily}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    // All five files are put back before every row, since the row before has removed some.
    for (const fs::path& file : {home, twin, family, otherFamily, ground}) Put(file, "x");
    c.act();
    for (const fs::path& file : c.gone) EXPECT_FALSE(fs::exists(file)) << file;
    for (const fs::path& file : c.kept) EXPECT_TRUE(fs::exists(file)) << file;
  }
  // With the old file gone, the download has to create TwinHome.json and not replace it.
  fs::remove(twin);
  EXPECT_TRUE(HomeJsonManager::DownLoadTwinFile(DwellprintServerData{"{\"twin\":1}"}).ok());
  EXPECT_EQ(Text(twin), "{\"twin\":1}");
  EXPECT_TRUE(HomeJsonManager::IsExistTwinHomeJson());
  EXPECT_TRUE(HomeJsonManager::DownLoadFamilyFile(DwellprintServerData{"{\"family\":1}"}).ok());
  EXPECT_EQ(Text(family), "{\"family\":1}");
  EXPECT_TRUE(HomeJsonManager::IsExistFamilyHomeJson());
  // No file was ever written for family 8, so the answer must be no although family 31 has one.
  EXPECT_FALSE(HomeJsonManager::IsExistUserFamilyHomeJson(8));
  EXPECT_TRUE(HomeJsonManager::OverwriteGroundJson(12, 3, "{}").ok());
  EXPECT_TRUE(HomeJsonManager::IsExistGroundJsonFile(12, 3));
  Put(HomeJsonManager::VectorPath(), "plan");
  EXPECT_TRUE(HomeJsonManager::IsExistTwinVector());
  HomeJsonManager::ClearVectorFile();
  EXPECT_FALSE(HomeJsonManager::IsExistTwinVector());
}

// Slot 2 is filled only in memory, so a record found after the clean-up could come from nothing
// but the old service.
TEST_F(HomeJsonManagerTest, TheServiceIsRemovedByTheStartScenesCleanUpAndForgetsItsSlots) {
  HomeJsonManager* first = HomeJsonManager::Instance();
  first->DecoratedInfos()[2] = DecoratedHomeInfo{"2026-01-01", "", "Mine", "{}"};
  ISingletonBase* base = first;
  EXPECT_TRUE(base->CleanUp(false));
  // GetInstance is used because it makes no service; Instance makes a new one, which the next line
  // needs. The first pointer must not be used after CleanUp.
  EXPECT_EQ(HomeJsonManager::GetInstance(), nullptr);
  EXPECT_FALSE(HomeJsonManager::Instance()->DecoratedInfos()[2].has_value());
}

}  // namespace
}  // namespace Plimora
