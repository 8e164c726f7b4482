// ModelImportOptions: how ModelImporter turns a model file into engine objects. A plain value;
// start from ModelImporter::DefaultOptions() and change what the caller needs.
#pragma once

namespace Engine {

struct ModelImportOptions {
  // Children of each node sorted by name; off keeps the order of the file.
  bool sortChildrenByName = true;
  // Freed heap memory handed back to the system after reading the file and after building.
  bool releaseMemoryWhileImporting = true;
  // A ModelAssetReleaser on the root: the imported meshes, materials and textures go with the model
  // even while the caller keeps the import result.
  bool attachAssetReleaser = false;
  // The stream the model file was read through is closed when the import ends; off leaves it open
  // in the result (ModelImportResult::stream) until the caller closes it.
  bool closeStreamAtEnd = false;
};

}  // namespace Engine
