/*
 * Caches the action button asset and looks up its entries by name. The static lookups go through
 * Instance, which loads on demand and tries again on the next call if loading failed.
 */
#include "plimora/ui/ActionUIButtonsData.h"

#include "engine/core/Engine.h"
#include "plimora/core/ResourceManager.h"

namespace Plimora::UI {
namespace {

std::shared_ptr<ActionUIButtonsData>& Cached() {
  static std::shared_ptr<ActionUIButtonsData> instance;
  // The static initializer adds the reset hook once, however often Cached is called.
  static bool hooked = [] {
    Engine::AddResetHook([] { instance.reset(); });
    return true;
  }();
  (void)hooked;
  return instance;
}

}  // namespace

std::shared_ptr<ActionUIButtonsData> ActionUIButtonsData::Instance() {
  std::shared_ptr<ActionUIButtonsData>& instance = Cached();
  if (!instance) instance = ResourceManager::Load<ActionUIButtonsData>(kPath, kExtension);
  return instance;
}

const ActionUIButtonInfo* ActionUIButtonsData::Find(std::string_view buttonName) const {
  for (const ActionUIButtonInfo& info : buttons)
    if (info.name == buttonName) return &info;
  return nullptr;
}

const ActionUIButtonInfo* ActionUIButtonsData::GetButtonInfo(std::string_view buttonName) {
  std::shared_ptr<ActionUIButtonsData> data = Instance();
  // The local pointer ends here, but the cache still holds the asset. The returned entry stays
  // valid until a reset drops the asset or its button list changes.
  return data ? data->Find(buttonName) : nullptr;
}

std::shared_ptr<Engine::Sprite> ActionUIButtonsData::GetButtonIcon(std::string_view buttonName) {
  const ActionUIButtonInfo* info = GetButtonInfo(buttonName);
  return info ? info->icon : nullptr;
}

}  // namespace Plimora::UI
