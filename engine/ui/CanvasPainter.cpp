/*
 * Walks the tree of each root canvas depth first and turns its graphics into triangles of one
 * mesh. A State passed by value carries transform, alpha, clip and layer down the tree, while
 * clips, layers and vertices gather in members shared by the whole walk. Each graphic is first
 * built in its own space in local_, then moved to world space and handed to its layer's batcher.
 * When the walk is over, the layers are sorted by sorting order and flushed into the mesh. The
 * walk may run twice in one build if it changes the glyph atlas.
 */
#include "engine/ui/CanvasPainter.h"

#include <algorithm>
#include <array>
#include <memory>
#include <span>

#include "engine/core/GameObject.h"
#include "engine/math/Mathf.h"
#include "engine/render/Camera.h"
#include "engine/render/GraphicsDevice.h"
#include "engine/text/Font.h"
#include "engine/text/GlyphAtlas.h"
#include "engine/text/TextSettings.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/CanvasBatcher.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Image.h"
#include "engine/ui/RawImage.h"
#include "engine/ui/RectMask2D.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/TextGraphic.h"
#include "engine/ui/UIGeometry.h"
#include "engine/ui/UIParts.h"

namespace Engine {
namespace {

// The walk's state at one object; spaces are the root canvas's own.
struct State {
  Matrix4x4 toRoot = Matrix4x4::identity();
  Rect parentRect;
  float alpha = 1;
  // Index into clips_, or -1 while no mask applies.
  int clip = -1;
  // Index into layers_, which is in order of creation and not of drawing.
  int layer = 0;
};

struct Clip {
  Rect rect;  // in the root canvas's space
  // Min x, min y, max x and max y in target pixels.
  std::array<int, 4> box;
};

// The graphics that share one sorting order slot: one for each root canvas and one for each nested
// canvas that overrides sorting.
struct Layer {
  int sortingOrder = 0;
  CanvasBatcher batcher;
};

// Transforms all four corners, since under a rotation any of them may become an extreme. The
// result is the axis-aligned box around them, with z dropped.
Rect BoundsIn(const Matrix4x4& m, Vector2 lo, Vector2 hi) {
  Vector2 min(Mathf::Infinity, Mathf::Infinity), max(-Mathf::Infinity, -Mathf::Infinity);
  for (Vector2 c : {lo, Vector2(lo.x, hi.y), hi, Vector2(hi.x, lo.y)}) {
    const Vector3 p = m.MultiplyPoint3x4({c.x, c.y, 0});
    min = Vector2::Min(min, {p.x, p.y}), max = Vector2::Max(max, {p.x, p.y});
  }
  return Rect::MinMaxRect(min.x, min.y, max.x, max.y);
}

// Rects that do not meet give a size of zero, never a negative one: x 0..10 with 20..30 starts at
// 20, and its end min(10, 30) is raised to 20.
Rect Intersect(const Rect& a, const Rect& b) {
  const float x0 = std::max(a.xMin(), b.xMin()), y0 = std::max(a.yMin(), b.yMin());
  return Rect::MinMaxRect(x0, y0, std::max(x0, std::min(a.xMax(), b.xMax())), std::max(y0, std::min(a.yMax(), b.yMax())));
}

bool PaintedOverlap(const Rect& a, const Rect& b) {
  return a.xMin() < b.xMax() && b.xMin() < a.xMax() && a.yMin() < b.yMax() && b.yMin() < a.yMax();
}

}  // namespace

struct CanvasPainter::Impl {
  const UIMesh& Build(const Camera* camera, std::span<const Canvas* const> roots) {
    camera_ = camera;
    roots_.assign(roots.begin(), roots.end());
    // Glyphs new to the atlas may make it grow or start over, moving those placed before: once more then.
    for (int pass = 0; pass < 2; ++pass) {
      const std::array<std::uint64_t, 2> atlas = AtlasState();
      Build();
      if (AtlasState() == atlas) break;
    }
    return mesh_;
  }

  static std::array<std::uint64_t, 2> AtlasState() {
    const Font* font = TextSettings::ActiveFont();
    // With no font the pair stays the same, so the build ends after one pass.
    if (!font) return {0, 0};
    return {font->atlas().generation(), static_cast<std::uint64_t>(font->atlas().height())};
  }

  void Build() {
    // Cleared ahead of the device check, so that a build without a device returns an empty mesh
    // and not the previous one.
    mesh_.Clear();
    if (!GraphicsDevice::Start()) return;  // without a device nothing is drawn, so nothing is built
    clips_.clear();
    layerCount_ = 0;
    for (const Canvas* root : roots_) {
      rootWorld_ = root->transform()->localToWorldMatrix();
      State s;
      s.layer = NewLayer(root->sortingOrder());
      if (const RectTransform* parent = RectTransform::Of(root->transform()->parent())) s.parentRect = parent->rect();
      Visit(root->transform(), s, true);
    }
    // Read after the walk, because texts visited there may have added glyphs. The batch keys hold
    // just the address of coverage_, so filling it this late still reaches them.
    if (const Font* font = TextSettings::ActiveFont()) {
      const GlyphAtlas& atlas = font->atlas();
      coverage_ = {font->id(), atlas.version(), atlas.width(), atlas.height(), atlas.pixels().data()};
    }
    order_.resize(static_cast<std::size_t>(layerCount_));
    for (int i = 0; i < layerCount_; ++i) order_[static_cast<std::size_t>(i)] = i;
    // Sorts across roots: a root of order 0 with a nested canvas of order 10, then a root of order
    // 5, make layers 0, 1, 2, drawn as 0, 2, 1. Being stable, it keeps equal orders in walk order,
    // and so the order of the roots passed in.
    std::stable_sort(order_.begin(), order_.end(),
                     [this](int a, int b) { return layers_[a]->sortingOrder < layers_[b]->sortingOrder; });
    // Kept parallel to clips_, so the clip index in a batch key also finds its box.
    boxes_.clear();
    for (const Clip& c : clips_) boxes_.push_back(c.box);
    for (int i : order_) layers_[static_cast<std::size_t>(i)]->batcher.Flush(mesh_, boxes_);
  }

  // Takes over a Layer left from an earlier build before allocating a new one. Entries from
  // layerCount_ on are leftovers and must not be read.
  int NewLayer(int sortingOrder) {
    if (static_cast<std::size_t>(layerCount_) == layers_.size()) layers_.push_back(std::make_unique<Layer>());
    Layer& layer = *layers_[static_cast<std::size_t>(layerCount_)];
    layer.sortingOrder = sortingOrder;
    layer.batcher.Clear();
    return layerCount_++;
  }

  // Handles the object, then its children. The State is a copy, so what a child changes does not
  // leak to its siblings: a graphic after a nested canvas still goes to the parent's layer.
  void Visit(Transform* t, State s, bool root) {
    GameObject* go = t->gameObject();
    if (!go->activeSelf()) return;
    RectTransform* rt = RectTransform::Of(t);
    Rect rect;
    if (rt) {
      rt->UpdateFromParent(s.parentRect);  // ancestors are already in step: the walk goes down
      rect = rt->RectIn(s.parentRect);
    }
    // Children are laid out against this rect. Below an object without a RectTransform that is a
    // default Rect.
    s.parentRect = rect;
    // The root's own transform is already in rootWorld_; applying it here as well would count it
    // twice.
    if (!root) s.toRoot = s.toRoot * Matrix4x4::TRS(t->localPosition(), t->localRotation(), t->localScale());
    // Held back until the parts are all read, so that a mask, group or nested canvas on the same
    // object affects its graphics wherever it stands among the parts. Graphics beyond the fourth
    // are skipped.
    Graphic* graphics[4];
    int graphicCount = 0;
    for (const UIPart& p : UIPartsOf(go)) {
      if (!p.ui) continue;
      if (const Canvas* canvas = p.canvas) {
        if (!canvas->enabled()) return;  // a switched-off canvas hides its tree
        // Just the layer changes here; alpha and clip are still inherited from above.
        if (!root && canvas->overrideSorting()) s.layer = NewLayer(canvas->sortingOrder());
      } else if (!p.ui->enabled()) {
        continue;
      } else if (const CanvasGroup* group = p.group) {
        // Groups multiply down the tree, 0.5 under 0.5 giving 0.25, unless one ignores its parents
        // and starts afresh.
        s.alpha = group->ignoreParentGroups() ? group->alpha() : s.alpha * group->alpha();
      } else if (rt && p.mask) {
        s.clip = AddClip(s, rect);
      } else if (p.graphic && graphicCount < 4) {
        graphics[graphicCount++] = p.graphic;
      }
    }
    if (rt)
      for (int i = 0; i < graphicCount; ++i) AddGraphic(*graphics[i], *rt, rect, s);
    // Children come after the object's own graphics, so within a layer they are added later.
    for (Transform* child : t->children()) Visit(child, s, false);
  }

  // Appends the mask's area, already cut by the clip in force, and returns its index. One lookup
  // therefore covers the whole chain of masks above a graphic.
  int AddClip(const State& s, const Rect& rect) {
    Clip clip{BoundsIn(s.toRoot, rect.min(), rect.max()), {}};
    if (s.clip >= 0) clip.rect = Intersect(clip.rect, clips_[static_cast<std::size_t>(s.clip)].rect);
    // The pixels whose centres lie inside the mask's bounds on the target.
    Vector2 lo(Mathf::Infinity, Mathf::Infinity), hi(-Mathf::Infinity, -Mathf::Infinity);
    const Rect& r = clip.rect;
    for (Vector2 c : {r.min(), Vector2(r.xMin(), r.yMax()), r.max(), Vector2(r.xMax(), r.yMin())}) {
      Vector3 p = rootWorld_.MultiplyPoint3x4({c.x, c.y, 0});
      // Without a camera the world position itself serves as the pixel position.
      if (camera_) p = camera_->WorldToScreenPoint(p);
      lo = Vector2::Min(lo, {p.x, p.y}), hi = Vector2::Max(hi, {p.x, p.y});
    }
    // Pixel centres lie at .5, so bounds of 10.4 to 20.6 round to 10 and 21: pixels 10 to 20,
    // whose centres run from 10.5 to 20.5.
    clip.box = {Mathf::RoundToInt(lo.x), Mathf::RoundToInt(lo.y), Mathf::RoundToInt(hi.x), Mathf::RoundToInt(hi.y)};
    clips_.push_back(clip);
    return static_cast<int>(clips_.size() - 1);
  }

  // The graphic's triangles in its own space, and what they sample.
  bool Populate(const Graphic& g, const RectTransform& rt, const Rect& rect, float alpha, CanvasBatcher::Key& key) {
    local_.Clear();
    Color color = g.color();
    color.a *= alpha;
    if (const auto* image = dynamic_cast<const Image*>(&g)) {
      UIGeometry::AddImage(*image, rect, rt.pivot(), Color32(color), local_);
      key.texture = image->sprite() ? image->sprite()->texture().get() : nullptr;
    } else if (const auto* raw = dynamic_cast<const RawImage*>(&g)) {
      UIGeometry::AddRawImage(*raw, rect, Color32(color), local_);
      key.texture = raw->texture().get();
    } else if (const auto* text = dynamic_cast<const TextGraphic*>(&g)) {
      // Texts get the inherited alpha alone; the colour worked out above is not passed on to them.
      UIGeometry::AddGlyphs(text->GlyphQuads(), alpha, local_);
      key.coverage = &coverage_;
    }
    if (const Material* material = g.material().get()) ApplyMaterial(*material, key);
    // False when there is nothing to draw, which makes AddGraphic drop the graphic.
    return !local_.indices.empty();
  }

  // A graphic's own material tints it by its colour and lends its texture to a graphic that has none.
  void ApplyMaterial(const Material& material, CanvasBatcher::Key& key) {
    const Shader* shader = material.shader();
    if (material.HasProperty(shader ? shader->mainColorProperty() : "_Color")) {
      const Color tint = material.color();
      for (GLVertex& v : local_.vertices) v.color = Color32(Color(v.color) * tint);
    }
    if (!key.texture && !key.coverage) key.texture = material.mainTexture().get();
  }

  // Builds the graphic in local_, drops it if it is invisible, and otherwise appends its vertices
  // to the mesh and its indices to the layer's batcher.
  void AddGraphic(const Graphic& g, const RectTransform& rt, const Rect& rect, const State& s) {
    CanvasBatcher::Key key;
    if (s.alpha <= 0 || !Populate(g, rt, rect, s.alpha, key)) return;
    key.clip = s.clip;
    Vector2 lo(Mathf::Infinity, Mathf::Infinity), hi(-Mathf::Infinity, -Mathf::Infinity);
    for (const GLVertex& v : local_.vertices)
      lo = Vector2::Min(lo, {v.position.x, v.position.y}), hi = Vector2::Max(hi, {v.position.x, v.position.y});
    // Bounds stay in the root canvas's space, unlike the vertices. They can be compared within a
    // layer because a layer never holds graphics of two roots.
    const Rect bounds = BoundsIn(s.toRoot, lo, hi);
    // Has to come before the vertices are appended, or the mesh would keep vertices that no index
    // uses.
    if (s.clip >= 0 && !PaintedOverlap(bounds, clips_[static_cast<std::size_t>(s.clip)].rect)) return;
    const Matrix4x4 toWorld = rootWorld_ * s.toRoot;
    const auto base = static_cast<std::uint32_t>(mesh_.vertices.size());
    for (GLVertex v : local_.vertices) {
      v.position = toWorld.MultiplyPoint3x4(v.position);
      mesh_.vertices.push_back(v);
    }
    // Local indices start at 0 for each graphic: with 8 vertices already in the mesh, 0, 1, 2
    // become 8, 9, 10.
    for (std::uint32_t& i : local_.indices) i += base;
    layers_[static_cast<std::size_t>(s.layer)]->batcher.Add(bounds, key, local_.indices);
  }

  const Camera* camera_ = nullptr;
  std::vector<const Canvas*> roots_;
  Matrix4x4 rootWorld_;
  UIMesh mesh_;
  // Scratch space for one graphic at a time; Populate clears it.
  UIGeometry::LocalMesh local_;
  CoverageImage coverage_;
  std::vector<Clip> clips_;
  std::vector<std::array<int, 4>> boxes_;
  std::vector<std::unique_ptr<Layer>> layers_;
  std::vector<int> order_;
  int layerCount_ = 0;
};

CanvasPainter::CanvasPainter() : impl_(std::make_unique<Impl>()) {}

// Defined here because the unique_ptr can delete Impl only where the type is complete.
CanvasPainter::~CanvasPainter() = default;

const UIMesh& CanvasPainter::Build(const Camera* camera, std::span<const Canvas* const> roots) {
  return impl_->Build(camera, roots);
}

std::array<std::uint64_t, 2> CanvasPainter::AtlasState() { return Impl::AtlasState(); }

}  // namespace Engine
