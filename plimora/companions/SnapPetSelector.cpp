/*
 * Keeps a row of pictures scrolled so that one of them sits at the view's start, and reports
 * which. While no drag is on, each Update picks the nearest picture anew and glides towards it, so
 * the content's position decides the selection. _firstUpdate reverses that for one frame after
 * enabling or SetCurrentIndex: the selected index then sets the position.
 */
#include "plimora/companions/SnapPetSelector.h"

#include <algorithm>
#include <cmath>

#include "engine/core/Time.h"
#include "engine/math/Mathf.h"

namespace Plimora {

Engine::GameObject* SnapPetSelector::CurrentItem() const {
  const auto index = static_cast<std::size_t>(_currentItemIndex);
  return index < _items.size() && _items[index] ? _items[index]->gameObject() : nullptr;
}

void SnapPetSelector::SetCurrentIndex(int index) {
  if (_items.empty()) CollectItems();
  const int last = std::max(0, static_cast<int>(_items.size()) - 1);
  _currentItemIndex = std::clamp(index, 0, last);
  _firstUpdate = true;
}

void SnapPetSelector::CollectItems() {
  _items.clear();
  Engine::RectTransform* content = scrollRect ? scrollRect->content() : nullptr;
  if (!content) return;
  for (int i = 0; i < content->transform()->childCount(); ++i)
    if (auto* item = Engine::RectTransform::Of(content->transform()->GetChild(i))) _items.emplace_back(item);
}

void SnapPetSelector::OnEnable() {
  CollectItems();
  _firstUpdate = true;
}

float SnapPetSelector::TargetX(int index) const {
  const float first = _items.front()->anchoredPosition().x;
  // Pictures at 200, 600 and 1000 give index 2 a target of -(1000 - 200) = -800.
  return -(_items[static_cast<std::size_t>(index)]->anchoredPosition().x - first);
}

void SnapPetSelector::Update() {
  Engine::RectTransform* content = scrollRect ? scrollRect->content() : nullptr;
  if (!content || _items.empty()) return;
  // Must come before any snapping, which would replace the index with the picture nearest the old
  // position.
  if (_firstUpdate) {
    _firstUpdate = false;
    content->SetAnchoredPosition({TargetX(_currentItemIndex), content->anchoredPosition().y});
    return;
  }
  if (!_isDragging) SnapToNearestItem();
}

void SnapPetSelector::OnBeginDrag(Engine::PointerEventData&) { _isDragging = true; }

void SnapPetSelector::OnEndDrag(Engine::PointerEventData&) {
  _isDragging = false;
  SnapToNearestItem();
}

void SnapPetSelector::SnapToNearestItem() {
  Engine::RectTransform* content = scrollRect ? scrollRect->content() : nullptr;
  if (!content || _items.empty()) return;
  // The place, in the content's own coordinates, that now lies where the first picture rests: with
  // content x at -210 and the first picture at 200 it is 410, so 600 (190 away) beats 200 (210
  // away).
  const float offset = _items.front()->anchoredPosition().x - content->anchoredPosition().x;
  int nearest = 0;
  float best = std::abs(_items.front()->anchoredPosition().x - offset);
  for (std::size_t i = 1; i < _items.size(); ++i) {
    const float distance = std::abs(_items[i]->anchoredPosition().x - offset);
    if (distance < best) {
      best = distance;
      nearest = static_cast<int>(i);
    }
  }
  _currentItemIndex = nearest;
  const float x = content->anchoredPosition().x;
  // A share of the remaining way: speed 5 at 0.02 s moves a tenth. The clamp keeps a long frame
  // from overshooting.
  const float step = Engine::Mathf::Clamp01(snapSpeed * Engine::Time::deltaTime());
  content->SetAnchoredPosition({x + (TargetX(nearest) - x) * step, content->anchoredPosition().y});
}

}  // namespace Plimora
