// MeshCollider: a collider made of a mesh's triangles (one-sided: a ray from behind a triangle passes
// it unless Physics::queriesHitBackfaces), or, when convex, of their convex hull. Takes the mesh of its
// object's MeshFilter when none is given; the triangles are copied when the mesh is assigned, so later
// edits of the mesh need another SetSharedMesh. A component owned by its GameObject. Main thread only.
//
//   auto* floor = quad->AddComponent<Engine::MeshCollider>();   // the quad's own mesh
//   floor->SetSharedMesh(terrainMesh);
#pragma once

#include <memory>

#include "engine/physics/Collider.h"
#include "engine/render/Mesh.h"

namespace Engine {

namespace detail {
class CookedMesh;
}

class MeshCollider : public Collider {
 public:
  MeshCollider();
  MeshCollider(const MeshCollider& other);
  ~MeshCollider() override;

  const std::shared_ptr<Mesh>& sharedMesh() const { return sharedMesh_; }
  void SetSharedMesh(std::shared_ptr<Mesh> mesh);
  bool convex() const { return convex_; }
  void SetConvex(bool convex);

  void Awake() override;

 protected:
  bool Place(const Pose& pose) override;
  std::unique_ptr<btCollisionShape> BuildShape() const override;
  Vector3 ShapeOrigin() const override { return pose_.position; }
  Quaternion ShapeRotation() const override { return pose_.rotation; }
  bool RaycastShape(Vector3 origin, Vector3 direction, float maxDistance, RaycastHit& hit) const override;
  Vector3 ClosestPointOnShape(Vector3 point) const override;
  Bounds ShapeBounds() const override;

 private:
  bool RaycastTriangles(Vector3 origin, Vector3 direction, float maxDistance, RaycastHit& hit) const;
  bool RaycastHull(Vector3 origin, Vector3 direction, float maxDistance, RaycastHit& hit) const;

  std::shared_ptr<Mesh> sharedMesh_;
  std::shared_ptr<detail::CookedMesh> cooked_;
  bool convex_ = false;
  Pose pose_;
};

}  // namespace Engine
