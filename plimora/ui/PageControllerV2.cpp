/*
 * Keeps a zero-based page within a page count and updates the label and buttons before listeners
 * hear of a change. The text and button rules come from PageCounterRules, so a change there alters
 * both controllers.
 */
#include "plimora/ui/PageControllerV2.h"

#include <algorithm>
#include <cmath>

#include "plimora/ui/PageController.h"

namespace Plimora::UI {

void PageControllerV2::SetCurrentPage(int page) {
  page = std::clamp(page, 0, _totalPageCount - 1);
  if (page == _currentPage) return;
  _currentPage = page;
  Refresh();
  _onPageChanged.Invoke(page);
}

void PageControllerV2::SetTotalPageCount(int count) {
  if (count == _totalPageCount) return;
  _totalPageCount = std::max(count, 1);
  // An unselected page (-1) is below any count, so it stays unselected and no event is raised.
  if (_currentPage < _totalPageCount) {
    Refresh();
  } else {
    SetCurrentPage(_totalPageCount - 1);
  }
}

void PageControllerV2::Clean() {
  _currentPage = -1;
  _totalPageCount = 1;
  Refresh();
}

void PageControllerV2::InvokeFirstPage() {
  // Does nothing once a page is selected, so repeated calls raise one event.
  if (_currentPage == -1) SetCurrentPage(0);
}

void PageControllerV2::SetTotalPageCountFromTotalItemCount(int itemCount, int itemsPerPage) {
  if (itemsPerPage < 1) return;
  const int pages = static_cast<int>(std::ceil(static_cast<float>(itemCount) / static_cast<float>(itemsPerPage)));
  // 21 items at 10 per page give 2.1, so 3 pages; no items still give 1.
  SetTotalPageCount(std::max(pages, 1));
}

void PageControllerV2::OnEnable() {
  if (_prevButton)
    prevListener_ = _prevButton->onClick.AddListener([this] { SetCurrentPage(std::max(_currentPage - 1, 0)); });
  if (_nextButton)
    nextListener_ =
        _nextButton->onClick.AddListener([this] { SetCurrentPage(std::min(_currentPage + 1, _totalPageCount - 1)); });
}

void PageControllerV2::OnDisable() {
  if (_prevButton) _prevButton->onClick.RemoveListener(prevListener_);
  if (_nextButton) _nextButton->onClick.RemoveListener(nextListener_);
  // Handles are cleared with the listeners; OnEnable registers afresh.
  prevListener_ = nextListener_ = 0;
}

void PageControllerV2::Refresh() {
  if (_pageText) _pageText->SetText(PageCounterRules::Text(_currentPage, _totalPageCount));
  PageCounterRules::SetButtons(_prevButton.get(), _nextButton.get(), _currentPage, _totalPageCount);
}

}  // namespace Plimora::UI
