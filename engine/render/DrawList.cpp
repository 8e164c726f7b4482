#include "engine/render/DrawList.h"

#include <algorithm>

#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/render/Camera.h"
#include "engine/render/MeshRenderer.h"
#include "engine/render/SceneLists.h"
#include "engine/render/SkinnedMeshRenderer.h"

namespace Engine {

const MaterialState* DrawList::StateOf(const Material* material) {
  auto it = states_.find(material);
  if (it == states_.end()) it = states_.emplace(material, MakeMaterialState(material)).first;
  return &it->second;
}

// One draw per material: a material past the last sub-mesh draws that sub-mesh again, a sub-mesh
// without a material is not drawn.
void DrawList::Add(const Mesh& mesh, const std::vector<std::shared_ptr<Material>>& materials,
                   const DrawItem& base) {
  const int subMeshes = mesh.subMeshCount();
  for (std::size_t i = 0; i < materials.size() && subMeshes > 0; ++i) {
    const MaterialState* state = StateOf(materials[i].get());
    if (!state->drawn) continue;
    DrawItem& item = items_.emplace_back(base);
    item.state = state;
    item.mesh = &mesh;
    item.subMesh = std::min(static_cast<int>(i), subMeshes - 1);
  }
}

void DrawList::Collect(const Camera& camera) {
  items_.clear();
  states_.clear();
  skinnedUsed_ = 0;
  const Matrix4x4 view = camera.worldToCameraMatrix();
  const unsigned mask = static_cast<unsigned>(camera.cullingMask());
  for (const Renderer* r : AllRenderers()) {
    const GameObject* go = r->gameObject();
    if (!r->enabled() || !go || !go->activeInHierarchy()) continue;
    if (go->layer() < 0 || go->layer() > 31 || !((mask >> go->layer()) & 1u)) continue;
    DrawItem base;
    base.sortingOrder = r->sortingOrder();
    if (const auto* plain = dynamic_cast<const MeshRenderer*>(r)) {
      const MeshFilter* filter = plain->GetComponent<MeshFilter>();
      if (!filter || !filter->sharedMesh()) continue;
      base.model = r->transform()->localToWorldMatrix();
      base.depth = -view.MultiplyPoint3x4(r->bounds().center).z;
      Add(*filter->sharedMesh(), r->sharedMaterials(), base);
    } else if (const auto* skin = dynamic_cast<const SkinnedMeshRenderer*>(r)) {
      if (!skin->sharedMesh() || skin->sharedMesh()->vertexCount() == 0) continue;
      Skin(*skin, scratch_);
      if (skinned_.size() <= static_cast<std::size_t>(skinnedUsed_)) skinned_.emplace_back();
      GLMeshes::Vertices(*skin->sharedMesh(), scratch_.positions.data(),
                         scratch_.normals.empty() ? nullptr : scratch_.normals.data(),
                         skinned_[static_cast<std::size_t>(skinnedUsed_)]);
      base.skinned = skinnedUsed_++;
      base.model = Matrix4x4::identity();
      base.depth = -view.MultiplyPoint3x4(r->bounds().center).z;
      Add(*skin->sharedMesh(), r->sharedMaterials(), base);
    }
  }
  Sort();
}

void DrawList::Sort() {
  std::stable_sort(items_.begin(), items_.end(), [](const DrawItem& a, const DrawItem& b) {
    const MaterialState &sa = *a.state, &sb = *b.state;
    if (sa.transparent != sb.transparent) return sb.transparent;
    if (sa.queue != sb.queue) return sa.queue < sb.queue;
    if (sa.transparent) {
      if (a.sortingOrder != b.sortingOrder) return a.sortingOrder < b.sortingOrder;
      return a.depth > b.depth;
    }
    if (sa.features != sb.features) return sa.features < sb.features;
    if (a.state != b.state) return a.state < b.state;
    return a.mesh < b.mesh;
  });
}

}  // namespace Engine
