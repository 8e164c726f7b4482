// FurnitureManager's kitchen runs: the wall a run leans on, the line it is filled along and the way
// it faces, and its one-unit modules, with a stove or sink module where a sub-symbol lies.
#include <cmath>
#include <map>
#include <string>

#include "engine/core/Log.h"
#include "engine/core/Transform.h"
#include "plimora/floorplan/FurnitureManager.h"
#include "plimora/floorplan/FurnitureMath.h"

namespace Plimora {
namespace {

using Engine::Vector3;
using namespace FurnitureMath;
using Colors = FloorplanColors;
using Fixtures = std::map<std::int32_t, std::string>;

// All four pairings are compared because two touching walls may be drawn in either direction.
bool SharesEnd(const WallInfo& a, const WallInfo& b) {
  return IsZero(a.startPosV3 - b.startPosV3) || IsZero(a.startPosV3 - b.endPosV3) ||
         IsZero(a.endPosV3 - b.startPosV3) || IsZero(a.endPosV3 - b.endPosV3);
}

bool StrictlyBetween(float value, float a, float b) { return std::fmin(a, b) < value && value < std::fmax(a, b); }

// The wall whose span holds the run's centre along the run.
const std::shared_ptr<WallInfo>* SpanningWall(const SymbolInfo& run, const std::shared_ptr<WallInfo>& a,
                                              const std::shared_ptr<WallInfo>& b) {
  const bool wider = run.height < run.width;
  // When both walls hold the centre, a wins. The result points at the caller's own shared_ptr, so
  // it must be copied before that list changes.
  for (const std::shared_ptr<WallInfo>* wall : {&a, &b}) {
    const Vector3 s = (*wall)->startPosV3;
    const Vector3 e = (*wall)->endPosV3;
    if (wider ? StrictlyBetween(run.center.x, s.x, e.x) : StrictlyBetween(run.center.z, s.z, e.z)) return wall;
  }
  return nullptr;
}

}  // namespace

// False means that no wall was found to lean on, while an error status means that a step failed.
// The wall chosen here only decides between the straight and the slanted path; each path gets the
// whole candidate list and settles its own leaning wall.
Engine::Result<bool> FurnitureManager::ProcessKitchen(Engine::GameObject* parent, const RoomInfo* candidRoom,
                                                      SymbolInfo& symbol, const SymbolList& kitchens,
                                                      const SymbolList& kitchenSubs) {
  Engine::Result<CandidateWalls> walls = FindCandidateWalls(candidRoom, symbol);
  if (!walls) return walls.status();
  if (walls->empty()) return false;
  // A wall crossing the run twice wins at once; otherwise the nearest one along the run's long side.
  const CandidateWall* chosen = nullptr;
  float best = 100;
  const bool wider = symbol.width > symbol.height;
  for (const CandidateWall& entry : *walls) {
    // This also limits the crossing test below: after a wall along the run at distance 40 is
    // chosen, a crossing wall at 50 is no longer looked at. Walls 100 or more away, or no longer
    // than 20, are left out.
    if (!(entry.second < best && entry.first->length > 20)) continue;
    if (GetCrosses(*entry.first, symbol, false).size() == 2) {
      chosen = &entry;
      break;
    }
    const Vector3 u = WallDirection(*entry.first);
    // Above 0.9 means within about 26 degrees of the axis. A square run counts as not wider and so
    // takes walls along z.
    if ((std::fabs(u.x) > 0.9f && wider) || (std::fabs(u.z) > 0.9f && !wider)) chosen = &entry, best = entry.second;
  }
  // With no crossing or aligned wall, the nearest one in whatever direction is taken, under the
  // same distance and length limits. This is how a wall that neither crosses the run twice nor
  // follows it can still lead to the slanted path.
  if (chosen == nullptr) {
    best = 100;
    for (const CandidateWall& entry : *walls)
      if (entry.second < best && entry.first->length > 20) chosen = &entry, best = entry.second;
  }
  if (chosen == nullptr) return false;
  if (CheckWallOrientation(*chosen)) return KitchenStraight(parent, candidRoom, symbol, *walls, kitchens, kitchenSubs);

  std::shared_ptr<WallInfo> lean;
  const std::vector<Vector3> crosses = SlantedLean(*walls, symbol, lean);
  if (!lean) return false;
  if (Engine::Status marked = MarkRebuilt(*candidRoom, lean->wallID); !marked.ok()) return marked;
  if (Engine::Status laid = AssembleKitchenDiagonal(parent, *lean, symbol, crosses, kitchenSubs); !laid.ok())
    return laid;
  return true;
}

Engine::Result<bool> FurnitureManager::KitchenStraight(Engine::GameObject* parent, const RoomInfo* candidRoom,
                                                       SymbolInfo& symbol, const CandidateWalls& walls,
                                                       const SymbolList& kitchens, const SymbolList& kitchenSubs) {
  WallList parallel;
  const bool taller = symbol.height > symbol.width;
  for (const auto& [wall, distance] : walls) {
    const Vector3 u = WallDirection(*wall);
    if (taller ? distance <= 30 && std::fabs(u.z) > 0.9f
               : distance <= 30 && wall->length >= 20 && std::fabs(u.x) > 0.9f)
      parallel.push_back(wall);
  }
  // With no wall along the run within 30, all candidates are used instead, and the flag makes
  // KitchenOriginAndFacing take the facing from the run's direction and not from the wall.
  const bool isIgnoreWall = parallel.empty();
  if (isIgnoreWall)
    for (const CandidateWall& entry : walls) parallel.push_back(entry.first);

  // An empty wallID stands for no wall chosen yet. The object itself is never null, so the ID can
  // be read throughout the loop.
  auto lean = std::make_shared<WallInfo>();
  if (parallel.size() == 1) lean = parallel[0];
  if (parallel.size() >= 2) {
    // Marks left from earlier would make the loop below skip these walls, so they are cleared
    // first.
    for (const std::shared_ptr<WallInfo>& wall : parallel) wall->isOccupied = false;
    for (std::size_t i = 0; i + 1 < parallel.size(); ++i) {
      if (parallel[i]->isOccupied) continue;
      for (std::size_t k = i + 1; k < parallel.size(); ++k) {
        // Starting from the current lean means that a pair which neither touches nor spans the
        // run's centre changes nothing.
        Engine::Result<std::shared_ptr<WallInfo>> next = lean;
        // Once a wall is chosen it can only grow, by merging with a wall that shares an end with
        // it; a spanning wall no longer replaces it.
        if (!lean->wallID.empty()) {
          if (SharesEnd(*lean, *parallel[k])) next = MergeWalls({lean, parallel[k]});
        } else if (SharesEnd(*parallel[i], *parallel[k])) {
          next = MergeWalls({parallel[i], parallel[k]});
        } else if (const std::shared_ptr<WallInfo>* spanning = SpanningWall(symbol, parallel[i], parallel[k])) {
          next = *spanning;
        }
        if (!next) return next.status();
        lean = *next;
      }
    }
  }
  // All gathered walls are marked, not just the leaning one, and this happens even if no lean was
  // found and the run is not laid.
  for (const std::shared_ptr<WallInfo>& wall : parallel)
    if (Engine::Status marked = MarkRebuilt(*candidRoom, wall->wallID); !marked.ok()) return marked;
  if (lean->wallID.empty()) return false;
  if (Engine::Status laid = AssembleKitchen(parent, candidRoom, *lean, symbol, kitchens, kitchenSubs, isIgnoreWall);
      !laid.ok())
    return laid;
  return true;
}

Engine::Status FurnitureManager::AssembleKitchen(Engine::GameObject* parent, const RoomInfo* /*candidRoom*/,
                                                 const WallInfo& leanWall, SymbolInfo& symbol,
                                                 const SymbolList& /*kitchens*/, const SymbolList& kitchenSubs,
                                                 bool isIgnoreWall) {
  const auto sameRun = [&](const std::shared_ptr<SymbolInfo>& run) { return run->symbolID == symbol.symbolID; };
  // A run that meets others in more pairs than a U is listed as grouped but oriented by no group:
  // it is placed against its own wall like a run on its own.
  bool grouped = false;
  if (std::any_of(groupedKitchens.begin(), groupedKitchens.end(), sameRun)) {
    for (const auto& [key, runs] : kitchenGroups) {
      const auto run = std::find_if(runs.begin(), runs.end(), sameRun);
      if (run == runs.end()) continue;
      // A grouped run takes its orientation from the group's entry with the same ID, so its own
      // wall sets neither its direction, its origin nor its facing.
      symbol.origin = (*run)->origin;
      symbol.forwardV3 = (*run)->forwardV3;
      symbol.dir = (*run)->dir;
      grouped = true;
      break;
    }
  }
  if (!grouped)
    if (Engine::Status directed = KitchenDirection(leanWall, symbol); !directed.ok()) return directed;

  Fixtures fixtures;
  const Vector3 u = WallDirection(leanWall);
  const Vector3 base = ToWorld(leanWall.startPosV3);
  for (const std::shared_ptr<SymbolInfo>& sub : kitchenSubs) {
    if (!StrictlyInside(symbol, sub->center)) continue;
    std::int32_t key = 0;
    float nearest = 100;
    for (std::int32_t i = 0; i < symbol.moduleCnt; ++i) {
      const Vector3 p = base + u * static_cast<float>(i);
      Engine::Debug::Trace("kitchen module point " + p.ToString());
      const float distance = (ToWorld(sub->center) - p).magnitude();
      if (distance < nearest) key = i, nearest = distance;
    }
    // A second fixture on the last module moves one back: with three modules, a taken key 2
    // becomes 1. With a single module the key becomes -1, which no module has, so that fixture is
    // not placed.
    if (!fixtures.empty() && fixtures.count(key) != 0 && key == symbol.moduleCnt - 1) key -= 1;
    // A module takes one fixture: a later sub-symbol for a taken module is not placed.
    fixtures.emplace(key, sub->hexColor);
  }
  if (!grouped)
    if (Engine::Status faced = KitchenOriginAndFacing(leanWall, symbol, isIgnoreWall); !faced.ok()) return faced;
  return LayKitchenModules(parent, symbol, symbol.origin, symbol.dir, symbol.forwardV3, symbol.moduleCnt, fixtures);
}

Engine::Status FurnitureManager::KitchenDirection(const WallInfo& leanWall, SymbolInfo& symbol) {
  const std::vector<Vector3> crosses = GetCrosses(leanWall, symbol, true);
  const float dS = (symbol.center - leanWall.startPosV3).magnitude();
  const float dE = (symbol.center - leanWall.endPosV3).magnitude();
  // A centre equally far from both ends needs no crossings. The run then follows the wall from
  // start to end, which agrees with KitchenOriginAndFacing choosing the start on a tie.
  if (dS == dE) {
    symbol.dir = WallDirection(leanWall);
    return {};
  }
  if (crosses.size() < 2)
    return Engine::Status(Engine::StatusCode::NotFound, "the kitchen run's wall does not cross it twice");
  // The run heads away from the wall end nearer its centre. On a wall from x = 0 to 300, a centre
  // at 80 with crossings at 20 and 140 gives +x; a centre at 220 with crossings at 160 and 280
  // gives -x.
  const Vector3 e = dS < dE ? leanWall.startPosV3 : leanWall.endPosV3;
  const bool firstNear = (crosses[0] - e).magnitude() < (crosses[1] - e).magnitude();
  symbol.dir = Normalise(firstNear ? crosses[1] - crosses[0] : crosses[0] - crosses[1]);
  return {};
}

Engine::Status FurnitureManager::KitchenOriginAndFacing(const WallInfo& leanWall, SymbolInfo& symbol,
                                                        bool isIgnoreWall) {
  const Vector3 start = leanWall.startPosV3;
  const Vector3 end = leanWall.endPosV3;
  const Vector3 pos = symbol.posV3;
  const float width = static_cast<float>(symbol.width);
  const float height = static_cast<float>(symbol.height);
  // A run of 240 on a wall of 200 is 40 longer and takes the corner search; on a wall of 235 it is
  // only 5 longer and starts at the end nearer its centre.
  if (static_cast<float>(std::max(symbol.width, symbol.height)) - leanWall.length > 10) {
    // A run longer than its wall starts at the wall end nearest to one of its corners.
    float nearest = 100;
    // The box extends from pos toward -x and +z. If no corner is within 100 of a wall end,
    // symbol.origin keeps the value it came with.
    const Vector3 corners[] = {pos, Vector3(pos.x, 0, pos.z + height), Vector3(pos.x - width, 0, pos.z),
                               Vector3(pos.x - width, 0, pos.z + height)};
    for (const Vector3 corner : corners)
      for (const Vector3 wallEnd : {start, end})
        if ((wallEnd - corner).magnitude() < nearest)
          symbol.origin = ToWorld(wallEnd), nearest = (wallEnd - corner).magnitude();
  } else {
    symbol.origin = ToWorld((symbol.center - start).magnitude() > (symbol.center - end).magnitude() ? end : start);
  }
  if (isIgnoreWall) {
    symbol.forwardV3 = YawPlus90(symbol.dir);
    // Modules are laid 0.7 out along the facing, so stepping back a whole unit puts them 0.3
    // behind the original line.
    symbol.origin = symbol.origin - symbol.forwardV3;
    return {};
  }
  Engine::Result<Vector3> inside = InsideOf(leanWall, 2);
  if (!inside) return inside.status();
  Vector3 f = Normalise(*inside - (start + end) / 2);
  const Vector3 v = DistancePoint2Vector(symbol.center, start, end);
  if (v.magnitude() < 100) {
    const Vector3 n = Normalise(v);
    const float a = SignedAngle(f, n);
    // The room's side is the default, but a centre within 100 of the wall overrules it when the
    // two directions differ by more than 45 degrees, as when the run lies on the wall's other
    // side.
    if (a < -45 || a > 45) f = n;
  }
  symbol.forwardV3 = f;
  return {};
}

Engine::Status FurnitureManager::AssembleKitchenDiagonal(Engine::GameObject* parent, const WallInfo& leanWall,
                                                         SymbolInfo& symbol, const std::vector<Vector3>& crosses,
                                                         const SymbolList& kitchenSubs) {
  if (crosses.size() < 2)
    return Engine::Status(Engine::StatusCode::NotFound, "the kitchen run's slanted wall does not cross it twice");
  // The slanted path counts its modules from the span between the crossings and does not use
  // symbol.moduleCnt.
  const std::int32_t count = UnitCount((crosses[0] - crosses[1]).magnitude(), scaleFactor);
  const bool fromFirst = (crosses[0] - leanWall.endPosV3).magnitude() < (crosses[1] - leanWall.endPosV3).magnitude();
  const Vector3 start = fromFirst ? crosses[0] : crosses[1];
  const Vector3 d = Normalise(fromFirst ? crosses[1] - crosses[0] : crosses[0] - crosses[1]);
  Fixtures fixtures;
  for (const std::shared_ptr<SymbolInfo>& sub : kitchenSubs) {
    if (!StrictlyInside(symbol, sub->center)) continue;
    std::int32_t key = 0;
    float nearest = 100;
    for (std::int32_t i = 0; i < count; ++i) {
      // Slots are measured at whole units from the start, along the line the modules are laid on.
      // A sub-symbol 1.4 units along it is 1.4, 0.4 and 0.6 from the first three points, so it
      // takes key 1.
      const float distance = (ToWorld(sub->center) - (ToWorld(start) + d * static_cast<float>(i))).magnitude();
      if (distance < nearest) key = i, nearest = distance;
    }
    // The first sub-symbol keeps a slot. A later one for the same slot is dropped, with no move to
    // a neighbour as on the straight path.
    fixtures.emplace(key, sub->hexColor);
  }
  Engine::Result<Vector3> inside = InsideOf(leanWall, 2);
  if (!inside) return inside.status();
  Vector3 f = Normalise(*inside - (leanWall.startPosV3 + leanWall.endPosV3) / 2);
  const Vector3 v = DistancePoint2Vector(symbol.center, leanWall.startPosV3, leanWall.endPosV3);
  // Within 100 of the wall the centre's side decides outright, with no 45 degree test; farther
  // away the room's side stands.
  if (v.magnitude() < 100) f = Normalise(v);
  symbol.forwardV3 = f;
  return LayKitchenModules(parent, symbol, ToWorld(start), d, f, count, fixtures);
}

Engine::Status FurnitureManager::LayKitchenModules(Engine::GameObject* parent, const SymbolInfo& run, Vector3 origin,
                                                   Vector3 dir, Vector3 facing, std::int32_t count,
                                                   const std::map<std::int32_t, std::string>& fixtures) {
  const bool cabinets = run.hexColor == Colors::KitchenCabinet;
  for (std::int32_t i = 0; i < count; ++i) {
    const auto fixture = fixtures.find(i);
    // The view refers to text held by fixtures, which outlives the loop. A slot without a fixture,
    // or with a colour that is neither stove nor sink, gets the plain module.
    const std::string_view code = fixture == fixtures.end() ? std::string_view() : std::string_view(fixture->second);
    const Engine::Ref<Engine::GameObject>& original = code == Colors::Stove  ? (cabinets ? stoveWithCloset : stove)
                                                      : code == Colors::Sink ? (cabinets ? sinkWithCloset : sink)
                                                                             : (cabinets ? topClosetKitchen : moduleM);
    // With origin (1, 0, 2), direction +x and facing +z, the first module stands at (1.7, 0, 2.7)
    // and the second at (2.7, 0, 2.7).
    Engine::Result<Engine::GameObject*> module =
        AddModule(original, parent, origin + dir * (static_cast<float>(i) + 0.7f) + facing * 0.7f);
    if (!module) return module.status();
    // theta is not a local, so it keeps this facing after the call; a count of zero leaves it
    // unchanged.
    theta = SignedAngle(Vector3::forward(), facing);
    (*module)->transform()->SetRotation(Yaw(theta));
  }
  return {};
}

}  // namespace Plimora
