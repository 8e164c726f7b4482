// Skinning on the CPU: a skinned renderer's mesh with its blend shapes at their weights, bent by
// its bones, in world space. Internal to engine/render; main thread only.
#pragma once

#include <vector>

#include "engine/math/Vector3.h"

namespace Engine {

class SkinnedMeshRenderer;

struct SkinnedVertices {
  std::vector<Vector3> positions;
  std::vector<Vector3> normals;  // empty when the mesh has none
};

// Vertices without bone weights (or whose bones are gone) stay where the renderer's transform puts them.
void Skin(const SkinnedMeshRenderer& renderer, SkinnedVertices& out);

}  // namespace Engine
