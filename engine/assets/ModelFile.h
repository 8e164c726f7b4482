// ModelFile: one model file read by assimp, kept until the engine objects are built from it, and the
// texture files its materials name. Reading touches no engine object, so it may run on a worker
// thread; building (ModelSceneBuilder) is the main thread's. Internal to the model importer.
#pragma once

#include <cstdint>
#include <functional>
#include <istream>
#include <map>
#include <memory>
#include <string>
#include <vector>

#include "engine/assets/ModelImportOptions.h"
#include "engine/base/Result.h"

struct aiScene;

namespace Engine {

// The bytes of each texture file, by the name its material gives.
using TextureFiles = std::map<std::string, std::vector<std::uint8_t>>;

class ModelFile {
 public:
  // Told the share read so far, from 0 to 1; false stops the read (Cancelled).
  using Progress = std::function<bool(float)>;

  static Result<std::shared_ptr<ModelFile>> Read(const std::string& path, const ModelImportOptions& options,
                                                 const Progress& progress);
  ~ModelFile();
  // Freed heap memory back to the system, when the options ask for it.
  static void ReleaseMemory(const ModelImportOptions& options);

  const aiScene& scene() const;
  const std::string& path() const;
  // The stream the file was read through, still open when the options keep it; null otherwise.
  std::shared_ptr<std::istream> TakeStream();
  // The texture files next to the model (names that would leave its folder are skipped with a warning).
  TextureFiles ReadTextureFiles() const;

  struct Impl;

 private:
  explicit ModelFile(std::unique_ptr<Impl> impl);
  std::unique_ptr<Impl> impl_;
};

}  // namespace Engine
