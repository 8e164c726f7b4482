/*
 * Shows a PDF one page at a time in a vertically scrolling view. Show takes the document, keeps
 * the page index within it and has ShowScrollPDFPage create the page item and size the scroll
 * content; the previous and next buttons then move the index, and UpdatePDFPage redraws into that
 * same item. Update keeps both buttons' state in step with the index. The index must be clamped to
 * the current document before a page is rendered.
 */
#include "plimora/campus/ZurIduzPDFViewer.h"

#include <algorithm>

#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/Objects.h"
#include "engine/ui/RectMask2D.h"
#include "engine/ui/ScrollRect.h"
#include "plimora/media/PDFPageImage.h"
#include "plimora/ui/UIBuild.h"

namespace Plimora {
namespace {

namespace Build = UI::UIBuild;

constexpr Engine::Vector2 kScrollViewSize = {1400, 900};

// Anchored along the parent's top edge at its full width.
void AlongTheTop(Engine::RectTransform& rect) {
  rect.SetAnchorMin({0, 1});
  rect.SetAnchorMax({1, 1});
  // With the pivot on the top edge, a taller page grows downwards and its top stays in place.
  rect.SetPivot({0.5f, 1});
  rect.SetAnchoredPosition({0, 0});
  rect.SetSizeDelta({0, 0});
}

// The item is a pattern that stays inactive; ShowScrollPDFPage copies it and activates the copy.
MiboPDFPage* BuildPageItem(Engine::Transform* parent) {
  Engine::RectTransform* rect = Build::Child("PDFPage", parent, {0, 0});
  AlongTheTop(*rect);
  auto* item = rect->gameObject()->AddComponent<MiboPDFPage>();
  item->_rawImage = rect->gameObject()->AddComponent<Engine::RawImage>();
  item->_zurIduzPDFLink = rect->gameObject()->AddComponent<ZurIduzPDFLink>();
  rect->gameObject()->SetActive(false);
  return item;
}

// The method is a template argument, so one listener body serves all the viewer's buttons. It
// holds a Ref and does nothing once the viewer is gone.
template <void (ZurIduzPDFViewer::*Method)()>
Engine::Button* ViewerButton(ZurIduzPDFViewer* viewer, const char* name, Engine::Transform* parent,
                             const char* caption, Engine::Vector2 at) {
  Engine::Button* button = Build::MakeButton(name, parent, caption, {180, 120}, at);
  button->onClick.AddPersistentListener([self = Engine::Ref<ZurIduzPDFViewer>(viewer)] {
    if (self) (self.get()->*Method)();
  });
  return button;
}

}  // namespace

ZurIduzPDFViewer* ZurIduzPDFViewer::BuildTemplate(Engine::RectTransform* root, bool withCloseButton) {
  Engine::GameObject& object = *root->gameObject();
  Build::Fill(object, Engine::Color(0.08f, 0.08f, 0.1f, 0.96f));
  auto* viewer = object.AddComponent<ZurIduzPDFViewer>();
  Engine::RectTransform* view = Build::Child("ScrollView", root, kScrollViewSize);
  Build::Fill(*view->gameObject(), Engine::Color(0.2f, 0.2f, 0.22f, 1));
  view->gameObject()->AddComponent<Engine::RectMask2D>();
  Engine::RectTransform* pages = Build::Child("PageParent", view, {0, 0});
  AlongTheTop(*pages);
  auto* scroll = view->gameObject()->AddComponent<Engine::ScrollRect>();
  scroll->SetViewport(view);
  scroll->SetContent(pages);
  scroll->SetHorizontal(false);
  viewer->_scrollViewRect = view;
  viewer->_pageParent = pages;
  // The pattern hangs under the root and not under the scroll content, apart from the copies shown
  // there.
  viewer->_targetProp = BuildPageItem(root->transform());
  viewer->_preBtn = ViewerButton<&ZurIduzPDFViewer::OnClickPreBtn>(viewer, "PreBtn", root, "이전", {-820, 0});
  viewer->_nextBtn = ViewerButton<&ZurIduzPDFViewer::OnClickNextBtn>(viewer, "NextBtn", root, "다음", {820, 0});
  if (withCloseButton) ViewerButton<&ZurIduzPDFViewer::OnClickCloseBtn>(viewer, "CloseBtn", root, "닫기", {820, 440});
  object.SetActive(false);
  return viewer;
}

void ZurIduzPDFViewer::Show(const Engine::PdfDocument& pdf) {
  _pdf = pdf;
  gameObject()->SetActive(true);
  if (!HasPages()) {
    Engine::Debug::LogWarning("[ZurIduzPDFViewer] the document has no pages to show");
    // The document is dropped and the old page removed, so an empty document does not leave the
    // previous one's page on view.
    _pdf = Engine::PdfDocument();
    DestroyPages();
    return;
  }
  // The kept page, within a document that may be shorter than the last one.
  _currentIdx = std::clamp(_currentIdx, 0, _pdf.GetPageCount() - 1);
  ShowScrollPDFPage();
  ToTop();
}

void ZurIduzPDFViewer::OnClickNextBtn() {
  if (!HasPages()) return;
  // Held at the last page: with 5 pages, index 4 stays 4, and the page is still redrawn and
  // scrolled to its top.
  _currentIdx = std::min(_currentIdx + 1, _pdf.GetPageCount() - 1);
  UpdatePDFPage();
  ToTop();
}

void ZurIduzPDFViewer::OnClickPreBtn() {
  if (!HasPages()) return;
  _currentIdx = std::max(_currentIdx - 1, 0);
  UpdatePDFPage();
  ToTop();
}

// The index is left alone, so the next Show opens at the same page if the document is long enough.
void ZurIduzPDFViewer::OnClickCloseBtn() {
  Clear();
  gameObject()->SetActive(false);
}

void ZurIduzPDFViewer::Clear() { _pdf = Engine::PdfDocument(); }

void ZurIduzPDFViewer::Update() {
  if (!_pdf.IsValid()) return;
  const int last = _pdf.GetPageCount() - 1;
  // On a one-page document last is 0, so both buttons are off.
  if (_nextBtn) _nextBtn->SetInteractable(_currentIdx < last);
  if (_preBtn) _preBtn->SetInteractable(_currentIdx > 0);
}

void ZurIduzPDFViewer::ShowScrollPDFPage() {
  // Removed before the new copy is made, so the list holds at most one page item, which
  // UpdatePDFPage finds at its front.
  DestroyPages();
  std::shared_ptr<Engine::Texture2D> texture = PDFPageImage::Render(_pdf, _currentIdx);
  if (!_targetProp || !_pageParent || !texture) return;
  MiboPDFPage* item = Engine::Instantiate(_targetProp.get(), _pageParent->transform(), false);
  item->transform()->SetLocalScale(Engine::Vector3::one());
  _createdPageUIList.emplace_back(item);
  item->gameObject()->SetActive(true);
  item->Init(_pdf.GetPage(PDFPageImage::PageIndex(_pdf, _currentIdx)), texture);
  const float width = _scrollViewRect ? _scrollViewRect->rect().width : 0;
  // The height keeps the page's proportions at the view's width: a 1000 by 1500 texture in a view
  // 1400 wide gives 1.5 * 1400 = 2100. The casts avoid integer division, which would give 1 here.
  _onePageHeight = float(texture->height()) / float(texture->width()) * width;
  _pageParent->SetSizeDelta({_pageParent->sizeDelta().x, _onePageHeight});
}

void ZurIduzPDFViewer::UpdatePDFPage() {
  if (_createdPageUIList.empty() || !_createdPageUIList.front()) return;
  if (std::shared_ptr<Engine::Texture2D> texture = PDFPageImage::Render(_pdf, _currentIdx))
    _createdPageUIList.front()->Init(_pdf.GetPage(PDFPageImage::PageIndex(_pdf, _currentIdx)), std::move(texture));
}

void ZurIduzPDFViewer::DestroyPages() {
  // A page may already be gone, so each Ref is tested before its object is destroyed.
  for (const Engine::Ref<MiboPDFPage>& page : _createdPageUIList)
    if (page) Engine::Destroy(page->gameObject());
  _createdPageUIList.clear();
}

void ZurIduzPDFViewer::ToTop() {
  if (_pageParent) _pageParent->SetAnchoredPosition({0, 0});
}

}  // namespace Plimora
