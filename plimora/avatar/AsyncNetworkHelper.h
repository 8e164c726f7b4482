// AsyncNetworkHelper: the avatar item load as an awaitable: completes with the instance, or with
// null when the load failed. Stateless; main thread only.
//
//   Engine::GameObject* item = co_await AsyncNetworkHelper::LoadContentAsset("2501", "2612", 0, previewRoot);
#pragma once

#include <cstdint>
#include <string>

#include "engine/async/Task.h"
#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"

namespace Plimora {

class AsyncNetworkHelper {
 public:
  // A seq no of 0 loads item 1.
  static Engine::Task<Engine::GameObject*> LoadContentAsset(std::string groupCode, std::string typeCode,
                                                            std::int32_t seqNo, Engine::Transform* parent);
};

}  // namespace Plimora
