// ObjSceneBuilder: makes the scene objects of a read OBJ model: a root named after the file and one
// child per object with its own mesh (one sub-mesh per material, in order of first use in the file),
// a renderer with one material per sub-mesh and a mesh collider. The objects belong to the caller.
// Static; main thread only.
#pragma once

#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "engine/core/GameObject.h"
#include "engine/render/Material.h"
#include "plimora/space/ObjDocument.h"

namespace ZARARezaz {

struct ObjBuildOptions {
  // The materials of the model's library, or none.
  const std::vector<std::shared_ptr<Engine::Material>>* library = nullptr;
  // Every material ends up on the boundary shader, library ones included.
  bool boundaryShader = true;
  // Given to every child when not empty.
  std::string_view childTag;
};

class ObjSceneBuilder {
 public:
  static Engine::GameObject* Build(const ObjDocument& doc, std::string rootName, const ObjBuildOptions& options);
};

}  // namespace ZARARezaz
