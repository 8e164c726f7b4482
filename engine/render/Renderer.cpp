/*
 * Lists each live renderer for the whole process and hands out its materials either shared or as
 * own copies. Construction appends to the list and destruction fills the gap with the last entry,
 * so listed_ must stay equal to the renderer's index. owned_ runs parallel to materials_, and the
 * setters change both together.
 */
#include "engine/render/Renderer.h"

#include "engine/core/Transform.h"
#include "engine/math/Mathf.h"
#include "engine/render/SceneLists.h"

namespace Engine {
namespace {

// Never freed: renderers of assets kept in statics may go after it at exit.
std::vector<Renderer*>& Listed() {
  static std::vector<Renderer*>& list = *new std::vector<Renderer*>;
  return list;
}

}  // namespace

const std::vector<Renderer*>& AllRenderers() { return Listed(); }

// The size before the push is the new entry's index: with 3 listed, this one gets 3.
Renderer::Renderer() : listed_(Listed().size()) { Listed().push_back(this); }

Renderer::~Renderer() {
  // The last renderer takes the place of this one.
  std::vector<Renderer*>& list = Listed();
  // With A, B, C listed, removing A gives C index 0 and slot 0, then drops the last slot. This
  // changes the order, so code looping over the list must not destroy renderers.
  list.back()->listed_ = listed_;
  list[listed_] = list.back();
  list.pop_back();
}

Renderer::Renderer(const Renderer& other)
    : Component(other),
      materials_(other.materials_),
      owned_(other.materials_.size(), false),
      enabled_(other.enabled_),
      receiveShadows_(other.receiveShadows_),
      shadowCasting_(other.shadowCasting_),
      lightProbes_(other.lightProbes_),
      sortingOrder_(other.sortingOrder_),
      listed_(Listed().size()) {
  Listed().push_back(this);
}

void Renderer::SetSharedMaterials(std::vector<std::shared_ptr<Material>> materials) {
  materials_ = std::move(materials);
  owned_.assign(materials_.size(), false);
}

void Renderer::SetSharedMaterial(std::shared_ptr<Material> material) {
  if (materials_.empty()) {
    materials_.push_back(std::move(material));
    owned_.push_back(false);
    return;
  }
  materials_[0] = std::move(material);
  owned_[0] = false;
}

// Needs slot < materials_.size(). A null material stays null and unowned; an owned one is returned
// as it is, so repeated calls give the same copy.
std::shared_ptr<Material> Renderer::OwnCopy(std::size_t slot) {
  if (!owned_[slot] && materials_[slot]) {
    auto copy = std::make_shared<Material>(*materials_[slot]);
    copy->SetName(materials_[slot]->name() + " (Instance)");
    materials_[slot] = std::move(copy);
    owned_[slot] = true;
  }
  return materials_[slot];
}

std::shared_ptr<Material> Renderer::material() { return materials_.empty() ? nullptr : OwnCopy(0); }

void Renderer::SetMaterial(std::shared_ptr<Material> material) {
  SetSharedMaterial(std::move(material));
  // Has to come after the call, which clears the mark and guarantees that slot 0 exists.
  owned_[0] = true;
}

std::vector<std::shared_ptr<Material>> Renderer::materials() {
  for (std::size_t i = 0; i < materials_.size(); ++i) OwnCopy(i);
  return materials_;
}

void Renderer::SetMaterials(std::vector<std::shared_ptr<Material>> materials) {
  materials_ = std::move(materials);
  owned_.assign(materials_.size(), true);
}

const Transform* Renderer::boundsSpace() const { return transform(); }

Bounds Renderer::bounds() const {
  const Transform* space = boundsSpace();
  Bounds local;
  if (!space || !GetLocalBounds(local)) return Bounds(transform()->position(), Vector3::zero());
  // The box's centre moves with the matrix; its extents grow by the absolute matrix entries.
  const Matrix4x4 m = space->localToWorldMatrix();
  // Absolute values keep turned axes from cancelling out. For a quarter turn about z, extents (2,
  // 1, 0) become (1, 2, 0): row 0 is (0, -1, 0), giving 1, and row 1 is (1, 0, 0), giving 2.
  Vector3 extents;
  for (int row = 0; row < 3; ++row)
    extents[row] = Mathf::Abs(m(row, 0)) * local.extents.x + Mathf::Abs(m(row, 1)) * local.extents.y +
                   Mathf::Abs(m(row, 2)) * local.extents.z;
  Bounds world;
  world.center = m.MultiplyPoint3x4(local.center);
  world.extents = extents;
  return world;
}

}  // namespace Engine
