// LayoutUtility: the sizes a rect asks for, from the layout elements on its object (the highest
// priority that gives a value wins; ties take the larger). Preferred is at least min. Stateless;
// main thread only.
//
//   float h = Engine::LayoutUtility::GetPreferredHeight(text->rectTransform());
#pragma once

namespace Engine {

class RectTransform;

namespace LayoutUtility {

struct LayoutSizes {
  float min = 0, preferred = 0, flexible = 0;
};

// All three at once (one look at the object's parts).
LayoutSizes GetSizes(const RectTransform* rect, int axis);
float GetMinSize(const RectTransform* rect, int axis);
float GetPreferredSize(const RectTransform* rect, int axis);
float GetFlexibleSize(const RectTransform* rect, int axis);
inline float GetMinWidth(const RectTransform* r) { return GetMinSize(r, 0); }
inline float GetMinHeight(const RectTransform* r) { return GetMinSize(r, 1); }
inline float GetPreferredWidth(const RectTransform* r) { return GetPreferredSize(r, 0); }
inline float GetPreferredHeight(const RectTransform* r) { return GetPreferredSize(r, 1); }
inline float GetFlexibleWidth(const RectTransform* r) { return GetFlexibleSize(r, 0); }
inline float GetFlexibleHeight(const RectTransform* r) { return GetFlexibleSize(r, 1); }

}  // namespace LayoutUtility
}  // namespace Engine
