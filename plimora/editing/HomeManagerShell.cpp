// HomeManager: the boundary walls, exits and doors around the built home.
#include <algorithm>
#include <cmath>

#include "engine/anim/Animator.h"
#include "engine/core/Log.h"
#include "engine/physics/BoxCollider.h"
#include "engine/physics/LayerMask.h"
#include "plimora/editing/Door.h"
#include "plimora/editing/HomeExit.h"
#include "plimora/editing/HomeManager.h"
#include "plimora/space/GroupStructure.h"

namespace Plimora {

void HomeManager::SetHomeLimite() {
  Engine::GameObject* subGroup = Engine::GameObject::Find("SubGroup");
  if (!subGroup || Engine::GameObject::Find("limit1")) return;
  auto* group = subGroup->GetComponent<ZARARezaz::GroupStructure>();
  if (!group) return;
  float minX = 0, maxX = 0, minZ = 0, maxZ = 0;
  bool first = true;
  for (const Engine::Ref<Engine::GameObject>& geometry : group->Geometries) {
    if (!geometry) continue;
    const Engine::Vector3 p = geometry->transform()->position();
    if (first) minX = maxX = p.x, minZ = maxZ = p.z;
    first = false;
    minX = std::min(minX, p.x), maxX = std::max(maxX, p.x), minZ = std::min(minZ, p.z), maxZ = std::max(maxZ, p.z);
  }
  const float W = std::abs(minX) + std::abs(maxX) + 2, D = std::abs(minZ) + std::abs(maxZ) + 2;
  const struct {
    const char* name;
    Engine::Vector3 position, size, center;
  } limits[] = {
      {"limit1", {maxX + 2, 0, maxZ + 2}, {W, 10, 1}, {-W / 2, 5, 0}},
      {"limit2", {maxX + 2, 0, minZ}, {1, 10, D}, {0, 5, D / 2}},
      {"limit3", {minX, 0, maxZ + 2}, {1, 10, D}, {0, 5, -D / 2}},
      {"limit4", {minX, 0, minZ}, {W, 10, 1}, {W / 2, 5, 0}},
  };
  const int ignoreRaycast = Engine::LayerMask::NameToLayer(FurnitureEditor::kIgnoreRaycastLayer);
  for (const auto& limit : limits) {
    Engine::GameObject* wall = Engine::GameObject::Create(limit.name);
    wall->SetLayer(ignoreRaycast);
    wall->transform()->SetPosition(limit.position);
    auto* box = wall->AddComponent<Engine::BoxCollider>();
    box->SetSize(limit.size);
    box->SetCenter(limit.center);
  }
}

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
  builder->AssginGoEntrance(root->transform());
  if (Engine::Status made = builder->SetExit(); !made.ok()) Engine::Debug::LogError("[HomeManager] " + made.ToString());
}

void HomeManager::SetActiveExit(bool value) {
  for (HomeExit* exit : Exits()) exit->SetActiveHomeExit(value);
}

void HomeManager::InitDoor() {
  for (Engine::GameObject* tagged : Engine::GameObject::FindGameObjectsWithTag("Door")) {
    if (tagged->GetComponentInChildren<Door>(true)) continue;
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
