#include "plimora/session/SessionController.h"

#include "engine/core/Transform.h"
#include "engine/realtime/NetworkRunner.h"

namespace Plimora {

void SessionController::Spawned() {
  // The owner must keep receiving its own objects whatever the service decides about interest.
  if (Engine::NetworkRunner* runner = Runner()) runner->SetPlayerAlwaysInterested(InputAuthority(), Object(), true);
}

void SessionController::FixedUpdateNetwork() {
  if (HasInputAuthority())
    FetchTransform();
  else
    SyncTransform();
}

Engine::Routine SessionController::AfterNextTick() {
  // Two ticks: the receivers tick on their own, and each must apply the neutral value at one of them.
  const std::int32_t tick = Runner() ? Runner()->Tick() : 0;
  co_await Engine::NextFrame();
  while (Runner() && Runner()->IsRunning() && Runner()->Tick() < tick + 2) co_await Engine::NextFrame();
}

void SessionController::FetchTransform() {
  Engine::Transform* t = transform();
  ObjectPos.Set(t->position());
  ObjectRotation.Set(t->rotation());
  ObjectScale.Set(_useLocalScale ? t->localScale() : t->lossyScale());
}

void SessionController::SyncTransform() {
  Engine::Transform* t = transform();
  t->SetPositionAndRotation(ObjectPos.Get(), ObjectRotation.Get());
  t->SetLocalScale(ObjectScale.Get());
}

}  // namespace Plimora
