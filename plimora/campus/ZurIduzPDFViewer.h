// ZurIduzPDFViewer: the campus's full-screen document viewer, so far as the media viewer needs it:
// it keeps the document it shows and lays out one page element per page in its list, at the list's
// width. Owned by its GameObject; main thread only.
#pragma once

#include <vector>

#include "engine/core/Behaviour.h"
#include "engine/core/GameObject.h"
#include "engine/core/Ref.h"
#include "engine/platform/PdfDocument.h"
#include "engine/core/Objects.h"
#include "engine/ui/RawImage.h"
#include "engine/ui/RectTransform.h"
#include "plimora/media/MiboPDFPage.h"

namespace Plimora {

class ZurIduzPDFViewer : public Engine::Behaviour {
 public:
  // Set in the template: the list the page elements go into.
  Engine::Ref<Engine::RectTransform> content;

  ZurIduzPDFViewer() = default;
  ZurIduzPDFViewer(const ZurIduzPDFViewer& other) = default;

  // From the first page on.
  void Show(const Engine::PdfDocument& document) {
    Clear();
    _document = document;
    if (!content) return;
    const float width = content->rect().width;
    for (int i = 0; i < document.GetPageCount(); ++i) {
      const Engine::PdfPage page = document.GetPage(i);
      const Engine::Vector2 size = page.GetPageSize(1);
      Engine::GameObject* element = Engine::GameObject::Create("Page_" + std::to_string(i), content->transform());
      element->AddComponent<Engine::RectTransform>()->SetSizeDelta({width, 0});
      auto* pageElement = element->AddComponent<MiboPDFPage>();
      pageElement->_rawImage = Engine::Ref<Engine::RawImage>(element->AddComponent<Engine::RawImage>());
      pageElement->_zurIduzPDFLink = Engine::Ref<ZurIduzPDFLink>(element->AddComponent<ZurIduzPDFLink>());
      pageElement->Init(i, page.RenderToTexture(int(size.x), int(size.y)));
      _pages.emplace_back(pageElement);
    }
  }
  void Clear() {
    for (const Engine::Ref<MiboPDFPage>& page : _pages)
      if (page) Engine::Destroy(page->gameObject());
    _pages.clear();
    _document = Engine::PdfDocument();
  }
  const Engine::PdfDocument& Document() const { return _document; }
  const std::vector<Engine::Ref<MiboPDFPage>>& Pages() const { return _pages; }

 private:
  Engine::PdfDocument _document;
  std::vector<Engine::Ref<MiboPDFPage>> _pages;
};

}  // namespace Plimora
