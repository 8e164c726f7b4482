// FurnitureManager's grouping of kitchen runs that meet into one L- or U-shaped kitchen, and the
// orientation of the grouped runs at the corners where they meet.
#include <algorithm>

#include "plimora/floorplan/FurnitureManager.h"
#include "plimora/floorplan/FurnitureMath.h"

namespace Plimora {
namespace {

using Engine::Vector3;
using namespace FurnitureMath;

// Closed rectangles overlap or touch.
bool Meet(const SymbolInfo& a, const SymbolInfo& b) {
  // The anchor posV3 is the corner with the largest x and smallest z, so width runs toward -x and
  // height toward +z. With inclusive comparisons a shared edge counts: z 100 plus height 60 meets
  // a run starting at z = 160.
  return a.posV3.z + static_cast<float>(a.height) >= b.posV3.z &&
         a.posV3.x - static_cast<float>(a.width) <= b.posV3.x && a.posV3.x >= b.posV3.x - static_cast<float>(b.width) &&
         a.posV3.z <= b.posV3.z + static_cast<float>(b.height);
}

void AddOnce(SymbolList& group, const std::shared_ptr<SymbolInfo>& run) {
  const bool known = std::any_of(group.begin(), group.end(),
                                 [&](const std::shared_ptr<SymbolInfo>& s) { return s->symbolID == run->symbolID; });
  if (!known) group.push_back(run);
}

// Corner 0 is the anchor, 1 lies across the height, 2 is diagonal and 3 lies across the width.
// RunDirection's tables depend on this order, which differs from the one in GetCrosses.
Corners RunCorners(const SymbolInfo& s) {
  const Vector3 p = s.posV3;
  const float w = static_cast<float>(s.width);
  const float h = static_cast<float>(s.height);
  return {p, Vector3(p.x, 0, p.z + h), Vector3(p.x - w, 0, p.z + h), Vector3(p.x - w, 0, p.z)};
}

// Along the run's longer side, away from its meeting corner k.
Vector3 RunDirection(const SymbolInfo& run, const Corners& c, int k) {
  // Each entry names the corner at the other end of the longer side: 0 pairs with 3 when wider,
  // with 1 when taller. A square run uses kTaller.
  static constexpr int kWider[4] = {3, 2, 1, 0};
  static constexpr int kTaller[4] = {1, 0, 3, 2};
  return Normalise(c[run.height < run.width ? kWider[k] : kTaller[k]] - c[k]);
}

// Needs run.dir and other.center set beforehand. The front turns to the side of dir on which the
// other run's centre lies.
void FaceToward(SymbolInfo& run, Vector3 corner, const SymbolInfo& other) {
  const float a = SignedAngle(run.dir, Normalise(other.center - corner));
  run.forwardV3 = 0 < a && a < 180 ? YawPlus90(run.dir) : YawMinus90(run.dir);
}

}  // namespace

SymbolList FurnitureManager::DivideKitchenGroups(const SymbolList& kitchens) {
  SymbolList group;
  int pairs = 0;
  for (std::size_t j = 0; j + 1 < kitchens.size(); ++j)
    for (std::size_t k = j + 1; k < kitchens.size(); ++k) {
      const std::shared_ptr<SymbolInfo>& a = kitchens[j];
      const std::shared_ptr<SymbolInfo>& b = kitchens[k];
      if (a->symbolID == b->symbolID || !Meet(*a, *b)) continue;
      AddOnce(group, b);
      AddOnce(group, a);
      ++pairs;
    }
  // One meeting pair makes an L and two make a U; with another count no group is stored, yet the
  // runs that met are still returned.
  const char* key = pairs == 2 ? "typeC" : pairs == 1 ? "typeL" : nullptr;
  if (key == nullptr) {
    GenKitchenModules();
    return group;
  }
  kitchenGroups[key] = std::move(group);
  GenKitchenModules();
  // GenKitchenModules rewrites the stored list, so it is read back by key, group having been moved
  // from.
  return kitchenGroups[key];
}

void FurnitureManager::GenKitchenModules() {
  SymbolList result;
  for (auto& [key, runs] : kitchenGroups) {
    std::sort(runs.begin(), runs.end(), SymbolComparer());
    std::reverse(runs.begin(), runs.end());
    // A zero origin means "not oriented yet" to CalcOriginDirForward, so old origins must go
    // first.
    for (const std::shared_ptr<SymbolInfo>& run : runs) run->origin = Vector3::zero();
    const std::size_t n = runs.size();
    // Runs are paired in a ring, (0,1), (1,2), (2,0) for three; two runs would meet the same pair
    // twice.
    const std::size_t pairCount = n == 2 ? 1 : n < 2 ? 0 : n;
    for (std::size_t i = 0; i < pairCount; ++i) {
      const std::size_t k = (i + 1) % n;
      const Corners p = RunCorners(*runs[i]);
      const Corners q = RunCorners(*runs[k]);
      for (int a = 0; a < 4; ++a)
        for (int b = 0; b < 4; ++b)
          if ((p[a] - q[b]).magnitude() < 10) {
            const SymbolList oriented = CalcOriginDirForward(runs[i], runs[k], p, q, a, b);
            result.insert(result.end(), oriented.begin(), oriented.end());
          }
    }
    runs = result;
  }
}

SymbolList FurnitureManager::CalcOriginDirForward(const std::shared_ptr<SymbolInfo>& moduleA,
                                                  const std::shared_ptr<SymbolInfo>& moduleB, const Corners& p,
                                                  const Corners& q, int i, int j) {
  SymbolInfo& a = *moduleA;
  SymbolInfo& b = *moduleB;
  // Both flags are taken before anything is written, because the return value lists just the runs
  // oriented by this call.
  const bool aSet = !IsZero(a.origin);
  const bool bSet = !IsZero(b.origin);
  if (aSet && bSet) return {};
  if (!bSet) {
    b.origin = ToWorld(q[j]);
    b.dir = RunDirection(b, q, j);
    FaceToward(b, q[j], a);
    if (aSet) return {moduleB};
    // Both runs start at b's corner, even where the matched corners lie a few plan units apart.
    a.origin = ToWorld(q[j]);
  } else if ((b.origin - p[i]).magnitude() > 1) {
    // b's origin is a world position and p[i] a plan one; they are compared as they stand.
    a.origin = b.origin + b.dir * (0.7f + static_cast<float>(b.moduleCnt));
  }
  a.dir = RunDirection(a, p, i);
  FaceToward(a, p[i], b);
  if (!bSet) return {moduleA, moduleB};
  return {moduleA};
}

}  // namespace Plimora
