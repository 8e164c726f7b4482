// Rect: an axis-aligned 2D rectangle (x, y, width, height), y up as in screen space. A plain value
// type with exact equality; any thread may use it. The max edges are exclusive for Contains.
//
//   Engine::Rect button = Engine::Rect::MinMaxRect(10.0f, 10.0f, 110.0f, 50.0f);
//   if (button.Contains(touch)) Press();
#pragma once

#include "engine/math/Vector2.h"

namespace Engine {

struct Rect {
  float x = 0.0f;
  float y = 0.0f;
  float width = 0.0f;
  float height = 0.0f;

  constexpr Rect() = default;
  constexpr Rect(float x_, float y_, float width_, float height_) : x(x_), y(y_), width(width_), height(height_) {}
  constexpr Rect(Vector2 position, Vector2 size) : x(position.x), y(position.y), width(size.x), height(size.y) {}

  static constexpr Rect zero() { return {}; }
  static constexpr Rect MinMaxRect(float xmin, float ymin, float xmax, float ymax) {
    return {xmin, ymin, xmax - xmin, ymax - ymin};
  }

  constexpr float xMin() const { return x; }
  constexpr float yMin() const { return y; }
  constexpr float xMax() const { return x + width; }
  constexpr float yMax() const { return y + height; }
  constexpr Vector2 position() const { return {x, y}; }
  constexpr Vector2 size() const { return {width, height}; }
  constexpr Vector2 center() const { return {x + width / 2.0f, y + height / 2.0f}; }
  constexpr Vector2 min() const { return {xMin(), yMin()}; }
  constexpr Vector2 max() const { return {xMax(), yMax()}; }

  // The edge setters keep the opposite edge where it is.
  constexpr void SetXMin(float value) { width = xMax() - value, x = value; }
  constexpr void SetYMin(float value) { height = yMax() - value, y = value; }
  constexpr void SetXMax(float value) { width = value - x; }
  constexpr void SetYMax(float value) { height = value - y; }
  constexpr void SetPosition(Vector2 value) { x = value.x, y = value.y; }
  constexpr void SetSize(Vector2 value) { width = value.x, height = value.y; }
  constexpr void SetCenter(Vector2 value) { x = value.x - width / 2.0f, y = value.y - height / 2.0f; }

  // Min edges inclusive, max edges exclusive.
  constexpr bool Contains(Vector2 point) const {
    return point.x >= xMin() && point.x < xMax() && point.y >= yMin() && point.y < yMax();
  }
  // Touching edges do not overlap.
  constexpr bool Overlaps(const Rect& other) const {
    return other.xMax() > xMin() && other.xMin() < xMax() && other.yMax() > yMin() && other.yMin() < yMax();
  }

  friend constexpr bool operator==(const Rect&, const Rect&) = default;
};

}  // namespace Engine
