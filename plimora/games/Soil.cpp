/*
 * Plants, restores and clears the tree of one soil. New plantings run through InitTree, saved ones
 * through LoadSavedTree; both switch the soil's collider and sign off, instantiate the kind's
 * blueprint under the soil and then hand the tree its id or its record. The tree reference doubles
 * as the occupied flag: the planting and loading entry points do nothing while it is set, and
 * OnResetSoil clears it.
 */
#include "plimora/games/Soil.h"

#include "engine/core/Log.h"
#include "engine/core/Objects.h"
#include "engine/core/Transform.h"
#include "plimora/core/ResourceManager.h"
#include "plimora/games/MiboFarmTree.h"
#include "plimora/games/MiboFarmTreeManager.h"
#include "plimora/session/SessionGuestManager.h"
#include "plimora/session/SessionManager.h"

namespace Plimora {
namespace {

// Without a session manager the mode reads as Single, so planting still works and nothing is sent.
SessionManager::SessionMode SoilSessionMode() {
  const SessionManager* sessions = SessionManager::GetInstance();
  return sessions ? sessions->Mode() : SessionManager::SessionMode::Single;
}

}  // namespace

Soil::Soil(const Soil& other) = default;
Soil::~Soil() = default;

std::string Soil::TreeBlueprintPath(MiboFarmTreeType type) {
  return std::string(kTreeBlueprintFolder) + "Mibo" + std::string(MiboFarmTreeTypeName(type)) + "Tree";
}

std::int32_t Soil::Index() const { return transform()->GetSiblingIndex(); }

void Soil::PlantTree(MiboFarmTreeType type) {
  const SessionManager::SessionMode mode = SoilSessionMode();
  if (mode == SessionManager::SessionMode::Guest || tree) return;
  const std::int32_t id = Index();
  InitTree(id, type);
  if (auto* manager = GetComponentInParent<MiboFarmTreeManager>(true)) manager->UseSeed(type);
  if (mode != SessionManager::SessionMode::Host) return;
  // Host can only have been read from an existing manager, hence no null test on the instance.
  if (SessionGuestManager* guests = SessionManager::GetInstance()->GuestManager())
    guests->OnPlantTreeguestFarmRpc(id, type);
}

void Soil::Occupy() {
  if (_collider) _collider->SetEnabled(false);
  if (_sign) _sign->SetActive(false);
}

void Soil::InitTree(std::int32_t id, MiboFarmTreeType type) {
  Occupy();
  if (MiboFarmTree* planted = InstantiateTreeObject(type)) {
    // Set before Created runs, so code reached from there already finds the soil taken.
    tree = planted;
    planted->Created(id, *this, type);
  }
}

void Soil::PlantTreeForGuest(std::int32_t id, MiboFarmTreeType type) {
  if (!tree) InitTree(id, type);
}

void Soil::LoadSavedTree(const MiboFarmTreeData& record, const std::string& lastSavedTime) {
  if (tree) return;
  const std::optional<MiboFarmTreeType> type = MiboFarmTreeTypeOf(record.Type);
  // Checked before Occupy, so a record of unknown kind leaves the soil free, with its sign and
  // collider untouched.
  if (!type) {
    Engine::Debug::LogWarning("[Soil] a saved tree of no known kind (" + std::to_string(record.Type) + ") is skipped");
    return;
  }
  Occupy();
  if (MiboFarmTree* planted = InstantiateTreeObject(*type)) {
    tree = planted;
    planted->Loaded(record, lastSavedTime, *this);
  }
}

MiboFarmTree* Soil::InstantiateTreeObject(MiboFarmTreeType type) {
  const std::string path = TreeBlueprintPath(type);
  auto* model = ResourceManager::Load<Engine::GameObject>(path, ".blueprint");
  if (!model) {
    Engine::Debug::LogError("[Soil] no tree template " + path);
    return nullptr;
  }
  Engine::GameObject* made = Engine::Instantiate(model, transform(), false);
  // Position and rotation stored in the template are dropped: the tree stands at the soil's own
  // origin and turns with it.
  made->transform()->SetLocalPosition({});
  made->transform()->SetLocalRotation(Engine::Quaternion::identity());
  return made->GetComponent<MiboFarmTree>();
}

void Soil::OnResetSoil() {
  // A guest's collider is left as it is, while the sign comes back in every mode.
  if (_collider && SoilSessionMode() != SessionManager::SessionMode::Guest) _collider->SetEnabled(true);
  if (_sign) _sign->SetActive(true);
  if (tree) Engine::Destroy(tree->gameObject());
  // Cleared at once, so the soil counts as free without waiting for the destroyed object to go.
  tree = nullptr;
}

}  // namespace Plimora
