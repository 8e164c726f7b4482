#include "engine/assets/Resources.h"

#include <fstream>
#include <iterator>
#include <map>
#include <set>
#include <vector>

#include "engine/assets/AssetDecoder.h"
#include "engine/assets/AssetPath.h"
#include "engine/core/Engine.h"
#include "engine/core/Log.h"
#include "engine/render/Sprite.h"
#include "engine/render/Texture2D.h"

namespace Engine {
namespace {

struct ResourceState {
  std::map<std::string, Resources::AssetFactory, std::less<>> factories;
  // Files of the resource folders by lower-case path without extension; later folders win.
  std::map<std::string, std::filesystem::path, std::less<>> files;
  std::map<std::string, std::shared_ptr<Object>, std::less<>> cache;
  std::map<std::string, std::shared_ptr<Sprite>, std::less<>> sprites;
  std::set<std::string, std::less<>> decoding;  // keys whose decoding is under way
};

std::shared_ptr<Object> FindAsset(std::string_view path);

ResourceState& ResourcesData() {
  static ResourceState state;
  static bool hooked = [] {
    AddResetHook([] { state = ResourceState{}; });
    return true;
  }();
  (void)hooked;
  return state;
}

bool ReadFile(const std::filesystem::path& file, Bytes& out) {
  std::ifstream in(file, std::ios::binary);
  if (!in) return false;
  out.assign(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
  return !in.bad();
}

std::shared_ptr<Object> FromFolders(std::string_view key, std::string_view path) {
  const auto found = ResourcesData().files.find(key);
  if (found == ResourcesData().files.end()) return nullptr;
  const std::filesystem::path& file = found->second;
  Bytes bytes;
  if (!ReadFile(file, bytes)) {
    Debug::LogError("Resources: cannot read " + file.string());
    return nullptr;
  }
  const AssetKind kind = AssetDecoder::KindOfFile(file.filename().string()).value_or(AssetKind::Text);
  if (!ResourcesData().decoding.emplace(key).second) {
    Debug::LogError("Resources: " + file.string() + " names itself among what it is made of");
    return nullptr;
  }
  // A controller names its clips by their resource paths.
  const AssetResolver resolve = [](std::string_view other) {
    std::shared_ptr<Object> found = FindAsset(other);
    return found ? found : FindAsset(AssetPath::WithoutExtension(other));
  };
  auto asset = AssetDecoder::Decode(kind, bytes, std::string(AssetPath::LastPart(path)), resolve);
  ResourcesData().decoding.erase(std::string(key));
  if (!asset) {
    Debug::LogError("Resources: " + file.string() + ": " + asset.status().ToString());
    return nullptr;
  }
  return std::move(*asset);
}

std::shared_ptr<Object> FindAsset(std::string_view path) {
  ResourceState& s = ResourcesData();
  const std::string key = AssetPath::Key(path);
  if (auto hit = s.cache.find(key); hit != s.cache.end()) return hit->second;
  std::shared_ptr<Object> asset;
  if (auto f = s.factories.find(key); f != s.factories.end()) {
    asset = f->second();
  } else {
    asset = FromFolders(key, path);
  }
  if (asset) s.cache[key] = asset;
  return asset;
}

}  // namespace

void Resources::RegisterAsset(std::string path, AssetFactory factory) {
  const std::string key = AssetPath::Key(path);
  ResourcesData().cache.erase(key);
  ResourcesData().sprites.erase(key);
  ResourcesData().factories[key] = std::move(factory);
}

void Resources::AddFolder(const std::filesystem::path& folder) {
  std::error_code error;
  for (auto it = std::filesystem::recursive_directory_iterator(folder, error);
       !error && it != std::filesystem::recursive_directory_iterator(); it.increment(error)) {
    if (!it->is_regular_file() || !AssetDecoder::KindOfFile(it->path().filename().string())) continue;
    const std::string relative = std::filesystem::relative(it->path(), folder).generic_string();
    ResourcesData().files[AssetPath::Key(AssetPath::WithoutExtension(relative))] = it->path();
  }
  if (error) Debug::LogError("Resources: cannot list " + folder.string() + ": " + error.message());
}

LoadedAsset Resources::Find(std::string_view path, bool wantSprite) {
  auto find = [wantSprite](std::string_view p) -> LoadedAsset {
    if (GameObject* blueprint = Blueprints::Get(p)) return {blueprint, nullptr};
    std::shared_ptr<Object> asset = FindAsset(p);
    auto texture = std::dynamic_pointer_cast<Texture2D>(asset);
    if (!wantSprite || !texture) return {nullptr, asset};
    auto& sprite = ResourcesData().sprites[AssetPath::Key(p)];
    if (!sprite || sprite->texture() != texture) sprite = AssetDecoder::WholeSprite(texture);
    return {nullptr, sprite};
  };
  LoadedAsset found = find(path);
  const std::string_view bare = AssetPath::WithoutExtension(path);
  if (found.empty() && bare.size() != path.size()) found = find(bare);
  return found;
}

int Resources::UnloadUnusedAssets() {
  ResourceState& s = ResourcesData();
  const std::size_t before = s.cache.size() + s.sprites.size();
  std::erase_if(s.sprites, [](const auto& e) { return e.second.use_count() == 1; });
  // A texture is still used while a cached sprite shares it.
  std::erase_if(s.cache, [](const auto& e) { return e.second.use_count() == 1; });
  return static_cast<int>(before - s.cache.size() - s.sprites.size());
}

}  // namespace Engine
