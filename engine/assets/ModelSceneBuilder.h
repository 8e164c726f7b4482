// ModelSceneBuilder: turns a read ModelFile into engine objects: one material per material of the
// file (in its order), one game object per node (in the file's order, or by name when the options
// say), a MeshFilter and MeshRenderer on each node with geometry, its meshes as sub-meshes of one
// engine mesh. Main thread only. Internal to the model importer.
#pragma once

#include "engine/assets/ModelFile.h"
#include "engine/assets/ModelImportResult.h"

namespace Engine {

class ModelSceneBuilder {
 public:
  // The object tree, meshes and materials, textures not yet; the root is named after the file.
  static ModelImportResult Build(ModelFile& file, GameObject* parent, const ModelImportOptions& options);
  // Decodes the textures (files read beside the model, or held in it) onto the result's materials.
  static void ApplyTextures(const ModelFile& file, const TextureFiles& files, ModelImportResult& result);
};

}  // namespace Engine
