/*
 * Turns a flat list of laid-out cells into pages, by counting how many share the first cell's
 * column, and moves the content sideways to show one. Bind() only forwards presses; the callback
 * has to reach Show() for isPage to change.
 */
#include "plimora/social/MemberPages.h"

#include "engine/ui/LayoutRebuilder.h"

namespace Plimora {

int MemberPages::GetColumnAndRow(Engine::RectTransform* content, const std::vector<Engine::RectTransform*>& cells) {
  // Positions are read below, so the layout has to be current first.
  if (content) Engine::LayoutRebuilder::ForceRebuildLayoutImmediate(content);
  if (cells.empty()) return 1;
  const float column = cells.front()->anchoredPosition().x;
  int perPage = 0;
  for (const Engine::RectTransform* cell : cells)
    if (cell->anchoredPosition().x == column) ++perPage;
  const int count = static_cast<int>(cells.size());
  // Rounds up: five cells with two in the first column give (5 + 2 - 1) / 2 = 3 pages. The first
  // cell matches itself, so perPage is at least 1.
  return (count + perPage - 1) / perPage;
}

void MemberPages::Show(Engine::RectTransform* content, int page, float offset) {
  isPage = page;
  if (content) content->SetAnchoredPosition({offset * static_cast<float>(page), 0});
  if (leftBtn) leftBtn->SetInteractable(page > 0);
  if (rightBtn) rightBtn->SetInteractable(page < maxPage - 1);
  if (pageNo) pageNo->SetText(std::to_string(page + 1) + "/" + std::to_string(maxPage));
}

void MemberPages::Bind(std::function<void(int page)> show) {
  if (leftBtn) {
    leftBtn->onClick.RemoveAllListeners();
    // isPage is read at the press, not at binding; this object must outlive the listener.
    leftBtn->onClick.AddListener([this, show] { show(isPage - 1); });
  }
  if (rightBtn) {
    rightBtn->onClick.RemoveAllListeners();
    rightBtn->onClick.AddListener([this, show] { show(isPage + 1); });
  }
}

}  // namespace Plimora
