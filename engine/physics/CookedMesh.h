// CookedMesh: a mesh collider's private copy of a mesh's triangles, with the Bullet bounding-volume
// tree and convex hull built from it on first need. Shared by a mesh collider and its copies; later
// edits of the mesh are not seen until the mesh is assigned again. Internal to the physics facility.
// Main thread only.
#pragma once

#include <memory>
#include <vector>

#include <btBulletCollisionCommon.h>

#include "engine/math/Bounds.h"
#include "engine/render/Mesh.h"

namespace Engine::detail {

class CookedMesh {
 public:
  // Null for a mesh without triangles.
  static std::shared_ptr<CookedMesh> Cook(const Mesh& mesh);

  btBvhTriangleMeshShape& tree();
  const btConvexHullShape& hull();
  const Bounds& localBounds() const { return bounds_; }
  int triangleCount() const { return static_cast<int>(indices_.size() / 3); }

 private:
  std::vector<btScalar> vertices_;  // x, y, z per vertex
  std::vector<int> indices_;
  Bounds bounds_;
  std::unique_ptr<btTriangleIndexVertexArray> arrays_;
  std::unique_ptr<btBvhTriangleMeshShape> tree_;
  std::unique_ptr<btConvexHullShape> hull_;
};

}  // namespace Engine::detail
