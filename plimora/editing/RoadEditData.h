// RoadEditData: how a road piece joins its neighbours: per side the collider that marks the joint
// and the joint's kind, the side the road was last extended to, and the piece it hangs on. Direction
// and RoadEditType are the side and joint enumerations. Owned by the piece's EditableObject; main
// thread only.
#pragma once

#include <cstdint>
#include <map>
#include <vector>

#include "engine/core/Ref.h"
#include "engine/physics/BoxCollider.h"

namespace Plimora {

class EditableObject;

// Up, Left, Down and Right are screen sides of the road-edit camera view.
enum class Direction : std::int32_t { None = 0, Create = 1, Up = 2, Left = 3, Down = 4, Right = 5 };

enum class RoadEditType : std::int32_t { None = 0, AType = 1, BType = 2, CType = 3 };

struct RoadEditData {
  std::map<Direction, Engine::Ref<Engine::BoxCollider>> roadColiderDic;
  std::map<Direction, RoadEditType> roadTypeDic;
  Direction nextDir = Direction::None;
  Engine::Ref<EditableObject> prevTarget;
  // The sides in the order their joints were found: a new piece turns to the first matching one.
  std::vector<Direction> gatheredSides;
};

}  // namespace Plimora
