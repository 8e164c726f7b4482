// ResourceManager: the one place the application loads an asset by its path: a path beginning
// "_Local" is a built-in asset (Engine::Resources), any other an asset of the downloaded bundle its
// folder selects (BundleUtility), under the key "assets/plimoraresources/<folder>/bundle/" plus the
// lower-cased path and the extension. For now only the loads: the version service and the bundle
// download are still to come; until then a loaded bundle is handed in with SetAssetBundle, and an
// asset made in code can stand in a bundle under its key (AddBundleAsset). Process-wide, cleared
// when a test resets the engine. Main thread only.
//
//   auto* door = Plimora::ResourceManager::Load<Engine::GameObject>("Blueprints/Doorways/Door_1M", ".blueprint");
//   if (door) Engine::Instantiate(door, parent);
#pragma once

#include <memory>
#include <string>
#include <string_view>
#include <utility>

#include "engine/assets/AssetBundle.h"
#include "engine/assets/LoadedAsset.h"
#include "engine/core/Object.h"
#include "plimora/core/BundleUtility.h"

namespace Plimora {

class ResourceManager {
 public:
  using BundleTypes = Plimora::BundleTypes;

  static constexpr std::string_view RESOURCE_PATH = "assets/plimoraresources/{0}/bundle/";
  static constexpr std::string_view LOCAL_PATH = "_Local";

  // The asset (a blueprint is its template object, engine-owned; other assets are shared), or null:
  // a missing bundle asset logs "Couldn't find go " and the key. The built-in load ignores the
  // extension. A typed load gives null for an asset of another type too.
  template <class T>
  static Engine::AssetPtr<T> Load(std::string_view path, std::string_view extension) {
    return Find(path, extension).template As<T>();
  }
  static Engine::Object* Load(std::string_view path, std::string_view extension) {
    return Find(path, extension).get();
  }

  // The bundle key of a path and the bundle its folder selects.
  static std::pair<std::string, BundleTypes> GetKey(std::string_view path, std::string_view extension);
  // Takes a loaded bundle as the one of its type.
  static void SetAssetBundle(BundleTypes type, std::shared_ptr<Engine::AssetBundle> bundle);
  // An asset that loads under the key of that bundle, before what the bundle itself holds.
  static void AddBundleAsset(BundleTypes type, std::string key, std::shared_ptr<Engine::Object> asset);

 private:
  static Engine::LoadedAsset Find(std::string_view path, std::string_view extension);
};

}  // namespace Plimora
