// RawImage: a Graphic showing a whole texture (or the part uvRect selects), such as a rendered
// preview or a downloaded picture. Owned by its GameObject; the texture is shared. Main thread only.
//
//   auto* preview = view->AddComponent<Engine::RawImage>();
//   preview->SetTexture(renderTexture);
#pragma once

#include <memory>

#include "engine/math/Rect.h"
#include "engine/render/Texture.h"
#include "engine/ui/Graphic.h"

namespace Engine {

class RawImage : public Graphic {
 public:
  RawImage() = default;
  RawImage(const RawImage& other) = default;

  const std::shared_ptr<Texture>& texture() const { return texture_; }
  void SetTexture(std::shared_ptr<Texture> texture) { texture_ = std::move(texture); }
  Rect uvRect() const { return uvRect_; }
  void SetUvRect(Rect r) { uvRect_ = r; }

  void SetNativeSize() override;

 private:
  std::shared_ptr<Texture> texture_;
  Rect uvRect_{0, 0, 1, 1};
};

}  // namespace Engine
