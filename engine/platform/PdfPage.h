// PdfPage: one page of a PdfDocument: its size and its picture. Keeps its document open while it
// lives. A value type; main thread only.
//
//   Engine::Vector2 size = page.GetPageSize(1);
//   auto tex = page.RenderToTexture(static_cast<int>(size.x), static_cast<int>(size.y));
#pragma once

#include <memory>

#include "engine/math/Vector2.h"
#include "engine/render/Texture2D.h"

namespace poppler {
class document;
class page;
}  // namespace poppler

namespace Engine {

class PdfPage {
 public:
  PdfPage() = default;
  PdfPage(std::shared_ptr<poppler::document> doc, std::shared_ptr<poppler::page> page, int index);

  bool IsValid() const { return page_ != nullptr; }
  int Index() const { return index_; }
  // Width and height as the page shows (its rotation applied); scale 1 is one unit per point
  // (1/72 inch). Zero for an invalid page.
  Vector2 GetPageSize(float scale = 1) const;
  // A new RGBA32 texture of exactly width x height with the whole page drawn on white. Null, with a
  // warning, for an invalid page, a size outside 1 .. Texture::kMaxSize or a failed rendering.
  std::shared_ptr<Texture2D> RenderToTexture(int width, int height) const;

 private:
  std::shared_ptr<poppler::document> doc_;
  std::shared_ptr<poppler::page> page_;
  int index_ = -1;
};

}  // namespace Engine
