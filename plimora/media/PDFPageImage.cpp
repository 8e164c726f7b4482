/*
 * Wraps any page number into the document's range and draws that page, giving null when there is
 * no page or the drawing fails.
 */
#include "plimora/media/PDFPageImage.h"

namespace Plimora {

int PDFPageImage::PageIndex(const Engine::PdfDocument& document, int index) {
  const int count = document.GetPageCount();
  if (count < 1) return -1;
  // C++ % keeps the sign of its left side: with 5 pages, -1 stays -1, plus 5 is 4.
  return ((index % count) + count) % count;
}

std::shared_ptr<Engine::Texture2D> PDFPageImage::Render(const Engine::PdfDocument& document, int index) {
  const int taken = PageIndex(document, index);
  if (taken < 0) return nullptr;
  const Engine::PdfPage page = document.GetPage(taken);
  const Engine::Vector2 size = page.GetPageSize(1);
  std::shared_ptr<Engine::Texture2D> texture =
      page.RenderToTexture(static_cast<int>(size.x), static_cast<int>(size.y));
  if (!texture) return nullptr;
  texture->SetFilterMode(Engine::FilterMode::Bilinear);
  texture->SetAnisoLevel(8);
  return texture;
}

}  // namespace Plimora
