/*
 * Folds the enabled layout elements of one object into a minimum, a preferred and a flexible size
 * along an axis (0 is width, anything else height), choosing each separately, so the three may
 * come from different elements.
 */
#include "engine/ui/LayoutUtility.h"

#include "engine/math/Mathf.h"
#include "engine/ui/LayoutInterfaces.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/UIParts.h"

namespace Engine::LayoutUtility {
namespace {

// The value of the highest priority that gives one (not -1); ties take the larger.
struct Pick {
  float value;
  int priority = -1000000;
  void Offer(float v, int p) {
    // A negative value leaves the choice to others whatever its priority: -1 at priority 5 and
    // then 30 at priority 1 gives 30.
    if (v < 0) return;
    if (p > priority) {
      value = v, priority = p;
    } else if (p == priority && v > value) {
      value = v;
    }
  }
};

template <class Fn>
void ForEachElement(const RectTransform* rect, Fn&& fn) {
  if (!rect) return;
  for (const UIPart& p : UIPartsOf(rect->gameObject()))
    if (p.element && p.enabled()) fn(*p.element);
}

}  // namespace

LayoutSizes GetSizes(const RectTransform* rect, int axis) {
  Pick min{0}, preferred{0}, flexible{0};
  ForEachElement(rect, [&](const ILayoutElement& e) {
    const int priority = e.layoutPriority();
    min.Offer(axis == 0 ? e.minWidth() : e.minHeight(), priority);
    preferred.Offer(axis == 0 ? e.preferredWidth() : e.preferredHeight(), priority);
    flexible.Offer(axis == 0 ? e.flexibleWidth() : e.flexibleHeight(), priority);
  });
  // A minimum of 50 with a preferred 30 yields 50 for both. A null rect offers nothing and yields
  // zeros.
  return {min.value, Mathf::Max(min.value, preferred.value), flexible.value};
}

float GetMinSize(const RectTransform* rect, int axis) { return GetSizes(rect, axis).min; }
float GetPreferredSize(const RectTransform* rect, int axis) { return GetSizes(rect, axis).preferred; }
float GetFlexibleSize(const RectTransform* rect, int axis) { return GetSizes(rect, axis).flexible; }

}  // namespace Engine::LayoutUtility
