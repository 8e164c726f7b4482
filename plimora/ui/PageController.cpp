/*
 * Holds the selected page and the page count, and passes changes through SetCurrentPage, which
 * clamps, redraws and then raises the event. ResetValues alone bypasses it to reach the unselected
 * page -1.
 */
#include "plimora/ui/PageController.h"

#include <algorithm>

namespace Plimora::UI {

std::string PageCounterRules::Text(int currentPage, int pageCount) {
  return std::to_string(std::max(currentPage + 1, 1)) + "/" + std::to_string(pageCount);
}

void PageCounterRules::SetButtons(Engine::Button* prev, Engine::Button* next, int currentPage, int pageCount) {
  if (prev) prev->SetInteractable(currentPage + 1 > 1);
  // Unselected counts as the first page: at -1 of 3, 1 < 3 leaves next enabled.
  if (next) next->SetInteractable(std::max(currentPage + 1, 1) < pageCount);
}

void PageController::SetCurrentPage(int page) {
  // The count is kept at 1 or more, since std::clamp needs its upper bound not below 0.
  page = std::clamp(page, 0, _maxPageCount - 1);
  if (page == _currentPage) return;
  // Stored before the event, so listeners read the new page.
  _currentPage = page;
  Refresh();
  _onPageChanged.Invoke(page);
}

void PageController::SetMaxPageCount(int count) {
  if (count == _maxPageCount) return;
  _maxPageCount = std::max(count, 1);
  if (_currentPage < _maxPageCount) {
    Refresh();
  } else {
    // On page 4 of 5, a count of 3 selects page 2.
    SetCurrentPage(_maxPageCount - 1);
  }
}

void PageController::ResetValues() {
  _currentPage = -1;
  _maxPageCount = 1;
  Refresh();
}

void PageController::OnEnable() {
  if (_prevButton)
    prevListener_ = _prevButton->onClick.AddListener([this] { SetCurrentPage(std::max(_currentPage - 1, 0)); });
  if (_nextButton)
    nextListener_ =
        _nextButton->onClick.AddListener([this] { SetCurrentPage(std::min(_currentPage + 1, _maxPageCount - 1)); });
}

void PageController::OnDisable() {
  if (_prevButton) _prevButton->onClick.RemoveListener(prevListener_);
  if (_nextButton) _nextButton->onClick.RemoveListener(nextListener_);
  prevListener_ = nextListener_ = 0;
}

void PageController::Refresh() {
  if (_pageText) _pageText->SetText(PageCounterRules::Text(_currentPage, _maxPageCount));
  PageCounterRules::SetButtons(_prevButton.get(), _nextButton.get(), _currentPage, _maxPageCount);
}

}  // namespace Plimora::UI
