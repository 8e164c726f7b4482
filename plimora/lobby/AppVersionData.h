// AppVersionData: the version name and build code packaged with the application as the data asset
// "_Local/DataAssets/AppVersion", set when the application is built. Loaded on first use and kept.
// Main thread only.
//
//   AppVersionData::Register();                          // at start-up
//   request.appVersionCode = AppVersionData::Instance()->build;
#pragma once

#include <memory>
#include <string>

#include "engine/assets/DataAsset.h"

namespace Plimora {

class AppVersionData : public Engine::DataAsset {
 public:
  static constexpr const char* kPath = "_Local/DataAssets/AppVersion";

  std::string version;
  std::string build;

  // The asset; std::invalid_argument "AppVersionData is not found" when it is not packaged.
  static std::shared_ptr<AppVersionData> Instance();
  // Packages the asset with this build's values.
  static void Register();
  // version "(" build ")".
  std::string ToString() const { return version + "(" + build + ")"; }
};

}  // namespace Plimora
