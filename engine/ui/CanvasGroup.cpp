/*
 * Works out what the groups on an element and above it add up to; the three static queries share
 * one upward walk and differ in what their callback gathers and when it stops.
 */
#include "engine/ui/CanvasGroup.h"

#include "engine/core/GameObject.h"
#include "engine/math/Mathf.h"
#include "engine/ui/UIParts.h"

namespace Engine {
namespace {

// Visits the enabled groups from `t` upwards until one ignores its parents; fn returns false to stop.
template <class Fn>
void WalkGroups(const Transform* t, Fn&& fn) {
  for (; t; t = t->parent()) {
    bool stop = false;
    for (const UIPart& p : UIPartsOf(t->gameObject())) {
      CanvasGroup* g = p.group;
      if (!g || !g->isActiveAndEnabled()) continue;
      // Only the climb to the parent ends here, so a group that ignores its parents still counts
      // itself.
      if (!fn(*g) || g->ignoreParentGroups()) stop = true;
    }
    if (stop) return;
  }
}

}  // namespace

void CanvasGroup::SetAlpha(float alpha) { alpha_ = Mathf::Clamp01(alpha); }

bool CanvasGroup::AllowInteraction(const Transform* t) {
  bool allow = true;
  // The assigned value is also the callback's result: a refusal ends the climb, so no parent can
  // overwrite it.
  WalkGroups(t, [&](const CanvasGroup& g) { return allow = g.interactable(); });
  return allow;
}

bool CanvasGroup::AllowRaycasts(const Transform* t) {
  bool allow = true;
  WalkGroups(t, [&](const CanvasGroup& g) { return allow = g.blocksRaycasts(); });
  return allow;
}

float CanvasGroup::Alpha(const Transform* t) {
  float a = 1;
  WalkGroups(t, [&](const CanvasGroup& g) {
    a *= g.alpha();
    return true;
  });
  return a;
}

}  // namespace Engine
