// PDFPageImage: one page of an open document drawn into a new texture at the page's own size (one
// pixel per point), bilinear, anisotropic level 8; what every screen and viewer of documents shows.
// A document without pages is no document. Stateless; main thread only.
//
//   std::shared_ptr<Engine::Texture2D> page = PDFPageImage::Render(document, 2);
#pragma once

#include <memory>

#include "engine/platform/PdfDocument.h"
#include "engine/render/Texture2D.h"

namespace Plimora {

class PDFPageImage {
 public:
  // The page at `index` counted round the document's pages (so -1 is the last); -1 without pages.
  static int PageIndex(const Engine::PdfDocument& document, int index);
  // Null without pages.
  static std::shared_ptr<Engine::Texture2D> Render(const Engine::PdfDocument& document, int index);
};

}  // namespace Plimora
