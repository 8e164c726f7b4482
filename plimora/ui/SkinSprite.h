// SkinSprite: names the picture of the default bundle's skin (frames, icons) that an image of a
// template shows. The template is built before any bundle is in, so the picture is found when the
// image is shown and, while the bundle is still missing, again once a bundle has come in; until then
// the image shows its colour alone. Owned by its GameObject; main thread only.
//
//   UI::SkinSprite::Name(*image, UI::UISkin::kButtonFrame, Engine::Image::Type::Sliced);
#pragma once

#include <cstddef>
#include <string>

#include "engine/core/Behaviour.h"
#include "engine/ui/Image.h"

namespace Plimora::UI {

class SkinSprite : public Engine::Behaviour {
 public:
  SkinSprite() = default;
  SkinSprite(const SkinSprite& other) = default;

  // Adds the component beside the image, or renames the picture of the one it has.
  static SkinSprite* Name(Engine::Image& image, std::string path, Engine::Image::Type type = Engine::Image::Type::Simple);

  const std::string& path() const { return path_; }
  // True once the image shows the named picture.
  bool Resolve();

  void OnEnable() override { Resolve(); }
  void Update() override;

 private:
  std::string path_;
  bool resolved_ = false;
  std::size_t triedWithBundles_ = 0;
};

}  // namespace Plimora::UI
