// FurnitureManager's wall geometry: distances to wall segments, the walls a symbol leans on, the
// axis and inside tests, crossings with a symbol's rectangle and the merging of collinear walls.
#include <algorithm>
#include <cmath>
#include <string>

#include "plimora/floorplan/FurnitureManager.h"
#include "plimora/floorplan/FurnitureMath.h"

namespace Plimora {
namespace {

using Engine::Vector3;
using namespace FurnitureMath;

// Stands for "the foot of the perpendicular is not on the segment". Its length of about 173
// exceeds the reach of 50 in FindCandidateWalls, so such a wall is passed over there.
const Vector3 kOffSegment(100, 100, 100);

// Takes the bounds in either order and includes both, so a foot at a wall's very end still counts.
bool Between(float value, float a, float b) { return std::fmin(a, b) <= value && value <= std::fmax(a, b); }

bool IsNaN(Vector3 v) { return std::isnan(v.x) || std::isnan(v.y) || std::isnan(v.z); }

bool Coincide(Vector3 a, Vector3 b) { return IsZero(a - b); }

Engine::Status NoRoom(const char* what) {
  return Engine::Status(Engine::StatusCode::NotFound, std::string(what) + ": the symbol has no room");
}

// Looks for the ID as a part of the wall's ID, because JoinEnds builds joined IDs: a wall named
// "a_b" is found by "a" as well as by "b". The search ends at the first match.
void MarkContaining(RoomInfo& room, const std::string& id) {
  for (const std::shared_ptr<WallInfo>& wall : room.walls)
    if (wall->wallID.find(id) != std::string::npos) {
      wall->isOccupied = true;
      return;
    }
}

// The merged wall's ends, when the two walls share one; false when they share none.
bool JoinEnds(const WallInfo& w0, const WallInfo& w1, WallInfo& merged) {
  // The shared end drops out and the two outer ends remain. If both walls start at x = 0 and run
  // to 3 and to -2, the merged wall goes from -2 to 3 with length 5. The ID begins with w0 just in
  // the first case, where w0 leads into w1.
  const WallInfo* start = nullptr;
  const WallInfo* end = nullptr;
  bool startAtEnd = false;
  bool endAtEnd = true;
  const WallInfo* first = &w1;
  if (Coincide(w0.endPosV3, w1.startPosV3)) {
    start = &w0, end = &w1, first = &w0;
  } else if (Coincide(w1.endPosV3, w0.startPosV3)) {
    start = &w1, end = &w0;
  } else if (Coincide(w1.startPosV3, w0.startPosV3)) {
    start = &w1, end = &w0, startAtEnd = true;
  } else if (Coincide(w1.endPosV3, w0.endPosV3)) {
    start = &w1, end = &w0, endAtEnd = false;
  } else {
    return false;
  }
  merged.startPosV3 = startAtEnd ? start->endPosV3 : start->startPosV3;
  merged.startPos = startAtEnd ? start->endPos : start->startPos;
  merged.endPosV3 = endAtEnd ? end->endPosV3 : end->startPosV3;
  merged.endPos = endAtEnd ? end->endPos : end->startPos;
  merged.wallID = first->wallID + "_" + (first == &w0 ? w1 : w0).wallID;
  merged.length = (merged.endPosV3 - merged.startPosV3).magnitude();
  return true;
}

}  // namespace

Vector3 FurnitureManager::DistancePoint2Vector(Vector3 point, Vector3 start, Vector3 end) {
  const Vector3 d = end - start;
  // t is the foot's position along the wall, 0 at the start and 1 at the end. For the point (-140,
  // 200) and a wall from (-100, 100) to (-100, 400) it is 1/3, the foot is (-100, 200) and the
  // result (-40, 0, 0), pointing from wall to point.
  const float t = Vector3::Dot(point - start, d) / Vector3::Dot(d, d);
  const Vector3 foot = start + d * t;
  // Set before the checks, so it changes even when the result is kOffSegment; a caller that needs
  // the foot must copy it before the next distance is measured.
  posToWall = foot;
  // A wall of zero length divides 0 by 0 and ends here.
  if (IsNaN(foot)) return kOffSegment;
  if (Between(foot.x, start.x, end.x) && Between(foot.z, start.z, end.z)) return point - foot;
  return kOffSegment;
}

// Also overwrites posToWall, through DistancePoint2Vector.
float FurnitureManager::FindNearestWall(Vector3 coord, const WallInfo& wall) {
  return DistancePoint2Vector(coord, wall.startPosV3, wall.endPosV3).magnitude();
}

Engine::Result<std::shared_ptr<WallInfo>> FurnitureManager::FindCandidateWall(const RoomInfo* candidRoom, Vector3 pos,
                                                                              std::int32_t w, std::int32_t h,
                                                                              bool isByCenter) {
  if (candidRoom == nullptr) return NoRoom("FindCandidateWall");
  auto result = std::make_shared<WallInfo>();
  float best = 1000;
  std::string foundRoom;
  // Measures from the middle of the rectangle, or from the anchor corner when isByCenter is false.
  const Vector3 p =
      isByCenter ? Vector3(pos.x - R(static_cast<float>(w) / 2), 0, pos.z + R(static_cast<float>(h) / 2)) : pos;
  for (const std::shared_ptr<WallInfo>& wall : candidRoom->walls) {
    const Vector3 a = DistancePoint2Vector(p, wall->startPosV3, wall->endPosV3);
    // Written as a negation so that a NaN distance is skipped too. Equal distances keep the
    // earlier wall.
    if (!(a.magnitude() < best)) continue;
    // Copied at once, because measuring the next wall overwrites posToWall.
    posOnWall = posToWall;
    // The axis with the larger part of the distance, signed so that it points from the wall to the
    // symbol: (-40, 0, 5) gives (-1, 0, 0). A tie goes to z.
    symbolForward = std::fabs(a.x) > std::fabs(a.z) ? Vector3(1, 0, 0) : Vector3(0, 0, 1);
    if (a.x < 0) symbolForward.x = -symbolForward.x;
    if (a.z < 0) symbolForward.z = -symbolForward.z;
    result = wall;
    foundRoom = candidRoom->roomID;
    best = a.magnitude();
  }
  result->isOccupied = true;
  RoomInfo* rebuilt = foundRoom.empty() ? nullptr : RebuiltRoom(foundRoom);
  // Also reached when no wall was accepted: foundRoom is then empty and result is still the blank
  // wall made above.
  if (rebuilt == nullptr)
    return Engine::Status(Engine::StatusCode::NotFound,
                          "no wall within 1000 of the symbol in room " + candidRoom->roomID);
  // The rebuilt room is looked up separately, so its wall is marked by ID in addition to the one
  // found here.
  MarkContaining(*rebuilt, result->wallID);
  return result;
}

Engine::Result<CandidateWalls> FurnitureManager::FindCandidateWalls(const RoomInfo* candidRoom,
                                                                    const SymbolInfo& symbol) {
  if (candidRoom == nullptr) return NoRoom("FindCandidateWalls");
  const Vector3 pos = symbol.posV3;
  const float width = static_cast<float>(symbol.width);
  const float height = static_cast<float>(symbol.height);
  CandidateWalls found;
  // Samples both long sides at steps of a seventh of their length. The last step is at six
  // sevenths, so the far ends are not sampled. A square symbol is sampled along its height.
  for (int i = 0; i < 7; ++i) {
    Vector3 samples[2];
    if (symbol.height < symbol.width) {
      const float x = pos.x - R(width / 7 * static_cast<float>(i));
      samples[0] = {x, 0, pos.z};
      samples[1] = {x, 0, pos.z + height};
    } else {
      const float z = pos.z + R(height / 7 * static_cast<float>(i));
      samples[0] = {pos.x, 0, z};
      samples[1] = {pos.x - width, 0, z};
    }
    for (Vector3 sample : samples) {
      // A wall has to be nearer than 50 plan units to be a candidate for this sample.
      float best = 50;
      const WallInfo* nearest = nullptr;
      for (const std::shared_ptr<WallInfo>& wall : candidRoom->walls) {
        const float distance = FindNearestWall(sample, *wall);
        if (distance < best) nearest = wall.get(), best = distance;
      }
      if (nearest == nullptr) continue;
      std::shared_ptr<WallInfo> first;
      // Walls that carry the same ID are reduced to the first of them, so they share one entry in
      // the result.
      for (const std::shared_ptr<WallInfo>& wall : candidRoom->walls)
        if (wall->wallID == nearest->wallID) {
          first = wall;
          break;
        }
      // Entries keep the order in which they were first found, which decides the wall that
      // CheckWallOrientation looks at; a repeated wall just lowers its distance.
      auto entry = std::find_if(found.begin(), found.end(), [&](const CandidateWall& e) { return e.first == first; });
      if (entry == found.end())
        found.emplace_back(first, best);
      else
        entry->second = std::fmin(entry->second, best);
    }
  }
  return found;
}

// Judges the list by its first entry alone; an empty list is not aligned.
bool FurnitureManager::CheckWallOrientation(const CandidateWalls& walls) {
  return !walls.empty() && CheckWallOrientation(walls.front());
}

bool FurnitureManager::CheckWallOrientation(const CandidateWall& entry) {
  const float a = SignedAngle(Vector3::right(), WallDirection(*entry.first));
  // Accepts directions less than 5 degrees from either axis, whichever way the wall runs: 3, -92
  // and 178 pass, 5 and 45 do not.
  return (-5 < a && a < 5) || (85 < a && a < 95) || (-95 < a && a < -85) || a > 175 || a < -175;
}

Vector3 FurnitureManager::FindInsideForward(const std::array<Vector3, 2>& vecs, const WallList& walls) {
  // The test line follows the axis along which the two points differ more, so it leaves the wall
  // between them instead of running along it.
  const bool alongX = std::fabs(vecs[0].x - vecs[1].x) > std::fabs(vecs[1].z - vecs[0].z);
  for (const Vector3 p : vecs) {
    int count = 0;
    for (const std::shared_ptr<WallInfo>& wall : walls) {
      // MergeWalls gives its result this thickness. Counted next to the two walls it was made
      // from, it would add a crossing and turn odd into even.
      if (wall->thickness == 2) continue;
      const Vector3 s = wall->startPosV3;
      const Vector3 e = wall->endPosV3;
      if (alongX) {
        // Skips walls that do not pass p's z. Being strict on one side, it counts a corner at
        // exactly that z consistently for the walls meeting there, and it rules out a zero divisor
        // below.
        if ((e.z > p.z) == (s.z > p.z)) continue;
        const float xc = (e.x - s.x) / (e.z - s.z) * (p.z - s.z) + s.x;
        // Comparing magnitudes counts the crossings between p and x = 0, which holds while p and
        // the walls lie on the same side of zero.
        if (std::fabs(p.x) > std::fabs(xc)) ++count;
      } else {
        if ((e.x < p.x) == (s.x < p.x)) continue;
        const float zc = (e.z - s.z) / (e.x - s.x) * (p.x - s.x) + s.z;
        if (std::fabs(p.z) < std::fabs(zc)) ++count;
      }
    }
    // An odd count means inside. The first such point wins, and zero tells the caller that neither
    // point qualified.
    if (count % 2 == 1) return p;
  }
  return Vector3::zero();
}

// Counts walls crossed on the way from the point toward +x; odd means inside. In a room with x
// from -600 to -100, the point (-200, 200) passes just the wall at x = -100. Unlike
// FindInsideForward, it counts walls of any thickness.
bool FurnitureManager::isSymbolInside(Vector3 center, const WallList& walls) {
  int count = 0;
  for (const std::shared_ptr<WallInfo>& wall : walls) {
    const Vector3 s = wall->startPosV3;
    const Vector3 e = wall->endPosV3;
    if ((center.z < e.z) == (center.z < s.z)) continue;
    if (center.x < (e.x - s.x) / (e.z - s.z) * (center.z - s.z) + s.x) ++count;
  }
  return count % 2 == 1;
}

// The mean of the start points, not the centre of the area. In a closed loop of walls each corner
// enters once.
Vector3 FurnitureManager::FindCenter(const WallList& walls) {
  if (walls.empty()) return Vector3::zero();
  Vector3 sum;
  for (const std::shared_ptr<WallInfo>& wall : walls) sum += wall->startPosV3;
  return sum / static_cast<float>(walls.size());
}

Vector3 FurnitureManager::GetIntersectionPoint(Vector3 ap1, Vector3 ap2, Vector3 bp1, Vector3 bp2) {
  const Vector3 a = ap2 - ap1;
  const Vector3 b = bp2 - bp1;
  const float den = a.x * b.z - a.z * b.x;
  // Parallel lines, including walls lying on top of each other, give no crossing; zero is the
  // value for "none", which GetCrosses filters out.
  if (den == 0) return Vector3::zero();
  const Vector3 w = ap1 - bp1;
  const float uNumerator = a.x * w.z - a.z * w.x;
  const float tNumerator = b.x * w.z - b.z * w.x;
  // t runs along the first segment, u along the second, and both must lie in 0 to 1. For (-100,
  // 120) to (-500, 280) against (-150, 170) to (-450, 170), den is 48000, u 0.25 and t 0.3125,
  // which gives (-225, 0, 170).
  const double u = static_cast<double>(uNumerator) / static_cast<double>(den);
  const double t = static_cast<double>(tNumerator) / static_cast<double>(den);
  if (u > 1 || u < 0 || t < 0 || t > 1 || (t == 0 && u == 0)) return Vector3::zero();
  const float along = static_cast<float>(t);
  return {ap1.x + a.x * along, 0, ap1.z + a.z * along};
}

std::vector<Vector3> FurnitureManager::GetCrosses(const WallInfo& candidateWall, const SymbolInfo& symbol,
                                                  bool isOrthogonal) {
  const Vector3 pos = symbol.posV3;
  const float width = static_cast<float>(symbol.width);
  const float height = static_cast<float>(symbol.height);
  // These corners go round by way of the width first, so indices are not interchangeable with
  // those of RunCorners.
  const Corners c = {pos, Vector3(pos.x - width, pos.y, pos.z), Vector3(pos.x - width, pos.y, pos.z + height),
                     Vector3(pos.x, pos.y, pos.z + height)};
  const std::pair<int, int> edges[] = {{0, 1}, {1, 2}, {3, 2}, {0, 3}};
  std::vector<Vector3> crosses;
  for (const auto& [from, to] : edges) {
    const Vector3 p = GetIntersectionPoint(candidateWall.startPosV3, candidateWall.endPosV3, c[from], c[to]);
    if (IsZero(p)) continue;
    // A wall through a corner hits two edges at one point, which must not pass for two crossings.
    const bool known =
        std::any_of(crosses.begin(), crosses.end(), [&](Vector3 q) { return q.x == p.x && q.y == p.y && q.z == p.z; });
    if (!known) crosses.push_back(p);
  }
  // Two crossings give a usable line. With fewer, orthogonal callers get a line made from the
  // rectangle's longer side instead, and others get what was found.
  if (crosses.size() >= 2 || !isOrthogonal) return crosses;
  crosses.clear();
  // A square has no longer side to follow, so the result is empty.
  if (symbol.width == symbol.height) return crosses;
  const bool taller = symbol.height > symbol.width;
  const Vector3 d = WallDirection(candidateWall);
  const Vector3 start = candidateWall.startPosV3;
  const bool alongZ = std::fabs(d.z) > 0.9f;
  const bool alongX = !alongZ && std::fabs(d.x) > 0.9f;
  // The long side stands at right angles to the wall, so the line follows that side, starting at
  // the end nearer the wall.
  if (taller && alongX) {
    if (std::fabs(pos.z - start.z) > std::fabs(pos.z + height - start.z))
      return {Vector3(pos.x, 0, pos.z + height), Vector3(pos.x, 0, pos.z)};
    return {Vector3(pos.x, 0, pos.z), Vector3(pos.x, 0, pos.z + height)};
  }
  // The long side runs with the wall, so it is projected onto the wall's x.
  if (taller) return {Vector3(start.x, 0, pos.z), Vector3(start.x, 0, pos.z + height)};
  if (alongZ) {
    // Nearer end first, as above: for a run at x = -140 with width 200 and a wall at x = -100, the
    // distances are 40 and 240, so the line goes from -140 to -340.
    if (std::fabs(pos.x - start.x) > std::fabs(pos.x - width - start.x))
      return {Vector3(pos.x - width, 0, pos.z), Vector3(pos.x, 0, pos.z)};
    return {Vector3(pos.x, 0, pos.z), Vector3(pos.x - width, 0, pos.z)};
  }
  return {Vector3(pos.x, 0, start.z), Vector3(pos.x - width, 0, start.z)};
}

// Needs at least two entries, since the first two are read without a check; further ones are
// ignored.
Engine::Result<std::shared_ptr<WallInfo>> FurnitureManager::MergeWalls(const WallList& walls) {
  auto merged = std::make_shared<WallInfo>();
  WallInfo& w0 = *walls[0];
  WallInfo& w1 = *walls[1];
  const float a = SignedAngle(WallDirection(w0), WallDirection(w1));
  // Walls more than about 10 degrees from the same or the opposite direction are not merged. The
  // caller then gets a blank wall with an ok status, and nothing is marked.
  if (!(a < -170 || a > 170 || (-10 < a && a < 10))) return merged;
  w0.isOccupied = true;
  w1.isOccupied = true;
  JoinEnds(w0, w1, *merged);
  merged->isMultiDoors = false;
  merged->isOccupied = true;
  merged->numSplit = 1;
  merged->room = w0.room;
  merged->thickness = 2;
  RoomInfo* room = w0.room ? RebuiltRoom(*w0.room) : nullptr;
  if (room == nullptr)
    return Engine::Status(Engine::StatusCode::NotFound, "MergeWalls: wall " + w0.wallID + " lies in no rebuilt room");
  // Both parts are marked in the rebuilt room as well, so neither is offered as free there.
  MarkContaining(*room, w0.wallID);
  MarkContaining(*room, w1.wallID);
  return merged;
}

std::vector<Vector3> FurnitureManager::SlantedLean(const CandidateWalls& walls, const SymbolInfo& symbol,
                                                   std::shared_ptr<WallInfo>& lean) {
  // The wall with the longest piece inside the symbol wins. The strict comparison ignores pieces
  // of zero length and keeps the earlier wall on a tie; lean stays untouched when none qualifies.
  float best = 0;
  std::vector<Vector3> crosses;
  for (const CandidateWall& entry : walls) {
    const WallInfo& wall = *entry.first;
    // Passing false keeps GetCrosses from inventing a line from the rectangle, so just real
    // crossings are compared.
    std::vector<Vector3> c = GetCrosses(wall, symbol, false);
    if (c.size() == 2 && (c[0] - c[1]).magnitude() > best) {
      lean = entry.first, best = (c[0] - c[1]).magnitude(), crosses = c;
    } else if (c.size() == 1) {
      // An end inside the rectangle: the piece from the crossing to that end.
      for (const Vector3 end : {wall.startPosV3, wall.endPosV3})
        if (StrictlyInside(symbol, end) && (c[0] - end).magnitude() > best) {
          lean = entry.first, best = (c[0] - end).magnitude();
          c.push_back(end);
          crosses = c;
        }
    }
  }
  return crosses;
}

Engine::Status FurnitureManager::MarkRebuilt(const RoomInfo& candidRoom, const std::string& wallID) {
  if (MarkOccupied(RebuiltRoom(candidRoom.roomID), wallID)) return {};
  return Engine::Status(Engine::StatusCode::NotFound, "room " + candidRoom.roomID + " is not among the rebuilt rooms");
}

}  // namespace Plimora
