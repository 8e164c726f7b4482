/*
 * Drives SecureStore through its public calls, then goes behind its back: raw SQLite connections
 * read and rewrite the sealed blobs, and the key file is overwritten or its mode loosened. Each
 * test gets its own fixture, so it starts with an empty folder and an empty log. Stores opened
 * through the fixture report into that one log, which lets a test tell a plain absence from a
 * reported failure. Opening the same folder again plays the part of a program restart.
 */
#include "engine/store/SecureStore.h"

#include <gtest/gtest.h>
#include <sqlite3.h>
#include <sys/stat.h>

#include <string>

#include "engine/store/TestTempFolder.h"

namespace Engine {
namespace {

// The number and the password in this text are searched for in the raw files and in log messages;
// change them together with those searches.
constexpr const char* kCredentials = "01012345678:s3cret-Passw0rd:Phone";

class SecureStoreTest : public ::testing::Test {
 protected:
  TestTempFolder temp;
  // The stores' log sinks point at this member. Stores are locals of the test bodies, so they are
  // gone before the fixture is.
  TestStoreLog log;

  // Uses EXPECT because ASSERT's bare return does not compile in a function that returns a value;
  // a failed open is recorded and gives null.
  std::unique_ptr<SecureStore> Open(const std::filesystem::path& folder) {
    Result<std::unique_ptr<SecureStore>> store = SecureStore::Open(folder, log.Sink());
    EXPECT_TRUE(store.ok()) << store.status().ToString();
    return store.ok() ? std::move(*store) : nullptr;
  }
  std::unique_ptr<SecureStore> Open() { return Open(temp.path()); }
  std::filesystem::path File() const { return temp.path() / SecureStore::kFileName; }
  std::filesystem::path KeyFile() const { return temp.path() / SecureStore::kKeyFileName; }

  // Runs one statement of test SQL with a blob bound to ?1 (may be empty).
  void Sql(const char* sql, const std::string& blob = {}) {
    sqlite3* db = nullptr;
    ASSERT_EQ(sqlite3_open(File().c_str(), &db), SQLITE_OK);
    sqlite3_stmt* st = nullptr;
    ASSERT_EQ(sqlite3_prepare_v2(db, sql, -1, &st, nullptr), SQLITE_OK) << sqlite3_errmsg(db);
    // data() of an empty string is not null, so an empty blob is bound as a zero-length blob and
    // not as SQL NULL.
    if (sqlite3_bind_parameter_count(st) > 0) sqlite3_bind_blob(st, 1, blob.data(), int(blob.size()), SQLITE_TRANSIENT);
    EXPECT_EQ(sqlite3_step(st), SQLITE_DONE);
    // Finalised before closing: sqlite3_close refuses with SQLITE_BUSY while a statement is left,
    // and the connection would stay open.
    sqlite3_finalize(st);
    sqlite3_close(db);
  }
  // Reads the stored blob as it lies in the table, with no unsealing; a missing row gives an empty
  // string.
  std::string Sealed(const char* name) {
    sqlite3* db = nullptr;
    EXPECT_EQ(sqlite3_open(File().c_str(), &db), SQLITE_OK);
    sqlite3_stmt* st = nullptr;
    sqlite3_prepare_v2(db, "SELECT sealed FROM secrets WHERE name = ?1", -1, &st, nullptr);
    sqlite3_bind_text(st, 1, name, -1, SQLITE_TRANSIENT);
    std::string out;
    if (sqlite3_step(st) == SQLITE_ROW) {
      out.assign(static_cast<const char*>(sqlite3_column_blob(st, 0)), sqlite3_column_bytes(st, 0));
    }
    sqlite3_finalize(st);
    sqlite3_close(db);
    return out;
  }
};

// Covers replacing a value, an empty value (present, unlike a missing one) and one far longer than
// a cipher block. The inner scope closes the first store, so the later reads come from disk.
TEST_F(SecureStoreTest, KeepsValuesAcrossReopeningUntilDeleted) {
  {
    auto secure = Open();
    EXPECT_FALSE(secure->Get("symbol").has_value());
    ASSERT_TRUE(secure->Set("symbol", "first").ok());
    ASSERT_TRUE(secure->Set("symbol", kCredentials).ok());
    ASSERT_TRUE(secure->Set("other", "").ok());
    ASSERT_TRUE(secure->Set("long", std::string(5000, 'z')).ok());
  }
  auto secure = Open();
  EXPECT_EQ(secure->Get("symbol"), kCredentials);
  EXPECT_EQ(secure->Get("other"), "");
  EXPECT_EQ(secure->Get("long"), std::string(5000, 'z'));
  ASSERT_TRUE(secure->Delete("symbol").ok());
  EXPECT_FALSE(secure->Get("symbol").has_value());
  EXPECT_TRUE(secure->Get("other").has_value());
  ASSERT_TRUE(secure->DeleteAll().ok());
  // `secure` is still open here, so the deletion must already be visible to a second connection.
  EXPECT_FALSE(Open()->Get("other").has_value());
  // Asking for a name never set or already deleted is no error and must log nothing.
  EXPECT_TRUE(log.entries.empty());
}

TEST_F(SecureStoreTest, NothingSecretIsOnDiskInTheClear) {
  auto secure = Open();
  ASSERT_TRUE(secure->Set("symbol", kCredentials).ok());
  ASSERT_TRUE(secure->Set("again", kCredentials).ok());
  auto scan = [&] {
    int files = 0;
    for (const auto& e : std::filesystem::directory_iterator(temp.path())) {
      SCOPED_TRACE(e.path().string());
      const std::string bytes = TestTempFolder::Read(e.path());
      EXPECT_EQ(bytes.find("s3cret-Passw0rd"), std::string::npos);
      EXPECT_EQ(bytes.find("01012345678"), std::string::npos);
      ++files;
    }
    return files;
  };
  // Scanned while the store is open, because the write-ahead log exists then and holds the newest
  // pages.
  EXPECT_GE(scan(), 3);  // key, database, write-ahead log
  // Closing the last connection folds the log into the database and removes it, so the second scan
  // sees the values' final resting place and may find one file fewer.
  secure.reset();
  EXPECT_GE(scan(), 2);
  // Equal values under equal keys are still sealed differently.
  EXPECT_NE(Sealed("symbol"), Sealed("again"));
}

TEST_F(SecureStoreTest, TheKeyFileIsTheUsersAlone) {
  // The store returned here is a temporary, closed again at the end of the statement; only its
  // files matter.
  Open();
  struct stat st {};
  ASSERT_EQ(::stat(KeyFile().c_str(), &st), 0);
  EXPECT_EQ(st.st_mode & 0777, 0600u);
  // 32 bytes of AES-256 key followed by 32 bytes of MAC key.
  EXPECT_EQ(st.st_size, 64);

  // A key file others can read must be tightened by the next Open, with a warning and not an
  // error, since the key itself is still usable.
  ASSERT_EQ(::chmod(KeyFile().c_str(), 0644), 0);
  Open();
  ASSERT_EQ(::stat(KeyFile().c_str(), &st), 0);
  EXPECT_EQ(st.st_mode & 0777, 0600u);
  EXPECT_TRUE(log.Contains(StoreLogLevel::Warning, "secure.key"));
}

TEST_F(SecureStoreTest, ATamperedValueReadsAsAbsentAndIsReported) {
  {
    auto secure = Open();
    ASSERT_TRUE(secure->Set("symbol", kCredentials).ok());
    ASSERT_TRUE(secure->Set("decoy", "other credentials").ok());
  }
  const std::string good = Sealed("symbol");
  // Format byte, IV, cipher text, MAC: 97 bytes. The 33 characters of kCredentials are padded to
  // the next multiple of 16, which is 48.
  ASSERT_EQ(good.size(), 1 + 16 + 48 + 32u);
  auto flip = [&](std::size_t at) {
    std::string s = good;
    s[at] = static_cast<char>(s[at] ^ 0x01);
    return s;
  };
  // With 97 bytes the parts lie at 0, 1-16, 17-64 and 65-96. So flip(20) hits the first cipher
  // block, flip(64) the last cipher byte and flip(96) the last MAC byte. The decoy blob is intact
  // and sealed under the same key; it must fail only because its MAC covers another name.
  const std::pair<const char*, std::string> tampered[] = {
      {"format byte", flip(0)},
      {"IV", flip(5)},
      {"cipher text", flip(1 + 16 + 3)},
      {"last cipher block", flip(good.size() - 33)},
      {"MAC", flip(good.size() - 1)},
      {"truncated", good.substr(0, good.size() - 16)},
      {"empty", ""},
      {"moved from another name", Sealed("decoy")},
  };
  for (const auto& [what, blob] : tampered) {
    SCOPED_TRACE(what);
    Sql("UPDATE secrets SET sealed = ?1 WHERE name = 'symbol'", blob);
    // Cleared in each round so that the count below is exactly this blob's one error.
    log.entries.clear();
    auto secure = Open();
    EXPECT_FALSE(secure->Get("symbol").has_value());
    EXPECT_EQ(log.Count(StoreLogLevel::Error), 1);
    EXPECT_TRUE(log.Contains(StoreLogLevel::Error, "\"symbol\""));
    // The error must name the key but never show any of the value.
    EXPECT_FALSE(log.Contains(StoreLogLevel::Error, "s3cret"));
  }
  // Putting the good blob back must make the value readable again. This shows that the key did not
  // change during the rounds and that a failed read leaves the row in place, since an UPDATE would
  // not bring back a deleted one.
  Sql("UPDATE secrets SET sealed = ?1 WHERE name = 'symbol'", good);
  EXPECT_EQ(Open()->Get("symbol"), kCredentials);
}

TEST_F(SecureStoreTest, AnotherInstallsKeyCannotReadTheValues) {
  // The temporary store closes at the end of this statement, which moves the write-ahead log into
  // the database file. The copy below takes that file alone and would otherwise miss the entry.
  ASSERT_TRUE(Open()->Set("symbol", kCredentials).ok());
  TestTempFolder elsewhere;
  std::filesystem::copy_file(File(), elsewhere.path() / SecureStore::kFileName);
  // No key file was copied, so this Open makes a new key for the other folder.
  EXPECT_FALSE(Open(elsewhere.path())->Get("symbol").has_value());
  EXPECT_TRUE(log.Contains(StoreLogLevel::Error, "\"symbol\""));
}

TEST_F(SecureStoreTest, ADamagedKeyFileIsMovedAsideAndTheOldEntriesDropped) {
  ASSERT_TRUE(Open()->Set("symbol", kCredentials).ok());
  // Five bytes instead of 64, so the file cannot be a key.
  TestTempFolder::Write(KeyFile(), "short");

  auto secure = Open();
  ASSERT_TRUE(secure);
  EXPECT_EQ(TestTempFolder::Read(KeyFile().string() + ".corrupt-1"), "short");
  EXPECT_TRUE(log.Contains(StoreLogLevel::Error, "stored credentials dropped"));
  EXPECT_FALSE(secure->Get("symbol").has_value());
  EXPECT_EQ(log.Count(StoreLogLevel::Error), 1);  // dropped, not reported as tampered

  // The replacement key must itself be saved: a value sealed under it has to survive another
  // reopening.
  ASSERT_TRUE(secure->Set("symbol", "new").ok());
  secure.reset();
  EXPECT_EQ(Open()->Get("symbol"), "new");
}

}  // namespace
}  // namespace Engine
