/*
 * Puts the version and build macros into a data asset and hands out one shared copy. Register must
 * run before the first Instance, which throws when the load finds nothing.
 */
#include "plimora/lobby/AppVersionData.h"

#include <stdexcept>

#include "engine/assets/Resources.h"

#ifndef PLIMORA_APP_VERSION
#define PLIMORA_APP_VERSION "0.0.0"
#endif
#ifndef PLIMORA_APP_BUILD
#define PLIMORA_APP_BUILD "0"
#endif

namespace Plimora {

std::shared_ptr<AppVersionData> AppVersionData::Instance() {
  static std::shared_ptr<AppVersionData> loaded;
  // A failed load leaves the pointer null, so the next call tries again.
  if (!loaded) loaded = Engine::Resources::Load<AppVersionData>(kPath);
  if (!loaded) throw std::invalid_argument("AppVersionData is not found");
  return loaded;
}

void AppVersionData::Register() {
  Engine::Resources::RegisterAsset(kPath, [] {
    auto asset = std::make_shared<AppVersionData>();
    asset->version = PLIMORA_APP_VERSION;
    asset->build = PLIMORA_APP_BUILD;
    return asset;
  });
}

}  // namespace Plimora
