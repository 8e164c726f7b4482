// MiboPDFPage: the page item of the campus document viewer: shows its page's picture at the item's
// width and the page's proportions, and tells its link which page it is. Owned by its GameObject;
// main thread only.
#pragma once

#include <memory>

#include "engine/core/Behaviour.h"
#include "engine/core/Ref.h"
#include "engine/platform/PdfPage.h"
#include "engine/render/Texture2D.h"
#include "engine/ui/RawImage.h"
#include "plimora/campus/ZurIduzPDFLink.h"

namespace Plimora {

class MiboPDFPage : public Engine::Behaviour {
 public:
  // Set in the template.
  Engine::Ref<ZurIduzPDFLink> _zurIduzPDFLink;
  Engine::Ref<Engine::RawImage> _rawImage;

  MiboPDFPage() = default;
  MiboPDFPage(const MiboPDFPage& other) = default;

  void Init(const Engine::PdfPage& page, std::shared_ptr<Engine::Texture2D> pageTexture);
  const Engine::PdfPage& Page() const { return _page; }

 private:
  Engine::PdfPage _page;
};

}  // namespace Plimora
