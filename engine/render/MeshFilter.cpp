/*
 * Gives a filter its own mesh on the first request, leaving the shared one untouched, and returns
 * that same mesh afterwards.
 */
#include "engine/render/MeshFilter.h"

namespace Engine {

const std::shared_ptr<Mesh>& MeshFilter::mesh() {
  if (!ownsMesh_) {
    if (mesh_) {
      auto copy = std::make_shared<Mesh>(*mesh_);
      copy->SetName(mesh_->name() + " Instance");
      mesh_ = std::move(copy);
    } else {
      mesh_ = std::make_shared<Mesh>();
    }
    ownsMesh_ = true;
  }
  return mesh_;
}

}  // namespace Engine
