/*
 * Maps an address and version to a file below one folder, and reaches it through a DataFolder
 * opened anew for each call. IsCached, Read, Store and Remove all build the path with PathOf, so
 * the same pair leads to the same file in each of them. The only state in memory is the chosen
 * folder; what is cached is known from the disk alone.
 */
#include "engine/assets/BundleCache.h"

#include <fstream>
#include <iterator>
#include <string>

#include "engine/core/Application.h"
#include "engine/core/Engine.h"
#include "engine/crypto/Hash.h"
#include "engine/store/DataFolder.h"

namespace Engine {
namespace {

// The hook is registered once, on the first call. It clears the choice on a reset, after which
// folder() gives the default again.
std::optional<std::filesystem::path>& Chosen() {
  static std::optional<std::filesystem::path> chosen;
  static bool hooked = [] {
    AddResetHook([] { chosen.reset(); });
    return true;
  }();
  (void)hooked;
  return chosen;
}

// An address may hold any characters: its folder is named by a digest of it (query included, as a
// different query may serve a different file).
std::string FolderOf(std::string_view url) { return Hash::Sha256Hex(AsBytes(url)).substr(0, 32); }
std::string FileOf(std::uint32_t version) { return std::to_string(version) + ".bundle"; }
std::string PathOf(std::string_view url, std::uint32_t version) { return FolderOf(url) + "/" + FileOf(version); }

}  // namespace

std::filesystem::path BundleCache::folder() {
  return Chosen() ? *Chosen() : Application::persistentDataPath() / "BundleCache";
}

void BundleCache::SetFolder(std::filesystem::path folder) { Chosen() = std::move(folder); }

bool BundleCache::IsCached(std::string_view url, std::uint32_t version) {
  return DataFolder(folder()).Exists(PathOf(url, version));
}

std::optional<Bytes> BundleCache::Read(std::string_view url, std::uint32_t version) {
  Result<std::string> bytes = DataFolder(folder()).ReadFile(PathOf(url, version));
  if (!bytes) return std::nullopt;
  return Bytes(bytes->begin(), bytes->end());
}

Status BundleCache::Store(std::string_view url, std::uint32_t version, ByteSpan bytes) {
  const DataFolder cache(folder());
  const std::string dir = FolderOf(url);
  if (Status s = cache.MakeDirs(dir); !s.ok()) return s;
  // The new file is written before the old ones go, so a failed write leaves the earlier versions
  // in place. Storing version 2 beside 1.bundle writes 2.bundle, then deletes 1.bundle; failing to
  // list or delete does not fail the store.
  if (Status s = cache.WriteFile(PathOf(url, version), AsText(bytes)); !s.ok()) return s;
  if (auto files = cache.ListFiles(dir)) {
    for (const std::string& f : *files)
      if (f != FileOf(version)) (void)cache.Delete(dir + "/" + f);
  }
  return {};
}

void BundleCache::Remove(std::string_view url, std::uint32_t version) {
  (void)DataFolder(folder()).Delete(PathOf(url, version));
}

Status BundleCache::Clear() {
  std::error_code error;
  // remove_all does not count a missing folder as an error, so clearing a cache that was never
  // used succeeds.
  std::filesystem::remove_all(folder(), error);
  if (error) return Status(StatusCode::IoError, "cannot empty " + folder().string() + ": " + error.message());
  return {};
}

}  // namespace Engine
