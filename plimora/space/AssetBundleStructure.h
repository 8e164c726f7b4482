// AssetBundleStructure: carried by an object cloned from an asset bundle; names the bundle object it
// came from, which a save writes back. Owned by its object; main thread.
#pragma once

#include <memory>

#include "engine/core/Component.h"

namespace ZARARezaz {

struct AssetBundleData;

class AssetBundleStructure : public Engine::Component {
 public:
  std::shared_ptr<AssetBundleData> data;

  AssetBundleStructure() = default;
  AssetBundleStructure(const AssetBundleStructure&) = default;
};

}  // namespace ZARARezaz
