// FurnitureMath: the numeric conventions the furniture placement keeps to the digit, because walls
// are chosen by thresholds on these values: the signed angle about up (with its own 1e-15 guard),
// yaw turns, normalising at 1e-5, the zero test at 1e-10, rounding halves to even and the platform's
// float-to-int cast. Internal to plimora/floorplan; any thread.
#pragma once

#include <climits>
#include <cmath>
#include <cstdint>
#include <memory>
#include <string>

#include "engine/math/Mathf.h"
#include "engine/math/Quaternion.h"
#include "engine/math/Vector3.h"
#include "plimora/floorplan/Floorplan3DInfo.h"

namespace Plimora::FurnitureMath {

using Engine::Vector3;

inline Vector3 Normalise(Vector3 v) {
  const float length = v.magnitude();
  return length > 1e-5f ? v / length : Vector3::zero();
}

inline bool IsZero(Vector3 v) { return v.sqrMagnitude() < 1e-10f; }

// Halves go to the even neighbour.
inline float R(float value) { return std::nearbyint(value); }

// In degrees, in [-180, 180]; positive when b lies clockwise of a seen from above.
inline float SignedAngle(Vector3 a, Vector3 b) {
  const float root = static_cast<float>(std::sqrt(static_cast<double>(a.sqrMagnitude() * b.sqrMagnitude())));
  float angle = 0;
  if (!(root < 1e-15f)) {
    const float cosine = Engine::Mathf::Clamp(Vector3::Dot(a, b) / root, -1.0f, 1.0f);
    angle = static_cast<float>(std::acos(static_cast<double>(cosine))) * 57.29578f;
  }
  return Vector3::Dot(Vector3::up(), Vector3::Cross(a, b)) >= 0 ? angle : -angle;
}

// The turn about up that carries +z to (sin θ, 0, cos θ).
inline Engine::Quaternion Yaw(float degrees) { return Engine::Quaternion::AngleAxis(degrees, Vector3::up()); }
inline Vector3 YawPlus90(Vector3 v) { return {v.z, v.y, -v.x}; }
inline Vector3 YawMinus90(Vector3 v) { return {-v.z, v.y, v.x}; }

inline Vector3 WallDirection(const WallInfo& wall) { return Normalise(wall.endPosV3 - wall.startPosV3); }

// Strictly inside the symbol's rectangle, in x and z.
inline bool StrictlyInside(const SymbolInfo& s, Vector3 p) {
  return s.posV3.x - static_cast<float>(s.width) < p.x && p.x < s.posV3.x && s.posV3.z < p.z &&
         p.z < s.posV3.z + static_cast<float>(s.height);
}

// Marks the room's first wall of that id; false when there is no room.
inline bool MarkOccupied(RoomInfo* room, const std::string& wallID) {
  if (room == nullptr) return false;
  for (const std::shared_ptr<WallInfo>& wall : room->walls)
    if (wall->wallID == wallID) {
      wall->isOccupied = true;
      break;
    }
  return true;
}

// The platform's unchecked cast: out of range (or not a number) is the lowest integer.
inline std::int32_t ToInt32(float value) {
  if (!(value >= -2147483648.0f && value < 2147483648.0f)) return INT32_MIN;
  return static_cast<std::int32_t>(value);
}

// Whole world units in a plan length; at least one.
inline std::int32_t UnitCount(float planLength, float scaleFactor) {
  const std::int32_t count = ToInt32(std::floor(planLength / scaleFactor));
  return count == 0 ? 1 : count;
}

}  // namespace Plimora::FurnitureMath
