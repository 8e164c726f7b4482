// ResourceManager: the loads by path, the stored bundles and the service's life. The version
// service is in ResourceManagerVersion.cpp, the bundle download in ResourceManagerDownload.cpp.
#include "plimora/core/ResourceManager.h"

#include <algorithm>

#include "engine/assets/AssetPath.h"
#include "engine/assets/Resources.h"
#include "engine/audio/AudioClip.h"
#include "engine/core/Log.h"
#include "engine/json/JsonValue.h"
#include "engine/render/RenderTexture.h"
#include "engine/render/Sprite.h"

namespace Plimora {

// The list starts as a JSON null behind a valid pointer, so Assets() can dereference it before any
// list has come.
ResourceManager::ResourceManager() : _assets(std::make_unique<Engine::JsonValue>()) {}

// A copy is a fresh service: bundles and lists belong to the one live instance.
ResourceManager::ResourceManager(const ResourceManager& other)
    : ISingleton<ResourceManager>(other), _assets(std::make_unique<Engine::JsonValue>()) {}

// Defined here because the header only forward-declares JsonValue, and the unique_ptr needs the
// complete type to delete it.
ResourceManager::~ResourceManager() = default;

// The bundle type is chosen from the path as given, before Key() rewrites it. "Texts/Readme" with
// ".txt" ends in "texts/readme.txt"; the extension is appended unchanged, so its case must already
// match the stored key.
std::pair<std::string, BundleTypes> ResourceManager::GetKey(std::string_view path, std::string_view extension) {
  const BundleTypes type = BundleUtility::GetMatchedBundleTypes(path);
  std::string key(RESOURCE_PATH);
  key.replace(key.find("{0}"), 3, BundleUtility::KeyFolder(type));
  key += Engine::AssetPath::Key(path);
  key += extension;
  return {key, type};
}

// Blueprints are tried first because they come back as plain template pointers, while other assets
// come back shared; the result fills one of the two slots accordingly.
Engine::LoadedAsset ResourceManager::FindBuiltin(std::string_view path) {
  if (auto* blueprint = Engine::Resources::Load<Engine::GameObject>(path)) return {blueprint, nullptr};
  return {nullptr, Engine::Resources::Load<Engine::Object>(path)};
}

// A miss gives an empty result without logging, which leaves it to the caller to report it or stay
// quiet.
Engine::LoadedAsset ResourceManager::FromBundle(BundleTypes type, const std::string& key, bool wantSprite) {
  // Added assets come first and need no stored bundle of their type; both type and key must match.
  if (auto it = _addedAssets.find({type, key}); it != _addedAssets.end()) return {nullptr, it->second};
  auto it = _assetBundles.find(type);
  // An entry can exist and still hold null, so finding the type is not enough.
  if (it == _assetBundles.end() || !it->second) return {};
  Engine::AssetBundle& bundle = *it->second;
  // A sprite is requested by its type and skips the untyped lookup and the blueprint test below.
  if (wantSprite) return {nullptr, bundle.LoadAsset<Engine::Sprite>(key)};
  Engine::Object* found = bundle.LoadAsset(key);
  if (auto* blueprint = dynamic_cast<Engine::GameObject*>(found)) return {blueprint, nullptr};
  // A bundle hands its other assets out shared; asking for the shared one keeps it alive here too.
  return {nullptr, found ? bundle.LoadAsset<Engine::Object>(key) : nullptr};
}

void ResourceManager::LogMissing(std::string_view what, const std::string& key) {
  Engine::Debug::LogError(std::string(what) + key);
}

// Built-in paths return before Instance() is reached, so they do not depend on the service or its
// bundles. The other static loads branch the same way.
Engine::Object* ResourceManager::Load(std::string_view path, std::string_view extension) {
  if (path.starts_with(LOCAL_PATH)) return FindBuiltin(path).get();
  return Instance()->_Load(path, extension);
}

std::shared_ptr<Engine::Sprite> ResourceManager::LoadSprite(std::string_view path, std::string_view extension) {
  if (path.starts_with(LOCAL_PATH)) return Engine::Resources::Load<Engine::Sprite>(path);
  return Instance()->_LoadSprite(path, extension);
}

// Calls FromBundle directly, since LoadShared would log the miss. A built-in path gives null here,
// unlike in LoadSprite.
std::shared_ptr<Engine::Sprite> ResourceManager::FindSprite(std::string_view path) {
  ResourceManager* self = GetInstance();
  if (!self || path.starts_with(LOCAL_PATH)) return nullptr;
  auto [key, type] = GetKey(path, ".sprite");
  return self->FromBundle(type, key, true).As<Engine::Sprite>();
}

std::size_t ResourceManager::LoadedBundleCount() {
  const ResourceManager* self = GetInstance();
  if (!self) return 0;
  std::size_t count = 0;
  // Null entries are not counted, so this can be less than the size of the map.
  for (const auto& [type, bundle] : self->_assetBundles) count += bundle ? 1 : 0;
  return count;
}

bool ResourceManager::HasBundleFor(std::string_view path) {
  const ResourceManager* self = GetInstance();
  if (!self || path.starts_with(LOCAL_PATH)) return false;
  const BundleTypes type = BundleUtility::GetMatchedBundleTypes(path);
  if (self->AssetBundleOf(type)) return true;
  // One added asset makes its whole type count as present: after adding a single Home asset, this
  // is true for other Home paths too, even those that load nothing.
  return std::any_of(self->_addedAssets.begin(), self->_addedAssets.end(),
                     [type](const auto& added) { return added.first.first == type; });
}

std::shared_ptr<Engine::RenderTexture> ResourceManager::LoadRenderTextrue(std::string_view path,
                                                                         std::string_view extension) {
  if (path.starts_with(LOCAL_PATH)) return Engine::Resources::Load<Engine::RenderTexture>(path);
  return Instance()->_LoadRenderTexture(path, extension);
}

std::shared_ptr<Engine::AudioClip> ResourceManager::LoadMp3(std::string_view path, std::string_view extension) {
  if (path.starts_with(LOCAL_PATH)) return Engine::Resources::Load<Engine::AudioClip>(path);
  return Instance()->_LoadMp3(path, extension);
}

// Passing false for wantSprite takes the untyped lookup, which can return a blueprint or a shared
// asset alike.
Engine::Object* ResourceManager::_Load(std::string_view path, std::string_view extension) {
  auto [key, type] = GetKey(path, extension);
  Engine::Object* found = FromBundle(type, key, false).get();
  if (!found) LogMissing("Couldn't find go ", key);
  return found;
}

std::shared_ptr<Engine::Sprite> ResourceManager::_LoadSprite(std::string_view path, std::string_view extension) {
  return LoadShared<Engine::Sprite>(path, extension, "Couldn't find sprite ");
}

std::shared_ptr<Engine::RenderTexture> ResourceManager::_LoadRenderTexture(std::string_view path,
                                                                          std::string_view extension) {
  return LoadShared<Engine::RenderTexture>(path, extension, "Couldn't find sprite ");
}

std::shared_ptr<Engine::AudioClip> ResourceManager::_LoadMp3(std::string_view path, std::string_view extension) {
  return LoadShared<Engine::AudioClip>(path, extension, "Couldn't find clip ");
}

// Uses find so that asking leaves the map alone; an inserted null entry would turn IsLoaded()
// false.
std::shared_ptr<Engine::AssetBundle> ResourceManager::AssetBundleOf(BundleTypes type) const {
  auto it = _assetBundles.find(type);
  return it == _assetBundles.end() ? nullptr : it->second;
}

void ResourceManager::TEST_SetAssetBundle(BundleTypes type, std::shared_ptr<Engine::AssetBundle> bundle) {
  Instance()->_assetBundles[type] = std::move(bundle);
}

// Adding again under the same type and key replaces the earlier asset.
void ResourceManager::TEST_AddBundleAsset(BundleTypes type, std::string key, std::shared_ptr<Engine::Object> asset) {
  Instance()->_addedAssets.insert_or_assign({type, std::move(key)}, std::move(asset));
}

// A partial download passes: with two of the five bundles stored this is true, while
// HasAllBundles() is false. An empty map is tested separately because the loop alone would let it
// through.
bool ResourceManager::IsLoaded() const {
  if (_assetBundles.empty()) return false;
  for (const auto& [type, bundle] : _assetBundles)
    if (!bundle) return false;
  return true;
}

bool ResourceManager::HasAllBundles() const {
  // Map keys are unique, so five non-null entries mean five different bundle types.
  // LoadAssetBundles relies on this to decide whether anything remains to be fetched.
  return IsLoaded() && _assetBundles.size() == static_cast<std::size_t>(MaxDownLoadCnt());
}

bool ResourceManager::CleanUp(bool force) {
  // The unforced call returns before the base class is involved, so stored bundles survive it.
  if (!force) return false;
  return ISingleton<ResourceManager>::CleanUp(true);
}

}  // namespace Plimora
