// AssetBundleData: an object inside a downloadable asset bundle: the bundle's file and version, the
// asset's name, and the folder or address base the bundles come from (`path`, filled in by the
// load). `bundle` comes from scene files and is joined only through SafePath. A plain record shared
// by the records that hold it; main thread.
#pragma once

#include <cstdint>
#include <string>

#include "engine/base/Result.h"
#include "engine/json/JsonRecord.h"
#include "plimora/space/RecordJson.h"

namespace ZARARezaz {

struct AssetBundleData {
  // Files made elsewhere wrote "file:\" here, which no loader on this platform takes for an address.
  static constexpr std::string_view LOCAL_URL_HEADER = "file://";

  bool isLocal = false;
  std::string path;
  std::string bundle;
  std::string asset;
  std::int32_t version = 0;

  // Local: "file://" and the persistent "AssetBundles" folder joined with `bundle`; otherwise
  // `bundle` under `path` when that is set (a folder or an address), else `bundle` as it is.
  Engine::Result<std::string> GetURL() const;
  // "local:{0} bundle:{1} version:{2} asset:{3} path:{4}", the last being the URL.
  std::string ToString() const;
};
PLIMORA_JSON_RECORD(AssetBundleData, isLocal, path, bundle, asset, version)

}  // namespace ZARARezaz
