// Camera: a view into the scene: projection (perspective field of view or orthographic size, clip
// planes, aspect), viewport rectangle, target (a RenderTexture or the screen), clear settings and
// the conversions between world, viewport and screen points. Rendering clears the camera's part of
// its target (to the background colour for SolidColor and Skybox) and draws the renderers on the
// layers of its culling mask on the graphics device (only the clear where there is none); every
// enabled camera renders once per frame after LateUpdate, render textures first, lowest depth
// first, and then raises onPostRender, whose immediate-mode drawing (GL) goes over its picture.
// Owned by its GameObject. Main thread only.
//
//   Engine::Camera* cam = Engine::Camera::main();
//   Engine::Ray ray = cam->ScreenPointToRay(touch);
//   Engine::Vector3 onScreen = cam->WorldToScreenPoint(head->position());   // z: metres ahead
#pragma once

#include <memory>
#include <optional>
#include <vector>

#include "engine/core/Behaviour.h"
#include "engine/core/Event.h"
#include "engine/math/Color.h"
#include "engine/math/Matrix4x4.h"
#include "engine/math/Ray.h"
#include "engine/math/Rect.h"
#include "engine/render/RenderTexture.h"

namespace Engine {

enum class CameraClearFlags { Skybox = 1, SolidColor = 2, Depth = 3, Nothing = 4 };

// Flags; combine with |.
enum class DepthTextureMode { None = 0, Depth = 1, DepthNormals = 2, MotionVectors = 4 };
constexpr DepthTextureMode operator|(DepthTextureMode a, DepthTextureMode b) {
  return static_cast<DepthTextureMode>(static_cast<int>(a) | static_cast<int>(b));
}
constexpr bool HasFlag(DepthTextureMode set, DepthTextureMode flag) {
  return (static_cast<int>(set) & static_cast<int>(flag)) != 0;
}

class Camera : public Behaviour {
 public:
  Camera() = default;
  Camera(const Camera&) = default;

  // The first enabled camera (active in the hierarchy) whose object is tagged "MainCamera".
  static Camera* main();
  // Every enabled camera active in the hierarchy, in the order they were enabled.
  static std::vector<Camera*> allCameras();
  static int allCamerasCount() { return static_cast<int>(allCameras().size()); }
  // The camera rendering now (inside Render and its onPostRender), else null.
  static Camera* current();
  // Raised by every camera after it has rendered, with that camera. Listeners are dropped when the
  // engine is reset.
  static Event<Camera*>& onPostRender();

  // Projection
  float fieldOfView() const { return fieldOfView_; }  // vertical, degrees
  void SetFieldOfView(float degrees) { fieldOfView_ = degrees; }
  bool orthographic() const { return orthographic_; }
  void SetOrthographic(bool on) { orthographic_ = on; }
  float orthographicSize() const { return orthographicSize_; }  // half the view's height
  void SetOrthographicSize(float size) { orthographicSize_ = size; }
  float nearClipPlane() const { return near_; }
  void SetNearClipPlane(float distance) { near_ = distance; }
  float farClipPlane() const { return far_; }
  void SetFarClipPlane(float distance) { far_ = distance; }
  // Width over height of the pixel rectangle, unless set.
  float aspect() const;
  void SetAspect(float aspect) { aspect_ = aspect; }
  void ResetAspect() { aspect_.reset(); }

  // Viewport in 0..1 of the target (clamped into it) and the same in pixels.
  Rect rect() const { return rect_; }
  void SetRect(Rect viewport);
  Rect pixelRect() const;
  int pixelWidth() const;
  int pixelHeight() const;

  // OpenGL conventions: camera space looks down -z, clip depth runs -1..1.
  Matrix4x4 projectionMatrix() const;
  void SetProjectionMatrix(const Matrix4x4& m) { projection_ = m; }
  void ResetProjectionMatrix() { projection_.reset(); }
  // From the transform's position and rotation (its scale is ignored), unless set.
  Matrix4x4 worldToCameraMatrix() const;
  void SetWorldToCameraMatrix(const Matrix4x4& m) { worldToCamera_ = m; }
  void ResetWorldToCameraMatrix() { worldToCamera_.reset(); }
  Matrix4x4 cameraToWorldMatrix() const { return worldToCameraMatrix().inverse(); }

  // Screen points are in pixels of the target from its lower left corner; viewport points in 0..1
  // of the camera's rectangle. Their z is the distance ahead of the camera in world units.
  Vector3 WorldToScreenPoint(Vector3 world) const;
  Vector3 ScreenToWorldPoint(Vector3 screen) const;
  Vector3 WorldToViewportPoint(Vector3 world) const;
  Vector3 ViewportToWorldPoint(Vector3 viewport) const;
  Vector3 ScreenToViewportPoint(Vector3 screen) const;
  Vector3 ViewportToScreenPoint(Vector3 viewport) const;
  // From the near plane through the point (z is ignored).
  Ray ScreenPointToRay(Vector3 screen) const;
  Ray ViewportPointToRay(Vector3 viewport) const { return ScreenPointToRay(ViewportToScreenPoint(viewport)); }

  // What rendering does
  int cullingMask() const { return cullingMask_; }
  void SetCullingMask(int mask) { cullingMask_ = mask; }
  // Layers whose objects receive pointer events through this camera.
  int eventMask() const { return eventMask_; }
  void SetEventMask(int mask) { eventMask_ = mask; }
  CameraClearFlags clearFlags() const { return clearFlags_; }
  void SetClearFlags(CameraClearFlags flags) { clearFlags_ = flags; }
  Color backgroundColor() const { return background_; }
  void SetBackgroundColor(Color color) { background_ = color; }
  float depth() const { return depth_; }
  void SetDepth(float depth) { depth_ = depth; }
  DepthTextureMode depthTextureMode() const { return depthTextureMode_; }
  void SetDepthTextureMode(DepthTextureMode mode) { depthTextureMode_ = mode; }
  // Null: the screen.
  const std::shared_ptr<RenderTexture>& targetTexture() const { return target_; }
  void SetTargetTexture(std::shared_ptr<RenderTexture> target) { target_ = std::move(target); }

  // Renders now, whether or not the camera is enabled.
  void Render();

  void OnEnable() override;
  void OnDisable() override;

 private:
  Vector2 TargetSize() const;
  Matrix4x4 ViewProjection() const { return projectionMatrix() * worldToCameraMatrix(); }

  float fieldOfView_ = 60.0f;
  bool orthographic_ = false;
  float orthographicSize_ = 5.0f;
  float near_ = 0.3f;
  float far_ = 1000.0f;
  std::optional<float> aspect_;
  Rect rect_{0, 0, 1, 1};
  std::optional<Matrix4x4> projection_;
  std::optional<Matrix4x4> worldToCamera_;
  int cullingMask_ = -1;
  int eventMask_ = -1;
  CameraClearFlags clearFlags_ = CameraClearFlags::Skybox;
  Color background_{49 / 255.0f, 77 / 255.0f, 121 / 255.0f, 0.0f};
  float depth_ = 0.0f;
  DepthTextureMode depthTextureMode_ = DepthTextureMode::None;
  std::shared_ptr<RenderTexture> target_;
};

}  // namespace Engine
