// PlayerPrefs: the process-wide preference store, a static face over one PrefsStore opened in the
// persistent data folder at start-up and closed (and saved) at shutdown. Before Open and after Close,
// reads give their defaults and writes are dropped with a logged error. Main thread only.
//
//   Engine::Status s = Engine::PlayerPrefs::Open(Engine::DataFolder::Persistent().Root());
//   Engine::PlayerPrefs::SetString("ServerEnvironment", "Develop");
//   (void)Engine::PlayerPrefs::Save();
//   Engine::PlayerPrefs::Close();
#pragma once

#include <cstdint>
#include <filesystem>
#include <string>
#include <string_view>

#include "engine/base/Status.h"
#include "engine/store/PrefsStore.h"
#include "engine/store/StoreLog.h"

namespace Engine {

class PlayerPrefs {
 public:
  // Replaces (and saves) a store opened before.
  static Status Open(const std::filesystem::path& folder, StoreLog log = {});
  static void Close();
  static bool IsOpen();
  // The open store, or null.
  static PrefsStore* Store();

  static void SetInt(std::string_view key, std::int32_t value);
  static void SetFloat(std::string_view key, float value);
  static void SetString(std::string_view key, std::string_view value);
  static std::int32_t GetInt(std::string_view key, std::int32_t defaultValue = 0);
  static float GetFloat(std::string_view key, float defaultValue = 0.0f);
  static std::string GetString(std::string_view key, std::string_view defaultValue = {});
  static bool HasKey(std::string_view key);
  static void DeleteKey(std::string_view key);
  static void DeleteAll();
  static Status Save();
};

}  // namespace Engine
