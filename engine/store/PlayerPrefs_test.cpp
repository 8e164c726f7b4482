/*
 * Checks the static face over a real store: values survive a close and reopen, and calls without a
 * store degrade as promised. Because the store is process-wide, each test has to leave it closed.
 */
#include "engine/store/PlayerPrefs.h"

#include <gtest/gtest.h>

#include "engine/store/TestTempFolder.h"

namespace Engine {
namespace {

class PlayerPrefsTest : public ::testing::Test {
 protected:
  // Runs before temp and log are destroyed, so the save made on closing still has both.
  void TearDown() override { PlayerPrefs::Close(); }

  TestTempFolder temp;
  TestStoreLog log;
};

TEST_F(PlayerPrefsTest, WorksOnTheOpenedStoreAndCloseSaves) {
  ASSERT_TRUE(PlayerPrefs::Open(temp.path(), log.Sink()).ok());
  PlayerPrefs::SetString("ServerEnvironment", "Develop");
  PlayerPrefs::SetInt("QualityLevel", 2);
  PlayerPrefs::SetFloat("Volume", 0.5f);
  EXPECT_EQ(PlayerPrefs::GetString("ServerEnvironment"), "Develop");
  EXPECT_EQ(PlayerPrefs::GetInt("QualityLevel"), 2);
  EXPECT_EQ(PlayerPrefs::GetFloat("Volume"), 0.5f);
  PlayerPrefs::DeleteKey("Volume");
  EXPECT_FALSE(PlayerPrefs::HasKey("Volume"));
  // Save has not been called, so the values read after reopening were written by Close.
  PlayerPrefs::Close();

  ASSERT_TRUE(PlayerPrefs::Open(temp.path(), log.Sink()).ok());
  EXPECT_EQ(PlayerPrefs::GetString("ServerEnvironment"), "Develop");
  EXPECT_EQ(PlayerPrefs::GetInt("QualityLevel"), 2);
  EXPECT_FALSE(PlayerPrefs::HasKey("Volume"));
  PlayerPrefs::DeleteAll();
  ASSERT_TRUE(PlayerPrefs::Save().ok());
  // A second store opened on the same folder reads what is on disk, not the first one's memory.
  EXPECT_FALSE(PrefsStore::Open(temp.path()).value()->HasKey("QualityLevel"));
  EXPECT_TRUE(log.entries.empty());
}

TEST_F(PlayerPrefsTest, WithoutAStoreReadsGiveDefaultsAndWritesAreReported) {
  ASSERT_TRUE(PlayerPrefs::Open(temp.path(), log.Sink()).ok());
  // Closing keeps the log passed to Open, which is how the write below reaches it.
  PlayerPrefs::Close();
  PlayerPrefs::SetString("SoundOff", "Y");
  EXPECT_TRUE(log.Contains(StoreLogLevel::Error, "\"SoundOff\""));
  EXPECT_EQ(PlayerPrefs::GetString("SoundOff", "N"), "N");
  EXPECT_EQ(PlayerPrefs::GetInt("QualityLevel", 1), 1);
  EXPECT_FALSE(PlayerPrefs::HasKey("SoundOff"));
  EXPECT_EQ(PlayerPrefs::Save().code(), StatusCode::Unavailable);
}

}  // namespace
}  // namespace Engine
