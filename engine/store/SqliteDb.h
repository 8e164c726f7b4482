// SqliteDb: one SQLite file opened the way the stores keep their data: checked when opened, moved aside
// and started afresh when damaged (never emptied in place), WAL journal with full sync so that a
// committed write survives a crash. Owned by its store; used on that store's thread only.
//
//   Engine::Result<std::unique_ptr<Engine::SqliteDb>> db = Engine::SqliteDb::Open(folder / "prefs.sqlite", log);
//   Engine::Status s = (*db)->Exec("CREATE TABLE IF NOT EXISTS t(k TEXT PRIMARY KEY, v)");
#pragma once

#include <filesystem>
#include <memory>
#include <string_view>

#include "engine/base/Result.h"
#include "engine/store/StoreLog.h"

struct sqlite3;

namespace Engine {

class SqliteDb {
 public:
  // A damaged file (not SQLite, or failing the integrity check) is renamed to "<file>.corrupt-<n>"
  // with its journal files, the move is logged as an error, and a fresh file is opened in its place.
  static Result<std::unique_ptr<SqliteDb>> Open(const std::filesystem::path& file, const StoreLog& log);
  ~SqliteDb();
  SqliteDb(const SqliteDb&) = delete;
  SqliteDb& operator=(const SqliteDb&) = delete;

  sqlite3* Handle() const { return db_; }
  const std::filesystem::path& File() const { return file_; }

  // Runs fixed SQL text of our own; values never go through here.
  Status Exec(const char* sql);
  // An IoError naming the file, `what` failed, and SQLite's last message.
  Status Failure(std::string_view what) const;

 private:
  SqliteDb(sqlite3* db, std::filesystem::path file) : db_(db), file_(std::move(file)) {}

  sqlite3* db_;
  std::filesystem::path file_;
};

}  // namespace Engine
