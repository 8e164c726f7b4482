/*
 * Gives quads and boxes their starting contents and carries built-in template records to and from
 * JSON. The codec leaves the common fields to Geometry's codec and then handles the type and the
 * extension itself. Both JSON forms, value and node, are read by one function template, so the
 * same rules apply to each.
 */
#include "plimora/space/Geometry.h"

#include <optional>

#include "engine/json/Json.h"
#include "plimora/space/Constants.h"

namespace ZARARezaz {

// Four entries per array, one for each corner in Quad::ID; the parameterless constructor leaves
// the arrays empty and the material null.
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

// The walls start empty, as their number is not fixed the way a Cuboid's four are; the builder
// adds them.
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
    // Built once, on the first write. The inner call passes false, which keeps it out of this
    // block: the static is not entered again while it is being initialised, and the cut record
    // gets no go of its own.
    static const JsonValue kCut = WriteModel(BlueprintModel(), false);
    members.emplace_back("go", kCut);
  }
  members.emplace_back("type", JsonCodec<ZARARezaz::BlueprintModelType>::Write(model.type));
  members.emplace_back("blueprintlModelExtend", JsonCodec<std::shared_ptr<ZARARezaz::BlueprintlModelExtend>>::Write(
                                                    model.blueprintlModelExtend));
  return json;
}

// One overload returns a pointer and the other an optional; both can be tested and dereferenced
// alike, which lets ReadModel serve both forms.
const JsonValue* FindMember(const JsonValue& json, std::string_view key) { return Json::Find(json, key); }

// A copy: the finder holding the member ends with this call.
std::optional<JsonNode> FindMember(JsonNode json, std::string_view key) {
  JsonDetail::NodeMemberFinder members(json, JsonKeys::Exact);
  const JsonNode* found = members.Find(key);
  return found ? std::optional<JsonNode>(*found) : std::nullopt;
}

template <class Form>
bool ReadModel(const Form& json, BlueprintModel& out, const JsonPath& path) {
  // A JSON null counts as a successful read and resets the record to zero values.
  if (json.is_null()) {
    out = BlueprintModel();
    return true;
  }
  if (!JsonCodec<ZARARezaz::Geometry>::Read(json, out, path)) return false;
  if (json.is_object()) {
    // An absent member leaves what the record already held; a present one that does not read fails
    // the whole record.
    if (auto type = FindMember(json, "type")) {
      if (!JsonCodec<ZARARezaz::BlueprintModelType>::Read(*type, out.type, path.Key("type"))) return false;
    }
    if (auto extend = FindMember(json, "blueprintlModelExtend")) {
      using Extend = std::shared_ptr<ZARARezaz::BlueprintlModelExtend>;
      if (!JsonCodec<Extend>::Read(*extend, out.blueprintlModelExtend, path.Key("blueprintlModelExtend")))
        return false;
    }
  }
  return true;
}

}  // namespace

bool JsonCodec<BlueprintModel>::Read(const JsonValue& json, BlueprintModel& out, const JsonPath& path) {
  return ReadModel(json, out, path);
}

bool JsonCodec<BlueprintModel>::Read(JsonNode json, BlueprintModel& out, const JsonPath& path) {
  return ReadModel(json, out, path);
}

JsonValue JsonCodec<BlueprintModel>::Write(const BlueprintModel& model) { return WriteModel(model, true); }

}  // namespace Engine
