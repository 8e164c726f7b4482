/*
 * Gives a collider the shape of a mesh, either as its triangles or as their convex hull. Assigning
 * a mesh cooks a private copy, and BuildShape wraps that copy in a Bullet shape at the current
 * scale. Triangle rays are cast straight at the cooked tree in mesh space, while hull rays and
 * closest points go through the live Bullet object and need it to exist. Without a cooked mesh
 * there is no shape and no ray hits.
 */
#include "engine/physics/MeshCollider.h"

#include <BulletCollision/NarrowPhaseCollision/btGjkEpaPenetrationDepthSolver.h>
#include <BulletCollision/NarrowPhaseCollision/btGjkPairDetector.h>
#include <BulletCollision/NarrowPhaseCollision/btPointCollector.h>
#include <BulletCollision/NarrowPhaseCollision/btRaycastCallback.h>
#include <BulletCollision/NarrowPhaseCollision/btVoronoiSimplexSolver.h>

#include <cmath>

#include "engine/core/GameObject.h"
#include "engine/physics/BulletConvert.h"
#include "engine/physics/CookedMesh.h"
#include "engine/physics/Physics.h"
#include "engine/physics/ShapeGeometry.h"
#include "engine/render/MeshFilter.h"

namespace Engine {
namespace {

// Keeps the nearest triangle a local ray crosses.
class NearestTriangle : public btTriangleRaycastCallback {
 public:
  NearestTriangle(const btVector3& from, const btVector3& to, unsigned int flags)
      : btTriangleRaycastCallback(from, to, flags) {}
  // Bullet stores the returned value as the new limit, so triangles farther along the ray are
  // passed over from then on.
  btScalar reportHit(const btVector3& normal, btScalar fraction, int /*part*/, int triangle) override {
    if (fraction < m_hitFraction) {
      m_hitFraction = fraction;
      normal_ = normal;
      triangle_ = triangle;
    }
    return m_hitFraction;
  }
  btVector3 normal_;
  int triangle_ = -1;
};

// Triangle code divides by each scale component, so a flattened axis is rejected; negative scales
// pass.
bool Invertible(Vector3 s) { return s.x != 0 && s.y != 0 && s.z != 0; }

}  // namespace

MeshCollider::MeshCollider() = default;
MeshCollider::~MeshCollider() = default;

// The copy shares the cooked data instead of cooking again; its pose stays at the default until
// Place is called.
MeshCollider::MeshCollider(const MeshCollider& other)
    : Collider(other), sharedMesh_(other.sharedMesh_), cooked_(other.cooked_), convex_(other.convex_) {}

// A mesh that was already assigned takes precedence over the filter's.
void MeshCollider::Awake() {
  if (sharedMesh_) return;
  if (auto* filter = GetComponent<MeshFilter>(); filter && filter->sharedMesh()) {
    sharedMesh_ = filter->sharedMesh();
    cooked_ = detail::CookedMesh::Cook(*sharedMesh_);
    ShapeChanged();
  }
}

// Cooks even when the same mesh is passed again, which is how edits to it are picked up. A null
// mesh leaves no cooked data.
void MeshCollider::SetSharedMesh(std::shared_ptr<Mesh> mesh) {
  sharedMesh_ = std::move(mesh);
  cooked_ = sharedMesh_ ? detail::CookedMesh::Cook(*sharedMesh_) : nullptr;
  ShapeChanged();
}

void MeshCollider::SetConvex(bool convex) {
  convex_ = convex;
  ShapeChanged();
}

// Reports only a change of scale, because that is the one part of the pose BuildShape puts into
// the shape.
bool MeshCollider::Place(const Pose& pose) {
  const bool resized = pose.scale.x != pose_.scale.x || pose.scale.y != pose_.scale.y || pose.scale.z != pose_.scale.z;
  pose_ = pose;
  return resized;
}

std::unique_ptr<btCollisionShape> MeshCollider::BuildShape() const {
  if (!cooked_) return nullptr;
  if (convex_) {
    const btConvexHullShape& hull = cooked_->hull();
    // Each collider gets its own hull, since scaling is stored in the shape and the cooked hull is
    // shared between copies.
    auto shape = std::make_unique<btConvexHullShape>(&hull.getPoints()->getX(), hull.getNumPoints());
    shape->setMargin(hull.getMargin());
    shape->setLocalScaling(detail::ToBt(pose_.scale));
    return shape;
  }
  if (!Invertible(pose_.scale)) return nullptr;
  // This wrapper only refers to the shared tree, so cooked_ must outlive the shape.
  return std::make_unique<btScaledBvhTriangleMeshShape>(&cooked_->tree(), detail::ToBt(pose_.scale));
}

bool MeshCollider::RaycastShape(Vector3 origin, Vector3 direction, float maxDistance, RaycastHit& hit) const {
  if (!cooked_) return false;
  return convex_ ? RaycastHull(origin, direction, maxDistance, hit)
                 : RaycastTriangles(origin, direction, maxDistance, hit);
}

bool MeshCollider::RaycastTriangles(Vector3 origin, Vector3 direction, float maxDistance, RaycastHit& hit) const {
  if (!Invertible(pose_.scale)) return false;
  // Only the stretch of the ray inside the mesh's box is cast, which keeps fractions precise.
  float enter = 0;
  const Bounds box = ShapeBounds();
  if (!box.IntersectRay(Ray(origin, direction), enter)) return false;
  // The margin starts the cast just before the box, so a flat mesh lying on its face is still
  // crossed. For a box of size (2, 3, 6), whose diagonal is 7, entered at 100, the cast runs from
  // 99.999 to 107.001, or to maxDistance if that is nearer.
  const float start = std::max(0.0f, enter - 1e-3f);
  const float end = std::min(maxDistance, start + box.size().magnitude() + 2e-3f);
  if (end <= start) return false;
  const Quaternion inv = Quaternion::Inverse(pose_.rotation);
  // Undoes the pose in reverse order: position, rotation, then scale.
  auto toLocal = [&](Vector3 p) {
    const Vector3 q = inv * (p - pose_.position);
    return Vector3(q.x / pose_.scale.x, q.y / pose_.scale.y, q.z / pose_.scale.z);
  };
  const btVector3 from = detail::ToBt(toLocal(origin + direction * start));
  const btVector3 to = detail::ToBt(toLocal(origin + direction * end));
  const unsigned flags = Physics::queriesHitBackfaces() ? 0u : btTriangleRaycastCallback::kF_FilterBackfaces;
  NearestTriangle nearest(from, to, flags);
  cooked_->tree().performRaycast(&nearest, from, to);
  if (nearest.triangle_ < 0) return false;
  const Vector3 n = detail::FromBt(nearest.normal_);
  // Fractions along the segment are the same in mesh and world space, so no conversion is needed:
  // with the 99.999 to 107.001 stretch, a fraction of 0.5 gives 103.5. The result is a world
  // length only if direction has length one.
  hit.distance = start + nearest.m_hitFraction * (end - start);
  hit.point = origin + direction * hit.distance;
  // Normals are divided by the scale to stay perpendicular to the stretched surface. At scale (2,
  // 1, 1) the normal (1, 1, 0) becomes (0.5, 1, 0), and the surface direction (1, -1, 0) becomes
  // (2, -1, 0); their dot product is still 0.
  hit.normal = (pose_.rotation * Vector3(n.x / pose_.scale.x, n.y / pose_.scale.y, n.z / pose_.scale.z)).normalized();
  hit.triangleIndex = nearest.triangle_;
  return true;
}

bool MeshCollider::RaycastHull(Vector3 origin, Vector3 direction, float maxDistance, RaycastHit& hit) const {
  const btCollisionObject* object = collisionObject();
  if (!object) return false;
  // The distance to the box's centre plus its whole diagonal reaches past the far side, so the
  // cast stays short even for a huge maxDistance.
  const float length = std::min(maxDistance, ShapeBounds().size().magnitude() +
                                                 (ShapeBounds().center - origin).magnitude());
  const btVector3 from = detail::ToBt(origin), to = detail::ToBt(origin + direction * length);
  btCollisionWorld::ClosestRayResultCallback result(from, to);
  btTransform fromT(btQuaternion::getIdentity(), from), toT(btQuaternion::getIdentity(), to);
  btCollisionWorld::rayTestSingle(fromT, toT, const_cast<btCollisionObject*>(object), object->getCollisionShape(),
                                  object->getWorldTransform(), result);
  if (!result.hasHit()) return false;
  hit.distance = result.m_closestHitFraction * length;
  hit.point = origin + direction * hit.distance;
  hit.normal = detail::FromBt(result.m_hitNormalWorld).normalized();
  return true;
}

// Measures from the hull to a sphere of radius zero placed at the point. The point itself comes
// back for a non-convex collider, without a Bullet object, or when it touches or lies inside the
// hull.
Vector3 MeshCollider::ClosestPointOnShape(Vector3 point) const {
  const btCollisionObject* object = collisionObject();
  if (!convex_ || !object) return point;
  const auto* hull = static_cast<const btConvexShape*>(object->getCollisionShape());
  btSphereShape probe(0);
  btVoronoiSimplexSolver simplex;
  btGjkEpaPenetrationDepthSolver depth;
  btGjkPairDetector gjk(hull, &probe, &simplex, &depth);
  btGjkPairDetector::ClosestPointInput input;
  input.m_transformA = object->getWorldTransform();
  input.m_transformB = btTransform(btQuaternion::getIdentity(), detail::ToBt(point));
  btPointCollector closest;
  gjk.getClosestPoints(input, closest, nullptr);
  if (!closest.m_hasResult || closest.m_distance <= 0) return point;
  // Bullet reports the contact on the probe, with a normal pointing towards the hull; going the
  // distance along it lands on the hull's surface.
  return detail::FromBt(closest.m_pointInWorld + closest.m_normalOnBInWorld * closest.m_distance);
}

Bounds MeshCollider::ShapeBounds() const {
  if (!cooked_) return Bounds();
  return detail::TransformBounds(cooked_->localBounds(), pose_.position, pose_.rotation, pose_.scale);
}

}  // namespace Engine
