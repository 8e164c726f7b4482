/*
 * Keeps a map from folded resource path to builder function and runs the builder on request.
 * Register, IsRegistered and Build all pass the path through AssetPath::Key, so a lookup must do
 * the same to find an entry.
 */
#include "engine/assets/DataAssetBuilders.h"

#include <map>

#include "engine/assets/AssetPath.h"
#include "engine/core/Engine.h"

namespace Engine {
namespace {

std::map<std::string, DataAssetBuilders::Builder, std::less<>>& Builders() {
  static std::map<std::string, DataAssetBuilders::Builder, std::less<>> builders;
  // A static initialiser runs once, so the reset hook is added on first use and not on every call.
  static bool hooked = [] {
    AddResetHook([] { builders.clear(); });
    return true;
  }();
  (void)hooked;
  return builders;
}

}  // namespace

void DataAssetBuilders::Register(std::string path, Builder builder) {
  Builders()[AssetPath::Key(path)] = std::move(builder);
}

bool DataAssetBuilders::IsRegistered(std::string_view path) { return Builders().contains(AssetPath::Key(path)); }

std::shared_ptr<DataAsset> DataAssetBuilders::Build(std::string_view path) {
  const auto found = Builders().find(AssetPath::Key(path));
  if (found == Builders().end()) return nullptr;
  // The builder may register other builders: copy it out of the map first.
  const Builder builder = found->second;
  std::shared_ptr<DataAsset> asset = builder();
  // A builder may return null; that goes back to the caller unnamed.
  if (asset) asset->SetName(std::string(AssetPath::LastPart(path)));
  return asset;
}

}  // namespace Engine
