// Graphic: the base of the UI elements that draw (images, texts): a colour (the tint, whose alpha the
// canvas groups above multiply) and whether the element takes the pointer (raycastTarget). Only
// graphics are hit by the pointer; their objects then receive the events. A material of its own
// tints what the graphic draws by the material's colour, and gives an image without a picture of its
// own the material's main texture. Owned by its GameObject; main thread only.
#pragma once

#include <memory>

#include "engine/math/Color.h"
#include "engine/render/Material.h"
#include "engine/ui/UIBehaviour.h"

namespace Engine {

class Canvas;

class Graphic : public UIBehaviour {
 public:
  Color color() const { return color_; }
  void SetColor(Color color) { color_ = color; }
  // A material of its own, or null for plain drawing (the UI's default shader).
  const std::shared_ptr<Material>& material() const { return material_; }
  void SetMaterial(std::shared_ptr<Material> material) { material_ = std::move(material); }
  bool raycastTarget() const { return raycastTarget_; }
  void SetRaycastTarget(bool on) { raycastTarget_ = on; }
  // The nearest enabled canvas above, or null (a graphic outside a canvas is never hit).
  Canvas* canvas() const;

  // Fits the rect to the natural size of what is shown (a sprite, a texture).
  virtual void SetNativeSize() {}
  // Asks the layout above to run again (the graphic's preferred size changed).
  void SetLayoutDirty();

  void OnEnable() override { SetLayoutDirty(); }
  void OnDisable() override { SetLayoutDirty(); }
  void OnRectTransformDimensionsChange() override;

 protected:
  Graphic() = default;
  Graphic(const Graphic& other) = default;

 private:
  Color color_ = Color::white();
  std::shared_ptr<Material> material_;
  bool raycastTarget_ = true;
};

}  // namespace Engine
