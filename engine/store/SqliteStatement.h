// SqliteStatement: one prepared statement of an open SQLite connection, finalised when it goes away.
// Owned by the store that prepared it; used on that store's thread only. Values are always bound,
// never spliced into SQL text.
//
//   SqliteStatement put(db, "INSERT INTO t(k, v) VALUES(?1, ?2)");
//   put.BindText(1, key); put.BindInt(2, 7);
//   if (put.Step() != SqliteStatement::Step::Done) { /* put.ErrorMessage() */ }
#pragma once

#include <cstdint>
#include <string>
#include <string_view>

struct sqlite3;
struct sqlite3_stmt;

namespace Engine {

class SqliteStatement {
 public:
  enum class Step { Row, Done, Error };

  SqliteStatement() = default;
  // Prepares `sql`, which must be a fixed text of our own; check Valid() afterwards.
  SqliteStatement(sqlite3* db, const char* sql);
  ~SqliteStatement();
  SqliteStatement(SqliteStatement&& other) noexcept;
  SqliteStatement& operator=(SqliteStatement&& other) noexcept;
  SqliteStatement(const SqliteStatement&) = delete;
  SqliteStatement& operator=(const SqliteStatement&) = delete;

  bool Valid() const { return stmt_ != nullptr; }
  // Parameters count from 1, as in SQL; text and blobs are copied by SQLite.
  void BindInt(int index, std::int64_t value);
  void BindText(int index, std::string_view value);
  void BindBlob(int index, std::string_view bytes);

  // Runs one step; after Done or Error the statement is reset and its bindings cleared.
  Step Next();
  // Ends a step early (after reading the one row wanted) and clears the bindings.
  void Reset();
  int ErrorCode() const { return errorCode_; }
  std::string ErrorMessage() const;

  // Columns count from 0 and are valid only while the last Next() gave Row.
  bool ColumnIsInt(int column) const;
  bool ColumnIsText(int column) const;
  bool ColumnIsBlob(int column) const;
  std::int64_t ColumnInt(int column) const;
  // Text or blob bytes, copied out.
  std::string ColumnBytes(int column) const;

 private:
  void Finish();

  sqlite3* db_ = nullptr;
  sqlite3_stmt* stmt_ = nullptr;
  int errorCode_ = 0;
};

}  // namespace Engine
