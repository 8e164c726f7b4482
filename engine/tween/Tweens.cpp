/*
 * Builds tweens that animate one property of a transform, rect transform, canvas group or graphic.
 * Each public function hands Of a getter, a setter and an end value; Of wraps them so that a
 * destroyed component is neither read nor written, and makes the component the tween's target. The
 * getter runs when the tween starts, not when it is made, so a delayed tween begins from the value
 * found then. The returned handle can be configured further.
 */
#include "engine/tween/Tweens.h"

#include "engine/core/Log.h"
#include "engine/core/Transform.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/RectTransform.h"

namespace Engine::Tweens {
namespace {

// A tween of one property of a component, reached through a Ref so that a destroyed component is
// never touched.
template <class T, class C, class Get, class Set>
Tween Of(C* component, const char* what, Get get, Set set, T end, float duration) {
  // A missing component is not fatal: the caller gets a warning naming the shortcut and an empty,
  // inactive tween.
  if (!component) {
    Debug::LogWarning(std::string("Tweens.") + what + ": no target");
    return Tween();
  }
  // Both lambdas hold their own copy of the Ref, because the tween outlives this call and may
  // outlive the component. Once it is gone the getter yields a default value and the setter does
  // nothing.
  Ref<C> ref(component);
  Tween t = Tween::To<T>([ref, get]() { return ref ? get(*ref) : T{}; },
                         [ref, set](T v) {
                           if (ref) set(*ref, v);
                         },
                         end, duration);
  // The target is the component, not its GameObject, so killing the tweens of a CanvasGroup leaves
  // those of the Transform beside it running.
  t.SetTarget(component);
  return t;
}

}  // namespace

// Works in world space: under a parent at x = 10, a move to 14 ends at local x = 4 if the parent
// stays unrotated and unscaled.
Tween Move(Transform* t, Vector3 end, float d) {
  return Of<Vector3>(t, "Move", [](Transform& x) { return x.position(); },
                     [](Transform& x, Vector3 v) { x.SetPosition(v); }, end, d);
}

Tween LocalMove(Transform* t, Vector3 end, float d) {
  return Of<Vector3>(t, "LocalMove", [](Transform& x) { return x.localPosition(); },
                     [](Transform& x, Vector3 v) { x.SetLocalPosition(v); }, end, d);
}

Tween LocalMoveX(Transform* t, float end, float d) {
  return Of<float>(t, "LocalMoveX", [](Transform& x) { return x.localPosition().x; },
                   [](Transform& x, float v) {
                     // The position is read afresh at each step and only x replaced, so a
                     // LocalMoveY running at the same time keeps its y. LocalMove writes all three
                     // axes and would overwrite both.
                     Vector3 p = x.localPosition();
                     p.x = v;
                     x.SetLocalPosition(p);
                   },
                   end, d);
}

Tween LocalMoveY(Transform* t, float end, float d) {
  return Of<float>(t, "LocalMoveY", [](Transform& x) { return x.localPosition().y; },
                   [](Transform& x, float v) {
                     Vector3 p = x.localPosition();
                     p.y = v;
                     x.SetLocalPosition(p);
                   },
                   end, d);
}

// Beyond360 interpolates the three Euler angles as plain numbers, so 0 to 270 passes 135 halfway.
// Fast interpolates quaternions and passes -45 instead.
Tween Rotate(Transform* t, Vector3 endEuler, float d, RotateMode mode) {
  if (mode == RotateMode::Beyond360)
    return Of<Vector3>(t, "Rotate", [](Transform& x) { return x.eulerAngles(); },
                       [](Transform& x, Vector3 v) { x.SetEulerAngles(v); }, endEuler, d);
  // The end becomes a quaternion here, which drops whole turns: an end of 360 degrees is the same
  // rotation as 0, so Fast shows no turn for it.
  return Of<Quaternion>(t, "Rotate", [](Transform& x) { return x.rotation(); },
                        [](Transform& x, Quaternion q) { x.SetRotation(q); }, Quaternion::Euler(endEuler), d);
}

// The same two ways of turning as Rotate, but relative to the parent.
Tween LocalRotate(Transform* t, Vector3 endEuler, float d, RotateMode mode) {
  if (mode == RotateMode::Beyond360)
    return Of<Vector3>(t, "LocalRotate", [](Transform& x) { return x.localEulerAngles(); },
                       [](Transform& x, Vector3 v) { x.SetLocalEulerAngles(v); }, endEuler, d);
  return Of<Quaternion>(t, "LocalRotate", [](Transform& x) { return x.localRotation(); },
                        [](Transform& x, Quaternion q) { x.SetLocalRotation(q); }, Quaternion::Euler(endEuler), d);
}

Tween Scale(Transform* t, Vector3 end, float d) {
  return Of<Vector3>(t, "Scale", [](Transform& x) { return x.localScale(); },
                     [](Transform& x, Vector3 v) { x.SetLocalScale(v); }, end, d);
}

// Sets the same end on all axes, each of which still starts from its own current scale: (1, 2, 1)
// to 3 is (2, 2.5, 2) halfway with a linear ease.
Tween Scale(Transform* t, float end, float d) { return Scale(t, Vector3(end, end, end), d); }

Tween AnchorPos(RectTransform* r, Vector2 end, float d) {
  return Of<Vector2>(r, "AnchorPos", [](RectTransform& x) { return x.anchoredPosition(); },
                     [](RectTransform& x, Vector2 v) { x.SetAnchoredPosition(v); }, end, d);
}

// The setter passes on the current y, so this can run beside AnchorPosY.
Tween AnchorPosX(RectTransform* r, float end, float d) {
  return Of<float>(r, "AnchorPosX", [](RectTransform& x) { return x.anchoredPosition().x; },
                   [](RectTransform& x, float v) { x.SetAnchoredPosition({v, x.anchoredPosition().y}); }, end, d);
}

Tween AnchorPosY(RectTransform* r, float end, float d) {
  return Of<float>(r, "AnchorPosY", [](RectTransform& x) { return x.anchoredPosition().y; },
                   [](RectTransform& x, float v) { x.SetAnchoredPosition({x.anchoredPosition().x, v}); }, end, d);
}

Tween SizeDelta(RectTransform* r, Vector2 end, float d) {
  return Of<Vector2>(r, "SizeDelta", [](RectTransform& x) { return x.sizeDelta(); },
                     [](RectTransform& x, Vector2 v) { x.SetSizeDelta(v); }, end, d);
}

Tween Fade(CanvasGroup* g, float endAlpha, float d) {
  return Of<float>(g, "Fade", [](CanvasGroup& x) { return x.alpha(); },
                   [](CanvasGroup& x, float a) { x.SetAlpha(a); }, endAlpha, d);
}

// Changes alpha alone and keeps the red, green and blue found at each step. ColorTo writes alpha
// too, so with both running on one graphic the later write in a frame decides it.
Tween Fade(Graphic* g, float endAlpha, float d) {
  return Of<float>(g, "Fade", [](Graphic& x) { return x.color().a; },
                   [](Graphic& x, float a) {
                     Color c = x.color();
                     c.a = a;
                     x.SetColor(c);
                   },
                   endAlpha, d);
}

Tween ColorTo(Graphic* g, Color end, float d) {
  return Of<Color>(g, "ColorTo", [](Graphic& x) { return x.color(); },
                   [](Graphic& x, Color c) { x.SetColor(c); }, end, d);
}

}  // namespace Engine::Tweens
