// PdfDocument: a PDF file opened for reading its pages, on poppler. Opening never throws: a file that
// is missing, damaged or locked by a password gives a document that is not valid, with a warning in
// the log. A value type; copies share the opened file. Main thread only.
//
//   Engine::PdfDocument doc("/data/MediaAsset/Screen_1/guide.pdf");
//   if (!doc.IsValid()) return;
//   Engine::PdfPage page = doc.GetPage(0);
//   Engine::Vector2 size = page.GetPageSize(1);   // points at scale 1
//   std::shared_ptr<Engine::Texture2D> tex = page.RenderToTexture(int(size.x), int(size.y));
#pragma once

#include <filesystem>
#include <memory>
#include <string>

#include "engine/platform/PdfPage.h"

namespace poppler {
class document;
}

namespace Engine {

class PdfDocument {
 public:
  PdfDocument() = default;
  explicit PdfDocument(const std::filesystem::path& path, const std::string& password = "");

  bool IsValid() const { return doc_ != nullptr; }
  // -1 when the document is not valid.
  int GetPageCount() const;
  // A page that is not valid (with a warning) outside 0 .. count - 1 or for an invalid document.
  PdfPage GetPage(int index) const;

 private:
  std::shared_ptr<poppler::document> doc_;
};

}  // namespace Engine
