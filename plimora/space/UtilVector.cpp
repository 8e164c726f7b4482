/*
 * Answers inside-or-outside questions from signs and dot products, and converts between world and
 * screen. The rectangle and box tests project the point on edges leaving one corner and compare
 * with the squared edge lengths, so they need no root or division. ScreenToWorldPoint and
 * WorldToScreenPoint go through the range -1 to 1 and read the screen size at each call. Nothing
 * is kept between calls.
 */
#include "plimora/space/UtilVector.h"

#include <cmath>

#include "engine/core/Application.h"
#include "engine/render/Camera.h"
#include "engine/ui/RectTransform.h"

namespace ZARARezaz {
namespace {

// An absolute tolerance, whatever the size of the values; a difference of exactly this much still
// counts as the same.
constexpr float kSame = 1e-5f;

// 0 < value < limit, the strict test every inside check makes per axis.
bool Between(float value, float limit) { return 0 < value && value < limit; }

}  // namespace

UtilVector::RELATIVE_POSITION UtilVector::CheckRelativePosition1D(float src, float tgr) {
  const float d = tgr - src;
  // The difference as a normalised one-dimensional vector: too short to normalise means the same place.
  if (std::fabs(d) <= kSame) return RELATIVE_POSITION::same;
  // The result tells where src lies as seen from tgr: 12 against 15 gives d = 3 and so left.
  return d > 0 ? RELATIVE_POSITION::left : RELATIVE_POSITION::right;
}

// Twice the signed area of p1, p2, p3: positive when they run counter-clockwise with y up, zero
// when they lie on one line.
float UtilVector::Sign(Engine::Vector2 p1, Engine::Vector2 p2, Engine::Vector2 p3) {
  return (p1.x - p3.x) * (p2.y - p3.y) - (p2.x - p3.x) * (p1.y - p3.y);
}

// A point inside lies on the same side of all three edges; reversing the winding flips the three
// signs together and keeps the answer. For (1, 1) in (0, 0), (4, 0), (0, 4) the signs are 4, 8 and
// 4.
bool UtilVector::IsPointInTriangle(Engine::Vector2 pt, Engine::Vector2 v1, Engine::Vector2 v2, Engine::Vector2 v3) {
  const bool b1 = Sign(pt, v1, v2) < 0;
  const bool b2 = Sign(pt, v2, v3) < 0;
  const bool b3 = Sign(pt, v3, v1) < 0;
  return b1 == b2 && b2 == b3;
}

bool UtilVector::IsInRect(Engine::Vector3 p, Engine::Vector3 a, Engine::Vector3 b, Engine::Vector3 d) {
  using Engine::Vector3;
  // A dot product with an edge measures only along that edge, so ab and ad are taken as
  // perpendicular and an offset out of their plane does not count. An edge of zero length has the
  // limit 0 and puts every point outside.
  const Vector3 ab = b - a, ad = d - a, ap = p - a;
  return Between(Vector3::Dot(ap, ab), Vector3::Dot(ab, ab)) && Between(Vector3::Dot(ap, ad), Vector3::Dot(ad, ad));
}

bool UtilVector::IsInCube(Engine::Vector3 p, const std::array<Engine::Vector3, 4>& top,
                          const std::array<Engine::Vector3, 4>& bottom) {
  using Engine::Vector3;
  // Index 2 is LT. From that corner u runs to the bottom face, v to LB and w to RT, so the other
  // four corners are never read.
  const Vector3 o = top[2];
  const Vector3 u = bottom[2] - o, v = top[0] - o, w = top[3] - o, op = p - o;
  return Between(Vector3::Dot(op, u), Vector3::Dot(u, u)) && Between(Vector3::Dot(op, v), Vector3::Dot(v, v)) &&
         Between(Vector3::Dot(op, w), Vector3::Dot(w, w));
}

Engine::Vector3 UtilVector::ScreenToWorldPoint(Engine::Vector2 screenPoint, float distance,
                                               const Engine::Matrix4x4& cameraToWorldMatrix,
                                               const Engine::Matrix4x4& projectionMatrixInverse) {
  const float w = static_cast<float>(Engine::Screen::width());
  const float h = static_cast<float>(Engine::Screen::height());
  // Pixels map to the range -1 to 1: x = 600 on a screen 800 wide gives 0.5. The factor distance
  // goes with the w set here.
  const Engine::Vector4 clip((2 * screenPoint.x / w - 1) * distance, (2 * screenPoint.y / h - 1) * distance, distance,
                             distance);
  const Engine::Vector4 world = (cameraToWorldMatrix * projectionMatrixInverse) * clip;
  return {world.x, world.y, world.z};
}

Engine::Vector3 UtilVector::WorldToScreenPoint(const Engine::Matrix4x4& projection,
                                               const Engine::Matrix4x4& worldToCamera, Engine::Vector3 point) {
  const Engine::Vector3 q = (projection * worldToCamera).MultiplyPoint(point);
  const float w = static_cast<float>(Engine::Screen::width());
  const float h = static_cast<float>(Engine::Screen::height());
  // For x and y, 0 lands on the middle of the screen. z gets no size factor: -1 to 1 becomes a
  // depth from 0 to 1, not a distance.
  return {(q.x + 1) / 2 * w, (q.y + 1) / 2 * h, (q.z + 1) / 2};
}

Engine::Vector3 UtilVector::WorldToScreenPointProjected(const Engine::Camera& camera, Engine::Vector3 worldPos) {
  const Engine::Vector3 forward = camera.transform()->forward();
  const float d = Engine::Vector3::Dot(forward, worldPos - camera.transform()->position());
  // Behind the camera d is negative, so the step goes forward: d = -2 moves the point by 2.02 and
  // leaves it 0.02 in front, its sideways offset kept.
  if (d <= 0) worldPos += forward * (-1.01f * d);
  return camera.WorldToScreenPoint(worldPos);
}

Engine::Rect UtilVector::RectTransformToScreenSpace(const Engine::RectTransform& transform) {
  const Engine::Vector3 scale = transform.lossyScale();
  const Engine::Vector2 size(transform.rect().width * scale.x, transform.rect().height * scale.y);
  const Engine::Vector3 position = transform.position();
  // The position is used as pixels directly, with no camera involved.
  return Engine::Rect(Engine::Vector2(position.x - size.x / 2, position.y - size.y / 2), size);
}

}  // namespace ZARARezaz
