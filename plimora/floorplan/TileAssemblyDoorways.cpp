// TileAssembly's doorways and exits: door, window and glass templates by colour code, each group a
// space layer; the town warps at the entrance doorways.
#include <string>

#include "engine/core/Log.h"
#include "plimora/core/ResourceManager.h"
#include "plimora/editing/HomeExit.h"
#include "plimora/floorplan/ShellParts.h"
#include "plimora/floorplan/TileAssembly.h"
#include "plimora/space/DoorwayStructure.h"
#include "plimora/space/StateStructure.h"
#include "plimora/space/MultiLayeredSpaceStructure.h"
#include "plimora/space/SpaceLayerStructure.h"
#include "plimora/space/State.h"

namespace Plimora {
namespace {

using ZARARezaz::DoorwayType;

// A copy gets a record of its own: the template's would be shared by every door of the home.
Engine::Result<Engine::GameObject*> CopyDoor(const Engine::Ref<Engine::GameObject>& original, std::string_view name,
                                             Engine::Vector3 position = Engine::Vector3::zero()) {
  // A failed copy goes back as it is, and a copy without a doorway record stays untouched.
  Engine::Result<Engine::GameObject*> copy = ShellParts::Copy(original, name, position);
  if (copy)
    if (auto* doorway = (*copy)->GetComponent<ZARARezaz::DoorwayStructure>(); doorway && doorway->data)
      doorway->data = std::make_shared<ZARARezaz::Doorway>(*doorway->data);
  return copy;
}

// Plan units become metres through the division: with a scale factor of 100, an anchor at x = -200
// lands at -2. The pose is set in world space, so it matches the plan only while the parents still
// stand at the origin.
void Pose(Engine::GameObject* object, const DoorInfo& o, float scaleFactor) {
  object->transform()->SetPositionAndRotation(o.startPosV3 / scaleFactor, ShellParts::Yaw(o.orientationV3));
}

// A layer saves only the states it finds marked: a door laid here is a doorway state.
void AddState(Engine::GameObject* group, Engine::GameObject* state) {
  // A template that already carries a marker keeps it, so no second one is added; its type is
  // overwritten either way.
  auto* marker = state->GetComponent<ZARARezaz::StateStructure>();
  if (marker == nullptr) marker = state->AddComponent<ZARARezaz::StateStructure>();
  marker->type = ZARARezaz::StateType::Doorway;
  // The group must come from NewGroup, which puts the layer structure on it; the pointer is used
  // unchecked.
  group->GetComponent<ZARARezaz::SpaceLayerStructure>()->AddState(state);
}

bool IsEntranceKind(DoorwayType type) {
  return type == DoorwayType::EntranceSingle || type == DoorwayType::EntranceDouble ||
         type == DoorwayType::EntranceSliding || type == DoorwayType::EntranceSliding2M;
}

// Matches the code exactly, letter case included. Null means the code belongs to no doorway, and
// AssembleDoorways skips that entry.
const char* GroupName(std::string_view code) {
  if (code == FloorplanColors::SingleDoor) return "SingleDoorGroup";
  if (code == FloorplanColors::DoubleDoor) return "DoubleDoorGroup";
  if (code == FloorplanColors::SlidingDoor) return "SlidingDoorGroup";
  if (code == FloorplanColors::Window) return "WindowGroup";
  if (code == FloorplanColors::Glass) return "GlassGroup";
  return nullptr;
}

}  // namespace

// Needs assetBundleParent with its MultiLayeredSpaceStructure in place. The group joins
// SpaceLayers at once, so the layers are listed in the order in which the groups are made.
Engine::GameObject* TileAssembly::NewGroup(const char* name) {
  Engine::GameObject* group = ShellParts::Make(name, assetBundleParent.get());
  group->AddComponent<ZARARezaz::SpaceLayerStructure>();
  assetBundleParent->GetComponent<ZARARezaz::MultiLayeredSpaceStructure>()->SpaceLayers.emplace_back(group);
  return group;
}

Engine::Status TileAssembly::AssembleDoorways(const std::vector<std::shared_ptr<DoorInfo>>& doors) {
  // Starts afresh, so that entrances of an earlier build do not stay in the list.
  goEntrance.clear();
  for (const std::shared_ptr<DoorInfo>& door : doors) {
    const DoorInfo& o = *door;
    const char* groupName = GroupName(o.hexColor);
    // An unknown code costs only this doorway: it is logged, gets no group, and the rest of the
    // plan is still laid.
    if (groupName == nullptr) {
      Engine::Debug::Log("Doorway is defined but cannot identify types: hexColor can be empty.");
      continue;
    }
    Engine::GameObject* group = NewGroup(groupName);
    const std::string_view code = o.hexColor;
    // A sliding door is several pieces, so the group is what gets posed and what counts as the
    // entrance. The pieces must be laid first, because they take their offsets from a group that
    // has not yet moved or turned.
    if (code == FloorplanColors::SlidingDoor) {
      if (Engine::Status laid = LaySlidingPieces(o, group); !laid.ok()) return laid;
      if (o.isEntrance) goEntrance.emplace_back(group);
      Pose(group, o, scaleFactor);
      continue;
    }
    const bool single = code == FloorplanColors::SingleDoor;
    const bool twin = code == FloorplanColors::DoubleDoor;
    // Unknown codes and sliding doors are gone by now, so the last branch can only be glass.
    // Windows and glass have no entrance template and ignore isEntrance.
    const Engine::Ref<Engine::GameObject>& original = single ? (o.isEntrance ? entranceBlueprint : singleDoor)
                                                      : twin ? (o.isEntrance ? entDoubleDoor : doubleDoor)
                                                      : code == FloorplanColors::Window ? window
                                                                                        : glass;
    Engine::Result<Engine::GameObject*> copy = CopyDoor(original, groupName);
    if (!copy) return copy.status();
    Engine::GameObject* piece = *copy;
    if ((single || twin) && o.isEntrance) goEntrance.emplace_back(piece);
    // Here the piece carries the pose and its group stays at the origin, the reverse of a sliding
    // door.
    Pose(piece, o, scaleFactor);
    // Only x follows the length; y and z are set to 1 whatever the template had. A length of 3
    // gives an x scale of 1.5 for a double door or window and 3 for glass. A single door keeps the
    // template's scale.
    if (!single) {
      const float widthScale = code == FloorplanColors::Glass ? o.length : o.length * 0.5f;
      piece->transform()->SetLocalScale({widthScale, 1, 1});
    }
    AddState(group, piece);
  }
  return {};
}

// Laid while the group is still at the origin, so the offsets run along the group's own x axis.
Engine::Status TileAssembly::LaySlidingPieces(const DoorInfo& o, Engine::GameObject* group) {
  const Engine::Ref<Engine::GameObject>& twoMetre = o.isEntrance ? entSlidingDoor : slidingDoor;
  const Engine::Ref<Engine::GameObject>& oneMetre = o.isEntrance ? entRestSlidingDoor : restSlidingDoor;
  const std::int32_t n = o.doorCnt;
  // Without doors the group stays an empty layer, which is not an error.
  if (n <= 0) return {};
  Engine::Result<Engine::GameObject*> first = CopyDoor(twoMetre, "sliding door");
  if (!first) return first.status();
  // One door is the two-metre template at half its width.
  if (n == 1) {
    const Engine::Vector3 scale = (*first)->transform()->localScale();
    (*first)->transform()->SetLocalScale({scale.x * 0.5f, scale.y, scale.z});
  }
  AddState(group, *first);
  // The first piece covers metres 0 to 2, so the one-metre pieces start at 2: a count of 4 adds
  // them at 2 and 3, a count of 2 adds none.
  for (std::int32_t k = 2; k < n; ++k) {
    Engine::Result<Engine::GameObject*> piece = CopyDoor(oneMetre, "sliding door piece", {static_cast<float>(k), 0, 0});
    if (!piece) return piece.status();
    AddState(group, *piece);
  }
  return {};
}

// Replaces the list that AssembleDoorways left, where a sliding entrance stands as its group, by
// the objects that carry the doorway record; SetExit reads the kind from that record. A null root
// leaves the list empty.
void TileAssembly::AssginGoEntrance(Engine::Transform* root) {
  goEntrance.clear();
  if (root == nullptr) return;
  for (ZARARezaz::DoorwayStructure* doorway :
       root->gameObject()->GetComponentsInChildren<ZARARezaz::DoorwayStructure>())
    if (doorway->data && IsEntranceKind(doorway->data->type)) goEntrance.emplace_back(doorway->gameObject());
}

Engine::Status TileAssembly::SetExit() {
  // Exits are detached from the home, so they outlive it and have to be destroyed here; one that
  // is already gone reads as null and is passed over.
  for (const Engine::Ref<HomeExit>& exit : _exit)
    if (HomeExit* live = exit.get()) Engine::Destroy(live->gameObject());
  _exit.clear();
  const Engine::Ref<Engine::GameObject> warp =
      ResourceManager::Load<Engine::GameObject>("Blueprints/TownWarp", ".blueprint");
  for (const Engine::Ref<Engine::GameObject>& entrance : goEntrance) {
    Engine::GameObject* g = entrance.get();
    if (g == nullptr) continue;
    Engine::Result<Engine::GameObject*> copy = ShellParts::Copy(warp, "Blueprints/TownWarp");
    if (!copy) return copy.status();
    Engine::Transform* w = (*copy)->transform();
    // The doorway is the parent only for a while, so that the pose below can be given in its own
    // axes.
    w->SetParent(g->transform(), true);
    w->SetLocalPosition({0.5f, 0.2f, 0});
    w->SetLocalScale({0.5f, 0.5f, 0.5f});
    w->SetLocalEulerAngles({0, 90, 0});
    if (auto* doorway = g->GetComponent<ZARARezaz::DoorwayStructure>(); doorway && doorway->data) {
      const DoorwayType type = doorway->data->type;
      if (type == DoorwayType::EntranceSingle || type == DoorwayType::EntranceSliding) _entranceTransform = w;
      // The exit moves from 0.5 to 1.5 along the doorway's x axis. The offset stretches with the
      // doorway: a double door of length 3 has an x scale of 1.5, which puts the exit 2.25 metres
      // from its anchor.
      if (type == DoorwayType::EntranceDouble || type == DoorwayType::EntranceSliding2M)
        w->SetLocalPosition({1.5f, 0.2f, 0});
    }
    auto* exit = (*copy)->GetComponent<HomeExit>();
    if (exit == nullptr) return Engine::Status(Engine::StatusCode::NotFound, "town warp without a HomeExit");
    // Must follow the pose above. That pose turns with the doorway, so doorways laid in opposite
    // directions start with opposite exits, yet both have to end up facing the walls.
    exit->UpdateRay();
    _exit.emplace_back(exit);
    // Lets go of the doorway but keeps the world pose, so the exit becomes an object at the top of
    // the scene.
    w->SetParent(nullptr, true);
  }
  return {};
}

}  // namespace Plimora
