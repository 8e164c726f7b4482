// SkinnedMeshRenderer: draws a mesh bent by a skeleton: the mesh, the bones in the order of the
// mesh's bone slots and the root bone, all reassignable (clothes are bound to a body's skeleton
// bone by bone), and the weights of the mesh's blend shapes. Bones are held by Ref: a copy made
// by Instantiate points at the copy's bones when they were inside the copied tree. Owned by its
// GameObject. Main thread only.
//
//   auto* skin = shirt->GetComponentInChildren<Engine::SkinnedMeshRenderer>();
//   skin->SetRootBone(body->Find("Hips"));
//   skin->SetBones(bodyBones);
#pragma once

#include <memory>
#include <vector>

#include "engine/core/Ref.h"
#include "engine/core/Transform.h"
#include "engine/render/Mesh.h"
#include "engine/render/Renderer.h"

namespace Engine {

class SkinnedMeshRenderer : public Renderer {
 public:
  SkinnedMeshRenderer() = default;
  SkinnedMeshRenderer(const SkinnedMeshRenderer&) = default;

  const std::shared_ptr<Mesh>& sharedMesh() const { return mesh_; }
  void SetSharedMesh(std::shared_ptr<Mesh> mesh) { mesh_ = std::move(mesh); }
  Transform* rootBone() const { return rootBone_.get(); }
  void SetRootBone(Transform* bone) { rootBone_ = bone; }
  // A destroyed bone reads as null in its slot.
  const std::vector<Ref<Transform>>& bones() const { return bones_; }
  void SetBones(std::vector<Ref<Transform>> bones) { bones_ = std::move(bones); }

  // Relative to the root bone (the object itself without one); the mesh's bounds until set.
  Bounds localBounds() const;
  void SetLocalBounds(const Bounds& bounds) {
    localBounds_ = bounds;
    hasLocalBounds_ = true;
  }
  // The weight of each of the mesh's blend shapes, by shape index (0 until set; 100 is the full
  // shape). An index the mesh has no shape for is refused with an error.
  float GetBlendShapeWeight(int index) const;
  void SetBlendShapeWeight(int index, float value);

  bool updateWhenOffscreen() const { return updateWhenOffscreen_; }
  void SetUpdateWhenOffscreen(bool update) { updateWhenOffscreen_ = update; }

  bool GetLocalBounds(Bounds& local) const override;

 protected:
  const Transform* boundsSpace() const override { return rootBone_ ? rootBone_.get() : transform(); }

 private:
  bool HasBlendShape(int index, const char* call) const;

  std::shared_ptr<Mesh> mesh_;
  Ref<Transform> rootBone_;
  std::vector<Ref<Transform>> bones_;
  Bounds localBounds_;
  bool hasLocalBounds_ = false;
  std::vector<float> blendWeights_;  // grows to the highest index set
  bool updateWhenOffscreen_ = false;
};

}  // namespace Engine
