/*
 * Keeps all preferences in memory and uses an SQLite table as their durable copy. Open prepares
 * the table and loads it into values_; getters and setters then work on that map alone, with
 * changed_ and clearedAll_ recording what the table lacks. Save writes those differences in one
 * transaction, and the destructor calls it a last time.
 */
#include "engine/store/PrefsStore.h"

#include <bit>
#include <limits>
#include <system_error>

namespace Engine {
namespace {

// Floats are kept as their 32-bit pattern: SQLite would turn a NaN into NULL and widen the rest.
enum Kind : std::int64_t { kInt = 0, kFloatBits = 1, kText = 2 };

// The value column has no declared type, so integers and text are stored as given and kind tells
// how to read them back. The Kind numbers are stored in files, so renumbering them would misread
// existing data.
constexpr const char* kSchema =
    "CREATE TABLE IF NOT EXISTS prefs(name TEXT PRIMARY KEY NOT NULL, kind INTEGER NOT NULL, value) WITHOUT ROWID";

bool FitsInt32(std::int64_t v) {
  return v >= std::numeric_limits<std::int32_t>::min() && v <= std::numeric_limits<std::int32_t>::max();
}

}  // namespace

// The folder must exist before SQLite can create its file in it, and Prepare must precede Load
// because a new file has no table to select from.
Result<std::unique_ptr<PrefsStore>> PrefsStore::Open(const std::filesystem::path& folder, StoreLog log) {
  std::error_code ec;
  std::filesystem::create_directories(folder, ec);
  if (ec) return Status(StatusCode::IoError, "cannot create " + folder.string() + ": " + ec.message());
  Result<std::unique_ptr<SqliteDb>> db = SqliteDb::Open(folder / kFileName, log);
  if (!db) return db.status();
  std::unique_ptr<PrefsStore> store(new PrefsStore(std::move(*db), std::move(log)));
  if (Status s = store->Prepare(); !s.ok()) return s;
  if (Status s = store->Load(); !s.ok()) return s;
  return store;
}

// A destructor cannot return the status, but Save has already logged any failure.
PrefsStore::~PrefsStore() { (void)Save(); }

Status PrefsStore::Prepare() {
  // The table has to exist first: SQLite checks names when it prepares a statement.
  if (Status s = db_->Exec(kSchema); !s.ok()) return s;
  upsert_ = SqliteStatement(db_->Handle(), "INSERT OR REPLACE INTO prefs(name, kind, value) VALUES(?1, ?2, ?3)");
  erase_ = SqliteStatement(db_->Handle(), "DELETE FROM prefs WHERE name = ?1");
  eraseAll_ = SqliteStatement(db_->Handle(), "DELETE FROM prefs");
  if (!upsert_.Valid() || !erase_.Valid() || !eraseAll_.Valid()) return db_->Failure("cannot prepare statements");
  return Status();
}

Status PrefsStore::Load() {
  SqliteStatement all(db_->Handle(), "SELECT name, kind, value FROM prefs");
  if (!all.Valid()) return db_->Failure("cannot read preferences");
  SqliteStatement::Step step;
  while ((step = all.Next()) == SqliteStatement::Step::Row) {
    const std::string name = all.ColumnBytes(0);
    // -1 matches no Kind, so a row whose kind is not an integer ends in the warning branch.
    const std::int64_t kind = all.ColumnIsInt(1) ? all.ColumnInt(1) : -1;
    const std::int64_t number = all.ColumnIsInt(2) ? all.ColumnInt(2) : 0;
    // Without the range check, a stored 2147483648 would wrap to -2147483648 in the cast.
    if (kind == kInt && all.ColumnIsInt(2) && FitsInt32(number)) {
      values_.emplace(name, static_cast<std::int32_t>(number));
    } else if (kind == kFloatBits && all.ColumnIsInt(2) && number >= 0 && number <= 0xffffffffLL) {
      // Reverses the cast made in WriteChanges: 1056964608 is 0x3f000000, which is 0.5f.
      values_.emplace(name, std::bit_cast<float>(static_cast<std::uint32_t>(number)));
    } else if (kind == kText && all.ColumnIsText(2)) {
      values_.emplace(name, all.ColumnBytes(2));
    } else {
      // One bad row does not fail the load; it is left out of values_ and the loop goes on.
      WriteStoreLog(log_, StoreLogLevel::Warning,
                    "skipped unreadable preference \"" + name + "\" in " + db_->File().string());
    }
  }
  // The loop also ends on an error, which must not pass for a complete load.
  if (step == SqliteStatement::Step::Error) return db_->Failure("cannot read preferences");
  return Status();
}

void PrefsStore::Put(std::string_view key, Value value) {
  auto it = values_.find(key);
  if (it == values_.end()) {
    values_.emplace(std::string(key), std::move(value));
  } else {
    it->second = std::move(value);
  }
  // Only the name is recorded, and Save looks up the value then, so ten changes to one key cost a
  // single write of the last value.
  if (changed_.find(key) == changed_.end()) changed_.emplace(key);
}

// Gives null both for an absent key and for one holding another type, so after SetInt, GetFloat on
// the same key returns its default. No conversion is made.
template <class T>
const T* PrefsStore::Find(std::string_view key) const {
  auto it = values_.find(key);
  return it == values_.end() ? nullptr : std::get_if<T>(&it->second);
}

void PrefsStore::SetInt(std::string_view key, std::int32_t value) { Put(key, value); }
void PrefsStore::SetFloat(std::string_view key, float value) { Put(key, value); }
void PrefsStore::SetString(std::string_view key, std::string_view value) { Put(key, std::string(value)); }

std::int32_t PrefsStore::GetInt(std::string_view key, std::int32_t defaultValue) const {
  const std::int32_t* v = Find<std::int32_t>(key);
  return v ? *v : defaultValue;
}

float PrefsStore::GetFloat(std::string_view key, float defaultValue) const {
  const float* v = Find<float>(key);
  return v ? *v : defaultValue;
}

std::string PrefsStore::GetString(std::string_view key, std::string_view defaultValue) const {
  const std::string* v = Find<std::string>(key);
  return v ? *v : std::string(defaultValue);
}

bool PrefsStore::HasKey(std::string_view key) const { return values_.find(key) != values_.end(); }

// An absent key is not marked, so deleting it gives Save nothing to do. A deleted key stays in
// changed_ without a value, which WriteChanges takes as a deletion.
void PrefsStore::DeleteKey(std::string_view key) {
  auto it = values_.find(key);
  if (it == values_.end()) return;
  values_.erase(it);
  if (changed_.find(key) == changed_.end()) changed_.emplace(key);
}

void PrefsStore::DeleteAll() {
  values_.clear();
  // The pending single changes are covered by the clearing; keys set afterwards are marked anew.
  changed_.clear();
  clearedAll_ = true;
}

Status PrefsStore::Save() {
  if (!clearedAll_ && changed_.empty()) return Status();
  // IMMEDIATE takes the write lock at once, so a database locked by another writer fails here,
  // before any row is touched.
  if (Status s = db_->Exec("BEGIN IMMEDIATE"); !s.ok()) {
    WriteStoreLog(log_, StoreLogLevel::Error, "preferences not saved: " + s.ToString());
    return s;
  }
  Status s = WriteChanges();
  if (s.ok()) s = db_->Exec("COMMIT");
  if (!s.ok()) {
    (void)db_->Exec("ROLLBACK");
    WriteStoreLog(log_, StoreLogLevel::Error, "preferences not saved: " + s.ToString());
    return s;
  }
  // Forgotten only after the commit. Every failure path returns earlier and keeps the marks, so a
  // later Save tries the same changes again.
  changed_.clear();
  clearedAll_ = false;
  return Status();
}

Status PrefsStore::WriteChanges() {
  // Clearing has to come before the single writes: after DeleteAll and SetInt("QualityLevel", 2),
  // the other order would erase the new row too.
  if (clearedAll_ && eraseAll_.Next() != SqliteStatement::Step::Done) return db_->Failure("cannot clear preferences");
  for (const std::string& key : changed_) {
    auto it = values_.find(key);
    SqliteStatement& statement = it == values_.end() ? erase_ : upsert_;
    statement.BindText(1, key);
    if (it != values_.end()) {
      if (const auto* i = std::get_if<std::int32_t>(&it->second)) {
        statement.BindInt(2, kInt);
        statement.BindInt(3, *i);
      } else if (const auto* f = std::get_if<float>(&it->second)) {
        statement.BindInt(2, kFloatBits);
        // The unsigned pattern widens without a sign, as Load requires: -1.0f is 0xbf800000 and is
        // stored as 3212836864, not as a negative number.
        statement.BindInt(3, std::bit_cast<std::uint32_t>(*f));
      } else {
        statement.BindInt(2, kText);
        statement.BindText(3, std::get<std::string>(it->second));
      }
    }
    if (statement.Next() != SqliteStatement::Step::Done) return db_->Failure("cannot write \"" + key + "\"");
  }
  return Status();
}

}  // namespace Engine
