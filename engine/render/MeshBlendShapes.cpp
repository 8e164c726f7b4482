// Mesh's blend shapes: the named shapes, their frames and the checks on what is added.
#include <algorithm>

#include "engine/core/Log.h"
#include "engine/render/Mesh.h"

namespace Engine {

std::string Mesh::GetBlendShapeName(int shapeIndex) const {
  if (shapeIndex < 0 || shapeIndex >= blendShapeCount()) {
    Debug::LogError("Mesh.GetBlendShapeName on '" + name() + "': shape " + std::to_string(shapeIndex) +
                    " is out of range (" + std::to_string(blendShapeCount()) + " shapes)");
    return {};
  }
  return blendShapes_[static_cast<std::size_t>(shapeIndex)].name;
}

// Compares the exact name, case included, and returns the first match. AddBlendShapeFrame takes -1
// to mean that a new shape is needed.
int Mesh::GetBlendShapeIndex(std::string_view shapeName) const {
  auto it = std::find_if(blendShapes_.begin(), blendShapes_.end(),
                         [shapeName](const BlendShape& s) { return s.name == shapeName; });
  return it == blendShapes_.end() ? -1 : static_cast<int>(it - blendShapes_.begin());
}

int Mesh::GetBlendShapeFrameCount(int shapeIndex) const {
  // Unlike GetBlendShapeName this logs nothing. GetBlendShapeFrame relies on the 0: with a bad
  // shape index no frame index is below the count, so one check covers both.
  if (shapeIndex < 0 || shapeIndex >= blendShapeCount()) return 0;
  return static_cast<int>(blendShapes_[static_cast<std::size_t>(shapeIndex)].frames.size());
}

const BlendShapeFrame* Mesh::GetBlendShapeFrame(int shapeIndex, int frameIndex) const {
  if (frameIndex < 0 || frameIndex >= GetBlendShapeFrameCount(shapeIndex)) return nullptr;
  // Points into the shape's own storage. Adding frames or shapes, or clearing them, can leave it
  // dangling, so it should not be kept across such calls.
  return &blendShapes_[static_cast<std::size_t>(shapeIndex)].frames[static_cast<std::size_t>(frameIndex)];
}

void Mesh::AddBlendShapeFrame(std::string shapeName, float frameWeight, std::vector<Vector3> deltaVertices,
                              std::vector<Vector3> deltaNormals, std::vector<Vector3> deltaTangents) {
  const std::size_t n = vertices_.size();
  const auto fits = [n](const std::vector<Vector3>& d, bool optional) {
    return d.size() == n || (optional && d.empty());
  };
  if (!fits(deltaVertices, false) || !fits(deltaNormals, true) || !fits(deltaTangents, true)) {
    Debug::LogError("Mesh.AddBlendShapeFrame on '" + name() + "': shape '" + shapeName +
                    "' needs one delta per vertex (" + std::to_string(n) + ")");
    return;
  }
  const int index = GetBlendShapeIndex(shapeName);
  // back() is valid because a shape is created only together with its first frame. After a frame
  // at 50, one at 100 is accepted, but a second one at 100 is refused.
  if (index >= 0 && blendShapes_[static_cast<std::size_t>(index)].frames.back().weight >= frameWeight) {
    Debug::LogError("Mesh.AddBlendShapeFrame on '" + name() + "': the frames of shape '" + shapeName +
                    "' must have rising weights");
    return;
  }
  // Reached only when all checks have passed, so a refused frame does not leave an empty shape
  // behind. The name is moved only for a new shape, after its last use in a message.
  BlendShape& shape = index >= 0 ? blendShapes_[static_cast<std::size_t>(index)]
                                 : blendShapes_.emplace_back(BlendShape{std::move(shapeName), {}});
  shape.frames.push_back({frameWeight, std::move(deltaVertices), std::move(deltaNormals), std::move(deltaTangents)});
}

}  // namespace Engine
