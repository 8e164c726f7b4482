// Vector2Int: a 2D integer point (grid cells, pixel sizes), a plain value type with exact equality.
// Any thread may use it.
//
//   Engine::Vector2Int cell = Engine::Vector2Int::FloorToInt(worldXZ / cellSize);
//   Engine::Vector2 corner = cell;  // widens implicitly
#pragma once

#include <cassert>
#include <cmath>
#include <cstddef>
#include <functional>
#include <ostream>
#include <string>

#include "engine/math/Mathf.h"
#include "engine/math/Vector2.h"

namespace Engine {

// All arithmetic stays in int, so results must fit its range; signed overflow is undefined.
// Leaving the integer grid happens through the conversion to Vector2, and coming back takes a
// named rounding call.
struct Vector2Int {
  int x = 0;
  int y = 0;

  constexpr Vector2Int() = default;
  constexpr Vector2Int(int x_, int y_) : x(x_), y(y_) {}
  // Float holds integers exactly up to 2^24; larger components may be rounded.
  constexpr operator Vector2() const { return {static_cast<float>(x), static_cast<float>(y)}; }

  static constexpr Vector2Int zero() { return {0, 0}; }
  static constexpr Vector2Int one() { return {1, 1}; }
  static constexpr Vector2Int up() { return {0, 1}; }
  static constexpr Vector2Int down() { return {0, -1}; }
  static constexpr Vector2Int left() { return {-1, 0}; }
  static constexpr Vector2Int right() { return {1, 0}; }

  int& operator[](int i) {
    // Active only in builds without NDEBUG; otherwise an index other than 0 selects y.
    assert(i >= 0 && i < 2);
    return i == 0 ? x : y;
  }
  int operator[](int i) const {
    assert(i >= 0 && i < 2);
    return i == 0 ? x : y;
  }

  // The sum is an int: both components at 32767 still fit, while both at 32768 reach 2^31 and
  // overflow.
  constexpr int sqrMagnitude() const { return x * x + y * y; }
  // The cast follows the integer sum, so the range of sqrMagnitude applies here too, and to
  // Distance.
  float magnitude() const { return std::sqrt(static_cast<float>(sqrMagnitude())); }

  static constexpr Vector2Int Scale(Vector2Int a, Vector2Int b) { return {a.x * b.x, a.y * b.y}; }
  static constexpr Vector2Int Min(Vector2Int a, Vector2Int b) { return {Mathf::Min(a.x, b.x), Mathf::Min(a.y, b.y)}; }
  static constexpr Vector2Int Max(Vector2Int a, Vector2Int b) { return {Mathf::Max(a.x, b.x), Mathf::Max(a.y, b.y)}; }
  static float Distance(Vector2Int a, Vector2Int b) { return Vector2Int(a.x - b.x, a.y - b.y).magnitude(); }
  // Rounds downwards also below zero: -0.5 lands in cell -1, where a plain cast would give 0 and
  // make the cell around the origin twice as wide.
  static Vector2Int FloorToInt(Vector2 v) { return {Mathf::FloorToInt(v.x), Mathf::FloorToInt(v.y)}; }
  static Vector2Int CeilToInt(Vector2 v) { return {Mathf::CeilToInt(v.x), Mathf::CeilToInt(v.y)}; }
  // Halves go to the even neighbour, so 0.5 gives 0 and 1.5 gives 2.
  static Vector2Int RoundToInt(Vector2 v) { return {Mathf::RoundToInt(v.x), Mathf::RoundToInt(v.y)}; }

  // Appended piece by piece: "(" + ... trips a false -Wrestrict in g++ 12 at -O3.
  std::string ToString() const {
    std::string text = "(";
    // The comma operator runs the appends from left to right.
    text += std::to_string(x), text += ", ", text += std::to_string(y), text += ')';
    return text;
  }
  friend constexpr bool operator==(Vector2Int, Vector2Int) = default;
  friend constexpr Vector2Int operator+(Vector2Int a, Vector2Int b) { return {a.x + b.x, a.y + b.y}; }
  friend constexpr Vector2Int operator-(Vector2Int a, Vector2Int b) { return {a.x - b.x, a.y - b.y}; }
  friend constexpr Vector2Int operator-(Vector2Int a) { return {-a.x, -a.y}; }
  friend constexpr Vector2Int operator*(Vector2Int a, int d) { return {a.x * d, a.y * d}; }
  friend constexpr Vector2Int operator*(int d, Vector2Int a) { return {a.x * d, a.y * d}; }
  friend constexpr Vector2Int operator*(Vector2Int a, Vector2Int b) { return {a.x * b.x, a.y * b.y}; }
  // Integer division truncates towards zero, so -3 / 2 is -1, not the -2 that flooring gives. d
  // must not be 0.
  friend constexpr Vector2Int operator/(Vector2Int a, int d) { return {a.x / d, a.y / d}; }
  // Scaling by a float would truncate silently; widen to the float vector first.
  friend Vector2Int operator*(Vector2Int, float) = delete;
  // Were these not deleted, the int overloads would accept a float: 1.5f would turn into 1 and the
  // scaling would vanish.
  friend Vector2Int operator*(float, Vector2Int) = delete;
  friend Vector2Int operator/(Vector2Int, float) = delete;
};

inline std::ostream& operator<<(std::ostream& out, Vector2Int v) { return out << v.ToString(); }

}  // namespace Engine

template <>
struct std::hash<Engine::Vector2Int> {
  std::size_t operator()(Engine::Vector2Int v) const noexcept {
    // Packs x into the upper 32 bits and y into the lower. The cast to unsigned stops a negative y
    // from sign-extending over x, so different points give different packed values.
    return std::hash<long long>{}((static_cast<long long>(v.x) << 32) ^ static_cast<unsigned>(v.y));
  }
};
