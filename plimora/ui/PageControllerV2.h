// PageControllerV2: the page indicator with its text in a rich-text label, which also selects the
// first page on demand and counts pages from an item count. Otherwise as PageController. Owned by
// its GameObject; main thread only.
#pragma once

#include "engine/core/Behaviour.h"
#include "engine/core/Event.h"
#include "engine/core/Ref.h"
#include "engine/ui/Button.h"
#include "engine/ui/RichTextLabel.h"

namespace Plimora::UI {

class PageControllerV2 : public Engine::Behaviour {
 public:
  // Parts set on the template.
  Engine::Ref<Engine::RichTextLabel> _pageText;
  Engine::Ref<Engine::Button> _prevButton;
  Engine::Ref<Engine::Button> _nextButton;

  PageControllerV2() = default;
  PageControllerV2(const PageControllerV2& other) = default;

  int CurrentPage() const { return _currentPage; }
  void SetCurrentPage(int page);
  int TotalPageCount() const { return _totalPageCount; }
  void SetTotalPageCount(int count);
  Engine::Button* PrevButton() const { return _prevButton.get(); }
  Engine::Button* NextButton() const { return _nextButton.get(); }
  Engine::Event<int>& OnPageChanged() { return _onPageChanged; }
  // Unselected with one page, without an event.
  void Clean();
  // Page 0 (with the event) when no page is selected yet.
  void InvokeFirstPage();
  // Item count over items per page, rounded up, at least 1; ignored below one item per page.
  void SetTotalPageCountFromTotalItemCount(int itemCount, int itemsPerPage);

  void Start() override { Refresh(); }
  void OnEnable() override;
  void OnDisable() override;

 private:
  void Refresh();

  int _currentPage = -1;
  int _totalPageCount = 1;
  Engine::Event<int> _onPageChanged;
  Engine::EventHandle prevListener_ = 0, nextListener_ = 0;
};

}  // namespace Plimora::UI
