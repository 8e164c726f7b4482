/*
 * Builds a sort key for each enabled root screen-space canvas by walking its transform up to the
 * scene root, then sorts by sorting order and, on a tie, by that key.
 */
#include "engine/ui/CanvasOrder.h"

#include <algorithm>
#include <utility>

#include "engine/core/GameObject.h"
#include "engine/core/SceneManager.h"
#include "engine/ui/Canvas.h"

namespace Engine {
namespace {

// The scene's load position, then sibling indices from the scene root down.
std::vector<int> HierarchyPath(const Transform* t) {
  std::vector<int> path;
  const Transform* root = t;
  for (; t; t = t->parent()) {
    path.push_back(t->GetSiblingIndex());
    root = t;
  }
  const auto scenes = SceneManager::LoadedScenes();
  const Scene scene = root->gameObject()->scene();
  path.push_back(static_cast<int>(std::find(scenes.begin(), scenes.end(), scene) - scenes.begin()));
  // The walk gathers indices from the leaf upwards, but comparison has to start at the scene, then
  // the root object.
  std::reverse(path.begin(), path.end());
  return path;
}

}  // namespace

std::vector<const Canvas*> CanvasOrder::RootsBottomFirst() {
  std::vector<std::pair<std::vector<int>, const Canvas*>> roots;
  for (const Canvas* c : Canvas::AllEnabled())
    if (c->isScreenSpace() && c->isActiveAndEnabled() && c->isRootCanvas())
      roots.emplace_back(HierarchyPath(c->transform()), c);
  std::stable_sort(roots.begin(), roots.end(), [](const auto& x, const auto& y) {
    if (x.second->sortingOrder() != y.second->sortingOrder()) return x.second->sortingOrder() < y.second->sortingOrder();
    // Vectors compare element by element, so {0, 2} comes before {0, 2, 1}, which comes before {0,
    // 3}.
    return x.first < y.first;
  });
  std::vector<const Canvas*> out;
  out.reserve(roots.size());
  for (const auto& root : roots) out.push_back(root.second);
  return out;
}

}  // namespace Engine
