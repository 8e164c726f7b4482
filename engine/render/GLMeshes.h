// The device's copies of meshes: one vertex buffer (position, normal, uv, colour interleaved) and
// one index buffer per mesh, uploaded again when the mesh changed, and stream buffers for vertices
// made each frame (skinned meshes, immediate-mode batches, canvases). Internal to engine/render
// (GLVertex is also what canvases hand to UIDrawing); main thread only, with the device drawing.
#pragma once

#include <cstdint>
#include <span>
#include <vector>

#include "engine/math/Color32.h"
#include "engine/math/Vector3.h"

namespace Engine {

class Mesh;

struct GLVertex {
  Vector3 position;
  Vector3 normal;
  float u = 0, v = 0;
  Color32 color{255, 255, 255, 255};
};

// A sub-mesh's run of the index buffer.
struct GLRange {
  std::uint32_t first = 0;
  std::uint32_t count = 0;
};

namespace GLMeshes {

// Binds the mesh's buffers; the sub-meshes' runs, in sub-mesh order.
const std::vector<GLRange>& Bind(const Mesh& mesh);
// The mesh's vertices with these positions and normals (the mesh's own where null).
void Vertices(const Mesh& mesh, const Vector3* positions, const Vector3* normals, std::vector<GLVertex>& out);
// Binds stream buffers holding these vertices and indices (valid until the next call).
void BindStream(std::span<const GLVertex> vertices, std::span<const std::uint32_t> indices);

}  // namespace GLMeshes
}  // namespace Engine
