// GL: immediate-mode drawing, usually from a Camera::onPostRender listener over what the camera
// has rendered. A group between Begin and End draws whole quads (four vertices each) or triangles
// (three each) in the current colour, with the material pass set last (Material::SetPass);
// vertices of an unfinished primitive are dropped at End. The groups go to the GLRecorder; the
// camera rendering draws them over its picture in their colours, without depth. Main thread only.
//
//   lineMaterial->SetPass(0);
//   Engine::GL::Begin(Engine::GL::QUADS);
//   Engine::GL::Color(Engine::Color::red());
//   for (Engine::Vector3 v : handleVertices) Engine::GL::Vertex(v);
//   Engine::GL::End();
#pragma once

#include <span>

#include "engine/math/Color.h"
#include "engine/math/Vector3.h"

namespace Engine {

class GL {
 public:
  static constexpr int TRIANGLES = 4;
  static constexpr int QUADS = 7;

  static void Begin(int mode);
  // A colour change inside a group starts a new batch.
  static void Color(Engine::Color color);
  static void Vertex(Vector3 vertex);
  static void Vertex3(float x, float y, float z) { Vertex({x, y, z}); }
  // The same as Vertex for each, in one copy: handle buffers pass thousands a frame.
  static void Vertices(std::span<const Vector3> vertices);
  static void End();
};

}  // namespace Engine
