/*
 * Starts a page's picture download and shows the result when it arrives.
 */
#include "plimora/ui/TemplateDetailViewItem.h"

#include "plimora/backend/NetworkManager.h"

namespace Plimora::UI {

void TemplateDetailViewItem::Init(const std::string& downloadURL) {
  if (image) image->SetEnabled(false);
  Engine::Ref<TemplateDetailViewItem> self(this);
  StartCoroutine(Network::NetworkManager::Instance()->DownloadSetImage(
      downloadURL, [self](std::shared_ptr<Engine::Texture2D> picture) {
        // With a null picture nothing is shown, so the image stays hidden.
        if (self && picture) self->ShowPicture(picture);
      }));
}

}  // namespace Plimora::UI
