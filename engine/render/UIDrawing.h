// UIDrawing: how the interface's canvases reach the graphics device. The UI facility registers one
// painter; each camera calls it after its picture (for the canvases seen through that camera, drawn
// over the scene in the camera's viewport and target). The canvases over the screen (whose world
// units are screen pixels) are drawn once a frame after every camera has rendered, when the
// screen is first looked at: a capture, a read of its pixels, a window showing it, or
// PaintPendingScreen; a frame whose screen nobody looks at costs no drawing. What stands in the world
// comes from a second painter, called by each camera while it collects its scene (WorldUIMesh). The
// painter hands meshes to Draw: vertices in world space, and draws, each a run of triangles with one
// texture (an image, or a font's 8-bit coverage atlas drawn as white with that alpha) and an
// optional clip rectangle in the target's pixels, blended over the picture in order, without depth.
// Main thread only.
//
//   void Paint(const Engine::Camera* camera) {      // null: the screen
//     static Engine::UIMesh mesh;
//     BuildCanvasesOf(camera, mesh);
//     Engine::UIDrawing::Draw(camera, mesh);
//   }
//   Engine::UIDrawing::SetPainter(&Paint);
#pragma once

#include <cstdint>
#include <vector>

#include "engine/render/GLMeshes.h"

namespace Engine {

class Camera;
class Texture;

// Coverage values, row 0 at v = 0. `id` names the image for the life of the process; `version`
// changes whenever the pixels do, and the device uploads them again then.
struct CoverageImage {
  std::uint64_t id = 0;
  std::uint64_t version = 0;
  int width = 0, height = 0;
  const std::uint8_t* pixels = nullptr;
};

struct UIDraw {
  Texture* texture = nullptr;               // null (and no coverage): white
  const CoverageImage* coverage = nullptr;  // wins over texture
  std::uint32_t firstIndex = 0, indexCount = 0;
  bool clipped = false;
  int clip[4] = {};  // x0, y0, x1, y1: the half-open pixel box drawn into
};

struct UIMesh {
  std::vector<GLVertex> vertices;  // normals unused
  std::vector<std::uint32_t> indices;
  std::vector<UIDraw> draws;

  void Clear() {
    vertices.clear();
    indices.clear();
    draws.clear();
  }
};

// An interface mesh that stands in the world (a world-space canvas, a 3D text), built for one
// camera: drawn with the transparent meshes, back to front by its depth ahead of the camera, hidden
// where the scene's depth lies in front of it and writing no depth.
struct WorldUIMesh {
  const UIMesh* mesh = nullptr;
  float depth = 0;
  int sortingOrder = 0;
};

class UIDrawing {
 public:
  using Painter = void (*)(const Camera* camera);
  static void SetPainter(Painter painter);
  // The meshes in the world that the camera sees (on its layers); they stay valid until the painter
  // is called again.
  using WorldPainter = void (*)(const Camera& camera, std::vector<WorldUIMesh>& out);
  static void SetWorldPainter(WorldPainter painter);
  static void PaintWorld(const Camera& camera, std::vector<WorldUIMesh>& out);

  // Over the camera's picture, or (null) over the screen in screen pixels. The screen is cleared
  // to opaque black first when no camera drew it this frame, so that nothing piles up on the
  // previous frame. Nothing happens without a drawing device.
  static void Draw(const Camera* camera, const UIMesh& mesh);

  // Called by the cameras' rendering: after a camera's picture, and after all cameras (with
  // whether one of them drew the screen), which leaves the screen's canvases to be drawn.
  static void PaintCamera(const Camera& camera);
  static void PaintScreen(bool screenRendered);
  // Draws the screen's canvases now if this frame's are still to be drawn.
  static void PaintPendingScreen();

  // The draw calls made since the last call.
  static int TEST_TakeDrawCalls();
  // The mesh drawn last, as its painter keeps it (null before the first).
  static const UIMesh* TEST_LastMesh();
};

}  // namespace Engine
