// GlimmetAnimationCell: an animation choice of the editor, previewed in a small studio of its own on
// the avatar in the edited record's outfit. Owned by its GameObject; main thread only.
#pragma once

#include "engine/core/Ref.h"
#include "engine/ui/RawImage.h"
#include "plimora/photo/emoji/GlimmetItemCell.h"

namespace Plimora {

class GlimmetStudio;

class GlimmetAnimationCell : public GlimmetItemCell {
 public:
  static constexpr int kPictureSide = 192;

  Engine::Ref<Engine::RawImage> _picture;
  Engine::Ref<GlimmetStudio> _studio;

  GlimmetAnimationCell() = default;
  GlimmetAnimationCell(const GlimmetAnimationCell& other) = default;

  void OnDestroy() override;
  void Init(const GlimmetItemData& entry, GlimmetItemList* list) override;
  // The preview again, in the edited record's outfit.
  void UpdateAvatar();
};

}  // namespace Plimora
