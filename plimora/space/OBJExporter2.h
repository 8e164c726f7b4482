// OBJExporter2: writes the meshes of scene objects as a Wavefront OBJ file, their materials as an MTL
// file beside it and the materials' textures as PNG files, in the dialect OBJLoader2 reads: X is
// negated and each triangle's corners are written in reverse, so reading the file back gives the
// same triangles, winding and texture coordinates. Every texture of one export gets a file of its
// own. One exporter per export; main thread only (it reads scene objects and texture pixels).
//
//   ZARARezaz::OBJExporter2 exporter;
//   Engine::GameObject* gos[] = {wall};
//   Engine::Result<std::filesystem::path> written = exporter.Export(gos, modelFolder / "Wall.obj");
#pragma once

#include <filesystem>
#include <map>
#include <optional>
#include <set>
#include <span>
#include <string>
#include <string_view>

#include "engine/base/Result.h"
#include "engine/core/GameObject.h"
#include "engine/math/Quaternion.h"
#include "engine/math/Vector3.h"
#include "engine/render/Material.h"
#include "engine/render/Texture.h"

namespace ZARARezaz {

class OBJExporter2 {
 public:
  bool applyPosition = true;   // add the object's world position
  bool applyRotation = true;   // turn by its world rotation
  bool applyScale = true;      // scale by its world scale (normals by that scale made unit length)
  bool generateMaterials = true;
  bool exportTextures = true;
  bool splitObjects = true;    // a "g" statement per object
  bool objNameAddIdNum = false;
  std::string lastExportFolder;  // full path of the last export's folder
  std::string lastExportFile;    // its file name without extension

  // Objects without a mesh component of their own are skipped. The MTL file is base name + ".mtl" in
  // the same folder. IoError when a file cannot be written.
  Engine::Result<std::filesystem::path> Export(std::span<Engine::GameObject* const> gos,
                                               const std::filesystem::path& exportPath);

  // The MTL block of one material; none (logged "Exit: m is null") without one.
  std::optional<std::string> MaterialToString(const Engine::Material* m);
  // The file name of the texture's PNG; none when the material has no such texture or the texture
  // cannot be written (its map statement is then left out).
  std::optional<std::string> TryExportTexture(std::string_view propertyName, const Engine::Material& m);
  Engine::Result<std::filesystem::path> ExportTexture(const Engine::Texture& t);

  // "k/k/k".
  static std::string ConstructOBJString(int index);
  static Engine::Vector3 RotateAroundPoint(Engine::Vector3 point, Engine::Vector3 pivot, Engine::Quaternion angle);
  static Engine::Vector3 MultiplyVec3s(Engine::Vector3 a, Engine::Vector3 b) { return Engine::Vector3::Scale(a, b); }

 private:
  void AppendObject(std::string& obj, std::string& mtl, Engine::GameObject& go, int index, int count, int& offset);
  std::string TextureFileName(const Engine::Texture& t);

  std::map<const Engine::Texture*, std::string> textureFiles_;  // of this export
  std::set<std::string> usedTextureFiles_;
};

}  // namespace ZARARezaz
