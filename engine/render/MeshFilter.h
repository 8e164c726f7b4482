// MeshFilter: the component that gives its object a mesh for the renderer and for mesh colliders.
// Owned by its GameObject; the mesh is a shared asset. A copy made by Instantiate shares the mesh
// until someone asks the copy for its own mesh(). Main thread only.
//
//   auto* filter = go->AddComponent<Engine::MeshFilter>();
//   filter->SetSharedMesh(Engine::Primitives::SharedMesh(Engine::PrimitiveType::Quad));
//   filter->mesh()->SetUv(uv);   // edits a private copy, the shared quad stays as it is
#pragma once

#include <memory>

#include "engine/core/Component.h"
#include "engine/render/Mesh.h"

namespace Engine {

class MeshFilter : public Component {
 public:
  MeshFilter() = default;
  MeshFilter(const MeshFilter& other) : Component(other), mesh_(other.mesh_) {}

  const std::shared_ptr<Mesh>& sharedMesh() const { return mesh_; }
  void SetSharedMesh(std::shared_ptr<Mesh> mesh) {
    mesh_ = std::move(mesh);
    ownsMesh_ = false;
  }

  // This filter's own mesh: on first use a copy of the shared mesh (named "<name> Instance"), or a
  // new empty mesh when there is none, takes its place.
  const std::shared_ptr<Mesh>& mesh();
  // Taken as this filter's own: later mesh() calls return it as it is.
  void SetMesh(std::shared_ptr<Mesh> mesh) {
    mesh_ = std::move(mesh);
    ownsMesh_ = true;
  }

 private:
  std::shared_ptr<Mesh> mesh_;
  bool ownsMesh_ = false;
};

}  // namespace Engine
