// HomeManager: the boundary walls, exits and doors around the built home.

#include "engine/anim/Animator.h"
#include "engine/core/Log.h"
#include "plimora/editing/Door.h"
#include "plimora/editing/HomeExit.h"
#include "plimora/editing/HomeManager.h"
#include "plimora/floorplan/HomeLimits.h"

namespace Plimora {

void HomeManager::SetHomeLimite() { HomeLimits::Place(); }

// The pointers belong to the scene, not to the caller, so the list is gathered afresh for each use
// and not stored. Destroyed exits are skipped, and without a builder the list is empty.
std::vector<HomeExit*> HomeManager::Exits() const {
  std::vector<HomeExit*> exits;
  if (const TileAssembly* builder = _homeBuilder.get())
    for (const Engine::Ref<HomeExit>& exit : builder->Exits())
      if (exit) exits.push_back(exit.get());
  return exits;
}

void HomeManager::SetExit() {
  TileAssembly* builder = _homeBuilder.get();
  Engine::GameObject* root = _homeRoot.get();
  if (!builder || !root) return;
  // The builder gets the root's transform before it is asked for the exits. Without a builder or a
  // root neither step runs.
  builder->AssginGoEntrance(root->transform());
  if (Engine::Status made = builder->SetExit(); !made.ok()) Engine::Debug::LogError("[HomeManager] " + made.ToString());
}

void HomeManager::SetActiveExit(bool value) {
  for (HomeExit* exit : Exits()) exit->SetActiveHomeExit(value);
}

void HomeManager::InitDoor() {
  for (Engine::GameObject* tagged : Engine::GameObject::FindGameObjectsWithTag("Door")) {
    // Makes repeated calls harmless: an object that already has a Door on itself or below, even an
    // inactive one, gets no second.
    if (tagged->GetComponentInChildren<Door>(true)) continue;
    // The Door goes onto the object that holds the Animator, be it the tagged one or a descendant.
    // A tagged object with no Animator gets none, and OpenAllDoor and CloseAllDoor pass over it.
    if (tagged->GetComponent<Engine::Animator>()) {
      tagged->AddComponent<Door>();
    } else if (Engine::Animator* animator = tagged->GetComponentInChildren<Engine::Animator>(true)) {
      animator->gameObject()->AddComponent<Door>();
    }
  }
}

void HomeManager::OpenAllDoor() {
  for (Engine::GameObject* tagged : Engine::GameObject::FindGameObjectsWithTag("Door"))
    if (Door* door = tagged->GetComponentInChildren<Door>(true)) door->OpenDoor();
}

void HomeManager::CloseAllDoor() {
  for (Engine::GameObject* tagged : Engine::GameObject::FindGameObjectsWithTag("Door"))
    if (Door* door = tagged->GetComponentInChildren<Door>(true)) door->CloseDoor();
}

}  // namespace Plimora
