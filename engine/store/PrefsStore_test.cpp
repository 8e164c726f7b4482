/*
 * Runs the preference store against real SQLite files in a temporary folder, mostly by writing
 * through one store and reading through another opened on the same folder. A store answers from
 * memory, so a freshly opened one is what shows which changes reached the file. The fixture
 * supplies the folder, a log that records entries, and a helper that runs a step in a child
 * process. Where the store itself cannot produce a lock, a damaged file or an odd row, the test
 * makes one through raw SQLite or plain bytes.
 */
#include "engine/store/PrefsStore.h"

#include <gtest/gtest.h>
#include <signal.h>
#include <sqlite3.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cmath>
#include <limits>
#include <string>

#include "engine/store/TestTempFolder.h"

namespace Engine {
namespace {

using namespace std::string_literals;

// Stores opened as locals in a test body are destroyed before the fixture, so the save on closing
// still finds the folder and the log in place.
class PrefsStoreTest : public ::testing::Test {
 protected:
  TestTempFolder temp;
  TestStoreLog log;

  // Gives null after a failed open. The failure is recorded with EXPECT because ASSERT returns
  // without a value and so cannot be used in a function that returns one.
  std::unique_ptr<PrefsStore> Open() {
    Result<std::unique_ptr<PrefsStore>> store = PrefsStore::Open(temp.path(), log.Sink());
    EXPECT_TRUE(store.ok()) << store.status().ToString();
    return store.ok() ? std::move(*store) : nullptr;
  }
  std::filesystem::path File() const { return temp.path() / PrefsStore::kFileName; }

  // Runs `body` in a child process that then dies without closing anything.
  static void InChild(const std::function<void()>& body, bool kill) {
    const pid_t pid = ::fork();
    ASSERT_GE(pid, 0);
    if (pid == 0) {
      // The child works on a copy of the parent's memory: what `body` changes there is lost to the
      // parent, and only files and the exit status come back.
      body();
      // SIGKILL cannot be caught, and _exit skips atexit handlers and static destructors, so
      // neither way out gives the store a chance to tidy up.
      if (kill) ::raise(SIGKILL);
      ::_exit(0);
    }
    int status = 0;
    // Waiting first means the child's file locks are gone before the parent opens the same file.
    ASSERT_EQ(::waitpid(pid, &status, 0), pid);
    // A `body` that gives up early with its own exit code fails both checks: with `kill` the child
    // was not ended by a signal, without it the code is not 0.
    if (kill) {
      ASSERT_TRUE(WIFSIGNALED(status) && WTERMSIG(status) == SIGKILL);
    } else {
      ASSERT_TRUE(WIFEXITED(status) && WEXITSTATUS(status) == 0);
    }
  }
};

TEST_F(PrefsStoreTest, AKeyHoldsOneKindAndOtherKindsReadAsTheDefault) {
  auto prefs = Open();
  prefs->SetInt("QualityLevel", 2);
  prefs->SetFloat("Volume", 0.25f);
  prefs->SetString("SoundOff", "Y");

  EXPECT_EQ(prefs->GetInt("QualityLevel", -1), 2);
  // The integer 2 is not converted to 2.0f; a read of the wrong kind gives the caller's default,
  // here -1.0f.
  EXPECT_EQ(prefs->GetFloat("QualityLevel", -1.0f), -1.0f);
  EXPECT_EQ(prefs->GetString("QualityLevel", "none"), "none");
  EXPECT_EQ(prefs->GetFloat("Volume"), 0.25f);
  EXPECT_EQ(prefs->GetInt("Volume", 7), 7);
  EXPECT_EQ(prefs->GetString("SoundOff"), "Y");
  EXPECT_EQ(prefs->GetInt("SoundOff", 7), 7);
  EXPECT_EQ(prefs->GetString("Missing", "N"), "N");
  EXPECT_FALSE(prefs->HasKey("Missing"));

  // Setting a key to another kind replaces the old value, so the integer 2 is gone and the integer
  // read falls back to -1.
  prefs->SetString("QualityLevel", "high");
  EXPECT_EQ(prefs->GetInt("QualityLevel", -1), -1);
  EXPECT_EQ(prefs->GetString("QualityLevel"), "high");

  prefs->DeleteKey("SoundOff");
  EXPECT_FALSE(prefs->HasKey("SoundOff"));
  EXPECT_TRUE(prefs->HasKey("Volume"));
  prefs->DeleteAll();
  EXPECT_FALSE(prefs->HasKey("Volume"));
}

TEST_F(PrefsStoreTest, SavedValuesComeBackExactlyAfterReopening) {
  // The `s` suffix keeps the embedded NUL, giving four bytes: 'a', 0, 'b', 0xff. The last one is
  // not valid UTF-8, so this also shows that text is kept byte for byte.
  const std::string binary = "a\0b\xff"s;
  {
    auto prefs = Open();
    prefs->SetInt("min", std::numeric_limits<std::int32_t>::min());
    prefs->SetInt("max", std::numeric_limits<std::int32_t>::max());
    prefs->SetFloat("nan", std::numeric_limits<float>::quiet_NaN());
    prefs->SetFloat("negzero", -0.0f);
    prefs->SetFloat("inf", std::numeric_limits<float>::infinity());
    prefs->SetFloat("tiny", std::numeric_limits<float>::denorm_min());
    prefs->SetString("greeting", "안녕하세요");
    prefs->SetString("empty", "");
    prefs->SetString("bytes", binary);
    prefs->SetString("", "empty key");
    // This key would end a quoted literal if it were pasted into the SQL text, so reading it back
    // shows that it is handled as plain data.
    prefs->SetString("'; DROP TABLE prefs; --", "quoted");
    ASSERT_TRUE(prefs->Save().ok());
  }
  auto prefs = Open();
  EXPECT_EQ(prefs->GetInt("min"), std::numeric_limits<std::int32_t>::min());
  EXPECT_EQ(prefs->GetInt("max"), std::numeric_limits<std::int32_t>::max());
  // NaN compares unequal even to itself, so EXPECT_EQ could not check it.
  EXPECT_TRUE(std::isnan(prefs->GetFloat("nan")));
  // -0.0f == 0.0f holds, so the sign bit is tested instead. The default 1.0f has a clear sign bit,
  // which makes a missing key fail too.
  EXPECT_TRUE(std::signbit(prefs->GetFloat("negzero", 1.0f)));
  EXPECT_EQ(prefs->GetFloat("inf"), std::numeric_limits<float>::infinity());
  EXPECT_EQ(prefs->GetFloat("tiny"), std::numeric_limits<float>::denorm_min());
  EXPECT_EQ(prefs->GetString("greeting"), "안녕하세요");
  // HasKey and the non-empty default below tell a stored empty text from a key that was lost.
  EXPECT_TRUE(prefs->HasKey("empty"));
  EXPECT_EQ(prefs->GetString("empty", "default"), "");
  EXPECT_EQ(prefs->GetString("bytes"), binary);
  EXPECT_EQ(prefs->GetString(""), "empty key");
  EXPECT_EQ(prefs->GetString("'; DROP TABLE prefs; --"), "quoted");
  EXPECT_TRUE(log.entries.empty());
}

TEST_F(PrefsStoreTest, ChangesReachTheFileOnSaveOnly) {
  auto writer = Open();
  writer->SetString("ServerEnvironment", "Develop");
  writer->SetString("SoundOff", "Y");
  // The temporary store has nothing pending when it closes at the end of this statement, so
  // looking does not alter the file.
  EXPECT_FALSE(Open()->HasKey("ServerEnvironment"));

  ASSERT_TRUE(writer->Save().ok());
  EXPECT_EQ(Open()->GetString("ServerEnvironment"), "Develop");

  writer->DeleteKey("SoundOff");
  writer->SetInt("QualityLevel", 1);
  // The deletion is still pending in `writer`, so a new reader finds the old row until the next
  // Save.
  EXPECT_TRUE(Open()->HasKey("SoundOff"));
  ASSERT_TRUE(writer->Save().ok());
  auto reader = Open();
  EXPECT_FALSE(reader->HasKey("SoundOff"));
  EXPECT_EQ(reader->GetInt("QualityLevel"), 1);
}

TEST_F(PrefsStoreTest, DeleteAllThenSetKeepsOnlyTheNewKeys) {
  {
    auto prefs = Open();
    prefs->SetString("a", "1");
    prefs->SetString("b", "2");
    ASSERT_TRUE(prefs->Save().ok());
    // Both changes go into one Save, where the clearing must take effect before the new "b" is
    // written; the other way round "b" would vanish as well.
    prefs->DeleteAll();
    prefs->SetString("b", "3");
    ASSERT_TRUE(prefs->Save().ok());
  }
  auto prefs = Open();
  EXPECT_FALSE(prefs->HasKey("a"));
  EXPECT_EQ(prefs->GetString("b"), "3");
}

TEST_F(PrefsStoreTest, ClosingSavesWhatIsPending) {
  // The temporary store is destroyed at the end of this statement, and its destructor does the
  // saving.
  Open()->SetInt("IsAutoLogin", 1);
  EXPECT_EQ(Open()->GetInt("IsAutoLogin"), 1);
}

TEST_F(PrefsStoreTest, ASavedValueSurvivesTheProcessDying) {
  for (bool kill : {false, true}) {
    SCOPED_TRACE(kill ? "SIGKILL" : "_exit");
    // Each round has its own key, so the second cannot pass on the value left by the first.
    const std::string key = kill ? "killed" : "exited";
    InChild(
        [&] {
          Result<std::unique_ptr<PrefsStore>> prefs = PrefsStore::Open(temp.path());
          if (!prefs) ::_exit(2);
          (*prefs)->SetString(key, "saved");
          if (!(*prefs)->Save().ok()) ::_exit(3);
          (*prefs)->SetString(key + "-later", "never saved");
          // The store is leaked on purpose: no destructor, no close, no checkpoint.
          (void)prefs->release();
        },
        kill);
    EXPECT_EQ(Open()->GetString(key), "saved");
  }
}

TEST_F(PrefsStoreTest, AFailedSaveKeepsTheChangesForTheNextSave) {
  auto prefs = Open();
  prefs->SetString("NoticeCloseDate", "20260101");

  sqlite3* other = nullptr;
  ASSERT_EQ(sqlite3_open(File().c_str(), &other), SQLITE_OK);
  // BEGIN IMMEDIATE takes SQLite's write lock at once, so the store's own transaction cannot write
  // until the ROLLBACK below.
  ASSERT_EQ(sqlite3_exec(other, "BEGIN IMMEDIATE", nullptr, nullptr, nullptr), SQLITE_OK);
  EXPECT_FALSE(prefs->Save().ok());
  EXPECT_TRUE(log.Contains(StoreLogLevel::Error, "preferences not saved"));
  ASSERT_EQ(sqlite3_exec(other, "ROLLBACK", nullptr, nullptr, nullptr), SQLITE_OK);
  sqlite3_close(other);

  EXPECT_TRUE(prefs->Save().ok());
  EXPECT_EQ(Open()->GetString("NoticeCloseDate"), "20260101");
}

TEST_F(PrefsStoreTest, ADamagedFileIsMovedAsideAndAFreshStoreStarts) {
  auto makeGarbage = [&] { TestTempFolder::Write(File(), "this is not a database, just some text\n"); };
  auto damagePages = [&] {
    {
      auto prefs = Open();
      // 500 values of 100 bytes make at least 50,000 bytes, enough to fill many pages. They are
      // saved when `prefs` leaves the block.
      for (int i = 0; i < 500; ++i) prefs->SetString("key" + std::to_string(i), std::string(100, 'v'));
    }
    std::string bytes = TestTempFolder::Read(File());
    ASSERT_GT(bytes.size(), 8192u);
    // Starting at 4096 leaves the SQLite header at the front intact, so the file still looks like
    // a database and the damage lies further in. The filler is the low byte of i * 7: 0 at 4096, 7
    // at 4097.
    for (std::size_t i = 4096; i < bytes.size(); ++i) bytes[i] = static_cast<char>(i * 7);
    TestTempFolder::Write(File(), bytes);
  };
  const std::pair<const char*, std::function<void()>> damages[] = {{"not SQLite", makeGarbage},
                                                                   {"bad pages", damagePages}};
  int n = 0;
  for (const auto& [what, damage] : damages) {
    SCOPED_TRACE(what);
    damage();
    const std::string damaged = TestTempFolder::Read(File());
    log.entries.clear();

    auto prefs = Open();
    ASSERT_TRUE(prefs);
    // The first round expects ".corrupt-1" and the second ".corrupt-2", because the file kept by
    // the first is still in the folder.
    const std::filesystem::path kept = File().string() + ".corrupt-" + std::to_string(++n);
    EXPECT_EQ(TestTempFolder::Read(kept), damaged);
    EXPECT_TRUE(log.Contains(StoreLogLevel::Error, kept.string()));
    EXPECT_FALSE(prefs->HasKey("key1"));

    prefs->SetString("after", "works");
    ASSERT_TRUE(prefs->Save().ok());
    prefs.reset();
    EXPECT_EQ(Open()->GetString("after"), "works");
    // Clears the way for the next kind of damage; the files moved aside stay, which is what makes
    // the number rise.
    std::filesystem::remove(File());
  }
}

TEST_F(PrefsStoreTest, UnreadableRowsAreSkippedWithAWarning) {
  {
    auto prefs = Open();
    prefs->SetString("good", "yes");
  }
  sqlite3* db = nullptr;
  ASSERT_EQ(sqlite3_open(File().c_str(), &db), SQLITE_OK);
  // Each row is unreadable in its own way: a kind of 9, the number 2^32, which needs 33 bits, a
  // blob in place of text, and a NULL value. The store opened above has already created the table.
  ASSERT_EQ(sqlite3_exec(db,
                         "INSERT INTO prefs VALUES('wrongkind', 9, 1), ('toobig', 0, 4294967296),"
                         " ('nottext', 2, x'00'), ('nullvalue', 1, NULL)",
                         nullptr, nullptr, nullptr),
            SQLITE_OK);
  sqlite3_close(db);

  auto prefs = Open();
  EXPECT_EQ(prefs->GetString("good"), "yes");
  for (const char* key : {"wrongkind", "toobig", "nottext", "nullvalue"}) {
    SCOPED_TRACE(key);
    EXPECT_FALSE(prefs->HasKey(key));
    // The warning has to name the key, so one general message for all four rows would not pass.
    EXPECT_TRUE(log.Contains(StoreLogLevel::Warning, key));
  }
}

}  // namespace
}  // namespace Engine
