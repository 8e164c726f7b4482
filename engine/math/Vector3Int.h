// Vector3Int: a 3D integer point (grid cells), a plain value type with exact equality.
// Any thread may use it.
//
//   Engine::Vector3Int cell = Engine::Vector3Int::RoundToInt(position / 0.25f);
//   Engine::Vector3 snapped = Engine::Vector3(cell) * 0.25f;
#pragma once

#include <cassert>
#include <cmath>
#include <cstddef>
#include <functional>
#include <ostream>
#include <string>

#include "engine/math/Mathf.h"
#include "engine/math/Vector3.h"

namespace Engine {

// Components and arithmetic are plain int, so sums and products must stay within its range. Mixing
// with float positions goes through the conversion to Vector3 or one of the three rounding
// functions.
struct Vector3Int {
  int x = 0;
  int y = 0;
  int z = 0;

  constexpr Vector3Int() = default;
  constexpr Vector3Int(int x_, int y_, int z_) : x(x_), y(y_), z(z_) {}
  // Widening is implicit, but components beyond 2^24 may lose their lowest digits in a float.
  constexpr operator Vector3() const {
    return {static_cast<float>(x), static_cast<float>(y), static_cast<float>(z)};
  }

  static constexpr Vector3Int zero() { return {0, 0, 0}; }
  static constexpr Vector3Int one() { return {1, 1, 1}; }
  static constexpr Vector3Int up() { return {0, 1, 0}; }
  static constexpr Vector3Int down() { return {0, -1, 0}; }
  static constexpr Vector3Int left() { return {-1, 0, 0}; }
  static constexpr Vector3Int right() { return {1, 0, 0}; }
  static constexpr Vector3Int forward() { return {0, 0, 1}; }
  static constexpr Vector3Int back() { return {0, 0, -1}; }

  int& operator[](int i) {
    // The range check is an assert; without it an index other than 0 or 1 selects z.
    assert(i >= 0 && i < 3);
    return i == 0 ? x : i == 1 ? y : z;
  }
  int operator[](int i) const {
    assert(i >= 0 && i < 3);
    return i == 0 ? x : i == 1 ? y : z;
  }

  // Added up in int: three components of 26754 still fit, three of 26755 overflow.
  constexpr int sqrMagnitude() const { return x * x + y * y + z * z; }
  // Converts to float only after summing, so the limit above holds here as well.
  float magnitude() const { return std::sqrt(static_cast<float>(sqrMagnitude())); }

  static constexpr Vector3Int Scale(Vector3Int a, Vector3Int b) { return {a.x * b.x, a.y * b.y, a.z * b.z}; }
  static constexpr Vector3Int Min(Vector3Int a, Vector3Int b) {
    return {Mathf::Min(a.x, b.x), Mathf::Min(a.y, b.y), Mathf::Min(a.z, b.z)};
  }
  static constexpr Vector3Int Max(Vector3Int a, Vector3Int b) {
    return {Mathf::Max(a.x, b.x), Mathf::Max(a.y, b.y), Mathf::Max(a.z, b.z)};
  }
  // Subtracts in int first, which keeps nearby cells exact even far from the origin; the
  // differences must then satisfy the range of sqrMagnitude.
  static float Distance(Vector3Int a, Vector3Int b) {
    return Vector3Int(a.x - b.x, a.y - b.y, a.z - b.z).magnitude();
  }
  // Rounds towards negative infinity, so cells keep the same size on both sides of 0: -0.1 belongs
  // to cell -1.
  static Vector3Int FloorToInt(Vector3 v) {
    return {Mathf::FloorToInt(v.x), Mathf::FloorToInt(v.y), Mathf::FloorToInt(v.z)};
  }
  static Vector3Int CeilToInt(Vector3 v) {
    return {Mathf::CeilToInt(v.x), Mathf::CeilToInt(v.y), Mathf::CeilToInt(v.z)};
  }
  // Ties go to the even integer: 2.5 gives 2 and -2.5 gives -2, while 2.51 gives 3.
  static Vector3Int RoundToInt(Vector3 v) {
    return {Mathf::RoundToInt(v.x), Mathf::RoundToInt(v.y), Mathf::RoundToInt(v.z)};
  }

  // Appended piece by piece: "(" + ... trips a false -Wrestrict in g++ 12 at -O3.
  std::string ToString() const {
    std::string text = "(";
    // The commas between the appends are sequence points, so x, y and z come out in order.
    text += std::to_string(x), text += ", ", text += std::to_string(y), text += ", ", text += std::to_string(z);
    text += ')';
    return text;
  }
  friend constexpr bool operator==(Vector3Int, Vector3Int) = default;
  friend constexpr Vector3Int operator+(Vector3Int a, Vector3Int b) { return {a.x + b.x, a.y + b.y, a.z + b.z}; }
  friend constexpr Vector3Int operator-(Vector3Int a, Vector3Int b) { return {a.x - b.x, a.y - b.y, a.z - b.z}; }
  friend constexpr Vector3Int operator-(Vector3Int a) { return {-a.x, -a.y, -a.z}; }
  friend constexpr Vector3Int operator*(Vector3Int a, int d) { return {a.x * d, a.y * d, a.z * d}; }
  friend constexpr Vector3Int operator*(int d, Vector3Int a) { return {a.x * d, a.y * d, a.z * d}; }
  // Truncates towards zero, so negative cells are not floored: -1 / 2 is 0. A zero divisor is
  // undefined.
  friend constexpr Vector3Int operator/(Vector3Int a, int d) { return {a.x / d, a.y / d, a.z / d}; }
  // Scaling by a float would truncate silently; widen to the float vector first.
  friend Vector3Int operator*(Vector3Int, float) = delete;
  // The int overload would otherwise take a factor of 0.5f as 0 and return the zero vector.
  friend Vector3Int operator*(float, Vector3Int) = delete;
  friend Vector3Int operator/(Vector3Int, float) = delete;
};

// Inline because the definition sits in a header that several sources may include.
inline std::ostream& operator<<(std::ostream& out, Vector3Int v) { return out << v.ToString(); }

}  // namespace Engine

template <>
struct std::hash<Engine::Vector3Int> {
  std::size_t operator()(Engine::Vector3Int v) const noexcept {
    // Three ints do not fit into 64 bits, so the components are mixed one after another instead of
    // packed.
    std::size_t h = std::hash<int>{}(v.x);
    // Shifted copies of the running hash make the order count. A plain XOR of the three hashes
    // would give (1, 2, 3) and (3, 2, 1) the same value.
    h ^= std::hash<int>{}(v.y) + 0x9e3779b97f4a7c15ull + (h << 6) + (h >> 2);
    h ^= std::hash<int>{}(v.z) + 0x9e3779b97f4a7c15ull + (h << 6) + (h >> 2);
    return h;
  }
};
