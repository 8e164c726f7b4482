// The draws of one camera's picture: every sub-mesh of every visible renderer on the camera's
// layers with the material that draws it, sorted as the device draws them (by render queue; the
// opaque ones by program and material, the transparent ones back to front). Skinned meshes are
// skinned here, line renderers made into ribbons and particles into quads facing the camera; the
// interface's meshes in the world join the transparent ones. Internal to engine/render;
// main thread only.
#pragma once

#include <cstdint>
#include <deque>
#include <memory>
#include <unordered_map>
#include <vector>

#include "engine/math/Matrix4x4.h"
#include "engine/render/GLMeshes.h"
#include "engine/render/MaterialState.h"
#include "engine/render/Skinning.h"
#include "engine/render/UIDrawing.h"

namespace Engine {

class Camera;
class Material;
class Mesh;
class MultiLineRenderer;
class ParticleSystem;

struct DrawItem {
  const MaterialState* state = nullptr;
  const Mesh* mesh = nullptr;  // null: a ribbon, its indices in streamIndices(skinned)
  int subMesh = 0;
  int skinned = -1;  // index of the skinned (or ribbon) vertices, or -1 for the mesh's own buffers
  const UIMesh* ui = nullptr;  // an interface mesh in the world, drawn its own way
  Matrix4x4 model;   // identity for skinned vertices (they are in world space)
  float depth = 0;   // ahead of the camera
  int sortingOrder = 0;
};

class DrawList {
 public:
  // Kept between frames so that a steady frame allocates little.
  void Collect(const Camera& camera);
  bool empty() const { return items_.empty(); }
  const std::vector<DrawItem>& items() const { return items_; }
  const std::vector<GLVertex>& skinnedVertices(int index) const { return skinned_[static_cast<std::size_t>(index)]; }
  const std::vector<std::uint32_t>& streamIndices(int index) const { return indices_[static_cast<std::size_t>(index)]; }

 private:
  const MaterialState* StateOf(const Material* material);
  void Add(const Mesh& mesh, const std::vector<std::shared_ptr<Material>>& materials, const DrawItem& base);
  void AddLines(const MultiLineRenderer& lines, const Camera& camera, DrawItem base);
  void AddParticles(const ParticleSystem& system, const Camera& camera);
  void AddWorldUI(const Camera& camera);
  int NextStream();
  void Sort();

  std::vector<DrawItem> items_;
  std::unordered_map<const Material*, MaterialState> states_;
  std::vector<std::vector<GLVertex>> skinned_;
  std::vector<std::vector<std::uint32_t>> indices_;  // of the ribbons, beside their vertices
  std::deque<MaterialState> lineStates_;              // of lines and particles; a deque keeps the items' pointers
  std::vector<WorldUIMesh> worldUI_;
  MaterialState uiState_;
  int skinnedUsed_ = 0;
  SkinnedVertices scratch_;
};

}  // namespace Engine
