// Geometry and its kinds: the built shell of a space, the entries of a Group: free meshes, textured
// quads, boxes, OBJ model files, asset-bundle objects and built-in templates. Plain records owned by
// shared_ptr (a record read from a file is later shared with the scene component built from it);
// main thread. A kind's parameterless constructor leaves every field at zero (what a reader starts
// from); its named constructor gives the defaults a builder starts from.
#pragma once

#include <filesystem>
#include <memory>
#include <string>
#include <vector>

#include "engine/json/JsonRecord.h"
#include "engine/math/Vector2.h"
#include "engine/math/Vector3.h"
#include "engine/math/Vector4.h"
#include "plimora/space/AssetBundleData.h"
#include "plimora/space/BlueprintlModelExtend.h"
#include "plimora/space/Material.h"
#include "plimora/space/RecordJson.h"
#include "plimora/space/SpaceTypes.h"
#include "plimora/space/Transform.h"

namespace ZARARezaz {

class LoadContext;

struct Geometry {
  std::string name;
  std::shared_ptr<Transform> transform;
  bool active = false;

  Geometry() : transform(std::make_shared<Transform>()), active(true) {}
  explicit Geometry(ZeroInit) {}
  virtual ~Geometry() = default;
  Geometry(const Geometry&) = default;
  Geometry& operator=(const Geometry&) = default;

 protected:
  explicit Geometry(std::string name) : Geometry() { this->name = std::move(name); }
};
PLIMORA_JSON_RECORD(Geometry, name, transform, active)

struct Face : Geometry {
  std::vector<Engine::Vector3> v, vn, vt, vc, f;

  Face() : Geometry(ZeroInit{}) {}
  explicit Face(std::string name) : Geometry(std::move(name)) {}
};
PLIMORA_JSON_RECORD_DERIVED(Face, Geometry, v, vn, vt, vc, f)

struct Quad : Geometry {
  enum ID : int { lt = 0, rt = 1, lb = 2, rb = 3 };

  std::vector<Engine::Vector3> v;
  std::vector<Engine::Vector3> vn;
  std::vector<Engine::Vector2> uv;
  std::vector<Engine::Vector3> vc;
  bool useMeshCollider = false;
  bool useMeshRenderer = false;
  std::shared_ptr<Material> material;

  Quad() : Geometry(ZeroInit{}) {}
  explicit Quad(std::string name);

  // A quad object with the record's mesh, collider and (in VR) its texture from folder/"texture".
  static Engine::GameObject* Instantiate(const std::shared_ptr<Quad>& quad, const std::filesystem::path& folder,
                                         LoadType type, Engine::Transform* parent);
};
PLIMORA_JSON_RECORD_DERIVED(Quad, Geometry, v, vn, uv, vc, useMeshCollider, useMeshRenderer, material)

struct Cuboid : Geometry {
  enum Wall : int { PX = 0, NZ = 1, NX = 2, PZ = 3, MAX = 4 };

  std::shared_ptr<Quad> top;
  std::shared_ptr<Quad> bottom;
  std::vector<std::shared_ptr<Quad>> walls;

  Cuboid() : Geometry(ZeroInit{}) {}
  explicit Cuboid(std::string name);
};
PLIMORA_JSON_RECORD_DERIVED(Cuboid, Geometry, top, bottom, walls)

struct NonCuboid : Geometry {
  std::shared_ptr<Quad> top;
  std::shared_ptr<Quad> bottom;
  std::vector<std::shared_ptr<Quad>> walls;

  NonCuboid() : Geometry(ZeroInit{}) {}
  explicit NonCuboid(std::string name);
};
PLIMORA_JSON_RECORD_DERIVED(NonCuboid, Geometry, top, bottom, walls)

// An OBJ model file under the space's "model" folder; the boundary vectors travel as two material
// properties of its first child.
struct Object : Geometry {
  static constexpr std::string_view BOUNDARY_LOCAL_POS_START = "_BoundaryLocalPosStart";
  static constexpr std::string_view BOUNDARY_LOCAL_POS_END = "_BoundaryLocalPosEnd";

  std::string fileName;
  Engine::Vector4 BoundaryLocalPosStart;
  Engine::Vector4 BoundaryLocalPosEnd;

  Object() : Geometry(ZeroInit{}) {}
  explicit Object(std::string name) : Geometry(std::move(name)) {}

  // The OBJ file at path read into an object under parent; null when it does not read.
  static Engine::GameObject* Instantiate(const std::shared_ptr<Object>& obj, const std::filesystem::path& path,
                                         LoadType type, Engine::Transform* parent);
  // Exports the object as folder/"model"/fileName; on success `fileName` takes the name.
  bool Save(const std::filesystem::path& folder, const std::string& fileName, Engine::GameObject* object);
};
PLIMORA_JSON_RECORD_DERIVED(Object, Geometry, fileName, BoundaryLocalPosStart, BoundaryLocalPosEnd)

struct AssetBundleGeomery : Geometry {
  std::shared_ptr<AssetBundleData> data;

  AssetBundleGeomery() : Geometry(ZeroInit{}) {}
  explicit AssetBundleGeomery(std::string name)
      : Geometry(std::move(name)), data(std::make_shared<AssetBundleData>()) {}
};
PLIMORA_JSON_RECORD_DERIVED(AssetBundleGeomery, Geometry, data)

// A built-in object template. `go` holds the record the scene component had before the last save;
// nothing reads it, so files carry it only one level deep (see its codec).
struct BlueprintModel : Geometry {
  std::shared_ptr<BlueprintModel> go;
  BlueprintModelType type = BlueprintModelType::Wall;
  std::shared_ptr<BlueprintlModelExtend> blueprintlModelExtend;

  BlueprintModel() : Geometry(ZeroInit{}) {}
  explicit BlueprintModel(std::string name) : Geometry(std::move(name)) {}

  // A copy of the template chosen by `type`, or of the extension's template when it names one.
  static Engine::GameObject* Instantiate(const std::shared_ptr<BlueprintModel>& model, Engine::Transform* parent);
};

}  // namespace ZARARezaz

// Written with `go` cut to a zero-valued record without a `go` of its own, so a file does not grow
// by one level on every save; `go` is not read back.
template <>
struct Engine::JsonCodec<ZARARezaz::BlueprintModel> {
  static bool Read(const JsonValue& json, ZARARezaz::BlueprintModel& out, const JsonPath& path);
  static bool Read(JsonNode json, ZARARezaz::BlueprintModel& out, const JsonPath& path);
  static JsonValue Write(const ZARARezaz::BlueprintModel& model);
};
