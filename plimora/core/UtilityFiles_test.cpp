/*
 * Checks the folder lookups and text file calls of Utility on the fixture's temporary data folder.
 * The folder test is one sequence in which later steps rely on what earlier ones left on disk, so
 * its lines can't be reordered freely. The file test writes, replaces, reads and copies one small
 * file, then tries calls that must fail.
 */
#include <gtest/gtest.h>

#include "plimora/core/UtilityTesting.h"

namespace Plimora {
namespace {

TEST_F(UtilityTest, SpaceMapFoldersAreMadeOnlyOnRequest) {
  const std::filesystem::path spaceMap = folder.path() / "SpaceMap";
  EXPECT_FALSE(Utility::GetSpaceJsonDir(false).has_value());
  EXPECT_TRUE(Utility::GetTemplateHomeDir(1, false).empty());
  EXPECT_FALSE(std::filesystem::exists(spaceMap));

  // A creating call while "SpaceMap" is missing makes only it.
  EXPECT_TRUE(Utility::GetTemplateHomeDir(1, true).empty());
  EXPECT_TRUE(std::filesystem::is_directory(spaceMap));
  EXPECT_FALSE(std::filesystem::exists(spaceMap / "03_1"));
  EXPECT_EQ(Utility::GetSpaceJsonDir(false), spaceMap);

  EXPECT_TRUE(Utility::GetTemplateHomeDir(2, false).empty());
  EXPECT_EQ(Utility::GetTemplateHomeDir(2, true), spaceMap / "03_2");
  EXPECT_TRUE(std::filesystem::is_directory(spaceMap / "03_2"));
  EXPECT_EQ(Utility::GetTemplateHomeDir(2, false), spaceMap / "03_2");
  // 3 lies outside the accepted 0 to 2, so even a creating call gives no path.
  EXPECT_TRUE(Utility::GetTemplateHomeDir(3, true).empty());
  EXPECT_EQ(Utility::GetDwellprintJsonDir(true), spaceMap / "Dwellprint");
}

TEST_F(UtilityTest, TextFilesAreWrittenReadAndCopied) {
  // The creating call comes first because the file writes expect their folder to exist.
  const std::filesystem::path home = *Utility::GetSpaceJsonDir(true) / "TwinHome.json";
  ASSERT_TRUE(Utility::CreateFile(home, "").ok());
  EXPECT_FALSE(std::filesystem::exists(home));  // an empty text writes nothing
  ASSERT_TRUE(Utility::CreateFile(home, R"({"walls":[1,2]})").ok());
  ASSERT_TRUE(Utility::OverwriteFile(home, "{}").ok());
  EXPECT_EQ(*Utility::ReadFile(home), "{}");

  const std::filesystem::path copies = folder.path() / "SpaceMap" / "Copies";
  ASSERT_TRUE(Utility::CopyToJson(home, copies, "slot1").ok());
  EXPECT_EQ(*Utility::ReadFile(copies / "slot1.json"), "{}");

  // File-system errors reach the caller.
  EXPECT_FALSE(Utility::ReadFile(folder.path() / "missing.json").ok());
  EXPECT_FALSE(Utility::CopyToJson(home, copies, "../escape").ok());
  // An overwrite doesn't make a missing parent folder, unlike CopyToJson, which made "Copies"
  // above.
  EXPECT_FALSE(Utility::OverwriteFile(folder.path() / "no-such-folder" / "a.json", "{}").ok());
}

}  // namespace
}  // namespace Plimora
