// Mesh: vertex data (positions, normals, texture coordinates, colours, bone weights) and one
// triangle list per sub-mesh, with the bind poses of a skin. An asset: held by std::shared_ptr, shared by every filter, renderer and collider that
// names it (a copied MeshFilter shares its mesh). Main thread only.
//
//   auto quad = std::make_shared<Engine::Mesh>("Quad");
//   quad->SetVertices({{0, 0, 0}, {0, 1, 0}, {1, 1, 0}, {1, 0, 0}});
//   quad->SetTriangles({0, 1, 2, 2, 3, 0}, 0);   // clockwise seen from the front
//   quad->RecalculateNormals();                   // (0, 0, -1)
#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "engine/core/Object.h"
#include "engine/math/Bounds.h"
#include "engine/math/Color.h"
#include "engine/math/Color32.h"
#include "engine/math/Matrix4x4.h"
#include "engine/math/Vector2.h"
#include "engine/math/Vector3.h"
#include "engine/math/Vector4.h"
#include "engine/render/GpuSlot.h"

namespace Engine {

// One frame of a blend shape: at this weight the vertices move by these deltas (one per vertex;
// normals and tangents may be empty).
struct BlendShapeFrame {
  float weight = 0.0f;
  std::vector<Vector3> deltaVertices;
  std::vector<Vector3> deltaNormals;
  std::vector<Vector3> deltaTangents;
};

// How much each of up to four bones moves a vertex (indices into the renderer's bones; the
// weights sum to 1).
struct BoneWeight {
  float weight0 = 0, weight1 = 0, weight2 = 0, weight3 = 0;
  int boneIndex0 = 0, boneIndex1 = 0, boneIndex2 = 0, boneIndex3 = 0;
};

class Mesh : public Object {
 public:
  Mesh() : Mesh(std::string()) {}
  explicit Mesh(std::string name);
  Mesh(const Mesh& other) = default;

  // Positions. A list too short for an index of the triangles is refused with an error.
  const std::vector<Vector3>& vertices() const { return vertices_; }
  void SetVertices(std::vector<Vector3> vertices);
  int vertexCount() const { return static_cast<int>(vertices_.size()); }

  // Per-vertex channels: empty, or exactly one entry per vertex (other lengths are refused with an error).
  const std::vector<Vector3>& normals() const { return normals_; }
  void SetNormals(std::vector<Vector3> normals);
  const std::vector<Vector4>& tangents() const { return tangents_; }
  void SetTangents(std::vector<Vector4> tangents);
  const std::vector<Vector2>& uv() const { return uv_; }
  void SetUv(std::vector<Vector2> uv);
  const std::vector<Vector2>& uv2() const { return uv2_; }
  void SetUv2(std::vector<Vector2> uv2);
  const std::vector<Color>& colors() const { return colors_; }
  void SetColors(std::vector<Color> colors);
  std::vector<Color32> colors32() const;
  void SetColors32(const std::vector<Color32>& colors);

  // Skinning: one weight per vertex (or none) and, per bone slot, the inverse of the bone's
  // local-to-world matrix in the pose the mesh was modelled in (relative to the mesh's object).
  const std::vector<BoneWeight>& boneWeights() const { return boneWeights_; }
  void SetBoneWeights(std::vector<BoneWeight> weights);
  const std::vector<Matrix4x4>& bindposes() const { return bindposes_; }
  void SetBindposes(std::vector<Matrix4x4> poses) {
    bindposes_ = std::move(poses);
    ++version_;
  }

  // Sub-meshes. A new mesh has one, empty. Growing adds empty lists, shrinking drops the last ones.
  int subMeshCount() const { return static_cast<int>(subMeshes_.size()); }
  void SetSubMeshCount(int count);
  // Every sub-mesh's triangles, in sub-mesh order.
  std::vector<int> triangles() const;
  // Replaces all triangles by one sub-mesh holding these.
  void SetTriangles(std::vector<int> triangles);
  // Indices in threes, each below vertexCount(); a bad list or sub-mesh index is refused with an error.
  void SetTriangles(std::vector<int> triangles, int submesh, bool calculateBounds = true);
  // Empty for a sub-mesh index out of range (with an error).
  std::vector<int> GetTriangles(int submesh) const;

  // Blend shapes: named target shapes (a face's vowels), each made of frames at rising weights. A
  // shape's index is its place in the order added; SkinnedMeshRenderer holds the weights.
  int blendShapeCount() const { return static_cast<int>(blendShapes_.size()); }
  // Empty, with an error, for an index out of range.
  std::string GetBlendShapeName(int shapeIndex) const;
  // -1 when the mesh has no shape of that name.
  int GetBlendShapeIndex(std::string_view shapeName) const;
  int GetBlendShapeFrameCount(int shapeIndex) const;
  // Null for an index out of range.
  const BlendShapeFrame* GetBlendShapeFrame(int shapeIndex, int frameIndex) const;
  // Adds a frame to the shape of that name, or a new shape. Refused with an error when the deltas
  // are not one per vertex or the weight is not above the shape's last frame.
  void AddBlendShapeFrame(std::string shapeName, float frameWeight, std::vector<Vector3> deltaVertices,
                          std::vector<Vector3> deltaNormals = {}, std::vector<Vector3> deltaTangents = {});
  void ClearBlendShapes() { blendShapes_.clear(); }

  // Empties vertices, channels, triangles and blend shapes; one empty sub-mesh remains.
  void Clear();

  // Each vertex's normal is the normalized sum of the (area weighted) normals of its triangles.
  void RecalculateNormals();
  // The box around all vertices (zero for a mesh without vertices).
  void RecalculateBounds();
  const Bounds& bounds() const { return bounds_; }
  void SetBounds(const Bounds& bounds) { bounds_ = bounds; }

  // Readable from scripts; a real renderer would drop the CPU copy when false.
  bool isReadable() const { return readable_; }
  // Marks the data as changed for a renderer; markNoLongerReadable as Texture2D::Apply.
  void UploadMeshData(bool markNoLongerReadable);

  // Engine internals: grows with every change of the vertices or triangles; the device's buffers.
  std::uint64_t version() const { return version_; }
  GpuSlot& gpu() const { return gpu_; }

 private:
  bool ValidTriangles(const std::vector<int>& triangles) const;
  template <class T>
  bool AcceptChannel(const std::vector<T>& channel, const char* what) const;

  std::vector<Vector3> vertices_;
  std::vector<Vector3> normals_;
  std::vector<Vector4> tangents_;
  std::vector<Vector2> uv_;
  std::vector<Vector2> uv2_;
  std::vector<Color> colors_;
  std::vector<BoneWeight> boneWeights_;
  std::vector<Matrix4x4> bindposes_;
  std::vector<std::vector<int>> subMeshes_;
  struct BlendShape {
    std::string name;
    std::vector<BlendShapeFrame> frames;
  };
  std::vector<BlendShape> blendShapes_;
  Bounds bounds_;
  bool readable_ = true;
  std::uint64_t version_ = 0;
  mutable GpuSlot gpu_;
};

}  // namespace Engine
