// Canvas: the root of a tree of UI elements. A root canvas in screen space covers the screen: its rect
// is the screen size divided by the scale factor, so world units below it are screen pixels. Rendered
// through a camera (ScreenSpaceCamera with a world camera) it covers that camera's view instead: it
// stands planeDistance ahead of the camera, faces it, and is scaled to fill the view, and pointer
// events reach it through that camera; without a camera it behaves as an overlay. Canvases
// draw, and take the pointer, in the order of their sorting order (higher on top); a nested canvas
// draws with its parent unless it overrides the sorting. Screen-space canvases are drawn on the
// graphics device (CanvasDrawing): over their camera's picture, or over the screen after every
// camera; world-space ones stand in the 3D scene where their transform puts them (a unit of the
// canvas is a world unit before its scale) and every camera on their layer draws them with the
// transparent meshes (WorldDrawing). Owned by its GameObject; main thread only.
//
//   auto* root = Engine::GameObject::Create("Canvas");
//   auto* canvas = root->AddComponent<Engine::Canvas>();
//   canvas->SetSortingOrder(5);
#pragma once

#include <vector>

#include "engine/core/Ref.h"
#include "engine/math/Vector2.h"
#include "engine/render/Camera.h"
#include "engine/ui/UIBehaviour.h"

namespace Engine {

enum class RenderMode { ScreenSpaceOverlay, ScreenSpaceCamera, WorldSpace };

class Canvas : public UIBehaviour {
 public:
  Canvas() = default;
  Canvas(const Canvas& other) = default;

  RenderMode renderMode() const { return renderMode_; }
  void SetRenderMode(RenderMode mode);
  int sortingOrder() const { return sortingOrder_; }
  void SetSortingOrder(int order) { sortingOrder_ = order; }
  bool overrideSorting() const { return overrideSorting_; }
  void SetOverrideSorting(bool on) { overrideSorting_ = on; }
  float scaleFactor() const { return scaleFactor_; }
  void SetScaleFactor(float factor);
  // The camera a camera-space canvas is laid out in and hit through (a world-space canvas is hit
  // through it, or through the main camera without one).
  Camera* worldCamera() const { return worldCamera_.get(); }
  void SetWorldCamera(Camera* camera);
  // How far ahead of its camera a camera-space canvas stands, in world units.
  float planeDistance() const { return planeDistance_; }
  void SetPlaneDistance(float distance);
  // The camera this canvas is seen through now: its world camera when rendered through one.
  Camera* viewCamera() const;
  // The pixels the root canvas covers: its camera's view, else the screen.
  Vector2 renderingDisplaySize() const;
  float referencePixelsPerUnit() const { return referencePixelsPerUnit_; }
  void SetReferencePixelsPerUnit(float ppu) { referencePixelsPerUnit_ = ppu; }

  // No enabled canvas above it.
  bool isRootCanvas() const;
  Canvas* rootCanvas() const;
  bool isScreenSpace() const { return renderMode_ != RenderMode::WorldSpace; }
  // The nearest enabled canvas on the object or above it.
  static Canvas* Of(const Transform* t);

  // Rebuilds every layout waiting for the frame's rebuild, now.
  static void ForceUpdateCanvases();
  // The enabled canvases, in the order they were enabled.
  static const std::vector<Canvas*>& AllEnabled();

  // A root screen-space canvas fits its rect to the screen (or its camera's view) and its scale
  // factor (each frame start).
  void UpdateRootRect();

  void OnEnable() override;
  void OnDisable() override;

 private:
  void PlaceInView(const Camera& camera, Vector2 size);
  RenderMode renderMode_ = RenderMode::ScreenSpaceOverlay;
  int sortingOrder_ = 0;
  bool overrideSorting_ = false;
  float scaleFactor_ = 1;
  float referencePixelsPerUnit_ = 100;
  float planeDistance_ = 100;
  Ref<Camera> worldCamera_;
};

}  // namespace Engine
