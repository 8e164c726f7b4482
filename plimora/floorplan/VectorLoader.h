// VectorLoader: reads a floor-plan vector file into a Floorplan3DInfo and fills the record's derived
// fields (vectors from the position arrays, colours from the codes). A file is plain when "pspace"
// stands within its first 100 characters; otherwise, with a key, it is decrypted with the scene-file
// cipher first. A plain value owned by its builder; main thread.
//
//   VectorLoader loader;
//   Engine::Result<bool> read = loader.LoadVector(path, std::nullopt);   // false: no file there
//   if (read && *read) Use(loader.plf);
#pragma once

#include <filesystem>
#include <memory>
#include <optional>
#include <string_view>
#include <vector>

#include "engine/base/Result.h"
#include "engine/math/Vector3.h"
#include "plimora/floorplan/Floorplan3DInfo.h"

namespace Plimora {

class VectorLoader {
 public:
  // The record of the last file read; null until one was.
  std::shared_ptr<Floorplan3DInfo> plf;

  // False, with plf unchanged, when no file is at the path. A file that does not decrypt or parse
  // fails and leaves plf as it was; one whose positions are short fails after plf took the new record.
  Engine::Result<bool> LoadVector(const std::filesystem::path& _filename, std::optional<std::string_view> encKey);
  // LoadVector, then plf (the earlier record, or null, when nothing was read).
  Engine::Result<std::shared_ptr<Floorplan3DInfo>> GetVectorInfo(const std::filesystem::path& path,
                                                                 std::optional<std::string_view> encKey);
  // The first three numbers; fails on fewer.
  static Engine::Result<Engine::Vector3> float2Vec3(const std::vector<float>& arrays);

 private:
  Engine::Status SetLocalVariables();
};

}  // namespace Plimora
