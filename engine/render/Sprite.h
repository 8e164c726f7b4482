// Sprite: a rectangle of a Texture2D with a pivot and a scale (pixels per world unit), as the
// interface images and 2D renderers show it. An asset held by std::shared_ptr; it shares its
// texture. Main thread only.
//
//   auto icon = Engine::Sprite::Create(texture, Engine::Rect(0, 0, 64, 64), Engine::Vector2(0.5f, 0.5f));
#pragma once

#include <memory>

#include "engine/core/Object.h"
#include "engine/math/Bounds.h"
#include "engine/math/Rect.h"
#include "engine/math/Vector2.h"
#include "engine/math/Vector4.h"
#include "engine/render/Texture2D.h"

namespace Engine {

class Sprite : public Object {
 public:
  // pivot is relative to the rectangle (0..1 each way); border is left, bottom, right, top in pixels.
  // Null (with an error) without a texture, for a rectangle outside it or for a non-positive scale.
  static std::shared_ptr<Sprite> Create(std::shared_ptr<Texture2D> texture, Rect rect, Vector2 pivot,
                                        float pixelsPerUnit = 100.0f, Vector4 border = Vector4::zero());

  const std::shared_ptr<Texture2D>& texture() const { return texture_; }
  Rect rect() const { return rect_; }
  Rect textureRect() const { return rect_; }
  // In pixels from the rectangle's lower left corner.
  Vector2 pivot() const { return pivot_; }
  float pixelsPerUnit() const { return pixelsPerUnit_; }
  Vector4 border() const { return border_; }
  // In world units around the pivot.
  Bounds bounds() const;

 private:
  Sprite(std::shared_ptr<Texture2D> texture, Rect rect, Vector2 pivot, float pixelsPerUnit, Vector4 border);

  std::shared_ptr<Texture2D> texture_;
  Rect rect_;
  Vector2 pivot_;
  float pixelsPerUnit_;
  Vector4 border_;
};

}  // namespace Engine
