/*
 * Interleaves a mesh's vertex data into GLVertex records and keeps them in OpenGL buffers held by
 * the mesh's own GPU slot. Bind creates the buffers on first use and refills them when the mesh's
 * version differs from the uploaded one. Upload writes to whichever buffers are bound, so binding
 * has to come first. BindStream sends caller-built vertices through one shared set of buffers with
 * the same layout.
 */
#include "engine/render/GLMeshes.h"

#include <cstddef>

#include "engine/render/GLApi.h"
#include "engine/render/GLDevice.h"
#include "engine/render/Mesh.h"

namespace Engine {
namespace {

struct Buffers {
  GLuint vao = 0, vbo = 0, ibo = 0;

  // Each attribute pointer captures the buffer bound to GL_ARRAY_BUFFER at that moment, so vbo is
  // bound before them. The vertex array also remembers ibo, so binding vao later restores layout
  // and indices together. Locations 0 to 3 match those in the vertex shader.
  Buffers() {
    glGenVertexArrays(1, &vao);
    glGenBuffers(1, &vbo);
    glGenBuffers(1, &ibo);
    glBindVertexArray(vao);
    glBindBuffer(GL_ARRAY_BUFFER, vbo);
    glBindBuffer(GL_ELEMENT_ARRAY_BUFFER, ibo);
    const auto at = [](std::size_t offset) { return reinterpret_cast<const void*>(offset); };
    glEnableVertexAttribArray(0);
    glVertexAttribPointer(0, 3, GL_FLOAT, GL_FALSE, sizeof(GLVertex), at(offsetof(GLVertex, position)));
    glEnableVertexAttribArray(1);
    glVertexAttribPointer(1, 3, GL_FLOAT, GL_FALSE, sizeof(GLVertex), at(offsetof(GLVertex, normal)));
    glEnableVertexAttribArray(2);
    glVertexAttribPointer(2, 2, GL_FLOAT, GL_FALSE, sizeof(GLVertex), at(offsetof(GLVertex, u)));
    glEnableVertexAttribArray(3);
    // Normalised bytes: 255 reaches the shader as 1.0.
    glVertexAttribPointer(3, 4, GL_UNSIGNED_BYTE, GL_TRUE, sizeof(GLVertex), at(offsetof(GLVertex, color)));
  }
  ~Buffers() {
    if (!GLDevice::Live()) return;
    glDeleteVertexArrays(1, &vao);
    glDeleteBuffers(1, &vbo);
    glDeleteBuffers(1, &ibo);
  }
  Buffers(const Buffers&) = delete;
  Buffers& operator=(const Buffers&) = delete;
};

struct GpuMesh : GpuObject {
  Buffers buffers;
  std::uint64_t version = 0;
  std::vector<GLRange> ranges;
};

void Upload(const Mesh& mesh, GpuMesh& g) {
  // Static scratch space keeps its capacity between uploads, so calls must not overlap.
  static std::vector<GLVertex> vertices;
  static std::vector<std::uint32_t> indices;
  GLMeshes::Vertices(mesh, nullptr, nullptr, vertices);
  indices.clear();
  g.ranges.clear();
  for (int s = 0; s < mesh.subMeshCount(); ++s) {
    const std::vector<int> list = mesh.GetTriangles(s);
    // Counted in indices, not bytes: sub-meshes of 6 and 3 indices give {0, 6} and {6, 3}.
    g.ranges.push_back({static_cast<std::uint32_t>(indices.size()), static_cast<std::uint32_t>(list.size())});
    indices.insert(indices.end(), list.begin(), list.end());
  }
  glBufferData(GL_ARRAY_BUFFER, static_cast<GLsizeiptr>(vertices.size() * sizeof(GLVertex)), vertices.data(),
               GL_STATIC_DRAW);
  glBufferData(GL_ELEMENT_ARRAY_BUFFER, static_cast<GLsizeiptr>(indices.size() * sizeof(std::uint32_t)),
               indices.data(), GL_STATIC_DRAW);
  g.version = mesh.version();
}

}  // namespace

void GLMeshes::Vertices(const Mesh& mesh, const Vector3* positions, const Vector3* normals,
                        std::vector<GLVertex>& out) {
  const std::size_t n = mesh.vertices().size();
  const auto& uv = mesh.uv();
  const auto& colors = mesh.colors();
  const auto& meshNormals = mesh.normals();
  out.resize(n);
  for (std::size_t i = 0; i < n; ++i) {
    GLVertex& v = out[i];
    v.position = positions ? positions[i] : mesh.vertices()[i];
    // A zero normal makes the lit shader fall back to ambient light alone.
    v.normal = normals ? normals[i] : meshNormals.empty() ? Vector3::zero() : meshNormals[i];
    v.u = uv.empty() ? 0.0f : uv[i].x;
    v.v = uv.empty() ? 0.0f : uv[i].y;
    v.color = colors.empty() ? Color32(255, 255, 255, 255) : Color32(colors[i]);
  }
}

const std::vector<GLRange>& GLMeshes::Bind(const Mesh& mesh) {
  auto* g = mesh.gpu().As<GpuMesh>();
  if (!g) {
    mesh.gpu().Reset(std::make_unique<GpuMesh>());
    g = mesh.gpu().As<GpuMesh>();
    glBindVertexArray(g->buffers.vao);
    Upload(mesh, *g);
    return g->ranges;
  }
  glBindVertexArray(g->buffers.vao);
  if (g->version != mesh.version()) {
    // The GL_ARRAY_BUFFER binding is not part of the vertex array, so vbo is bound again by hand;
    // ibo came back with vao.
    glBindBuffer(GL_ARRAY_BUFFER, g->buffers.vbo);
    Upload(mesh, *g);
  }
  return g->ranges;
}

void GLMeshes::BindStream(std::span<const GLVertex> vertices, std::span<const std::uint32_t> indices) {
  // Never freed: the stream outlives every camera.
  static Buffers& stream = *new Buffers;
  glBindVertexArray(stream.vao);
  glBindBuffer(GL_ARRAY_BUFFER, stream.vbo);
  glBufferData(GL_ARRAY_BUFFER, static_cast<GLsizeiptr>(vertices.size_bytes()), vertices.data(), GL_STREAM_DRAW);
  glBufferData(GL_ELEMENT_ARRAY_BUFFER, static_cast<GLsizeiptr>(indices.size_bytes()), indices.data(),
               GL_STREAM_DRAW);
}

}  // namespace Engine
