/*
 * Keeps a list of layout roots awaiting work and runs layout on a subtree in four passes:
 * horizontal inputs, horizontal placement, vertical inputs, vertical placement. The calculating
 * passes visit children before parents, the controlling passes parents before children. Marking
 * climbs to the outermost group of an unbroken chain and records it once; flushing takes the whole
 * list and rebuilds the shallowest roots first. The list and the rebuilding flag live in
 * UIRegistry, and while the flag is set, marking and flushing both return at once.
 */
#include "engine/ui/LayoutRebuilder.h"

#include <algorithm>
#include <vector>

#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/ui/LayoutInterfaces.h"
#include "engine/ui/LayoutUtility.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/UIParts.h"
#include "engine/ui/UIRegistry.h"

namespace Engine {
namespace {

bool HasEnabledGroup(const GameObject* go) {
  for (const UIPart& p : UIPartsOf(go))
    if (p.layoutGroup && p.enabled()) return true;
  return false;
}

bool HasEnabledController(const GameObject* go) {
  for (const UIPart& p : UIPartsOf(go))
    if (p.controller && p.enabled()) return true;
  return false;
}

// Children first: a parent's sizes are made of its children's.
template <class Fn>
void Calculate(RectTransform* rect, Fn&& fn) {
  if (!rect) return;
  // Copied: the parts may be made anew while the elements run.
  ILayoutElement* elements[8];
  int n = 0;
  bool group = false;
  for (const UIPart& p : UIPartsOf(rect->gameObject())) {
    if (!p.enabled()) continue;
    group = group || p.layoutGroup;
    if (p.element) {
      Debug::Assert(n < 8, "LayoutRebuilder: more than 8 layout elements on one object");
      // Checked again after the assertion, so a ninth element is left out and never written past
      // the array.
      if (n < 8) elements[n++] = p.element;
    }
  }
  // Below a rect without layout parts, any nested layout is a root of its own.
  if (n == 0 && !group) return;
  for (Transform* child : rect->children()) Calculate(RectTransform::Of(child), fn);
  for (int i = 0; i < n; ++i) fn(*elements[i]);
}

// Parents first, and on one object the self controllers before the others.
template <class Fn>
void Control(RectTransform* rect, Fn&& fn) {
  if (!rect) return;
  ILayoutController* controllers[8];
  int n = 0, self = 0;
  for (const UIPart& p : UIPartsOf(rect->gameObject())) {
    if (!p.controller || !p.enabled()) continue;
    Debug::Assert(n < 8, "LayoutRebuilder: more than 8 layout controllers on one object");
    if (n == 8) continue;
    if (p.selfController) {
      // Shifts the ordinary controllers up one slot to open a place behind the earlier self
      // controllers: [S1, A, B] with a new S2 becomes [S1, S2, A, B], and self goes from 1 to 2.
      for (int k = n; k > self; --k) controllers[k] = controllers[k - 1];
      controllers[self++] = p.controller;
      ++n;
    } else {
      controllers[n++] = p.controller;
    }
  }
  if (n == 0) return;
  for (int i = 0; i < n; ++i) fn(*controllers[i]);
  for (Transform* child : rect->children()) Control(RectTransform::Of(child), fn);
}

// Counts the transform itself, so a root has depth 1 and null has 0.
int Depth(const Transform* t) {
  int d = 0;
  for (; t; t = t->parent()) ++d;
  return d;
}

}  // namespace

bool LayoutRebuilder::IsRebuilding() { return UIRegistry::Get().rebuilding; }

void LayoutRebuilder::MarkLayoutForRebuild(RectTransform* rect) {
  if (!rect || IsRebuilding()) return;
  RectTransform* root = rect;
  // The climb ends at the first parent without an enabled group; a group above such a gap is not
  // reached.
  for (auto* p = RectTransform::Of(rect->parent()); p && HasEnabledGroup(p->gameObject());
       p = RectTransform::Of(p->parent()))
    root = p;
  if (root == rect && !HasEnabledController(rect->gameObject())) return;
  auto& pending = UIRegistry::Get().pendingLayouts();
  for (const auto& r : pending)
    if (r.get() == root) return;
  pending.emplace_back(root);
}

void LayoutRebuilder::Rebuild(RectTransform* root) {
  auto& registry = UIRegistry::Get();
  // The former value is put back at the end, so a rebuild started inside another leaves the flag
  // set for the outer one.
  const bool was = registry.rebuilding;
  registry.rebuilding = true;
  ++registry.rebuildSerial;
  Calculate(root, [](ILayoutElement& e) { e.CalculateLayoutInputHorizontal(); });
  Control(root, [](ILayoutController& c) { c.SetLayoutHorizontal(); });
  Calculate(root, [](ILayoutElement& e) { e.CalculateLayoutInputVertical(); });
  Control(root, [](ILayoutController& c) { c.SetLayoutVertical(); });
  registry.rebuilding = was;
}

void LayoutRebuilder::ForceRebuildLayoutImmediate(RectTransform* layoutRoot) {
  if (layoutRoot) Rebuild(layoutRoot);
}

void LayoutRebuilder::RebuildPending() {
  auto& registry = UIRegistry::Get();
  if (registry.rebuilding || registry.pendingLayouts().empty()) return;
  // Taken out before the loop, so nothing that runs during a rebuild can alter the vector being
  // walked.
  std::vector<Ref<RectTransform>> pending = std::move(registry.pendingLayouts());
  registry.pendingLayouts().clear();
  // Outer layouts first, so inner ones see their final sizes.
  std::stable_sort(pending.begin(), pending.end(), [](const Ref<RectTransform>& a, const Ref<RectTransform>& b) {
    return Depth(a.get()) < Depth(b.get());
  });
  for (const auto& r : pending)
    if (RectTransform* rt = r.get(); rt && rt->gameObject()->activeInHierarchy()) Rebuild(rt);
}

}  // namespace Engine
