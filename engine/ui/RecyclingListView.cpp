#include "engine/ui/RecyclingListView.h"

#include <algorithm>
#include <string>

#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/Objects.h"
#include "engine/ui/RectTransform.h"

namespace Engine {

RecyclingListView::RecyclingListView(const RecyclingListView& other)
    : UIBehaviour(other),
      sourceIsObject_(other.sourceIsObject_),
      sourceObject_(other.sourceObject_),
      source_(other.source_),
      spacing_(other.spacing_),
      padding_(other.padding_) {}

IRecyclingListDataSource* RecyclingListView::dataSource() const {
  if (!sourceIsObject_) return source_;
  return dynamic_cast<IRecyclingListDataSource*>(sourceObject_.get());
}

void RecyclingListView::SetDataSource(IRecyclingListDataSource* source) {
  auto* object = dynamic_cast<Object*>(source);
  sourceIsObject_ = object != nullptr;
  sourceObject_ = object;
  source_ = object ? nullptr : source;
}

ScrollRect* RecyclingListView::scrollRect() const {
  if (!scroll_) scroll_ = GetComponent<ScrollRect>();
  return scroll_.get();
}

float RecyclingListView::viewHeight() const {
  const ScrollRect* scroll = scrollRect();
  const RectTransform* view = scroll && scroll->viewport() ? scroll->viewport() : rectTransform();
  return view->rect().height;
}

float RecyclingListView::scrollPosition() const {
  const ScrollRect* scroll = scrollRect();
  return scroll && scroll->content() ? scroll->content()->anchoredPosition().y : 0;
}

float RecyclingListView::scrollSize() const { return std::max(0.0f, contentHeight_ - viewHeight()); }

void RecyclingListView::PinContent(float height) const {
  RectTransform* content = scrollRect()->content();
  content->SetAnchorMin({content->anchorMin().x, 1});
  content->SetAnchorMax({content->anchorMax().x, 1});
  content->SetPivot({content->pivot().x, 1});
  content->SetSizeDelta({content->sizeDelta().x, height});
}

void RecyclingListView::ReloadData(float scrollPositionFactor) {
  RecycleAll();
  sizes_.clear();
  tops_.clear();
  bottoms_.clear();
  ScrollRect* scroll = scrollRect();
  if (!scroll || !scroll->content()) {
    HideRecycled();
    Debug::LogError("RecyclingListView: '" + gameObject()->name() + "' has no ScrollRect with a content");
    return;
  }
  IRecyclingListDataSource* source = dataSource();
  const int count = source ? std::max(0, source->GetNumberOfCells()) : 0;
  float y = static_cast<float>(padding_.top);
  for (int i = 0; i < count; ++i) {
    const float size = std::max(0.0f, source->GetCellViewSize(i));
    tops_.push_back(y);
    sizes_.push_back(size);
    bottoms_.push_back(y + size);
    y += size + (i + 1 < count ? spacing_ : 0);
  }
  contentHeight_ = y + static_cast<float>(padding_.bottom);
  PinContent(contentHeight_);
  SetScrollPosition(scrollPositionFactor * scrollSize());
}

void RecyclingListView::SetScrollPosition(float position) {
  ScrollRect* scroll = scrollRect();
  if (!scroll || !scroll->content()) return;
  RectTransform* content = scroll->content();
  content->SetAnchoredPosition({content->anchoredPosition().x, std::clamp(position, 0.0f, scrollSize())});
  scroll->StopMovement();
  RefreshCells();
}

void RecyclingListView::JumpToDataIndex(int dataIndex, float scrollerOffset, float cellOffset,
                                        std::function<void()> jumpComplete) {
  if (!sizes_.empty()) {
    const std::size_t i = static_cast<std::size_t>(std::clamp(dataIndex, 0, numberOfCells() - 1));
    SetScrollPosition(tops_[i] + sizes_[i] * cellOffset - viewHeight() * scrollerOffset);
  }
  if (jumpComplete) jumpComplete();
}

RecyclingListCell* RecyclingListView::GetCellView(const RecyclingListCell* cellTemplate) {
  if (!cellTemplate) {
    Debug::Assert(false, "RecyclingListView::GetCellView: no template");
    return nullptr;
  }
  std::erase_if(recycled_, [](const Ref<RecyclingListCell>& c) { return !c; });
  const ObjectId wanted = cellTemplate->Id();
  auto it = std::find_if(recycled_.rbegin(), recycled_.rend(), [&](const auto& c) { return c->templateId_ == wanted; });
  RecyclingListCell* cell = nullptr;
  if (it != recycled_.rend()) {
    cell = it->get();
    recycled_.erase(std::next(it).base());
  } else {
    cell = Instantiate(cellTemplate, scrollRect() ? scrollRect()->content() : transform(), false);
    cell->templateId_ = wanted;
    ++createdCells_;
  }
  if (!cell->gameObject()->activeSelf()) cell->gameObject()->SetActive(true);
  return cell;
}

// Stays shown until HideRecycled: a cell that leaves the view and is handed out again in the same
// refresh is only moved, not switched off and on.
void RecyclingListView::Recycle(RecyclingListCell* cell) {
  if (!cell) return;
  cell->dataIndex_ = -1;
  recycled_.push_back(cell);
}

void RecyclingListView::HideRecycled() {
  for (const Ref<RecyclingListCell>& cell : recycled_)
    if (cell && cell->gameObject()->activeSelf()) cell->gameObject()->SetActive(false);
}

void RecyclingListView::RecycleAll() {
  for (Shown& s : shown_) Recycle(s.cell.get());
  shown_.clear();
}

void RecyclingListView::RefreshCells() {
  if (sizes_.empty()) {
    RecycleAll();
    return HideRecycled();
  }
  const float top = scrollPosition(), bottom = top + viewHeight();
  // In sight: from the first entry that ends below the view's top to the last that starts above
  // its bottom. Entries are in order and never overlap, so both are found by halving.
  const int first = static_cast<int>(std::upper_bound(bottoms_.begin(), bottoms_.end(), top) - bottoms_.begin());
  const int last = static_cast<int>(std::lower_bound(tops_.begin(), tops_.end(), bottom) - tops_.begin()) - 1;
  std::erase_if(shown_, [&](Shown& s) {
    if (s.dataIndex >= first && s.dataIndex <= last) return false;
    Recycle(s.cell.get());
    return true;
  });
  IRecyclingListDataSource* source = dataSource();
  if (shown_.empty()) {
    for (int i = first; i <= last; ++i) Show(source, i);
  } else {
    const int shownFirst = shown_.front().dataIndex, shownLast = shown_.back().dataIndex;
    for (int i = shownFirst - 1; i >= first; --i) Show(source, i);
    for (int i = shownLast + 1; i <= last; ++i) Show(source, i);
  }
  HideRecycled();
}

void RecyclingListView::Show(IRecyclingListDataSource* source, int dataIndex) {
  RecyclingListCell* cell = source ? source->GetCellView(dataIndex) : nullptr;
  if (cell) {
    Place(cell, dataIndex);
  } else {
    Debug::LogError("RecyclingListView: no cell for entry " + std::to_string(dataIndex));
  }
  const bool before = !shown_.empty() && dataIndex < shown_.front().dataIndex;
  shown_.insert(before ? shown_.begin() : shown_.end(), Shown{dataIndex, cell});
}

void RecyclingListView::Place(RecyclingListCell* cell, int dataIndex) const {
  RectTransform* content = scrollRect()->content();
  if (cell->transform()->parent() != content) cell->transform()->SetParent(content, false);
  RectTransform* rt = cell->rectTransform();
  rt->SetPivot({0.5f, 1});
  const float left = static_cast<float>(padding_.left), right = static_cast<float>(padding_.right);
  const auto i = static_cast<std::size_t>(dataIndex);
  rt->SetPlacement({0, 1}, {1, 1}, {-(left + right), sizes_[i]}, {(left - right) / 2, -tops_[i]});
  cell->dataIndex_ = dataIndex;
}

void RecyclingListView::OnEnable() {
  UIBehaviour::OnEnable();
  if (ScrollRect* scroll = scrollRect()) {
    listenedScroll_ = scroll;
    scrollListener_ = scroll->onValueChanged.AddListener([this](Vector2) { RefreshCells(); });
  }
}

void RecyclingListView::OnDisable() {
  if (ScrollRect* scroll = listenedScroll_.get(); scroll && scrollListener_)
    scroll->onValueChanged.RemoveListener(scrollListener_);
  scrollListener_ = 0;
  listenedScroll_ = nullptr;
  UIBehaviour::OnDisable();
}

}  // namespace Engine
