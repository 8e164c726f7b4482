// SecureStore: the secure credential store (sign-in credentials and the like). Values are sealed with
// AES-256-CBC and HMAC-SHA256 (encrypt-then-MAC, bound to their key name) under a per-install key
// in "secure.key" (mode 0600), and kept in "secure.sqlite" in the store's folder; every change is
// written at once. A value that fails its check reads as absent, with an error logged. Owned by
// whoever opened it; main thread only.
//
//   Engine::Result<std::unique_ptr<Engine::SecureStore>> secure = Engine::SecureStore::Open(dataFolder);
//   Engine::Status s = (*secure)->Set("symbol", credentials);
//   std::optional<std::string> again = (*secure)->Get("symbol");
#pragma once

#include <filesystem>
#include <memory>
#include <optional>
#include <string>
#include <string_view>

#include "engine/base/Bytes.h"
#include "engine/base/Result.h"
#include "engine/store/SqliteDb.h"
#include "engine/store/SqliteStatement.h"
#include "engine/store/StoreLog.h"

namespace Engine {

class SecureStore {
 public:
  static constexpr std::string_view kFileName = "secure.sqlite";
  static constexpr std::string_view kKeyFileName = "secure.key";

  // Creates the folder and the key when missing. A damaged key file is moved aside and a new key
  // made; the entries sealed under the old one are then dropped, with an error logged.
  static Result<std::unique_ptr<SecureStore>> Open(const std::filesystem::path& folder, StoreLog log = {});
  ~SecureStore();
  SecureStore(const SecureStore&) = delete;
  SecureStore& operator=(const SecureStore&) = delete;

  Status Set(std::string_view key, std::string_view value);
  // Absent when never set, deleted, or failing its check.
  std::optional<std::string> Get(std::string_view key);
  Status Delete(std::string_view key);
  Status DeleteAll();

 private:
  SecureStore(std::unique_ptr<SqliteDb> db, Bytes key, StoreLog log);
  Status Prepare();
  Result<Bytes> Seal(std::string_view key, std::string_view value) const;
  Result<std::string> Unseal(std::string_view key, ByteSpan sealed) const;
  Status Run(SqliteStatement& statement, std::string_view what, std::string_view key);

  std::unique_ptr<SqliteDb> db_;
  Bytes key_;  // AES key, then MAC key
  StoreLog log_;
  SqliteStatement put_;
  SqliteStatement get_;
  SqliteStatement erase_;
  SqliteStatement eraseAll_;
};

}  // namespace Engine
