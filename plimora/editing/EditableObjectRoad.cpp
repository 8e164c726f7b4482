// EditableObject: the joints of a road piece and the sweep for neighbouring pieces.
#include <string_view>
#include <utility>
#include <vector>

#include "engine/core/GameObject.h"
#include "engine/physics/BoxCollider.h"
#include "engine/physics/Physics.h"
#include "plimora/editing/EditableObject.h"
#include "plimora/editing/MiboTownEditor.h"

namespace Plimora {
namespace {

// A child counts as a joint when its name begins with one of these, so the tail, as in
// ConnectCollider_A_1, is free.
constexpr std::pair<std::string_view, RoadEditType> kConnectPrefixes[] = {
    {"ConnectCollider_A_", RoadEditType::AType},
    {"ConnectCollider_B_", RoadEditType::BType},
    {"ConnectCollider_C_", RoadEditType::CType},
};

}  // namespace

bool EditableObject::SetTargetConnectCollider() {
  bool found = false;
  // The name decides the type, the box's shape the side. A matching name alone makes the result
  // true, even when SetRoadVector finds no side and stores nothing.
  for (Engine::BoxCollider* box : gameObject()->GetComponentsInChildren<Engine::BoxCollider>(true)) {
    for (const auto& [prefix, type] : kConnectPrefixes) {
      if (!box->gameObject()->name().starts_with(prefix)) continue;
      SetRoadVector(type, *box);
      found = true;
    }
  }
  return found;
}

void EditableObject::SetRoadVector(RoadEditType roadType, Engine::BoxCollider& collider) {
  // The joint's side follows from where its thin box sits on the piece.
  const Engine::Vector3 c = collider.center();
  const Engine::Vector3 s = collider.size();
  Direction side = Direction::None;
  // A box with any x size is judged by the sign of its centre's z, and x is read only when the x
  // size is zero. Centre (0, 0, 1) with size (1, 0.1, 0.1) gives Down; centre (-1, 0, 0) with size
  // (0, 1, 1) gives Right.
  if (s.x != 0) {
    if (c.z > 0) side = Direction::Down;
    if (c.z < 0) side = Direction::Up;
  } else if (s.z != 0) {
    const bool atCentre = c.x == 0 && c.y == 0 && c.z == 0;
    if (c.x < 0 || atCentre) side = Direction::Right;
    if (c.x > 0) side = Direction::Left;
  }
  if (side != Direction::None) SetRoadEditData(roadType, side, collider);
}

void EditableObject::SetRoadEditData(RoadEditType type, Direction direction, Engine::BoxCollider& collider) {
  if (!roadEditData) roadEditData.emplace();
  // The first joint of a side wins in both maps, and the side is listed only when it was newly
  // inserted, so gatheredSides holds no duplicates.
  if (roadEditData->roadTypeDic.try_emplace(direction, type).second) roadEditData->gatheredSides.push_back(direction);
  roadEditData->roadColiderDic.try_emplace(direction, &collider);
}

Engine::Vector3 EditableObject::GetColliderBound(Direction direction) {
  if (editCollider && !editCollider->activeSelf()) editCollider->SetActive(true);
  const Engine::Vector3 extents = EditBounds().extents;
  if (direction == Direction::Up || direction == Direction::Down) return {0, 0, extents.z};
  return {extents.x, 0, 0};
}

// Sweeps the edit box by its own length towards the side. A road 2 wide at the origin reaches x =
// 3 and so meets a neighbour that starts at x = 2. Directions outside the four sides give false.
bool EditableObject::CheckAroundOverlap(Direction roadEditButton) const {
  const int index = static_cast<int>(roadEditButton) - static_cast<int>(Direction::Up);
  if (index < 0 || index >= static_cast<int>(targetVector.size())) return false;
  const Engine::Vector3 v = targetVector[static_cast<std::size_t>(index)];
  const Engine::Bounds bounds = EditBounds();
  const float length = v.x != 0 ? bounds.size().x : bounds.size().z;
  const MiboTownEditor* editor = MiboTownEditor::Instance();
  for (const Engine::RaycastHit& hit :
       Engine::Physics::BoxCastAll(bounds.center, bounds.extents, v, Engine::Quaternion::identity(), length)) {
    Engine::Collider* collider = hit.collider();
    if (!collider || collider == _editCol.get()) continue;
    // Only colliders the editor lists as edit colliders block; without an editor nothing does.
    if (editor && editor->IsInEditCol(collider)) return true;
  }
  return false;
}

}  // namespace Plimora
