/*
 * Wraps the life of a prepared statement around Next(). A row leaves the statement in mid-run so
 * that its columns can be read, while the end or an error rewinds and unbinds it, ready for new
 * values. Failures are kept as a code for the caller to ask for, not thrown. A default, moved-from
 * or failed statement holds null: it can be destroyed or assigned to, but binding or stepping it
 * trips an assert.
 */
#include "engine/store/SqliteStatement.h"

#include <sqlite3.h>

#include <cassert>
#include <utility>

namespace Engine {

// Only the first statement in `sql` is compiled. Text without any SQL gives a null statement with
// code 0, so Valid() is the test to use and not ErrorCode().
SqliteStatement::SqliteStatement(sqlite3* db, const char* sql) : db_(db) {
  errorCode_ = sqlite3_prepare_v2(db, sql, -1, &stmt_, nullptr);
  if (errorCode_ != SQLITE_OK) {
    sqlite3_finalize(stmt_);
    stmt_ = nullptr;
  }
}

SqliteStatement::~SqliteStatement() { sqlite3_finalize(stmt_); }

SqliteStatement::SqliteStatement(SqliteStatement&& other) noexcept
    : db_(std::exchange(other.db_, nullptr)),
      stmt_(std::exchange(other.stmt_, nullptr)),
      errorCode_(other.errorCode_) {}

SqliteStatement& SqliteStatement::operator=(SqliteStatement&& other) noexcept {
  // Without this check, self-assignment would finalise the statement and then keep the dead
  // pointer.
  if (this != &other) {
    sqlite3_finalize(stmt_);
    db_ = std::exchange(other.db_, nullptr);
    stmt_ = std::exchange(other.stmt_, nullptr);
    errorCode_ = other.errorCode_;
  }
  return *this;
}

void SqliteStatement::BindInt(int index, std::int64_t value) {
  assert(stmt_);
  sqlite3_bind_int64(stmt_, index, value);
}

// A default-constructed view has a null pointer, which SQLite binds as NULL and not as empty text;
// the same holds for BindBlob().
void SqliteStatement::BindText(int index, std::string_view value) {
  assert(stmt_);
  sqlite3_bind_text64(stmt_, index, value.data(), value.size(), SQLITE_TRANSIENT, SQLITE_UTF8);
}

void SqliteStatement::BindBlob(int index, std::string_view bytes) {
  assert(stmt_);
  sqlite3_bind_blob64(stmt_, index, bytes.data(), bytes.size(), SQLITE_TRANSIENT);
}

// After Done or Error every parameter is NULL again, so a further run needs all its values bound
// anew.
SqliteStatement::Step SqliteStatement::Next() {
  assert(stmt_);
  const int rc = sqlite3_step(stmt_);
  if (rc == SQLITE_ROW) return Step::Row;
  // SQLITE_DONE is a success, so ErrorCode() reads 0 after it.
  errorCode_ = rc == SQLITE_DONE ? SQLITE_OK : rc;
  Finish();
  return rc == SQLITE_DONE ? Step::Done : Step::Error;
}

// The second part is the connection's latest message, so it fits the stored code only until
// another call is made on that connection.
std::string SqliteStatement::ErrorMessage() const {
  if (db_ == nullptr) return sqlite3_errstr(errorCode_);
  return std::string(sqlite3_errstr(errorCode_)) + ": " + sqlite3_errmsg(db_);
}

void SqliteStatement::Reset() {
  assert(stmt_);
  Finish();
}

// sqlite3_reset keeps the bindings; clearing them stops a value from leaking into the next run and
// frees SQLite's copies.
void SqliteStatement::Finish() {
  sqlite3_reset(stmt_);
  sqlite3_clear_bindings(stmt_);
}

// Ask for the type before ColumnBytes(): reading a number as bytes converts it, and its type is
// undefined afterwards.
bool SqliteStatement::ColumnIsInt(int column) const {
  return sqlite3_column_type(stmt_, column) == SQLITE_INTEGER;
}

bool SqliteStatement::ColumnIsText(int column) const {
  return sqlite3_column_type(stmt_, column) == SQLITE_TEXT;
}

bool SqliteStatement::ColumnIsBlob(int column) const {
  return sqlite3_column_type(stmt_, column) == SQLITE_BLOB;
}

// Other types are converted: text "7" reads as 7 and NULL as 0. ColumnIsInt() tells them apart.
std::int64_t SqliteStatement::ColumnInt(int column) const { return sqlite3_column_int64(stmt_, column); }

std::string SqliteStatement::ColumnBytes(int column) const {
  // Pointer before size, as SQLite asks; the other order may convert the value between the two calls.
  const auto* data = static_cast<const char*>(sqlite3_column_blob(stmt_, column));
  const int size = sqlite3_column_bytes(stmt_, column);
  // SQLite gives a null pointer for NULL and for a zero-length blob, so both come back as an empty
  // string.
  return data == nullptr ? std::string() : std::string(data, static_cast<std::size_t>(size));
}

}  // namespace Engine
