/*
 * Forwards static calls to a single PrefsStore held in a function-local static together with the
 * log. Reads go through Store and fall back to the caller's default, while setters and deletions
 * go through Writable, which logs when no store is open. Open has to succeed before values are
 * kept.
 */
#include "engine/store/PlayerPrefs.h"

#include <memory>
#include <string>

namespace Engine {
namespace {

// The log is held beside the store because it is needed exactly when there is no store to ask.
struct Default {
  std::unique_ptr<PrefsStore> store;
  StoreLog log;
};

Default& Current() {
  static Default current;
  return current;
}

// A write before Open is a start-up ordering bug of ours; it is reported, not fatal.
PrefsStore* Writable(std::string_view key) {
  Default& d = Current();
  if (!d.store) {
    WriteStoreLog(d.log, StoreLogLevel::Error, "preference \"" + std::string(key) + "\" written with no store open");
  }
  return d.store.get();
}

}  // namespace

Status PlayerPrefs::Open(const std::filesystem::path& folder, StoreLog log) {
  // Closing first lets the old store save before the new one loads, which matters when both use
  // the same folder.
  Close();
  Result<std::unique_ptr<PrefsStore>> store = PrefsStore::Open(folder, log);
  // Set before the result is checked, so writes after a failed Open are still reported to the new
  // log.
  Current().log = std::move(log);
  if (!store) return store.status();
  Current().store = std::move(*store);
  return Status();
}

// Destroying the store saves it; the log stays for later writes.
void PlayerPrefs::Close() { Current().store.reset(); }

bool PlayerPrefs::IsOpen() { return Current().store != nullptr; }

PrefsStore* PlayerPrefs::Store() { return Current().store.get(); }

void PlayerPrefs::SetInt(std::string_view key, std::int32_t value) {
  if (PrefsStore* s = Writable(key)) s->SetInt(key, value);
}

void PlayerPrefs::SetFloat(std::string_view key, float value) {
  if (PrefsStore* s = Writable(key)) s->SetFloat(key, value);
}

void PlayerPrefs::SetString(std::string_view key, std::string_view value) {
  if (PrefsStore* s = Writable(key)) s->SetString(key, value);
}

std::int32_t PlayerPrefs::GetInt(std::string_view key, std::int32_t defaultValue) {
  PrefsStore* s = Store();
  return s ? s->GetInt(key, defaultValue) : defaultValue;
}

float PlayerPrefs::GetFloat(std::string_view key, float defaultValue) {
  PrefsStore* s = Store();
  return s ? s->GetFloat(key, defaultValue) : defaultValue;
}

std::string PlayerPrefs::GetString(std::string_view key, std::string_view defaultValue) {
  PrefsStore* s = Store();
  return s ? s->GetString(key, defaultValue) : std::string(defaultValue);
}

bool PlayerPrefs::HasKey(std::string_view key) {
  PrefsStore* s = Store();
  return s && s->HasKey(key);
}

void PlayerPrefs::DeleteKey(std::string_view key) {
  if (PrefsStore* s = Writable(key)) s->DeleteKey(key);
}

void PlayerPrefs::DeleteAll() {
  // "*" stands in for a key in the logged message.
  if (PrefsStore* s = Writable("*")) s->DeleteAll();
}

Status PlayerPrefs::Save() {
  PrefsStore* s = Store();
  if (!s) return Status(StatusCode::Unavailable, "no preference store open");
  return s->Save();
}

}  // namespace Engine
