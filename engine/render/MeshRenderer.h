// MeshRenderer: draws the mesh of the MeshFilter on the same object with its materials, one per
// sub-mesh. Owned by its GameObject. Main thread only.
//
//   go->AddComponent<Engine::MeshFilter>()->SetSharedMesh(mesh);
//   go->AddComponent<Engine::MeshRenderer>()->SetSharedMaterial(material);
#pragma once

#include "engine/core/GameObject.h"
#include "engine/render/MeshFilter.h"
#include "engine/render/Renderer.h"

namespace Engine {

class MeshRenderer : public Renderer {
 public:
  MeshRenderer() = default;
  MeshRenderer(const MeshRenderer&) = default;

  bool GetLocalBounds(Bounds& local) const override {
    const MeshFilter* filter = GetComponent<MeshFilter>();
    if (!filter || !filter->sharedMesh()) return false;
    local = filter->sharedMesh()->bounds();
    return true;
  }
};

}  // namespace Engine
