/*
 * Decides whether a plan may be built, by testing its numbers and then estimating its objects.
 * Check goes first through the scale, the walls and the doorways, because CountObjects divides by
 * the scale and dereferences walls and doorways without testing them. The first failed test ends
 * the check and names the cause in an OutOfRange status.
 */
#include "plimora/floorplan/ShellLimits.h"

#include <cmath>
#include <string>

#include "plimora/floorplan/FloorBounds.h"

namespace Plimora {
namespace {

// Positions are in file units, and dividing by the scale gives metres: at scale 50, x = 10000 is
// exactly 200 and still passes. The height y only has to be finite.
bool Within(Engine::Vector3 p, float scale) {
  const auto inside = [scale](float v) { return std::isfinite(v) && std::abs(v) / scale <= ShellLimits::kMaxExtent; };
  return inside(p.x) && std::isfinite(p.y) && inside(p.z);
}

// Rounds up, so 3.2 counts as 4; zero, negative and NaN extents count as 0.
std::int64_t Span(double extent) { return extent > 0 ? static_cast<std::int64_t>(std::ceil(extent)) : 0; }

// Doors 0, 1, 2 and 3 give 0, 1, 1 and 2 pieces.
std::int64_t SlidingPieces(std::int32_t doorCnt) { return doorCnt <= 0 ? 0 : doorCnt == 1 ? 1 : doorCnt - 1; }

Engine::Status Refuse(const std::string& why) {
  return Engine::Status(Engine::StatusCode::OutOfRange, "vector file refused: " + why);
}

}  // namespace

Engine::Status ShellLimits::Check(const Floorplan3DInfo& plan) {
  if (!std::isfinite(plan.scale) || plan.scale <= 0) return Refuse("scale " + std::to_string(plan.scale));
  for (const std::shared_ptr<WallInfo>& wall : plan.walls)
    if (!wall || !Within(wall->startPosV3, plan.scale) || !Within(wall->endPosV3, plan.scale))
      return Refuse("wall " + (wall ? wall->wallID : std::string()) + " outside the plan");
  for (const std::shared_ptr<DoorInfo>& door : plan.doorways)
    if (!door || !Within(door->startPosV3, plan.scale) || !std::isfinite(door->length) ||
        !std::isfinite(door->orientationV3.sqrMagnitude()))
      return Refuse("doorway " + (door ? door->doorID : std::string()) + " outside the plan");
  // Exactly kMaxObjects is still accepted.
  if (const std::int64_t objects = CountObjects(plan); objects > kMaxObjects)
    return Refuse(std::to_string(objects) + " objects");
  return {};
}

std::int64_t ShellLimits::CountObjects(const Floorplan3DInfo& plan) {
  FloorBounds bounds;
  std::int64_t objects = 0;
  for (const std::shared_ptr<WallInfo>& wall : plan.walls) {
    bounds.Grow(wall->startPosV3, wall->endPosV3);
    const float length = (wall->endPosV3 - wall->startPosV3).magnitude() / plan.scale;
    objects += 2 + Span(length);  // the group and its cell at most, then the tiles
  }
  for (const std::shared_ptr<DoorInfo>& door : plan.doorways) objects += 1 + SlidingPieces(door->doorCnt);
  for (const std::shared_ptr<SymbolInfo>& symbol : plan.symbols) {
    if (!symbol) continue;
    // The diagonal is at least as long as either side, so it covers every way of laying the
    // modules. A 3 by 4 symbol at scale 1 has diagonal 5 and counts 2 + 5 = 7.
    const double diagonal = std::hypot(static_cast<double>(symbol->width), static_cast<double>(symbol->height));
    // Its group, then the modules laid one unit apart along its sides or across it.
    objects += 2 + Span(diagonal / plan.scale);
  }
  const double scale = plan.scale;
  const double columns = (bounds.max.x - bounds.min.x) / scale + bounds.min.x / scale + 1;
  const double rows = (bounds.max.z - bounds.min.z) / scale + bounds.min.z / scale + 1;
  return objects + Span(columns) * Span(rows);
}

}  // namespace Plimora
