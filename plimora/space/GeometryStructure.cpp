/*
 * Turns a scene object into the geometry record that matches its `type`, and in the other
 * direction sets `type` from a record. GetGeometry dispatches on `type`; kinds with a component of
 * their own take their values from it, and where that is missing the result is a record with
 * little more than the object's name.
 */
#include "plimora/space/GeometryStructure.h"

#include "plimora/space/AssetBundleStructure.h"
#include "plimora/space/BlueprintModelStructure.h"
#include "plimora/space/Geometry.h"
#include "plimora/space/ObjectStructure.h"
#include "plimora/space/QuadStructure.h"
#include "plimora/space/StructureValues.h"

namespace ZARARezaz {
namespace {

std::shared_ptr<Geometry> ReadObject(const Engine::GameObject& object, const std::filesystem::path& folder) {
  const auto* component = object.GetComponent<ObjectStructure>();
  if (component == nullptr || !component->obj) return std::make_shared<Object>(object.name());
  // Only a dirty component is saved again; otherwise the record comes from Refresh and Save is not
  // called.
  if (!component->isDirty) return component->Refresh();
  // The first child is taken as the model to export; an object without children passes null to
  // Save.
  Engine::GameObject* model =
      object.transform()->childCount() > 0 ? object.transform()->GetChild(0)->gameObject() : nullptr;
  std::shared_ptr<Object> record = component->obj;
  // A failed save gives up the record: null goes back through GetGeometry, and
  // GroupStructure::GetGeometries keeps it as a list entry.
  if (!record->Save(folder, record->fileName, model)) return nullptr;
  return record;
}

std::shared_ptr<Geometry> ReadAssetBundle(const Engine::GameObject& object) {
  auto record = std::make_shared<AssetBundleGeomery>(object.name());
  // Without the component the record still goes out, with `data` as its constructor left it.
  if (const auto* component = object.GetComponent<AssetBundleStructure>()) record->data = component->data;
  TakeObjectValues(*record, object);
  return record;
}

std::shared_ptr<Geometry> ReadBlueprintModel(const Engine::GameObject& object) {
  auto record = std::make_shared<BlueprintModel>(object.name());
  if (const auto* component = object.GetComponent<BlueprintModelStructure>()) {
    record->go = component->Refresh();
    // The component may exist without a stored model; `go` is set even then, while the two fields
    // below keep their initial values.
    if (component->blueprintModel) {
      record->type = component->blueprintModel->type;
      record->blueprintlModelExtend = component->blueprintModel->blueprintlModelExtend;
    }
  }
  TakeObjectValues(*record, object);
  return record;
}

}  // namespace

std::shared_ptr<Geometry> GeometryStructure::GetGeometry(const std::filesystem::path& folder) const {
  const Engine::GameObject& object = *gameObject();
  switch (type) {
    case GeometryType::Face: return std::make_shared<Face>(object.name());
    case GeometryType::Quad: {
      const auto* component = object.GetComponent<QuadStructure>();
      if (component != nullptr && component->quad) return component->Refresh();
      return std::make_shared<Quad>(object.name());
    }
    case GeometryType::Cuboid: return std::make_shared<Cuboid>(object.name());
    case GeometryType::NonCuboid: return std::make_shared<NonCuboid>(object.name());
    case GeometryType::Object: return ReadObject(object, folder);
    case GeometryType::AssetBundle: return ReadAssetBundle(object);
    case GeometryType::BlueprintModel: return ReadBlueprintModel(object);
  }
  // Reached only when `type` holds a value outside the cases above.
  return nullptr;
}

void GeometryStructure::SetType(const Geometry* geometry) {
  if (geometry == nullptr) return;
  // The first matching cast wins, so a record type deriving from another in this chain must be
  // tested before its base.
  if (dynamic_cast<const Face*>(geometry)) type = GeometryType::Face;
  else if (dynamic_cast<const Quad*>(geometry)) type = GeometryType::Quad;
  else if (dynamic_cast<const Cuboid*>(geometry)) type = GeometryType::Cuboid;
  else if (dynamic_cast<const NonCuboid*>(geometry)) type = GeometryType::NonCuboid;
  else if (dynamic_cast<const ZARARezaz::Object*>(geometry)) type = GeometryType::Object;
  else if (dynamic_cast<const AssetBundleGeomery*>(geometry)) type = GeometryType::AssetBundle;
  else if (dynamic_cast<const BlueprintModel*>(geometry)) type = GeometryType::BlueprintModel;
}

}  // namespace ZARARezaz
