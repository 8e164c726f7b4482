// ModelImporter: the runtime model importer. Reads a 3D model file (OBJ with its MTL, glTF, FBX and
// the other formats assimp reads) into engine meshes, materials and textures and a tree of game
// objects (MeshFilter and MeshRenderer where a node has geometry) under a parent, children in the
// file's order or by name.
// Geometry is mirrored on X into the engine's left-handed space, as the project's own OBJ
// reader does. Called on the main thread; the worker form reads the file on a thread of its own and
// calls back on the main thread through the main-thread queue. An engine reset cancels running imports.
//
//   Engine::ModelImportOptions options = Engine::ModelImporter::DefaultOptions();
//   options.sortChildrenByName = false;
//   auto model = Engine::ModelImporter::ImportFile(path, loader, OnError, options);
//   if (model) Place(model->rootGameObject());
#pragma once

#include <functional>
#include <string>

#include "engine/assets/ModelImportOptions.h"
#include "engine/assets/ModelImportResult.h"
#include "engine/base/Result.h"

namespace Engine {

struct ModelImportCallbacks {
  // The object tree with its meshes and materials is built; textures are still being read.
  std::function<void(ModelImportResult&)> onLoad;
  // The textures are on the materials: the model is complete.
  std::function<void(ModelImportResult&)> onMaterialsLoad;
  // Reading the file, from 0 up to 1 (when the model is complete); the result is empty before onLoad.
  std::function<void(ModelImportResult&, float)> onProgress;
  // Nothing more follows an error.
  std::function<void(const Status&)> onError;
};

class ModelImporter {
 public:
  static ModelImportOptions DefaultOptions() { return {}; }

  // Imports on the calling thread. A missing file is NotFound, a file no reader takes or a broken
  // one Malformed with the reader's message; onError (when set) gets the same status.
  static Result<ModelImportResult> ImportFile(const std::string& path, GameObject* parent,
                                              const std::function<void(const Status&)>& onError,
                                              const ModelImportOptions& options);
  // Imports on a worker thread. A parent destroyed before the model is built ends in onError (Cancelled).
  static void ImportFileAsync(const std::string& path, GameObject* parent, ModelImportCallbacks callbacks,
                              const ModelImportOptions& options);
};

}  // namespace Engine
