/*
 * Places one error mark on the minimap: SetError picks the picture, stores the world position and
 * then runs the same placing step that a change of the minimap's view runs.
 */
#include "plimora/education/RoadNameAddressErrorIcon.h"

#include "engine/ui/Image.h"
#include "plimora/ui/SkinSprite.h"

namespace Plimora {

void RoadNameAddressErrorIcon::SetError(Engine::Vector3 position, int errorIndex) {
  // With seven pictures, -1 and 7 both return here, before picture or position is touched.
  if (errorIndex < 0 || static_cast<std::size_t>(errorIndex) >= errorIcons.size()) return;
  if (auto* image = GetComponentInChildren<Engine::Image>(true)) {
    const ErrorPicture& picture = errorIcons[static_cast<std::size_t>(errorIndex)];
    UI::SkinSprite::Name(*image, picture.sprite);
    image->SetColor(picture.tint);
  }
  worldPosition = position;
  OnMinimapScreenChanged();
}

void RoadNameAddressErrorIcon::OnMinimapScreenChanged() {
  SyncPosition_Internal();
  transform()->SetAsFirstSibling();
}

}  // namespace Plimora
