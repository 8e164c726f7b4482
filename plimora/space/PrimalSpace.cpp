/*
 * Converts a Group to and from JSON, where its single mixed list of geometries is stored as
 * separate lists, one per kind. Both directions go through GroupForm, which has the written layout
 * and whose own codec does the JSON work. Writing sorts the geometries into the kind lists;
 * reading appends those lists to the group one after another. The order within a kind survives a
 * round trip, but the mixture of kinds does not.
 */
#include "plimora/space/PrimalSpace.h"

namespace ZARARezaz {
namespace {

// The written shape of a Group: its geometries as one list per kind.
struct GroupForm {
  std::string name;
  std::shared_ptr<Transform> transform;
  bool active = false;
  Engine::Vector3 scale;
  float length = 0;
  std::string wallType;
  std::vector<std::shared_ptr<Face>> faces;
  std::vector<std::shared_ptr<Quad>> quads;
  std::vector<std::shared_ptr<Cuboid>> cuboids;
  std::vector<std::shared_ptr<NonCuboid>> nonCuboids;
  std::vector<std::shared_ptr<Object>> objects;
  std::vector<std::shared_ptr<AssetBundleGeomery>> assetBundles;
  std::vector<std::shared_ptr<BlueprintModel>> blueprintModels;
};
PLIMORA_JSON_RECORD(GroupForm, name, transform, active, scale, length, wallType, faces, quads, cuboids, nonCuboids,
                    objects, assetBundles, blueprintModels)

// Appends the geometry to the list of its kind; true when it is of kind T.
template <class T>
bool Sort(const std::shared_ptr<Geometry>& geometry, std::vector<std::shared_ptr<T>>& list) {
  // The cast shares ownership with the group's pointer, so the form holds the same geometry, not a
  // copy.
  auto kind = std::dynamic_pointer_cast<T>(geometry);
  if (!kind) return false;
  list.push_back(std::move(kind));
  return true;
}

// Copies everything except the geometries, so the kind lists start empty. Reading starts from it
// too, so a member the form's codec leaves alone keeps the group's present value.
GroupForm HeadOf(const Group& group) {
  GroupForm form;
  form.name = group.name;
  form.transform = group.transform;
  form.active = group.active;
  form.scale = group.scale;
  form.length = group.length;
  form.wallType = group.wallType;
  return form;
}

template <class T>
void Append(std::vector<std::shared_ptr<Geometry>>& geometries, const std::vector<std::shared_ptr<T>>& list) {
  geometries.insert(geometries.end(), list.begin(), list.end());
}

}  // namespace
}  // namespace ZARARezaz

namespace Engine {

using ZARARezaz::GroupForm;
using ZARARezaz::HeadOf;

JsonValue JsonCodec<ZARARezaz::Group>::Write(const ZARARezaz::Group& group) {
  // A fresh form on every write: the kind lists never keep what an earlier write put in them.
  GroupForm form = HeadOf(group);
  // The chain of Sort calls stops at the first kind that fits, so a geometry lands in one list at
  // most; null entries and other kinds are not written. Quad A, face B, quad C are written as
  // faces B and quads A, C, and read back as B, A, C.
  for (const auto& g : group.geometries) {
    if (!g) continue;
    (void)(ZARARezaz::Sort(g, form.faces) || ZARARezaz::Sort(g, form.quads) || ZARARezaz::Sort(g, form.cuboids) ||
           ZARARezaz::Sort(g, form.nonCuboids) || ZARARezaz::Sort(g, form.objects) ||
           ZARARezaz::Sort(g, form.assetBundles) || ZARARezaz::Sort(g, form.blueprintModels));
  }
  return JsonCodec<GroupForm>::Write(form);
}

namespace {

template <class Form>
bool ReadGroup(const Form& json, ZARARezaz::Group& out, const JsonPath& path) {
  GroupForm form = HeadOf(out);
  // The group's members are assigned only after the whole form has been read, so a failure returns
  // before any of them is replaced.
  if (!JsonCodec<GroupForm>::Read(json, form, path)) return false;
  out.name = std::move(form.name);
  out.transform = std::move(form.transform);
  out.active = form.active;
  out.scale = form.scale;
  out.length = form.length;
  out.wallType = std::move(form.wallType);
  // The lists go behind what `out.geometries` already holds, which is not cleared. The order of
  // these calls fixes the order of kinds after a read.
  ZARARezaz::Append(out.geometries, form.faces);
  ZARARezaz::Append(out.geometries, form.quads);
  ZARARezaz::Append(out.geometries, form.cuboids);
  ZARARezaz::Append(out.geometries, form.nonCuboids);
  ZARARezaz::Append(out.geometries, form.objects);
  ZARARezaz::Append(out.geometries, form.assetBundles);
  ZARARezaz::Append(out.geometries, form.blueprintModels);
  return true;
}

}  // namespace

bool JsonCodec<ZARARezaz::Group>::Read(const JsonValue& json, ZARARezaz::Group& out, const JsonPath& path) {
  return ReadGroup(json, out, path);
}

// The same reading for the other JSON form; both overloads share the template so that they cannot
// drift apart.
bool JsonCodec<ZARARezaz::Group>::Read(JsonNode json, ZARARezaz::Group& out, const JsonPath& path) {
  return ReadGroup(json, out, path);
}

}  // namespace Engine
