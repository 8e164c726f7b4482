// TownRoute: a way on foot across a place that keeps clear of whatever a walker should not touch on
// the way: solid colliders at body height and every trigger volume (store doors, scene-change areas,
// zone gates, entrances, talk ranges), each widened by the walker's reach, except those the caller lets
// through and those the walker stands in already. Planned on a grid of metre cells (A*, eight
// neighbours) over the box of the obstacles and the two points; the result is the points to walk to in
// order, ending at the target, or empty when nothing leads there. Main thread.
#pragma once

#include <functional>
#include <vector>

#include "engine/math/Vector3.h"

namespace Engine {
class Collider;
}

namespace Plimora::Headless {

class TownRoute {
 public:
  using Passable = std::function<bool(const Engine::Collider&)>;
  static constexpr float kCell = 1.0f;
  static constexpr float kClearance = 0.9f;  // the player's capsule and a little room
  static constexpr int kMostCells = 400 * 400;

  static std::vector<Engine::Vector3> Plan(Engine::Vector3 from, Engine::Vector3 to, const Passable& passable);
};

}  // namespace Plimora::Headless
