// Image: a Graphic showing a sprite (white without one), simple, nine-sliced, tiled (drawn
// nine-sliced) or filled: a progress bar's fill amount, 0..1, along a fill method. The fill origin
// is, horizontally, 0 left or 1 right; vertically 0 bottom or 1 top; Radial90 around the corner 0
// bottom left, 1 top left, 2 top right, 3 bottom right; Radial180 around the middle of the edge 0
// bottom, 1 left, 2 top, 3 right; Radial360 around the centre from the edge 0 bottom, 1 right,
// 2 top, 3 left. A radial fill turns clockwise or not from the side where that turn starts (angles
// taken as if the rect were square). Its preferred size in a layout is the sprite's size. Owned by
// its GameObject; the sprite is shared. Main thread only.
//
//   auto* fill = bar->AddComponent<Engine::Image>();
//   fill->SetType(Engine::Image::Type::Filled);
//   fill->SetFillAmount(0.25f);
#pragma once

#include <memory>

#include "engine/render/Sprite.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/LayoutInterfaces.h"

namespace Engine {

class Image : public Graphic, public ILayoutElement {
 public:
  enum class Type { Simple, Sliced, Tiled, Filled };
  enum class FillMethod { Horizontal, Vertical, Radial90, Radial180, Radial360 };

  Image() = default;
  Image(const Image& other) = default;

  const std::shared_ptr<Sprite>& sprite() const { return sprite_; }
  void SetSprite(std::shared_ptr<Sprite> sprite);
  Type type() const { return type_; }
  void SetType(Type type) { type_ = type; }
  FillMethod fillMethod() const { return fillMethod_; }
  void SetFillMethod(FillMethod method) { fillMethod_ = method; }
  float fillAmount() const { return fillAmount_; }
  void SetFillAmount(float amount);
  int fillOrigin() const { return fillOrigin_; }
  void SetFillOrigin(int origin) { fillOrigin_ = origin; }
  bool fillClockwise() const { return fillClockwise_; }
  void SetFillClockwise(bool on) { fillClockwise_ = on; }
  bool preserveAspect() const { return preserveAspect_; }
  void SetPreserveAspect(bool on) { preserveAspect_ = on; }

  // Sprite pixels per canvas unit.
  float pixelsPerUnit() const;
  void SetNativeSize() override;

  void CalculateLayoutInputHorizontal() override {}
  void CalculateLayoutInputVertical() override {}
  float minWidth() const override { return 0; }
  float preferredWidth() const override { return Preferred(0); }
  float flexibleWidth() const override { return -1; }
  float minHeight() const override { return 0; }
  float preferredHeight() const override { return Preferred(1); }
  float flexibleHeight() const override { return -1; }
  int layoutPriority() const override { return 0; }

 private:
  float Preferred(int axis) const;

  std::shared_ptr<Sprite> sprite_;
  Type type_ = Type::Simple;
  FillMethod fillMethod_ = FillMethod::Radial360;
  float fillAmount_ = 1;
  int fillOrigin_ = 0;
  bool fillClockwise_ = true;
  bool preserveAspect_ = false;
};

}  // namespace Engine
