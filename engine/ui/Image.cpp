/*
 * Holds the parts of Image that depend on its sprite: its size in canvas units, for layout and for
 * SetNativeSize, and the changes of sprite that call for a new layout.
 */
#include "engine/ui/Image.h"

#include "engine/math/Mathf.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/RectTransform.h"

namespace Engine {

void Image::SetSprite(std::shared_ptr<Sprite> sprite) {
  // Setting the same sprite again costs no new layout.
  if (sprite == sprite_) return;
  sprite_ = std::move(sprite);
  SetLayoutDirty();
}

void Image::SetFillAmount(float amount) { fillAmount_ = Mathf::Clamp01(amount); }

float Image::pixelsPerUnit() const {
  const float spritePpu = sprite_ ? sprite_->pixelsPerUnit() : 100.0f;
  const Canvas* c = canvas();
  const float refPpu = c ? c->referencePixelsPerUnit() : 100.0f;
  return spritePpu / refPpu;
}

float Image::Preferred(int axis) const {
  if (!sprite_) return 0;
  // A sliced or tiled image can shrink to its borders, so those alone make up its preferred size.
  if (type_ == Type::Sliced || type_ == Type::Tiled) {
    const Vector4 b = sprite_->border();  // left, bottom, right, top
    return (axis == 0 ? b.x + b.z : b.y + b.w) / pixelsPerUnit();
  }
  return sprite_->rect().size()[axis] / pixelsPerUnit();
}

void Image::SetNativeSize() {
  if (!sprite_) return;
  RectTransform* rt = rectTransform();
  // With both anchors at one point, the size delta is the size itself.
  rt->SetAnchorMax(rt->anchorMin());
  rt->SetSizeDelta(sprite_->rect().size() / pixelsPerUnit());
}

}  // namespace Engine
