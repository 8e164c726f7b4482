/*
 * Runs MoveAside on real files in a temporary folder, once with an earlier copy in the way and
 * once with the file already gone.
 */
#include "engine/store/DamagedFile.h"

#include <gtest/gtest.h>

#include "engine/store/TestTempFolder.h"

namespace Engine {
namespace {

TEST(DamagedFile, MovesTheFileAndItsCompanionsToTheFirstFreeName) {
  TestTempFolder temp;
  const std::filesystem::path file = temp.path() / "prefs.sqlite";
  // Occupies number 1, so the search has to settle on 2.
  TestTempFolder::Write(temp.path() / "prefs.sqlite.corrupt-1", "older");
  TestTempFolder::Write(file, "main");
  TestTempFolder::Write(temp.path() / "prefs.sqlite-wal", "wal");

  // No "-shm" file was written, so this also covers a companion that does not exist.
  Result<std::filesystem::path> kept = DamagedFile::MoveAside(file, {"-wal", "-shm"});
  ASSERT_TRUE(kept.ok()) << kept.status().ToString();
  EXPECT_EQ(*kept, temp.path() / "prefs.sqlite.corrupt-2");
  EXPECT_EQ(TestTempFolder::Read(*kept), "main");
  EXPECT_EQ(TestTempFolder::Read(temp.path() / "prefs.sqlite.corrupt-2-wal"), "wal");
  EXPECT_EQ(TestTempFolder::Read(temp.path() / "prefs.sqlite.corrupt-1"), "older");
  EXPECT_FALSE(std::filesystem::exists(file));
  EXPECT_FALSE(std::filesystem::exists(temp.path() / "prefs.sqlite-wal"));
  EXPECT_FALSE(std::filesystem::exists(temp.path() / "prefs.sqlite.corrupt-2-shm"));

  // Number 3 is free, but the rename fails because the file has already moved.
  EXPECT_EQ(DamagedFile::MoveAside(file).status().code(), StatusCode::IoError);
}

}  // namespace
}  // namespace Engine
