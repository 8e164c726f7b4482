/*
 * Fills one page item from a document page and its rendered texture.
 */
#include "plimora/media/MiboPDFPage.h"

#include "engine/core/GameObject.h"
#include "engine/ui/RectTransform.h"

namespace Plimora {

void MiboPDFPage::Init(const Engine::PdfPage& page, std::shared_ptr<Engine::Texture2D> pageTexture) {
  _page = page;
  // Set before the texture check, so the link knows its page even when there is no picture.
  if (_zurIduzPDFLink) _zurIduzPDFLink->_page = page.Index();
  if (!_rawImage || !pageTexture || pageTexture->width() <= 0) return;
  if (auto* rect = _rawImage->gameObject()->GetComponent<Engine::RectTransform>()) {
    const float width = rect->rect().width;
    // At width 600, an 800 x 1000 texture gives 600 * 1000 / 800 = 750.
    rect->SetSizeDelta({rect->sizeDelta().x, width * (float(pageTexture->height()) / float(pageTexture->width()))});
  }
  _rawImage->SetTexture(std::move(pageTexture));
}

}  // namespace Plimora
