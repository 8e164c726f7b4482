/*
 * Finds a walking route over a flat grid with A*. Colliders become widened rectangles on the
 * ground, the grid is sized to hold both end points and the obstacles near them, and cells whose
 * centres lie in a rectangle are blocked. The search then records each cell's cheapest
 * predecessor, and the route is read back from the goal.
 */
#include "apps/plimora/TownRoute.h"

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <limits>
#include <queue>

#include "engine/core/Objects.h"
#include "engine/physics/Collider.h"

namespace Plimora::Headless {
namespace {

struct RouteRect {
  float minX, minZ, maxX, maxZ;
  bool Holds(float x, float z) const { return x >= minX && x <= maxX && z >= minZ && z <= maxZ; }
};

// Whether the box reaches into the height a walker standing at y passes through.
bool AtBodyHeight(const Engine::Bounds& box, float y) { return box.min().y < y + 1.8f && box.max().y > y + 0.3f; }

// The passable callback is asked about enabled colliders alone, and must hold a callable, since
// calling an empty std::function throws.
std::vector<RouteRect> RouteObstacles(Engine::Vector3 from, const TownRoute::Passable& passable) {
  std::vector<RouteRect> rects;
  for (Engine::Collider* collider : Engine::FindObjectsOfType<Engine::Collider>()) {
    if (!collider->enabled() || passable(*collider)) continue;
    const Engine::Bounds box = collider->bounds();
    // Drops a box with no extent on the ground; a thin wall, flat along one axis, still counts.
    if (box.size().x <= 0 && box.size().z <= 0) continue;
    if (!AtBodyHeight(box, from.y)) continue;
    // A box from x 4 to 6 blocks 3.1 to 6.9 once widened by 0.9 on each side.
    const RouteRect rect{box.min().x - TownRoute::kClearance, box.min().z - TownRoute::kClearance,
                         box.max().x + TownRoute::kClearance, box.max().z + TownRoute::kClearance};
    // The walker's own capsule, and a volume it stands in, are left behind, not walked round.
    if (rect.Holds(from.x, from.z)) continue;
    rects.push_back(rect);
  }
  return rects;
}

}  // namespace

std::vector<Engine::Vector3> TownRoute::Plan(Engine::Vector3 from, Engine::Vector3 to, const Passable& passable) {
  const std::vector<RouteRect> obstacles = RouteObstacles(from, passable);
  float minX = std::min(from.x, to.x), maxX = std::max(from.x, to.x);
  float minZ = std::min(from.z, to.z), maxZ = std::max(from.z, to.z);
  for (const RouteRect& rect : obstacles) {
    // Far-off obstacles (an indoor below the town) widen nothing: only those near the way count.
    if (rect.maxX < minX - 60 || rect.minX > maxX + 60 || rect.maxZ < minZ - 60 || rect.minZ > maxZ + 60) continue;
    // The box grows as the loop runs, so later rectangles are measured against the widened one.
    // Those left out here still block any cell they cover.
    minX = std::min(minX, rect.minX), maxX = std::max(maxX, rect.maxX);
    minZ = std::min(minZ, rect.minZ), maxZ = std::max(maxZ, rect.maxZ);
  }
  // The margin leaves free cells outside the outermost obstacles, so that a route can pass round
  // them.
  minX -= 3, minZ -= 3, maxX += 3, maxZ += 3;
  const int width = static_cast<int>(std::ceil((maxX - minX) / kCell)) + 1;
  const int depth = static_cast<int>(std::ceil((maxZ - minZ) / kCell)) + 1;
  // The product is taken in 64 bits so that a huge area cannot overflow before it is refused.
  if (static_cast<std::int64_t>(width) * depth > kMostCells) return {};
  const auto centre = [&](int cell) {
    return Engine::Vector3{minX + (cell % width) * kCell, from.y, minZ + (cell / width) * kCell};
  };
  // Rounds to the nearest cell centre, the reverse of centre, and clamps to the grid so the index
  // stays valid.
  const auto cellAt = [&](Engine::Vector3 p) {
    const int x = std::clamp(static_cast<int>(std::lround((p.x - minX) / kCell)), 0, width - 1);
    const int z = std::clamp(static_cast<int>(std::lround((p.z - minZ) / kCell)), 0, depth - 1);
    return z * width + x;
  };
  std::vector<std::uint8_t> blocked(static_cast<std::size_t>(width) * depth, 0);
  for (int cell = 0; cell < width * depth; ++cell) {
    const Engine::Vector3 c = centre(cell);
    blocked[cell] = std::any_of(obstacles.begin(), obstacles.end(), [&](const RouteRect& r) { return r.Holds(c.x, c.z); });
  }
  const int start = cellAt(from), goal = cellAt(to);
  // Either end may fall in a blocked cell, such as a target inside a trigger volume. Its
  // neighbours stay blocked, so the goal can still be out of reach.
  blocked[start] = blocked[goal] = 0;

  std::vector<float> cost(blocked.size(), std::numeric_limits<float>::infinity());
  std::vector<int> came(blocked.size(), -1);
  using Open = std::pair<float, int>;
  // std::greater puts the lowest rank on top, where rank is the cost so far plus the guess.
  std::priority_queue<Open, std::vector<Open>, std::greater<>> open;
  // Straight-line distance in cells, the same unit as the step costs.
  const auto guess = [&](int cell) {
    const float dx = static_cast<float>(cell % width - goal % width), dz = static_cast<float>(cell / width - goal / width);
    return std::sqrt(dx * dx + dz * dz);
  };
  cost[start] = 0;
  open.push({guess(start), start});
  while (!open.empty()) {
    const auto [rank, cell] = open.top();
    open.pop();
    if (cell == goal) break;
    // A cell is pushed again whenever its cost drops, and the older entry stays queued. If it was
    // pushed at cost 5 and later at 4.4, the entry for 5 is skipped here; the small tolerance
    // absorbs float rounding.
    if (rank - guess(cell) > cost[cell] + 1e-3f) continue;
    const int x = cell % width, z = cell / width;
    for (int dz = -1; dz <= 1; ++dz)
      for (int dx = -1; dx <= 1; ++dx) {
        const int nx = x + dx, nz = z + dz;
        if ((dx == 0 && dz == 0) || nx < 0 || nz < 0 || nx >= width || nz >= depth) continue;
        const int next = nz * width + nx;
        // A diagonal step cuts no corner of an obstacle.
        if (blocked[next] || blocked[z * width + nx] || blocked[nz * width + x]) continue;
        const float step = cost[cell] + ((dx != 0 && dz != 0) ? 1.4142f : 1.0f);
        if (step >= cost[next]) continue;
        cost[next] = step;
        came[next] = cell;
        open.push({step + guess(next), next});
      }
  }
  // When both points share a cell the goal has no predecessor either, yet the route is valid and
  // holds just the target.
  if (start != goal && came[goal] < 0) return {};
  // Ends at the exact target instead of its cell's centre, and leaves out the start cell: a search
  // through cells S, A, B, G collects target, B, A, which is then reversed.
  std::vector<Engine::Vector3> points{to};
  for (int cell = came[goal]; cell >= 0 && cell != start; cell = came[cell]) points.push_back(centre(cell));
  std::reverse(points.begin(), points.end());
  return points;
}

}  // namespace Plimora::Headless
