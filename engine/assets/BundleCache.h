// BundleCache: downloaded bundle files kept in the persistent data folder ("BundleCache" below
// Application::persistentDataPath unless set), one folder per address and one file per version:
// storing a version of an address drops the other versions of it. The cache trusts nothing it
// reads: the loader checks every cached file as it checks a download. Process-wide; main thread.
//
//   if (auto bytes = Engine::BundleCache::Read(url, version)) { ... }   // no download needed
//   Engine::BundleCache::Store(url, version, downloaded);
#pragma once

#include <cstdint>
#include <filesystem>
#include <optional>
#include <string_view>

#include "engine/base/Bytes.h"
#include "engine/base/Status.h"

namespace Engine {

class BundleCache {
 public:
  static std::filesystem::path folder();
  static void SetFolder(std::filesystem::path folder);

  static bool IsCached(std::string_view url, std::uint32_t version);
  static std::optional<Bytes> Read(std::string_view url, std::uint32_t version);
  static Status Store(std::string_view url, std::uint32_t version, ByteSpan bytes);
  // Drops one cached version (a cached file that turned out damaged).
  static void Remove(std::string_view url, std::uint32_t version);
  // Empties the whole cache.
  static Status Clear();
};

}  // namespace Engine
