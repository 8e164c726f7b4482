#include "plimora/session/SessionNetworkPrefabs.h"

#include "engine/core/GameObject.h"
#include "engine/realtime/NetworkObject.h"
#include "engine/realtime/NetworkPrefabTable.h"
#include "plimora/session/SessionAvatarSpawnerController.h"
#include "plimora/session/SessionGuestManager.h"

namespace Plimora {
namespace {

template <class T>
void RegisterOne(const char* path, bool masterClientObject) {
  if (Engine::NetworkPrefabTable::Find(path)) return;
  Engine::GameObject* prefab = Engine::GameObject::Create(path);
  prefab->AddComponent<Engine::NetworkObject>()->SetIsMasterClientObject(masterClientObject);
  prefab->AddComponent<T>();
  Engine::NetworkPrefabTable::Register(path, prefab);
}

}  // namespace

void SessionNetworkPrefabs::Register() {
  RegisterOne<SessionGuestManager>(kGuestManager, true);
  RegisterOne<SessionAvatarSpawnerController>(kAvatarSpawner, false);
}

}  // namespace Plimora
