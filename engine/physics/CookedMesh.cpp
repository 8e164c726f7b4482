/*
 * Copies a mesh's triangles into flat arrays once, then builds the Bullet tree and hull from them
 * on first request and caches both. The tree reads those arrays in place, so they must not change
 * or move once it exists.
 */
#include "engine/physics/CookedMesh.h"

namespace Engine::detail {

std::shared_ptr<CookedMesh> CookedMesh::Cook(const Mesh& mesh) {
  std::vector<int> triangles = mesh.triangles();
  const auto& vertices = mesh.vertices();
  if (triangles.size() < 3 || vertices.empty()) return nullptr;
  auto cooked = std::make_shared<CookedMesh>();
  cooked->indices_ = std::move(triangles);
  cooked->vertices_.reserve(vertices.size() * 3);
  // Starts at the first vertex, not at the origin, which may lie outside the mesh.
  Bounds bounds(vertices.front(), Vector3::zero());
  for (const Vector3& v : vertices) {
    cooked->vertices_.insert(cooked->vertices_.end(), {v.x, v.y, v.z});
    bounds.Encapsulate(v);
  }
  cooked->bounds_ = bounds;
  return cooked;
}

btBvhTriangleMeshShape& CookedMesh::tree() {
  if (!tree_) {
    btIndexedMesh part;
    part.m_numTriangles = triangleCount();
    // Bullet keeps these pointers and strides instead of copying the data.
    part.m_triangleIndexBase = reinterpret_cast<const unsigned char*>(indices_.data());
    part.m_triangleIndexStride = 3 * sizeof(int);
    part.m_numVertices = static_cast<int>(vertices_.size() / 3);
    part.m_vertexBase = reinterpret_cast<const unsigned char*>(vertices_.data());
    part.m_vertexStride = 3 * sizeof(btScalar);
    arrays_ = std::make_unique<btTriangleIndexVertexArray>();
    arrays_->addIndexedMesh(part, PHY_INTEGER);
    tree_ = std::make_unique<btBvhTriangleMeshShape>(arrays_.get(), true);
    tree_->setMargin(0);
  }
  return *tree_;
}

const btConvexHullShape& CookedMesh::hull() {
  if (!hull_) {
    hull_ = std::make_unique<btConvexHullShape>(vertices_.data(), static_cast<int>(vertices_.size() / 3),
                                                static_cast<int>(3 * sizeof(btScalar)));
    // Reduces the point set to the hull's own corners, so later copies and queries handle fewer
    // points.
    hull_->optimizeConvexHull();
    hull_->setMargin(0.001f);
  }
  return *hull_;
}

}  // namespace Engine::detail
