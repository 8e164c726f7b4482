// PrefsStore: the engine's key-value preference store. Each key holds one 32-bit integer, float or
// text; reading it as another kind gives the caller's default. Changes apply in memory at once and
// reach the SQLite file "prefs.sqlite" in the store's folder on Save() and when the store closes; a
// saved change survives a crash of the process. Owned by whoever opened it (usually PlayerPrefs);
// main thread only.
//
//   Engine::Result<std::unique_ptr<Engine::PrefsStore>> prefs = Engine::PrefsStore::Open(dataFolder);
//   (*prefs)->SetString("SoundOff", "Y");
//   Engine::Status saved = (*prefs)->Save();
//   std::int32_t level = (*prefs)->GetInt("QualityLevel", 1);
#pragma once

#include <cstdint>
#include <filesystem>
#include <memory>
#include <string>
#include <string_view>
#include <unordered_map>
#include <unordered_set>
#include <variant>

#include "engine/base/Result.h"
#include "engine/store/SqliteDb.h"
#include "engine/store/SqliteStatement.h"
#include "engine/store/StoreLog.h"

namespace Engine {

class PrefsStore {
 public:
  static constexpr std::string_view kFileName = "prefs.sqlite";

  // Creates the folder when missing. A damaged file is moved aside (see SqliteDb) and the store
  // starts empty; rows that cannot be read back are skipped with a warning.
  static Result<std::unique_ptr<PrefsStore>> Open(const std::filesystem::path& folder, StoreLog log = {});
  // Saves what is pending; a failure is logged.
  ~PrefsStore();
  PrefsStore(const PrefsStore&) = delete;
  PrefsStore& operator=(const PrefsStore&) = delete;

  void SetInt(std::string_view key, std::int32_t value);
  void SetFloat(std::string_view key, float value);
  void SetString(std::string_view key, std::string_view value);
  std::int32_t GetInt(std::string_view key, std::int32_t defaultValue = 0) const;
  float GetFloat(std::string_view key, float defaultValue = 0.0f) const;
  std::string GetString(std::string_view key, std::string_view defaultValue = {}) const;
  bool HasKey(std::string_view key) const;
  void DeleteKey(std::string_view key);
  void DeleteAll();

  // Writes every change since the last Save in one transaction. On failure nothing is written, the
  // changes stay pending for the next Save, and the failure is logged and returned.
  Status Save();

  const std::filesystem::path& File() const { return db_->File(); }

 private:
  using Value = std::variant<std::int32_t, float, std::string>;
  struct KeyHash {
    using is_transparent = void;
    std::size_t operator()(std::string_view key) const { return std::hash<std::string_view>{}(key); }
  };
  using Values = std::unordered_map<std::string, Value, KeyHash, std::equal_to<>>;
  using Keys = std::unordered_set<std::string, KeyHash, std::equal_to<>>;

  PrefsStore(std::unique_ptr<SqliteDb> db, StoreLog log) : db_(std::move(db)), log_(std::move(log)) {}
  Status Prepare();
  Status Load();
  void Put(std::string_view key, Value value);
  template <class T>
  const T* Find(std::string_view key) const;
  Status WriteChanges();

  std::unique_ptr<SqliteDb> db_;
  StoreLog log_;
  SqliteStatement upsert_;
  SqliteStatement erase_;
  SqliteStatement eraseAll_;
  Values values_;
  Keys changed_;  // keys set or deleted since the last Save
  bool clearedAll_ = false;
};

}  // namespace Engine
