/*
 * Wraps a texture in a new sprite covering its full size and switches the image on; without an
 * image or a picture the page stays as it was.
 */
#include "plimora/ui/SnapScrollViewerItem.h"

#include "engine/render/Sprite.h"
#include "engine/render/Texture2D.h"

namespace Plimora::UI {

void SnapScrollViewerItem::ShowPicture(const std::shared_ptr<Engine::Texture2D>& picture) {
  if (!image || !picture) return;
  const Engine::Rect whole(0, 0, static_cast<float>(picture->width()), static_cast<float>(picture->height()));
  image->SetSprite(Engine::Sprite::Create(picture, whole, {0.5f, 0.5f}));
  image->SetEnabled(true);
}

}  // namespace Plimora::UI
