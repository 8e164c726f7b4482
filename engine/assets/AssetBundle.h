// AssetBundle: a loaded bundle file (see BundleFile): its images, sounds, texts, data assets,
// animation clips, animator and override controllers and render textures, decoded on first load
// and cached (a controller's clips are the bundle's own clip assets, found by name), its blueprints and built data assets (resolved to registered
// builders; a built data asset is made once per bundle) and the scenes it provides. A bundle that
// is damaged or does not match its checksum is refused whole.
// Names compare without case; a load may also give just the file name without extension. Loading
// the same file again gives the bundle already loaded; another bundle of a loaded bundle's name is
// refused until that one is unloaded or dropped. Held by std::shared_ptr; main thread only.
//
//   auto bundle = Engine::AssetBundle::LoadFromFile(path, crcFromServer);
//   if (!bundle) { log(bundle.status().ToString()); return; }
//   auto clip = (*bundle)->LoadAsset<Engine::AudioClip>("assets/plimoraresources/default/bundle/sound/click.wav");
//   Engine::GameObject* toast = (*bundle)->LoadAsset<Engine::GameObject>(".../toptoastmessageui.blueprint");
#pragma once

#include <cstdint>
#include <filesystem>
#include <map>
#include <memory>
#include <set>
#include <string>
#include <string_view>
#include <type_traits>
#include <vector>

#include "engine/assets/BundleFile.h"
#include "engine/assets/LoadedAsset.h"
#include "engine/async/Task.h"
#include "engine/base/Result.h"
#include "engine/core/Object.h"

namespace Engine {

class Sprite;

class AssetBundle : public Object, public std::enable_shared_from_this<AssetBundle> {
 public:
  // crc: the CRC-32 of the whole file the server lists, or 0 to trust the file's own checksum only.
  static Result<std::shared_ptr<AssetBundle>> LoadFromMemory(Bytes file, std::uint32_t crc = 0);
  static Result<std::shared_ptr<AssetBundle>> LoadFromFile(const std::filesystem::path& file, std::uint32_t crc = 0);
  static std::vector<std::shared_ptr<AssetBundle>> GetAllLoadedAssetBundles();

  bool Contains(std::string_view name) const;
  // The entries', blueprints' and built data assets' names, as the manifest gives them.
  std::vector<std::string> GetAllAssetNames() const;
  const std::vector<std::string>& GetAllScenePaths() const { return manifest_.scenes; }
  bool isStreamedSceneAssetBundle() const;

  // Null when the bundle has no such asset, when it is of another type, or when it does not decode
  // (logged). An image also loads as a sprite covering it.
  template <class T>
  AssetPtr<T> LoadAsset(std::string_view name) {
    return Find(name, std::is_same_v<T, Sprite>).template As<T>();
  }
  Object* LoadAsset(std::string_view name) { return Find(name, false).get(); }
  // The same, completing in the next frame.
  template <class T>
  Task<AssetPtr<T>> LoadAssetAsync(std::string name);
  // Every asset that is a T, in manifest order (entries, blueprints, then built data assets).
  template <class T>
  std::vector<AssetPtr<T>> LoadAllAssets();

  // Lets go of the file and the cached assets; later loads give null. Assets already handed out
  // stay alive while held (they are shared), whatever unloadAllLoadedObjects says.
  void Unload(bool unloadAllLoadedObjects);
  bool isUnloaded() const { return unloaded_; }

 private:
  AssetBundle(std::string name, Bytes file, BundleManifest manifest, std::size_t payloadOffset);
  LoadedAsset Find(std::string_view name, bool wantSprite);
  LoadedAsset LoadEntry(std::size_t index, bool wantSprite);
  LoadedAsset LoadBlueprint(const BundleBlueprint& blueprint);
  LoadedAsset LoadDataAsset(std::size_t index);
  // Indices run over the entries, then the blueprints, then the built data assets.
  LoadedAsset LoadAt(std::size_t index, bool wantSprite);
  const std::string& NameAt(std::size_t index) const;
  std::size_t Count() const;
  // -1 when none.
  int IndexOf(std::string_view name) const;

  Bytes file_;
  BundleManifest manifest_;
  std::size_t payloadOffset_;
  std::map<std::size_t, std::shared_ptr<Object>> cache_;
  std::map<std::size_t, std::shared_ptr<Sprite>> sprites_;
  std::set<std::size_t> decoding_;  // entries whose decoding is under way (a controller loads its clips)
  std::uint32_t crc_ = 0;  // of the whole file
  bool unloaded_ = false;
};

template <class T>
Task<AssetPtr<T>> AssetBundle::LoadAssetAsync(std::string name) {
  auto self = shared_from_this();
  co_await NextFrame({});
  co_return self->LoadAsset<T>(name);
}

template <class T>
std::vector<AssetPtr<T>> AssetBundle::LoadAllAssets() {
  std::vector<AssetPtr<T>> out;
  const std::size_t blueprintsEnd = manifest_.entries.size() + manifest_.blueprints.size();
  for (std::size_t i = 0; i < Count(); ++i) {
    const bool blueprint = i >= manifest_.entries.size() && i < blueprintsEnd;
    if (blueprint != kIsSceneObject<T>) continue;
    if (auto a = LoadAt(i, std::is_same_v<T, Sprite>).template As<T>()) out.push_back(std::move(a));
  }
  return out;
}

}  // namespace Engine
