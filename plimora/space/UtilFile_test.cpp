/*
 * Checks the folder layout UtilFile builds under the persistent data path, and when its calls
 * create a folder or answer nullopt. SetUp points the persistent path at the fixture's temp folder
 * before a test body runs, so a folder made by one step is there for the later steps of that test.
 */
#include "plimora/space/UtilFile.h"

#include <gtest/gtest.h>

#include <regex>

#include "engine/core/Application.h"
#include "engine/core/TestEngine.h"
#include "engine/store/TestTempFolder.h"

namespace ZARARezaz {
namespace {

class UtilFileTest : public ::testing::Test {
 protected:
  void SetUp() override { Engine::Application::SetPersistentDataPath(folder.path()); }
  std::filesystem::path P(const std::string& relative) const { return folder.path() / relative; }

  Engine::TestEngine engine;
  Engine::TestTempFolder folder;
};

TEST_F(UtilFileTest, TheFoldersOfSpacesLieUnderThePersistentFolder) {
  EXPECT_EQ(UtilFile::GetAssetBundlePath(), P("AssetBundles"));
  EXPECT_EQ(UtilFile::GetResPath(), P("res"));
  EXPECT_EQ(UtilFile::GetMetaPath(), P("meta"));
  EXPECT_EQ(UtilFile::GetSavePathRoot("SpaceMap"), P("SpaceMap"));
  EXPECT_EQ(UtilFile::GetDwellprintVectorDir(true), P("SpaceMap/vector"));
  EXPECT_TRUE(std::filesystem::is_directory(P("SpaceMap/vector")));
  for (int number : {0, 1, 2}) {
    SCOPED_TRACE(number);
    EXPECT_EQ(UtilFile::GetTemplateHomeDir(number, true), P("SpaceMap/03_" + std::to_string(number)));
  }
  EXPECT_EQ(UtilFile::GetDwellprintSceneDir(true), P("SpaceMap/Dwellprint"));
}

TEST_F(UtilFileTest, AMissingFolderIsMadeOnlyWhenAskedFor) {
  // Numbers 0 to 2 get a folder in the test above; 3 gets none even with true, and no 03_3 is left
  // behind.
  EXPECT_EQ(UtilFile::GetTemplateHomeDir(3, true), std::nullopt);
  EXPECT_FALSE(std::filesystem::exists(P("SpaceMap/03_3")));
  // The call with false has to come first, while Home does not exist yet.
  EXPECT_EQ(UtilFile::GetSubDir(folder.path(), "Home", false), std::nullopt);
  EXPECT_EQ(UtilFile::GetSubDir(folder.path(), "Home", true), P("Home"));
  EXPECT_EQ(UtilFile::GetSavedDirectories("Missing"), std::nullopt);
  std::filesystem::create_directories(P("Saves/B"));
  EXPECT_EQ(UtilFile::GetSavedDirectories("Saves")->size(), 1u);
  EXPECT_EQ(UtilFile::GetAnchorPath(P("Nowhere")), std::nullopt);
  EXPECT_EQ(UtilFile::GetAnchorMetaPath(P("Home")), P("Home/meta/AnchorImage.json"));
}

TEST_F(UtilFileTest, ADatedSaveFolderIsNamedByTheLocalTime) {
  // Asked before the creating call, while no dated save has been made.
  EXPECT_EQ(UtilFile::GetSaveDirNow(false), std::nullopt);
  const std::optional<std::filesystem::path> dated = UtilFile::GetSaveDirNow(true);
  ASSERT_TRUE(dated);
  EXPECT_EQ(dated->parent_path(), P("SpaceMap"));
  // Just the shape is checked, four digits and then five two-digit fields, so the result does not
  // depend on when the test runs.
  EXPECT_TRUE(std::regex_match(dated->filename().string(), std::regex(R"(\d{4}-\d\d-\d\d_\d\d-\d\d-\d\d)")));
}

}  // namespace
}  // namespace ZARARezaz
