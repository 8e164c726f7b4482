/*
 * Computes a skinned mesh's world-space vertices in two stages. Blend shape deltas are added
 * first, while the vertices are still in mesh space where the deltas are defined; then each vertex
 * is moved by the weighted matrices of its bones. The result replaces whatever the caller's
 * buffers held.
 */
#include "engine/render/Skinning.h"

#include "engine/math/Matrix4x4.h"
#include "engine/render/SkinnedMeshRenderer.h"

namespace Engine {
namespace {

// The shape's delta scale at this weight: frames in between blend linearly, below the first frame
// its deltas scale from zero, past the last they stay at the last.
void AddBlendShape(const Mesh& mesh, int shape, float weight, SkinnedVertices& out) {
  const int frames = mesh.GetBlendShapeFrameCount(shape);
  if (frames == 0 || weight == 0.0f) return;
  const auto add = [&out](const BlendShapeFrame& f, float scale) {
    // Each frame needs a delta for every vertex, as the loop runs over the positions.
    for (std::size_t i = 0; i < out.positions.size(); ++i) out.positions[i] += f.deltaVertices[i] * scale;
    if (!f.deltaNormals.empty() && !out.normals.empty())
      for (std::size_t i = 0; i < out.normals.size(); ++i) out.normals[i] += f.deltaNormals[i] * scale;
  };
  const BlendShapeFrame* first = mesh.GetBlendShapeFrame(shape, 0);
  // With a first frame at 100, a weight of 62.5 adds 0.625 of its deltas. A first frame at weight
  // 0 has nothing to scale from and is added whole.
  if (weight <= first->weight || frames == 1) return add(*first, first->weight != 0 ? weight / first->weight : 1);
  for (int k = 1; k < frames; ++k) {
    const BlendShapeFrame* lo = mesh.GetBlendShapeFrame(shape, k - 1);
    const BlendShapeFrame* hi = mesh.GetBlendShapeFrame(shape, k);
    if (weight <= hi->weight || k == frames - 1) {
      // Between frames at 50 and 100, weight 75 gives t = 0.5, half of each. The cap at 1 holds
      // weights past the last frame on that frame.
      const float t = std::min(1.0f, (weight - lo->weight) / (hi->weight - lo->weight));
      add(*lo, 1 - t);
      add(*hi, t);
      return;
    }
  }
}

}  // namespace

void Skin(const SkinnedMeshRenderer& renderer, SkinnedVertices& out) {
  // The renderer must have a mesh; it is dereferenced unchecked.
  const Mesh& mesh = *renderer.sharedMesh();
  out.positions = mesh.vertices();
  out.normals = mesh.normals();
  for (int s = 0; s < mesh.blendShapeCount(); ++s) AddBlendShape(mesh, s, renderer.GetBlendShapeWeight(s), out);

  const Matrix4x4 self = renderer.transform()->localToWorldMatrix();
  const auto& weights = mesh.boneWeights();
  const auto& bones = renderer.bones();
  const auto& poses = mesh.bindposes();
  // Each bone slot's skin matrix: from the mesh in its bind pose to the bone where it is now.
  static std::vector<Matrix4x4> skin;
  // Every slot starts as the renderer's own matrix, which remains for a destroyed bone or a slot
  // without a bind pose.
  skin.assign(bones.size(), self);
  for (std::size_t b = 0; b < bones.size(); ++b)
    if (bones[b] && b < poses.size()) skin[b] = bones[b]->localToWorldMatrix() * poses[b];
  const auto matrix = [&](int bone) -> const Matrix4x4& {
    return bone >= 0 && static_cast<std::size_t>(bone) < skin.size() ? skin[static_cast<std::size_t>(bone)] : self;
  };
  for (std::size_t i = 0; i < out.positions.size(); ++i) {
    if (weights.empty()) {
      out.positions[i] = self.MultiplyPoint3x4(out.positions[i]);
      if (!out.normals.empty()) out.normals[i] = self.MultiplyVector(out.normals[i]);
      continue;
    }
    // A mesh with any bone weights needs one entry per vertex.
    const BoneWeight& w = weights[i];
    const std::pair<int, float> parts[] = {
        {w.boneIndex0, w.weight0}, {w.boneIndex1, w.weight1}, {w.boneIndex2, w.weight2}, {w.boneIndex3, w.weight3}};
    // Summed apart because out.positions[i] is read again for each bone. With weights 0.75 and
    // 0.25 on results x = 4 and x = 0, the vertex ends at x = 3.
    Vector3 p = Vector3::zero(), n = Vector3::zero();
    for (const auto& [bone, weight] : parts) {
      if (weight == 0.0f) continue;
      p += matrix(bone).MultiplyPoint3x4(out.positions[i]) * weight;
      if (!out.normals.empty()) n += matrix(bone).MultiplyVector(out.normals[i]) * weight;
    }
    out.positions[i] = p;
    if (!out.normals.empty()) out.normals[i] = n;
  }
}

}  // namespace Engine
