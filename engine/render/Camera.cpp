/*
 * Derives pixel sizes, matrices and point conversions from the camera's settings at each call and
 * stores none of them, so a resized target or a moved transform counts from the next call on.
 * Sizes run from TargetSize through pixelRect to aspect and the projection. World and screen
 * points convert through ViewProjection and pixelRect, and the viewport and ray forms are built on
 * the screen ones.
 */
#include "engine/render/Camera.h"

#include <algorithm>

#include "engine/core/Application.h"
#include "engine/core/Transform.h"
#include "engine/math/Mathf.h"

namespace Engine {

Vector2 Camera::TargetSize() const {
  if (target_) return {static_cast<float>(target_->width()), static_cast<float>(target_->height())};
  return {static_cast<float>(Screen::width()), static_cast<float>(Screen::height())};
}

// Clamps the edges, not the size: x 0.5 with width 1 has its right edge cut from 1.5 to 1, which
// leaves width 0.5. The max calls turn a negative size into an empty rectangle.
void Camera::SetRect(Rect viewport) {
  const float x0 = Mathf::Clamp01(viewport.xMin()), x1 = Mathf::Clamp01(viewport.xMax());
  const float y0 = Mathf::Clamp01(viewport.yMin()), y1 = Mathf::Clamp01(viewport.yMax());
  rect_ = Rect::MinMaxRect(x0, y0, std::max(x0, x1), std::max(y0, y1));
}

Rect Camera::pixelRect() const {
  const Vector2 size = TargetSize();
  return {rect_.x * size.x, rect_.y * size.y, rect_.width * size.x, rect_.height * size.y};
}

int Camera::pixelWidth() const { return Mathf::RoundToInt(pixelRect().width); }
int Camera::pixelHeight() const { return Mathf::RoundToInt(pixelRect().height); }

float Camera::aspect() const {
  if (aspect_) return *aspect_;
  const Rect pr = pixelRect();
  // A rectangle without height would divide by zero, so it counts as square.
  return pr.height > 0 ? pr.width / pr.height : 1.0f;
}

Matrix4x4 Camera::projectionMatrix() const {
  if (projection_) return *projection_;
  if (orthographic_) {
    const float halfWidth = orthographicSize_ * aspect();
    return Matrix4x4::Ortho(-halfWidth, halfWidth, -orthographicSize_, orthographicSize_, near_, far_);
  }
  return Matrix4x4::Perspective(fieldOfView_, aspect(), near_, far_);
}

Matrix4x4 Camera::worldToCameraMatrix() const {
  if (worldToCamera_) return *worldToCamera_;
  const Transform* t = transform();
  const Matrix4x4 pose = Matrix4x4::TRS(t->position(), t->rotation(), Vector3::one());
  // The engine's world looks down +z; camera space, by the OpenGL convention, down -z.
  return Matrix4x4::Scale({1, 1, -1}) * pose.inverse();
}

Vector3 Camera::WorldToScreenPoint(Vector3 world) const {
  const Vector4 clip = ViewProjection() * Vector4(world.x, world.y, world.z, 1.0f);
  // Taken from the view matrix, since clip depth is not in world units; negative for a point
  // behind the camera.
  const float distance = -worldToCameraMatrix().MultiplyPoint3x4(world).z;
  const float w = clip.w != 0.0f ? clip.w : Mathf::Epsilon;
  const Rect pr = pixelRect();
  return {pr.x + (clip.x / w + 1.0f) * 0.5f * pr.width, pr.y + (clip.y / w + 1.0f) * 0.5f * pr.height, distance};
}

Vector3 Camera::ScreenToWorldPoint(Vector3 screen) const {
  const Rect pr = pixelRect();
  const float nx = pr.width != 0 ? (screen.x - pr.x) / pr.width * 2.0f - 1.0f : 0.0f;
  const float ny = pr.height != 0 ? (screen.y - pr.y) / pr.height * 2.0f - 1.0f : 0.0f;
  // The clip depth of a point screen.z ahead of the camera, from the projection's last two rows.
  const Matrix4x4 p = projectionMatrix();
  const float viewZ = -screen.z;
  // Only the z and w columns are read, so this holds for projections whose depth does not depend
  // on x or y. With the built-in ones, screen.z at the near plane gives nz -1 and at the far plane
  // 1.
  const float clipZ = p(2, 2) * viewZ + p(2, 3), clipW = p(3, 2) * viewZ + p(3, 3);
  const float nz = clipW != 0.0f ? clipZ / clipW : 0.0f;
  return ViewProjection().inverse().MultiplyPoint({nx, ny, nz});
}

Vector3 Camera::ScreenToViewportPoint(Vector3 screen) const {
  const Rect pr = pixelRect();
  return {pr.width != 0 ? (screen.x - pr.x) / pr.width : 0.0f, pr.height != 0 ? (screen.y - pr.y) / pr.height : 0.0f,
          screen.z};
}

Vector3 Camera::ViewportToScreenPoint(Vector3 viewport) const {
  const Rect pr = pixelRect();
  return {pr.x + viewport.x * pr.width, pr.y + viewport.y * pr.height, viewport.z};
}

Vector3 Camera::WorldToViewportPoint(Vector3 world) const { return ScreenToViewportPoint(WorldToScreenPoint(world)); }

Vector3 Camera::ViewportToWorldPoint(Vector3 viewport) const {
  return ScreenToWorldPoint(ViewportToScreenPoint(viewport));
}

// Unprojecting two depths gives the right direction for both projections: parallel rays when
// orthographic, rays fanning out when perspective.
Ray Camera::ScreenPointToRay(Vector3 screen) const {
  const Vector3 nearPoint = ScreenToWorldPoint({screen.x, screen.y, near_});
  const Vector3 farPoint = ScreenToWorldPoint({screen.x, screen.y, far_});
  return Ray(nearPoint, farPoint - nearPoint);
}

}  // namespace Engine
