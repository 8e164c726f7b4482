#include "plimora/core/ResourceManager.h"

#include <algorithm>
#include <cctype>
#include <map>

#include "engine/assets/Resources.h"
#include "engine/core/Engine.h"
#include "engine/core/Log.h"

namespace Plimora {
namespace {

struct Tables {
  std::map<BundleTypes, std::shared_ptr<Engine::AssetBundle>> bundles;
  std::map<std::pair<BundleTypes, std::string>, std::shared_ptr<Engine::Object>> added;
};

Tables& State() {
  static Tables tables;
  static bool hooked = [] {
    Engine::AddResetHook([] { State() = Tables{}; });
    return true;
  }();
  (void)hooked;
  return tables;
}

std::string Lower(std::string_view text) {
  std::string out(text);
  std::transform(out.begin(), out.end(), out.begin(), [](unsigned char c) { return std::tolower(c); });
  return out;
}

Engine::LoadedAsset FromBundle(const Tables& tables, BundleTypes type, const std::string& key) {
  if (auto it = tables.added.find({type, key}); it != tables.added.end()) return {nullptr, it->second};
  auto it = tables.bundles.find(type);
  if (it == tables.bundles.end()) return {};
  Engine::Object* found = it->second->LoadAsset(key);
  if (auto* blueprint = dynamic_cast<Engine::GameObject*>(found)) return {blueprint, nullptr};
  // A bundle hands its other assets out shared; asking for the shared one keeps it alive here too.
  return {nullptr, found ? it->second->LoadAsset<Engine::Object>(key) : nullptr};
}

}  // namespace

std::pair<std::string, BundleTypes> ResourceManager::GetKey(std::string_view path, std::string_view extension) {
  const BundleTypes type = BundleUtility::GetMatchedBundleTypes(path);
  std::string key(RESOURCE_PATH);
  key.replace(key.find("{0}"), 3, BundleUtility::KeyFolder(type));
  key += Lower(path);
  key += extension;
  return {key, type};
}

Engine::LoadedAsset ResourceManager::Find(std::string_view path, std::string_view extension) {
  if (path.starts_with(LOCAL_PATH)) {
    if (auto* blueprint = Engine::Resources::Load<Engine::GameObject>(path)) return {blueprint, nullptr};
    return {nullptr, Engine::Resources::Load<Engine::Object>(path)};
  }
  auto [key, type] = GetKey(path, extension);
  Engine::LoadedAsset found = FromBundle(State(), type, key);
  if (found.empty()) Engine::Debug::LogError("Couldn't find go " + key);
  return found;
}

void ResourceManager::SetAssetBundle(BundleTypes type, std::shared_ptr<Engine::AssetBundle> bundle) {
  State().bundles[type] = std::move(bundle);
}

void ResourceManager::AddBundleAsset(BundleTypes type, std::string key, std::shared_ptr<Engine::Object> asset) {
  State().added.insert_or_assign({type, std::move(key)}, std::move(asset));
}

}  // namespace Plimora
