// Resources: the assets built into the app, loaded by path ("_Local/Sound/SoundObject",
// "Sprites/DefaultProfileImg"). A path finds, in this order: a blueprint (Blueprints), an asset
// registered in code (built once, on first load), or a file under a resource folder (the path plus
// a known extension: .png .jpg, .wav .ogg .mp3, .txt .json .bytes and other texts, .asset data).
// Paths compare
// without case and an extension on the path is ignored. A typed load gives null for a miss and for
// an asset of another type; a texture also loads as a sprite covering it. Loaded assets are cached
// until UnloadUnusedAssets finds nobody else holding them. Registrations, folders and caches are
// cleared when the engine resets. Main thread only.
//
//   Engine::Resources::AddFolder(appDataDir / "Resources");
//   Engine::Resources::RegisterAsset("_Local/Sound/AudioMixer", [] { return MakeMixer(); });
//   std::shared_ptr<Engine::Sprite> icon = Engine::Resources::Load<Engine::Sprite>("Sprites/DefaultProfileImg");
//   Engine::GameObject* blueprint = Engine::Resources::Load<Engine::GameObject>("_Local/Sound/SoundObject");
#pragma once

#include <filesystem>
#include <functional>
#include <memory>
#include <string>
#include <string_view>
#include <type_traits>

#include "engine/assets/Blueprints.h"
#include "engine/assets/LoadedAsset.h"
#include "engine/core/Object.h"

namespace Engine {

class Sprite;

class Resources {
 public:
  using AssetFactory = std::function<std::shared_ptr<Object>()>;

  static void RegisterBlueprint(std::string path, BlueprintBuilder builder) {
    Blueprints::Register(std::move(path), std::move(builder));
  }
  static void RegisterAsset(std::string path, AssetFactory factory);
  // Files under the folder are found by their path below it, without case and extension; the folder
  // is listed now (files added later are not seen), and a later folder wins over an earlier one.
  static void AddFolder(const std::filesystem::path& folder);

  template <class T>
  static AssetPtr<T> Load(std::string_view path) {
    return Find(path, std::is_same_v<T, Sprite>).template As<T>();
  }
  // Whatever the path names, or null.
  static Object* Load(std::string_view path) { return Find(path, false).get(); }

  // Forgets cached assets that nobody else holds; returns how many.
  static int UnloadUnusedAssets();

 private:
  static LoadedAsset Find(std::string_view path, bool wantSprite);
};

}  // namespace Engine
