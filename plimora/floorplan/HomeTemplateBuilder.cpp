/*
 * Loads a template home under this object and then makes it ready to walk through: limits, exits,
 * doors and the player's spawn. The load itself reports nothing, so InitRoutine takes the presence
 * of "XRSpace" as the sign that it worked and stops with an error otherwise. Later steps find
 * their objects in the scene by name, tag or type, so they must run after the load.
 */
#include "plimora/floorplan/HomeTemplateBuilder.h"

#include <filesystem>
#include <vector>

#include "engine/anim/Animator.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/Objects.h"
#include "plimora/editing/Door.h"
#include "plimora/editing/HomeExit.h"
#include "plimora/floorplan/HomeLimits.h"
#include "plimora/space/LoadContext.h"
#include "plimora/space/UtilIO.h"
#include "plimora/space/XRSpaceStructure.h"

namespace Plimora {
namespace {

// Shared by InitDoor and OpenAllDoor, so both agree on which tagged objects already have a door.
Door* DoorIn(Engine::GameObject& object) { return object.GetComponentInChildren<Door>(true); }

}  // namespace

Engine::Status HomeTemplateBuilder::BuildHome(const std::string& homeFilePath) {
  const std::filesystem::path path(homeFilePath);
  // "/data/Template/XRSpace.json" is split into "/data/Template" and "XRSpace.json".
  LoadHome(path.parent_path().string(), path.filename().string());
  return InitRoutine();
}

void HomeTemplateBuilder::LoadHome(const std::string& dir, const std::string& file) {
  LoadToJson(std::make_shared<ZARARezaz::LoadContext>(dir, "", file, gameObject(), ZARARezaz::LoadType::VR,
                                                      std::nullopt, nullptr, nullptr, nullptr));
}

void HomeTemplateBuilder::LoadToJson(const std::shared_ptr<ZARARezaz::LoadContext>& lc) {
  if (!lc) return;
  // Overrides whatever parent the caller's context had, so the home ends up under this object.
  lc->parent = gameObject();
  ZARARezaz::UtilIO::Load(lc);
}

Engine::Status HomeTemplateBuilder::InitRoutine() {
  Engine::GameObject* space = Engine::GameObject::Find("XRSpace");
  if (!space) {
    Engine::Debug::LogError("[HomeTemplateBuilder] no XRSpace after the load");
    return Engine::Status(Engine::StatusCode::NotFound, "no XRSpace");
  }
  _xrSpaceStructure = space->GetComponent<ZARARezaz::XRSpaceStructure>();
  // The scale is reset first because the limits are measured from tile positions, which depend on
  // it.
  space->transform()->SetLocalScale(Engine::Vector3::one());
  // The order matters: the exits come before the spawn, which reads the entrance, and the doors
  // get their component before OpenAllDoor, which skips objects without one.
  OnFinishBuild();
  SetHomeSpawn();
  OpenAllDoor();
  return {};
}

void HomeTemplateBuilder::OnFinishBuild() {
  SetHomeLimite();
  SetExit();
  InitDoor();
}

void HomeTemplateBuilder::SetHomeLimite() { HomeLimits::Place(); }

void HomeTemplateBuilder::SetExit() {
  if (!_homeBuilder) return;
  _homeBuilder->AssginGoEntrance(transform());
  // A failure here is only logged; the doors and the spawn are still set up, and InitRoutine still
  // reports success.
  if (Engine::Status status = _homeBuilder->SetExit(); !status.ok())
    Engine::Debug::LogError("[HomeTemplateBuilder] exits: " + status.ToString());
}

void HomeTemplateBuilder::InitDoor() {
  for (Engine::GameObject* door : Engine::GameObject::FindGameObjectsWithTag("Door")) {
    // Skipping equipped doors keeps a second run from adding another component.
    if (DoorIn(*door)) continue;
    // The component goes on the object that holds the animator, be it the tagged one or a child. A
    // tagged object with no animator gets none.
    if (door->GetComponent<Engine::Animator>()) {
      door->AddComponent<Door>();
    } else if (auto* animator = door->GetComponentInChildren<Engine::Animator>(true)) {
      animator->gameObject()->AddComponent<Door>();
    }
  }
}

void HomeTemplateBuilder::OpenAllDoor() {
  for (Engine::GameObject* door : Engine::GameObject::FindGameObjectsWithTag("Door"))
    if (Door* component = DoorIn(*door)) component->OpenDoor();
}

void HomeTemplateBuilder::SetHomeSpawn() {
  if (!_homeSpawn) return;
  // The builder's entrance is preferred, then an exit found in the scene. Failing both, the spawn
  // goes to the negated root position at height 0: a root at (3, 0, -2) gives (-3, 0, 2).
  if (_homeBuilder && _homeBuilder->EntranceTransform()) {
    PlaceSpawnAt(*_homeBuilder->EntranceTransform());
  } else if (HomeExit* exit = Engine::FindObjectOfType<HomeExit>()) {
    PlaceSpawnAt(*exit->transform());
  } else if (Engine::GameObject* space = Engine::GameObject::Find("XRSpace")) {
    const Engine::Vector3 root = space->transform()->position();
    SpawnNode()->SetPosition({-root.x, 0, -root.z});
  }
  _homeSpawn->SetCameraRotation(2, 135, 0);
}

// The player is placed at the spawn's player transform, so that is what moves.
Engine::Transform* HomeTemplateBuilder::SpawnNode() const {
  Engine::Transform* node = _homeSpawn->PlayerSettingTransform();
  return node ? node : _homeSpawn->transform();
}

void HomeTemplateBuilder::PlaceSpawnAt(const Engine::Transform& at) {
  const Engine::Vector3 euler = at.eulerAngles();
  // Moves four units against the entrance's right and turns a quarter to face the same way, away
  // from the entrance. An unturned entrance at (10, 0, 5) puts the spawn at (6, 0, 5), looking
  // along -x.
  SpawnNode()->SetPosition(at.position() - at.right() * 4.0f);
  SpawnNode()->SetEulerAngles({euler.x, euler.y - 90, euler.z});
}

}  // namespace Plimora
