#include "plimora/avatar/ControllerManager.h"

#include "engine/store/PlayerPrefs.h"

namespace Plimora {

std::int32_t ControllerManager::GetControllerType() {
  return Engine::PlayerPrefs::GetInt(kControllerTypeKey, 0);
}

}  // namespace Plimora
