/*
 * Opens a database in stages: connect, check its integrity, replace a damaged file once and check
 * the new one, then switch on WAL and full sync. The handle is a raw pointer until a SqliteDb
 * takes it over; from then on the destructor closes it on every early return. Only damage moves a
 * file aside. Other failures, such as a lock held too long, are returned as a Status and leave the
 * file where it is.
 */
#include "engine/store/SqliteDb.h"

#include <sqlite3.h>

#include <string>

#include "engine/store/DamagedFile.h"
#include "engine/store/SqliteStatement.h"

namespace Engine {
namespace {

// How long a call waits for another connection's lock before giving up with SQLITE_BUSY, which
// Check() reports as Failed and not as Damaged.
constexpr int kBusyTimeoutMs = 2000;

// A default Health is Sound. Damaged lets Open() move the file away; Failed means the check could
// not be carried out and says nothing about the contents.
struct Health {
  enum class Kind { Sound, Damaged, Failed } kind = Kind::Sound;
  std::string detail;
};

Status OpenFailure(const std::filesystem::path& file, std::string_view what, std::string_view detail) {
  return Status(StatusCode::IoError, std::string(what) + " " + file.string() + ": " + std::string(detail));
}

// The caller owns the returned handle. SQLite reads the file lazily, so one that is not a database
// usually passes here and is found out by Check().
Result<sqlite3*> Connect(const std::filesystem::path& file) {
  sqlite3* db = nullptr;
  const int rc = sqlite3_open_v2(file.c_str(), &db, SQLITE_OPEN_READWRITE | SQLITE_OPEN_CREATE | SQLITE_OPEN_NOFOLLOW,
                                 nullptr);
  if (rc != SQLITE_OK) {
    // A failed open usually still gives a handle, which holds the message and must be closed; the
    // text is copied first because closing frees it. The handle is null only when SQLite could not
    // allocate it, and closing null does nothing.
    std::string detail = db ? sqlite3_errmsg(db) : sqlite3_errstr(rc);
    sqlite3_close_v2(db);
    return OpenFailure(file, "cannot open", detail);
  }
  sqlite3_busy_timeout(db, kBusyTimeoutMs);
  return db;
}

bool IsDamage(int rc) {
  // Extended codes keep the primary one in their low byte: SQLITE_CORRUPT_VTAB is 267, and 267 &
  // 0xff is 11, SQLITE_CORRUPT.
  const int primary = rc & 0xff;
  return primary == SQLITE_NOTADB || primary == SQLITE_CORRUPT;
}

Health Check(sqlite3* db) {
  SqliteStatement check(db, "PRAGMA integrity_check(1)");
  // Damage can surface while preparing, when SQLite reads the schema, as well as on the first
  // step; both places sort the code the same way.
  if (!check.Valid()) {
    return {IsDamage(check.ErrorCode()) ? Health::Kind::Damaged : Health::Kind::Failed, check.ErrorMessage()};
  }
  const SqliteStatement::Step step = check.Next();
  if (step == SqliteStatement::Step::Error) {
    return {IsDamage(check.ErrorCode()) ? Health::Kind::Damaged : Health::Kind::Failed, check.ErrorMessage()};
  }
  std::string verdict = step == SqliteStatement::Step::Row ? check.ColumnBytes(0) : std::string();
  // `step` keeps the first result, so the loop is entered only after a row. Calling Next() after
  // Done would start the whole check again.
  while (step == SqliteStatement::Step::Row && check.Next() == SqliteStatement::Step::Row) {
  }
  if (verdict == "ok") return {};
  return {Health::Kind::Damaged, verdict.empty() ? "integrity check gave no verdict" : verdict};
}

}  // namespace

Result<std::unique_ptr<SqliteDb>> SqliteDb::Open(const std::filesystem::path& file, const StoreLog& log) {
  Result<sqlite3*> db = Connect(file);
  if (!db) return db.status();
  Health health = Check(*db);
  if (health.kind == Health::Kind::Damaged) {
    // Closed before the rename so that this connection no longer holds the file or its journals.
    sqlite3_close_v2(*db);
    // The journals go along, since one left under the old name could be replayed into the fresh
    // file.
    Result<std::filesystem::path> moved = DamagedFile::MoveAside(file, {"-wal", "-shm", "-journal"});
    if (!moved) return moved.status();
    WriteStoreLog(log, StoreLogLevel::Error,
                  "store file " + file.string() + " is damaged (" + health.detail + "); moved to " +
                      moved->string() + ", starting a fresh one");
    db = Connect(file);
    if (!db) return db.status();
    // There is no second replacement: if the fresh file is not Sound either, Open() fails below.
    health = Check(*db);
  }
  // Takes ownership before the health is judged, so the return on the next line closes the handle
  // too.
  std::unique_ptr<SqliteDb> out(new SqliteDb(*db, file));
  if (health.kind != Health::Kind::Sound) return OpenFailure(file, "cannot check", health.detail);

  SqliteStatement wal(out->db_, "PRAGMA journal_mode=WAL");
  if (!wal.Valid() || wal.Next() != SqliteStatement::Step::Row || wal.ColumnBytes(0) != "wal") {
    return out->Failure("cannot switch to the WAL journal");
  }
  while (wal.Next() == SqliteStatement::Step::Row) {
  }
  // In WAL mode, FULL syncs the log at every commit; NORMAL could lose the latest commits in a
  // power cut.
  if (Status s = out->Exec("PRAGMA synchronous=FULL"); !s.ok()) return s;
  return out;
}

// If statements are still unfinalised, close_v2 puts off the real closing until the last of them
// goes.
SqliteDb::~SqliteDb() { sqlite3_close_v2(db_); }

Status SqliteDb::Exec(const char* sql) {
  char* error = nullptr;
  const int rc = sqlite3_exec(db_, sql, nullptr, nullptr, &error);
  if (rc == SQLITE_OK) return Status();
  std::string detail = error ? error : sqlite3_errstr(rc);
  sqlite3_free(error);
  return OpenFailure(file_, std::string("cannot run \"") + sql + "\" on", detail);
}

// The message belongs to the connection's most recent call, so ask for it before making another
// one.
Status SqliteDb::Failure(std::string_view what) const {
  return OpenFailure(file_, std::string(what) + " on", sqlite3_errmsg(db_));
}

}  // namespace Engine
