/*
 * Walks canvas trees depth first, handing transform, clip, blocking and sorting order down, and
 * maps the point back into each graphic's own space to test it. Screen canvases are walked and
 * sorted first; world canvases are then appended and only that tail is sorted, which keeps them
 * underneath. One walk serves them all: its depth counter runs on from canvas to canvas, while the
 * tested point, view root and distance are set anew for each.
 */
#include "engine/ui/UIRaycaster.h"

#include <algorithm>
#include <cstddef>

#include "engine/core/GameObject.h"
#include "engine/math/Mathf.h"
#include "engine/render/Camera.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/CanvasOrder.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/GraphicRaycaster.h"
#include "engine/ui/RectMask2D.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/RectTransformUtility.h"
#include "engine/ui/UIParts.h"

namespace Engine {
namespace {

// The xy part of a local-to-screen transform: screen = (a x + c y + tx, b x + d y + ty).
struct Affine {
  float a = 1, b = 0, c = 0, d = 1, tx = 0, ty = 0;

  static Affine Of(const Transform* t) {
    const Vector3 p = t->localPosition(), s = t->localScale();
    const Quaternion q = t->localRotation();
    Affine m;
    if (q == Quaternion::identity()) {
      m.a = s.x, m.d = s.y;
    } else {
      // The scaled, rotated axes are the matrix columns. A quarter turn taking right to up, with
      // scale (2, 3), gives a = 0, b = 2, c = -3, d = 0.
      const Vector3 right = q * Vector3::right(), up = q * Vector3::up();
      m.a = right.x * s.x, m.b = right.y * s.x, m.c = up.x * s.y, m.d = up.y * s.y;
    }
    m.tx = p.x, m.ty = p.y;
    return m;
  }
  // `l` is applied first, so a parent scales its child's offset: scale 2 at x = 10 over a child at
  // x = 5 gives tx = 2 * 5 + 10 = 20.
  Affine Then(const Affine& l) const {  // this ∘ l
    return {a * l.a + c * l.b, b * l.a + d * l.b, a * l.c + c * l.d, b * l.c + d * l.d,
            a * l.tx + c * l.ty + tx, b * l.tx + d * l.ty + ty};
  }
  Vector2 Apply(Vector2 v) const { return {a * v.x + c * v.y + tx, b * v.x + d * v.y + ty}; }
  bool Inverse(Vector2 v, Vector2& out) const {
    const float det = a * d - b * c;
    // A zero scale on x or y flattens the shape and leaves no inverse; Test takes this as a miss.
    if (det == 0) return false;
    const float x = v.x - tx, y = v.y - ty;
    out = {(d * x - c * y) / det, (-b * x + a * y) / det};
    return true;
  }
};

// Passed by value down the walk: what an object changes reaches its descendants but not its
// siblings.
struct State {
  Affine toScreen;
  bool blocks = true;
  bool clipped = false;
  // In the same space as the tested point; it has meaning only while `clipped` is set.
  Rect clip;
  int sortingOrder = 0;
  Rect parentRect;  // the parent's rect, in the parent's space
};

class Walk {
 public:
  Walk(Vector2 point, std::vector<RaycastResult>& out) : screen_(point), out_(out) {}

  // Chooses the space to test in before visiting the tree. When a camera is used, the point is
  // already in the canvas's local units, so toScreen stays the identity and viewRoot_ tells Visit
  // to leave out the canvas's own transform.
  void Canvas(const Engine::Canvas* canvas) {
    State s;
    s.sortingOrder = canvas->sortingOrder();
    point_ = screen_;
    viewRoot_ = nullptr;
    distance_ = -1;
    if (canvas->renderMode() == RenderMode::WorldSpace) {
      // Seen through its event camera, or the main one.
      const Camera* camera = canvas->worldCamera() ? canvas->worldCamera() : Camera::main();
      if (!camera || !InView(*camera, canvas->transform(), point_)) return;
      viewRoot_ = canvas->transform();
      // Measured to the point hit on the plane, not to the canvas's origin, so a tilted canvas
      // sorts by where it is touched.
      const Vector3 at = canvas->transform()->TransformPoint({point_.x, point_.y, 0});
      distance_ = (at - camera->transform()->position()).magnitude();
    } else if (const Camera* camera = canvas->viewCamera()) {
      // Through its camera the point lands on the canvas's plane; the walk goes on in canvas units.
      if (!InView(*camera, canvas->transform(), point_)) return;
      // The distance stays -1, so these hits are not marked as being in the world.
      viewRoot_ = canvas->transform();
    } else if (const Transform* p = canvas->transform()->parent()) {
      // The walk starts at the canvas, so the transforms of the objects above it must be gathered
      // beforehand.
      s.toScreen = ToScreen(p);
      if (const RectTransform* prt = RectTransform::Of(p)) s.parentRect = prt->rect();
    }
    Visit(canvas->transform(), s);
  }

 private:
  // The point, as the camera sees it, in the canvas's own plane; false outside the camera's view.
  static bool InView(const Camera& camera, const Transform* canvas, Vector2& point) {
    // `point` is both input and output: the view check must come first, while it still holds
    // screen pixels.
    return camera.pixelRect().Contains(point) &&
           RectTransformUtility::ScreenPointToLocalPointThroughCamera(camera, canvas, point, point);
  }

  static Affine ToScreen(const Transform* t) {
    std::vector<const Transform*> chain;
    for (; t; t = t->parent()) chain.push_back(t);
    Affine m;
    // The chain was gathered upwards but is combined from the root down, because Then applies its
    // argument first.
    for (auto it = chain.rbegin(); it != chain.rend(); ++it) m = m.Then(Affine::Of(*it));
    return m;
  }

  // The upright box around all four corners, since a rotation can make any of them the extreme: a
  // 100 x 100 square turned by 45 degrees gives a box about 141 wide.
  Rect ScreenBounds(const Affine& m, const Rect& r) const {
    const Vector2 p[4] = {m.Apply(r.min()), m.Apply({r.xMin(), r.yMax()}), m.Apply(r.max()), m.Apply({r.xMax(), r.yMin()})};
    Vector2 lo = p[0], hi = p[0];
    for (const Vector2& v : p) lo = Vector2::Min(lo, v), hi = Vector2::Max(hi, v);
    return Rect::MinMaxRect(lo.x, lo.y, hi.x, hi.y);
  }

  void Visit(Transform* t, State s) {
    GameObject* go = t->gameObject();
    if (!go->activeSelf()) return;
    auto* rt = RectTransform::Of(t);
    Rect rect;
    if (rt) {
      rt->UpdateFromParent(s.parentRect);  // ancestors are already in step: the walk goes down
      rect = rt->RectIn(s.parentRect);
    }
    s.parentRect = rect;
    if (t != viewRoot_) s.toScreen = s.toScreen.Then(Affine::Of(t));
    // Graphics wait until the component loop ends, because a group or mask later in the list also
    // governs graphics on its own object. At most four are kept.
    Graphic* graphics[4];
    int graphicCount = 0;
    for (const UIPart& p : UIPartsOf(go)) {
      if (!p.ui) continue;
      if (Engine::Canvas* canvas = p.canvas) {
        if (!canvas->enabled()) return;  // a switched-off canvas hides its tree
        if (canvas->overrideSorting() && !canvas->isRootCanvas()) s.sortingOrder = canvas->sortingOrder();
      } else if (!p.ui->enabled()) {
        // A disabled group, mask or graphic has no effect itself, but the children are still
        // visited.
        continue;
      } else if (CanvasGroup* group = p.group) {
        // Ignoring the parents drops an inherited false, but the group's own blocksRaycasts must
        // still be on.
        s.blocks = (group->ignoreParentGroups() || s.blocks) && group->blocksRaycasts();
      } else if (rt && p.mask) {
        const Rect r = ScreenBounds(s.toScreen, rect);
        s.clip = s.clipped ? Intersect(s.clip, r) : r;
        s.clipped = true;
      } else if (p.graphic && graphicCount < 4) {
        graphics[graphicCount++] = p.graphic;
      }
    }
    // The object's own graphics take their depths before its children do, so children rank above
    // it.
    for (int i = 0; i < graphicCount; ++i) Test(graphics[i], rt ? &rect : nullptr, s);
    for (Transform* child : t->children()) Visit(child, s);
  }

  void Test(Graphic* g, const Rect* rect, const State& s) {
    // Counted before any rejection, so depth follows the walk's order whether or not a graphic can
    // be hit.
    const int depth = depth_++;
    if (!g->raycastTarget() || !s.blocks || !rect) return;
    if (s.clipped && !s.clip.Contains(point_)) return;
    Vector2 local;
    // Tested in the graphic's own space, so a rotated graphic is hit by its true rectangle and not
    // by its bounds.
    if (!s.toScreen.Inverse(point_, local) || !rect->Contains(local)) return;
    RaycastResult r;
    r.gameObject = g->gameObject();
    r.graphic = g;
    r.screenPosition = screen_;
    r.sortingOrder = s.sortingOrder;
    r.depth = depth;
    if (distance_ >= 0) {
      r.inWorld = true;
      r.distance = distance_;
      r.worldPosition = viewRoot_->TransformPoint({point_.x, point_.y, 0});
    }
    out_.push_back(r);
  }

  // The upper edges never fall below the lower ones: spans 0..10 and 20..30 give 20..20, a zero
  // width instead of a negative one.
  static Rect Intersect(const Rect& a, const Rect& b) {
    const float x0 = Mathf::Max(a.xMin(), b.xMin()), y0 = Mathf::Max(a.yMin(), b.yMin());
    const float x1 = Mathf::Max(x0, Mathf::Min(a.xMax(), b.xMax()));
    const float y1 = Mathf::Max(y0, Mathf::Min(a.yMax(), b.yMax()));
    return Rect::MinMaxRect(x0, y0, x1, y1);
  }

  Vector2 screen_;
  Vector2 point_;  // in the space the walk tests in: the screen, or a camera-space canvas's plane
  const Transform* viewRoot_ = nullptr;
  float distance_ = -1;  // from the camera, for a world-space canvas
  std::vector<RaycastResult>& out_;
  int depth_ = 0;
};

}  // namespace

void UIRaycaster::RaycastAll(Vector2 screenPosition, std::vector<RaycastResult>& results) {
  results.clear();
  Walk walk(screenPosition, results);
  // Lower orders first, so that the draw counter grows from the bottom canvas to the top one.
  for (const Canvas* canvas : CanvasOrder::RootsBottomFirst()) walk.Canvas(canvas);
  // Walking bottom first does not settle the order alone: a nested canvas overriding its order to
  // 5 inside a root at 0 must come before a root at 1.
  std::stable_sort(results.begin(), results.end(), [](const RaycastResult& x, const RaycastResult& y) {
    if (x.sortingOrder != y.sortingOrder) return x.sortingOrder > y.sortingOrder;
    return x.depth > y.depth;
  });
  // The canvases in the world lie under those of the screen, the nearest first.
  const std::size_t screen = results.size();
  for (const Canvas* canvas : Canvas::AllEnabled())
    if (canvas->renderMode() == RenderMode::WorldSpace && canvas->isActiveAndEnabled() && canvas->isRootCanvas())
      if (const auto* caster = canvas->GetComponent<GraphicRaycaster>(); caster && caster->isActiveAndEnabled())
        walk.Canvas(canvas);
  // `screen` is an index because appending may reallocate the results, which would invalidate an
  // iterator taken earlier.
  std::stable_sort(results.begin() + static_cast<std::ptrdiff_t>(screen), results.end(),
                   [](const RaycastResult& x, const RaycastResult& y) {
                     if (x.distance != y.distance) return x.distance < y.distance;
                     if (x.sortingOrder != y.sortingOrder) return x.sortingOrder > y.sortingOrder;
                     return x.depth > y.depth;
                   });
}

}  // namespace Engine
