/*
 * Measures a poppler page and draws it into a texture. RenderToTexture takes the unscaled size
 * from GetPageSize, turns the asked pixel size into a resolution per axis, lets poppler draw, and
 * then reorders the bytes for Texture2D. The size has the rotation applied, so a turned page keeps
 * its proportions when rendered at the size GetPageSize reports.
 */
#include "engine/platform/PdfPage.h"

#include <poppler/cpp/poppler-document.h>
#include <poppler/cpp/poppler-page-renderer.h>
#include <poppler/cpp/poppler-page.h>

#include <cstring>

#include "engine/core/Log.h"

namespace Engine {
namespace {

// Landscape and seascape are the quarter turns; upside down leaves width and height as they are.
bool IsTurned(const poppler::page& page) {
  const auto o = page.orientation();
  return o == poppler::page::landscape || o == poppler::page::seascape;
}

}  // namespace

// Members are destroyed in reverse order of declaration, so page_ goes before the doc_ it was
// created from.
PdfPage::PdfPage(std::shared_ptr<poppler::document> doc, std::shared_ptr<poppler::page> page, int index)
    : doc_(std::move(doc)), page_(std::move(page)), index_(index) {}

Vector2 PdfPage::GetPageSize(float scale) const {
  if (!page_) return {0, 0};
  const poppler::rectf box = page_->page_rect();
  Vector2 size(static_cast<float>(box.width()) * scale, static_cast<float>(box.height()) * scale);
  // page_rect ignores the rotation: a 100 by 300 box on a turned page shows as 300 by 100.
  if (IsTurned(*page_)) std::swap(size.x, size.y);
  return size;
}

std::shared_ptr<Texture2D> PdfPage::RenderToTexture(int width, int height) const {
  if (!page_ || width < 1 || height < 1 || width > Texture::kMaxSize || height > Texture::kMaxSize) {
    Debug::LogWarning("[Pdf] cannot render page " + std::to_string(index_) + " at " + std::to_string(width) +
                      "x" + std::to_string(height));
    return nullptr;
  }
  const Vector2 points = GetPageSize(1);
  if (points.x <= 0 || points.y <= 0) return nullptr;
  poppler::page_renderer renderer;
  renderer.set_render_hint(poppler::page_renderer::antialiasing);
  renderer.set_render_hint(poppler::page_renderer::text_antialiasing);
  renderer.set_paper_color(0xffffffff);
  renderer.set_image_format(poppler::image::format_argb32);
  // The resolution that maps the page's points onto the asked pixels; the slice cuts off rounding.
  const double xres = 72.0 * width / points.x, yres = 72.0 * height / points.y;
  // For a page of 200 by 100 points at 400 by 200 pixels, both resolutions are 144.
  const poppler::image image = renderer.render_page(page_.get(), xres, yres, 0, 0, width, height);
  if (!image.is_valid() || image.width() < width || image.height() < height) {
    Debug::LogWarning("[Pdf] rendering page " + std::to_string(index_) + " failed");
    return nullptr;
  }
  // poppler gives B, G, R, A words top row first; the texture wants R, G, B, A bottom row first.
  std::vector<std::uint8_t> rgba(static_cast<std::size_t>(width) * height * 4);
  const char* data = image.const_data();
  for (int y = 0; y < height; ++y) {
    // Rows are found through bytes_per_row, since a row may be longer than width times 4.
    const auto* src = reinterpret_cast<const std::uint8_t*>(data + static_cast<std::size_t>(y) * image.bytes_per_row());
    // With height 100, source row 0 lands in row 99 and source row 99 in row 0.
    std::uint8_t* dst = rgba.data() + static_cast<std::size_t>(height - 1 - y) * width * 4;
    for (int x = 0; x < width; ++x, src += 4, dst += 4) {
      dst[0] = src[2], dst[1] = src[1], dst[2] = src[0], dst[3] = src[3];
    }
  }
  auto texture = std::make_shared<Texture2D>(width, height, TextureFormat::RGBA32, false);
  texture->LoadRawTextureData(rgba);
  texture->Apply(false);
  return texture;
}

}  // namespace Engine
