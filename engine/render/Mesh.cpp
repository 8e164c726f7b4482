/*
 * Stores the mesh data and keeps its arrays in step with each other. Setters check their input
 * before they change anything, so refused data logs an error and leaves the mesh as it was.
 * Vertices go in first, because channels and triangles are checked against the current vertex
 * count. An accepted change of vertices, channels or triangles raises version_, which tells a
 * renderer that its buffers are out of date.
 */
#include "engine/render/Mesh.h"

#include <algorithm>

#include "engine/core/Log.h"

namespace Engine {
namespace {

// The result is -1 when there are no indices at all, which lets SetVertices accept a list of any
// length, even an empty one.
int MaxIndex(const std::vector<std::vector<int>>& subMeshes) {
  int highest = -1;
  for (const auto& list : subMeshes)
    for (int i : list) highest = std::max(highest, i);
  return highest;
}

}  // namespace

Mesh::Mesh(std::string name) : Object(std::move(name)), subMeshes_(1) {}

template <class T>
bool Mesh::AcceptChannel(const std::vector<T>& channel, const char* what) const {
  // An empty list is accepted and removes the channel.
  if (channel.empty() || channel.size() == vertices_.size()) return true;
  Debug::LogError(std::string("Mesh.") + what + " of '" + name() +
                  "' is out of bounds: the list needs one entry per vertex");
  return false;
}

void Mesh::SetVertices(std::vector<Vector3> vertices) {
  // With a highest index of 5, five vertices are refused and six are accepted. The size is cast to
  // int because an unsigned comparison would turn -1 into a huge number and refuse every list.
  if (MaxIndex(subMeshes_) >= static_cast<int>(vertices.size())) {
    Debug::LogError("Mesh.vertices of '" + name() + "' is too small: a triangle index is out of range");
    return;
  }
  // Channels of another length no longer describe these vertices.
  const std::size_t n = vertices.size();
  if (normals_.size() != n) normals_.clear();
  if (tangents_.size() != n) tangents_.clear();
  if (uv_.size() != n) uv_.clear();
  if (uv2_.size() != n) uv2_.clear();
  if (colors_.size() != n) colors_.clear();
  if (boneWeights_.size() != n) boneWeights_.clear();
  // Channels of the same length are kept, so moving vertices does not lose their uvs or colours.
  // The bounds are not touched here; RecalculateBounds or a later SetTriangles renews them.
  vertices_ = std::move(vertices);
  ++version_;
}

void Mesh::SetNormals(std::vector<Vector3> normals) {
  if (!AcceptChannel(normals, "normals")) return;
  normals_ = std::move(normals);
  ++version_;
}

void Mesh::SetTangents(std::vector<Vector4> tangents) {
  if (!AcceptChannel(tangents, "tangents")) return;
  tangents_ = std::move(tangents);
  ++version_;
}

void Mesh::SetUv(std::vector<Vector2> uv) {
  if (!AcceptChannel(uv, "uv")) return;
  uv_ = std::move(uv);
  ++version_;
}

void Mesh::SetUv2(std::vector<Vector2> uv2) {
  if (!AcceptChannel(uv2, "uv2")) return;
  uv2_ = std::move(uv2);
  ++version_;
}

void Mesh::SetColors(std::vector<Color> colors) {
  if (!AcceptChannel(colors, "colors")) return;
  colors_ = std::move(colors);
  ++version_;
}

void Mesh::SetBoneWeights(std::vector<BoneWeight> weights) {
  if (!AcceptChannel(weights, "boneWeights")) return;
  boneWeights_ = std::move(weights);
  ++version_;
}

std::vector<Color32> Mesh::colors32() const { return {colors_.begin(), colors_.end()}; }

// Converts each entry to Color and leaves the length check and the version to SetColors.
void Mesh::SetColors32(const std::vector<Color32>& colors) { SetColors({colors.begin(), colors.end()}); }

void Mesh::SetSubMeshCount(int count) {
  if (count < 0) {
    Debug::LogError("Mesh.subMeshCount of '" + name() + "' cannot be negative");
    return;
  }
  // Zero is allowed. After that the overload with a sub-mesh index refuses every index until the
  // count grows, while the one without an index brings back a single sub-mesh.
  subMeshes_.resize(static_cast<std::size_t>(count));
  ++version_;
}

std::vector<int> Mesh::triangles() const {
  std::vector<int> all;
  for (const auto& list : subMeshes_) all.insert(all.end(), list.begin(), list.end());
  return all;
}

// An empty list passes both checks, which is how a caller empties a sub-mesh. The first failed
// check returns, so a bad list logs one error.
bool Mesh::ValidTriangles(const std::vector<int>& triangles) const {
  if (triangles.size() % 3 != 0) {
    Debug::LogError("Mesh.SetTriangles on '" + name() + "': the index count must be a multiple of 3");
    return false;
  }
  const int limit = vertexCount();
  if (std::any_of(triangles.begin(), triangles.end(), [limit](int i) { return i < 0 || i >= limit; })) {
    Debug::LogError("Mesh.SetTriangles on '" + name() + "': an index refers to a vertex out of bounds");
    return false;
  }
  return true;
}

void Mesh::SetTriangles(std::vector<int> triangles) {
  if (!ValidTriangles(triangles)) return;
  subMeshes_.assign(1, std::move(triangles));
  ++version_;
  RecalculateBounds();
}

void Mesh::SetTriangles(std::vector<int> triangles, int submesh, bool calculateBounds) {
  if (submesh < 0 || submesh >= subMeshCount()) {
    Debug::LogError("Mesh.SetTriangles on '" + name() + "': sub-mesh " + std::to_string(submesh) +
                    " is out of range (" + std::to_string(subMeshCount()) + " sub-meshes)");
    return;
  }
  if (!ValidTriangles(triangles)) return;
  subMeshes_[static_cast<std::size_t>(submesh)] = std::move(triangles);
  ++version_;
  // Passing false saves a pass over the vertices when several sub-meshes are filled in a row. The
  // box covers all vertices, used by a triangle or not, so one calculation at the end is enough.
  if (calculateBounds) RecalculateBounds();
}

std::vector<int> Mesh::GetTriangles(int submesh) const {
  if (submesh < 0 || submesh >= subMeshCount()) {
    Debug::LogError("Mesh.GetTriangles on '" + name() + "': sub-mesh " + std::to_string(submesh) +
                    " is out of range");
    return {};
  }
  return subMeshes_[static_cast<std::size_t>(submesh)];
}

void Mesh::Clear() {
  vertices_.clear();
  normals_.clear();
  tangents_.clear();
  uv_.clear();
  uv2_.clear();
  colors_.clear();
  boneWeights_.clear();
  bindposes_.clear();
  subMeshes_.assign(1, {});
  // The version goes up instead of back to 0, so an emptied mesh cannot be taken for an earlier
  // state of itself.
  ++version_;
  blendShapes_.clear();
  bounds_ = Bounds();
}

void Mesh::RecalculateNormals() {
  std::vector<Vector3> sums(vertices_.size(), Vector3::zero());
  for (const auto& list : subMeshes_) {
    // Written as t + 2 < size because size - 2 would wrap around for an empty list.
    for (std::size_t t = 0; t + 2 < list.size(); t += 3) {
      const int a = list[t], b = list[t + 1], c = list[t + 2];
      // Clockwise triangles face the viewer in a left-handed frame: this cross points out of the front.
      const Vector3 face = Vector3::Cross(vertices_[b] - vertices_[a], vertices_[c] - vertices_[a]);
      // The cross product is as long as twice the triangle's area, so adding it before normalizing
      // gives large faces more weight. For (0,0,0), (0,1,0), (1,1,0) it is (0,0,-1).
      sums[a] += face, sums[b] += face, sums[c] += face;
    }
  }
  for (Vector3& n : sums) n = n.normalized();
  normals_ = std::move(sums);
  ++version_;
}

void Mesh::RecalculateBounds() {
  if (vertices_.empty()) {
    bounds_ = Bounds();
    return;
  }
  // Starts from the first vertex and not from zero, otherwise the box of a mesh away from the
  // origin would stretch to include it.
  Vector3 lo = vertices_[0], hi = vertices_[0];
  for (const Vector3& v : vertices_) lo = Vector3::Min(lo, v), hi = Vector3::Max(hi, v);
  bounds_.SetMinMax(lo, hi);
}

void Mesh::UploadMeshData(bool markNoLongerReadable) {
  // One way: passing false does not make the mesh readable again.
  if (markNoLongerReadable) readable_ = false;
  ++version_;
}

}  // namespace Engine
