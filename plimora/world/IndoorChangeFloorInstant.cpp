/*
 * Borrows the second floor of a temporary floor changer as the destination and turns its finished
 * event into a task to await.
 */
#include "plimora/world/IndoorChangeFloorInstant.h"

#include "engine/async/TaskCompletionSource.h"
#include "engine/core/GameObject.h"
#include "engine/core/Objects.h"
#include "plimora/world/IndoorChangeFloorBase.h"

namespace Plimora {

Engine::Task<> IndoorChangeFloorInstant::MoveTo(Engine::Transform* spawn) {
  auto* changer = Engine::GameObject::Create(kObjectName)->AddComponent<IndoorChangeFloorBase>();
  changer->SetSecondFloorSpawn(spawn);
  Engine::TaskCompletionSource<> done;
  Engine::Ref<Engine::GameObject> object = changer->gameObject();
  // The event is the changer's last step, so its object can be destroyed here before the awaiting
  // caller resumes.
  changer->OnMoveFinishedFloorEvent.Add([done, object]() mutable {
    if (object) Engine::Destroy(object.get());
    done.TrySetResult();
  });
  changer->MoveToSecondFloor();
  Engine::Task<> finished = done.GetTask();
  co_await finished;
}

}  // namespace Plimora
