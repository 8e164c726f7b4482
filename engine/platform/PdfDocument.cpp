/*
 * Opens a PDF through poppler and hands out its pages. The constructor stores a document only
 * after the load and the lock check succeed, so a null doc_ marks a refused file, and GetPageCount
 * and GetPage test that one pointer. Each valid page handed out shares ownership of the document.
 */
#include "engine/platform/PdfDocument.h"

#include <poppler/cpp/poppler-document.h>
#include <poppler/cpp/poppler-global.h>
#include <poppler/cpp/poppler-page.h>

#include "engine/core/Log.h"

namespace Engine {
namespace {

// poppler writes its complaints about damaged files to stderr unless told otherwise.
void RouteLibraryMessages() {
  // The static initializer runs once per process, so later documents leave the handler alone.
  static const bool routed = [] {
    poppler::set_debug_error_function(
        [](const std::string& message, void*) { Debug::LogWarning("[Pdf] " + message); }, nullptr);
    return true;
  }();
  (void)routed;
}

}  // namespace

PdfDocument::PdfDocument(const std::filesystem::path& path, const std::string& password) {
  RouteLibraryMessages();
  std::shared_ptr<poppler::document> doc(poppler::document::load_from_file(path.string(), password, password));
  if (!doc) {
    Debug::LogWarning("[Pdf] cannot open " + path.string());
    return;
  }
  // An encrypted file can load without the right password, so it needs this second check.
  if (doc->is_locked()) {
    Debug::LogWarning("[Pdf] " + path.string() + " needs a password");
    return;
  }
  doc_ = std::move(doc);
}

int PdfDocument::GetPageCount() const { return doc_ ? doc_->pages() : -1; }

PdfPage PdfDocument::GetPage(int index) const {
  // Indexes start at 0: with 2 pages, 1 is the last and 2 is refused.
  if (!doc_ || index < 0 || index >= doc_->pages()) {
    Debug::LogWarning("[Pdf] no page " + std::to_string(index));
    return {};
  }
  std::shared_ptr<poppler::page> page(doc_->create_page(index));
  if (!page) {
    Debug::LogWarning("[Pdf] page " + std::to_string(index) + " cannot be read");
    return {};
  }
  return PdfPage(doc_, std::move(page), index);
}

}  // namespace Engine
