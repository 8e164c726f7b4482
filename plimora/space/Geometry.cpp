#include "plimora/space/Geometry.h"

#include "engine/json/Json.h"
#include "plimora/space/Constants.h"

namespace ZARARezaz {

Quad::Quad(std::string name)
    : Geometry(std::move(name)), v(4), vn(4), uv(4), vc(4), material(std::make_shared<Material>()) {}

Cuboid::Cuboid(std::string name)
    : Geometry(std::move(name)),
      top(std::make_shared<Quad>(std::string(Constants::CUBOID_TOP_NAME))),
      bottom(std::make_shared<Quad>(std::string(Constants::CUBOID_BOTTOM_NAME))) {
  // In Wall order: PX, NZ, NX, PZ.
  for (std::string_view wall : {Constants::CUBOID_PX_NAME, Constants::CUBOID_NZ_NAME, Constants::CUBOID_NX_NAME,
                                Constants::CUBOID_PZ_NAME})
    walls.push_back(std::make_shared<Quad>(std::string(wall)));
}

NonCuboid::NonCuboid(std::string name)
    : Geometry(std::move(name)),
      top(std::make_shared<Quad>(std::string(Constants::CUBOID_TOP_NAME))),
      bottom(std::make_shared<Quad>(std::string(Constants::CUBOID_BOTTOM_NAME))) {}

}  // namespace ZARARezaz

namespace Engine {
namespace {

using ZARARezaz::BlueprintModel;

JsonValue WriteModel(const BlueprintModel& model, bool withGo) {
  JsonValue json = JsonCodec<ZARARezaz::Geometry>::Write(model);
  auto& members = *json.get_ptr<JsonValue::object_t*>();
  if (withGo) {
    static const JsonValue kCut = WriteModel(BlueprintModel(), false);
    members.emplace_back("go", kCut);
  }
  members.emplace_back("type", JsonCodec<ZARARezaz::BlueprintModelType>::Write(model.type));
  members.emplace_back("blueprintlModelExtend", JsonCodec<std::shared_ptr<ZARARezaz::BlueprintlModelExtend>>::Write(
                                                    model.blueprintlModelExtend));
  return json;
}

}  // namespace

bool JsonCodec<BlueprintModel>::Read(const JsonValue& json, BlueprintModel& out, const JsonPath& path) {
  if (json.is_null()) {
    out = BlueprintModel();
    return true;
  }
  if (!JsonCodec<ZARARezaz::Geometry>::Read(json, out, path)) return false;
  if (const JsonValue* type = Json::Find(json, "type")) {
    if (!JsonCodec<ZARARezaz::BlueprintModelType>::Read(*type, out.type, path.Key("type"))) return false;
  }
  if (const JsonValue* extend = Json::Find(json, "blueprintlModelExtend")) {
    using Extend = std::shared_ptr<ZARARezaz::BlueprintlModelExtend>;
    if (!JsonCodec<Extend>::Read(*extend, out.blueprintlModelExtend, path.Key("blueprintlModelExtend")))
      return false;
  }
  return true;
}

JsonValue JsonCodec<BlueprintModel>::Write(const BlueprintModel& model) { return WriteModel(model, true); }

}  // namespace Engine
