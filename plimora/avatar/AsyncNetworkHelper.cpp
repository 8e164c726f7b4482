/*
 * Turns the asset manager's two-callback load into one awaitable task. Whichever callback runs
 * sets the result: the new instance on success, null on failure.
 */
#include "plimora/avatar/AsyncNetworkHelper.h"

#include "engine/async/TaskCompletionSource.h"
#include "engine/core/Ref.h"
#include "plimora/avatar/AvatarAssetManager.h"

namespace Plimora {

Engine::Task<Engine::GameObject*> AsyncNetworkHelper::LoadContentAsset(std::string groupCode, std::string typeCode,
                                                                       std::int32_t seqNo, Engine::Transform* parent) {
  // Both callbacks capture this source and complete the one task taken from it below, so the
  // awaiting side needs no separate failure path.
  Engine::TaskCompletionSource<Engine::GameObject*> loaded;
  AvatarAssetManager::Instance()->LoadContentAsset(
      groupCode, typeCode, parent, seqNo, 1,
      [loaded](Engine::GameObject* instance) mutable { loaded.TrySetResult(instance); },
      [loaded]() mutable { loaded.TrySetResult(nullptr); });
  Engine::Task<Engine::GameObject*> done = loaded.GetTask();
  // The object may be gone by the time the awaiting side resumes.
  Engine::Ref<Engine::GameObject> instance(co_await done);
  co_return instance.get();
}

}  // namespace Plimora
