#include "plimora/ui/TemplateDetailViewItem.h"

#include "engine/render/Sprite.h"
#include "engine/render/Texture2D.h"
#include "plimora/backend/NetworkManager.h"

namespace Plimora::UI {

void TemplateDetailViewItem::Init(const std::string& downloadURL) {
  if (image) image->SetEnabled(false);
  Engine::Ref<TemplateDetailViewItem> self(this);
  StartCoroutine(Network::NetworkManager::Instance()->DownloadSetImage(
      downloadURL, [self](std::shared_ptr<Engine::Texture2D> picture) {
        if (self && picture) self->ShowPicture(picture);
      }));
}

void TemplateDetailViewItem::ShowPicture(const std::shared_ptr<Engine::Texture2D>& picture) {
  if (!image) return;
  const Engine::Rect whole(0, 0, static_cast<float>(picture->width()), static_cast<float>(picture->height()));
  image->SetSprite(Engine::Sprite::Create(picture, whole, {0.5f, 0.5f}));
  image->SetEnabled(true);
}

}  // namespace Plimora::UI
