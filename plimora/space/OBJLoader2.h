// OBJLoader2: reads a Wavefront OBJ model with the MTL material library it names into a tree of
// scene objects: a root named after the file and one child per object (or per material with
// splitByMaterial), each with a mesh holding one sub-mesh per material, a renderer and a mesh
// collider. X is mirrored and every face's corners are taken in reverse, undoing what the OBJ writer
// does. Files the model names ("mtllib", "map_Kd", "map_Bump") are looked for only inside the
// model's folder and its search paths. One reader per load; main thread only (it makes scene
// objects, meshes, materials and textures).
//
//   ZARARezaz::OBJLoader2 reader;
//   Engine::Result<Engine::GameObject*> root = reader.LoadOBJFile(modelFolder / "Wall.obj");
//   if (!root) Engine::Debug::LogError("[Object] " + root.status().ToString());
#pragma once

#include <filesystem>
#include <memory>
#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "engine/base/Result.h"
#include "engine/core/GameObject.h"
#include "engine/math/Color.h"
#include "engine/math/Vector3.h"
#include "engine/render/Material.h"

namespace ZARARezaz {

class OBJLoader2 {
 public:
  using Materials = std::vector<std::shared_ptr<Engine::Material>>;

  bool splitByMaterial = false;
  // Folders under the referring file's folder, tried in order; "%FileName%" is the base name of the
  // file that makes the reference.
  std::vector<std::string> searchPaths{"", "%FileName%_Textures/"};

  // A missing file, a number or index that does not parse, a statement with too few values, a
  // position index beyond the positions read so far, a bad material library or an unreadable TGA map
  // fail the read before any scene object is made.
  Engine::Result<Engine::GameObject*> LoadOBJFile(const std::filesystem::path& fn);
  // The variant that keeps the file's corner order and the MTL materials' own shaders, tags each
  // child "face_mesh" and appends the position index of every new corner to index_list.
  Engine::Result<Engine::GameObject*> LoadOBJFile(const std::filesystem::path& fn, std::vector<int>& index_list);
  // LoadOBJFile(fn) of text already in memory: referenced files are looked for under folder, and
  // fileName (without extension) names the root and stands for "%FileName%".
  Engine::Result<Engine::GameObject*> LoadOBJText(std::string_view text, const std::filesystem::path& folder,
                                                  std::string_view fileName);

  // index_list of the variant above, from the face statements alone.
  Engine::Result<std::vector<int>> LoadVertexIndexList(const std::filesystem::path& fn);
  static Engine::Result<std::vector<int>> LoadVertexIndexListFromText(std::string_view text);

  Engine::Result<Materials> LoadMTLFile(const std::filesystem::path& fn);
  Engine::Result<Materials> LoadMTLText(std::string_view text, const std::filesystem::path& folder,
                                        std::string_view fileName);

  // The first basePath/entry/path of the search paths that names an existing file; a path that would
  // leave basePath (absolute, "..", backslashes) is never taken.
  std::optional<std::filesystem::path> OBJGetFilePath(std::string_view path, const std::filesystem::path& basePath,
                                                      std::string_view fileName) const;

  // `cmps` are the components of one statement, the keyword first.
  static Engine::Result<Engine::Vector3> ParseVectorFromCMPS(std::span<const std::string_view> cmps);
  static Engine::Result<Engine::Vector3> ParseNormFromCMPS(std::span<const std::string_view> cmps);
  static Engine::Result<Engine::Color> ParseColorFromCMPS(std::span<const std::string_view> cmps, float scalar);

 private:
  enum class Variant { Model, Indexed };
  Engine::Result<Engine::GameObject*> Load(std::string_view text, const std::filesystem::path& folder,
                                           std::string_view fileName, Variant variant, std::vector<int>* indexList);
};

}  // namespace ZARARezaz
