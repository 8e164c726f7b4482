#include "engine/ui/CanvasBatcher.h"

#include <algorithm>
#include <cstddef>
#include <functional>

namespace Engine {
namespace {

bool Overlap(const Rect& a, const Rect& b) {
  return a.xMin() < b.xMax() && b.xMin() < a.xMax() && a.yMin() < b.yMax() && b.yMin() < a.yMax();
}

// Any fixed order of keys will do: runs of one key only need to lie together.
bool KeyBefore(const CanvasBatcher::Key& a, const CanvasBatcher::Key& b) {
  if (a.coverage != b.coverage) return std::less<const void*>()(a.coverage, b.coverage);
  if (a.texture != b.texture) return std::less<const void*>()(a.texture, b.texture);
  return a.clip < b.clip;
}

}  // namespace

void CanvasBatcher::Clear() {
  items_.clear();
  indices_.clear();
}

void CanvasBatcher::Add(const Rect& bounds, const Key& key, std::span<const std::uint32_t> indices) {
  if (indices.empty()) return;
  Item& item = items_.emplace_back();
  item.bounds = bounds;
  item.key = key;
  item.first = static_cast<std::uint32_t>(indices_.size());
  item.count = static_cast<std::uint32_t>(indices.size());
  indices_.insert(indices_.end(), indices.begin(), indices.end());
}

// A graphic lies above every earlier one it overlaps: at its depth when they share a key (they
// will be drawn in one call, in order), one deeper when they do not. Graphics of one depth and
// different keys never overlap, so within a depth any order of keys draws the same picture.
void CanvasBatcher::AssignDepths() {
  for (std::size_t i = 0; i < items_.size(); ++i) {
    Item& item = items_[i];
    int depth = 0;
    for (std::size_t j = 0; j < i; ++j) {
      const Item& below = items_[j];
      const int over = below.depth + (below.key == item.key ? 0 : 1);
      if (over > depth && Overlap(below.bounds, item.bounds)) depth = over;
    }
    item.depth = depth;
  }
}

void CanvasBatcher::Flush(UIMesh& mesh, std::span<const std::array<int, 4>> clipBoxes) {
  AssignDepths();
  order_.resize(items_.size());
  for (std::size_t i = 0; i < order_.size(); ++i) order_[i] = static_cast<std::uint32_t>(i);
  std::stable_sort(order_.begin(), order_.end(), [this](std::uint32_t a, std::uint32_t b) {
    const Item &x = items_[a], &y = items_[b];
    if (x.depth != y.depth) return x.depth < y.depth;
    return KeyBefore(x.key, y.key);
  });
  const Key* last = nullptr;
  for (std::uint32_t i : order_) {
    const Item& item = items_[i];
    if (!last || !(*last == item.key)) {
      UIDraw& draw = mesh.draws.emplace_back();
      draw.texture = item.key.texture;
      draw.coverage = item.key.coverage;
      draw.firstIndex = static_cast<std::uint32_t>(mesh.indices.size());
      if (item.key.clip >= 0) {
        draw.clipped = true;
        std::copy_n(clipBoxes[static_cast<std::size_t>(item.key.clip)].begin(), 4, draw.clip);
      }
      last = &item.key;
    }
    mesh.indices.insert(mesh.indices.end(), indices_.begin() + item.first, indices_.begin() + item.first + item.count);
    mesh.draws.back().indexCount += item.count;
  }
  Clear();
}

}  // namespace Engine
