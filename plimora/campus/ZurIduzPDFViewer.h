// ZurIduzPDFViewer: the campus's full-screen document reader: one page of an open document at a
// time, at the width of its scroll view, with next and previous. The page shown is kept across
// closing and reopening. Pages are drawn on demand into the one page item. Owned by its GameObject;
// main thread only.
#pragma once

#include <vector>

#include "engine/core/Behaviour.h"
#include "engine/core/Ref.h"
#include "engine/platform/PdfDocument.h"
#include "engine/ui/Button.h"
#include "engine/ui/RectTransform.h"
#include "plimora/media/MiboPDFPage.h"

namespace Plimora {

class ZurIduzPDFViewer : public Engine::Behaviour {
 public:
  // Set in the template.
  Engine::Ref<MiboPDFPage> _targetProp;
  Engine::Ref<Engine::Button> _nextBtn, _preBtn;
  Engine::Ref<Engine::RectTransform> _pageParent;
  Engine::Ref<Engine::RectTransform> _scrollViewRect;

  ZurIduzPDFViewer() = default;
  ZurIduzPDFViewer(const ZurIduzPDFViewer& other) = default;

  // The viewer on `root` (inactive until shown); its own close button only when it stands alone.
  static ZurIduzPDFViewer* BuildTemplate(Engine::RectTransform* root, bool withCloseButton);

  // A document without pages is no document: nothing is laid out.
  void Show(const Engine::PdfDocument& pdf);
  void OnClickNextBtn();
  void OnClickPreBtn();
  void OnClickCloseBtn();
  void Clear();

  void Update() override;

  const Engine::PdfDocument& Document() const { return _pdf; }
  const std::vector<Engine::Ref<MiboPDFPage>>& Pages() const { return _createdPageUIList; }
  int CurrentIdx() const { return _currentIdx; }
  float OnePageHeight() const { return _onePageHeight; }

 private:
  bool HasPages() const { return _pdf.GetPageCount() > 0; }
  void ShowScrollPDFPage();
  void UpdatePDFPage();
  void DestroyPages();
  void ToTop();

  Engine::PdfDocument _pdf;
  std::vector<Engine::Ref<MiboPDFPage>> _createdPageUIList;
  float _onePageHeight = 0;
  int _currentIdx = 0;
};

}  // namespace Plimora
