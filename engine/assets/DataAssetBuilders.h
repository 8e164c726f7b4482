// DataAssetBuilders: data assets made by C++ builder functions registered under a resource path
// ("DataAssets/System/ActionButtonsInScreenUI"), for records that point at templates or pictures and
// so cannot be read from JSON. A bundle's data-asset entry names such a builder, as its blueprint
// entries name blueprint builders: bundles never carry code. Each call to Build makes a new asset;
// the bundle that asked keeps it. Registrations are cleared when the engine resets. Main thread only.
//
//   Engine::DataAssetBuilders::Register("DataAssets/System/ShopTable", [] { return MakeShopTable(); });
//   std::shared_ptr<Engine::DataAsset> table = Engine::DataAssetBuilders::Build("DataAssets/System/ShopTable");
#pragma once

#include <functional>
#include <memory>
#include <string>
#include <string_view>

#include "engine/assets/DataAsset.h"

namespace Engine {

class DataAssetBuilders {
 public:
  using Builder = std::function<std::shared_ptr<DataAsset>()>;

  // Paths compare without case; a second registration of a path replaces the first.
  static void Register(std::string path, Builder builder);
  static bool IsRegistered(std::string_view path);
  // A new asset, named after the path's last part; null when no builder is registered.
  static std::shared_ptr<DataAsset> Build(std::string_view path);
};

}  // namespace Engine
