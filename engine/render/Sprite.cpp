/*
 * Checks the texture, rectangle and scale before building a sprite, and derives its box in world
 * units from them. The constructor is private and Create vets its arguments, so the constructor
 * can read the texture's name without a null check and bounds can divide by a scale above zero.
 */
#include "engine/render/Sprite.h"

#include "engine/core/Log.h"

namespace Engine {

// The Object base is initialised before the members, so the name is read before texture_ takes the
// pointer by move.
Sprite::Sprite(std::shared_ptr<Texture2D> texture, Rect rect, Vector2 pivot, float pixelsPerUnit, Vector4 border)
    : Object(texture->name()),
      texture_(std::move(texture)),
      rect_(rect),
      pivot_(pivot.x * rect.width, pivot.y * rect.height),
      pixelsPerUnit_(pixelsPerUnit),
      border_(border) {}

std::shared_ptr<Sprite> Sprite::Create(std::shared_ptr<Texture2D> texture, Rect rect, Vector2 pivot,
                                       float pixelsPerUnit, Vector4 border) {
  if (!texture) {
    Debug::LogError("Sprite.Create: no texture");
    return nullptr;
  }
  if (rect.x < 0 || rect.y < 0 || rect.width <= 0 || rect.height <= 0 || rect.xMax() > texture->width() ||
      rect.yMax() > texture->height()) {
    Debug::LogError("Sprite.Create: the rectangle lies outside texture '" + texture->name() + "'");
    return nullptr;
  }
  // The negated comparison also refuses NaN, which a test for <= 0 would let through.
  if (!(pixelsPerUnit > 0)) {
    Debug::LogError("Sprite.Create: pixels per unit must be positive");
    return nullptr;
  }
  return std::shared_ptr<Sprite>(new Sprite(std::move(texture), rect, pivot, pixelsPerUnit, border));
}

Bounds Sprite::bounds() const {
  const Vector2 size = rect_.size() / pixelsPerUnit_;
  // A 100x50 rectangle with pivot (25, 0) at 50 pixels per unit gives (50 - 25, 25 - 0) / 50 =
  // (0.5, 0.5).
  const Vector2 center = (rect_.size() * 0.5f - pivot_) / pixelsPerUnit_;
  return Bounds(Vector3(center.x, center.y, 0.0f), Vector3(size.x, size.y, 0.0f));
}

}  // namespace Engine
