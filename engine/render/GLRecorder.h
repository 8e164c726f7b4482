// GLRecorder: the sink of immediate-mode drawing (GL). It keeps what GL drew in the current frame
// as batches, which the camera that was rendering draws after its listeners: each batch is one
// primitive group of whole quads or triangles in one colour, with the material pass set before it
// and the camera that was rendering. Cleared as each frame starts; its storage is kept, so a steady frame allocates
// nothing. One per process; main thread only.
//
//   for (const Engine::GLBatch& b : Engine::GLRecorder::Instance().batches())
//     for (Engine::Vector3 v : Engine::GLRecorder::Instance().Vertices(b)) ...
#pragma once

#include <span>
#include <vector>

#include "engine/core/Ref.h"
#include "engine/math/Color.h"
#include "engine/math/Vector3.h"

namespace Engine {

class Camera;
class Material;

struct GLBatch {
  int mode = 0;  // GL::QUADS or GL::TRIANGLES
  Color color;
  Ref<Material> material;  // null (pass -1) when no pass was set this frame
  int pass = -1;
  Ref<Camera> camera;  // null when drawn outside a camera's rendering
  int firstVertex = 0;
  int vertexCount = 0;  // four or three per primitive
};

class GLRecorder {
 public:
  static GLRecorder& Instance();

  const std::vector<GLBatch>& batches() const { return batches_; }
  std::span<const Vector3> Vertices(const GLBatch& batch) const;
  // Forgets the batches and the pass; keeps the storage.
  void Clear();

  // GL's state, set through GL and Material::SetPass.
  void SetPass(Material* material, int pass);
  void Begin(int mode);
  void SetColor(Color color);
  void AddVertex(Vector3 vertex);
  void AddVertices(std::span<const Vector3> vertices);
  void End();

 private:
  GLRecorder();
  int PerPrimitive() const;
  // Closes the open group's whole primitives as a batch; a started primitive stays open.
  void Flush();

  std::vector<GLBatch> batches_;
  std::vector<Vector3> vertices_;
  Ref<Material> material_;
  int pass_ = -1;
  Color color_ = Color::white();
  int mode_ = 0;
  bool open_ = false;
  std::size_t groupStart_ = 0;  // first vertex of the open group not yet in a batch
};

}  // namespace Engine
