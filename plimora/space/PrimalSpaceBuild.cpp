// Building the root and the primal half of a space into the scene: XRSpace, PrimalSpace, CellSpace
// and Group, each object carrying its scene component.
#include "engine/core/Log.h"
#include "engine/store/SafePath.h"
#include "plimora/space/AssetBundleStructureBuilder.h"
#include "plimora/space/CellSpaceStructure.h"
#include "plimora/space/GeometryStructure.h"
#include "plimora/space/GroupStructure.h"
#include "plimora/space/LoadContext.h"
#include "plimora/space/MultiLayeredSpace.h"
#include "plimora/space/PrimalSpace.h"
#include "plimora/space/PrimalSpaceStructure.h"
#include "plimora/space/StructureValues.h"
#include "plimora/space/UtilFile.h"
#include "plimora/space/XRSpace.h"
#include "plimora/space/XRSpaceStructure.h"

namespace ZARARezaz {
namespace {

// Creates the child under the parent first and then applies the record's transform to it. The
// active flag is left alone, so callers whose record has one must set it themselves.
Engine::GameObject* PlacedChild(const std::string& name, const std::shared_ptr<Transform>& transform,
                                Engine::Transform* parent) {
  Engine::GameObject* object = CreateChild(name, parent);
  PlaceFrom(*object, transform.get());
  return object;
}

// Both parameters name the same record: the reference is read here, while the shared pointer is
// handed on to Object::Instantiate. A record without a file name and a refused path both give
// null, which the group's loop skips, so one bad model does not stop the rest of the space from
// being built.
Engine::GameObject* BuildObject(const Object& record, const std::shared_ptr<Object>& shared, LoadContext& context,
                                Engine::Transform* parent) {
  if (record.fileName.empty()) return nullptr;
  // The file name comes from a record, so it is joined through SafePath and stays under the model
  // folder of the context's directory.
  Engine::Result<std::filesystem::path> path =
      Engine::SafePath::Join(std::filesystem::path(context.dir) / UtilFile::PATH_MODEL, record.fileName);
  if (!path) {
    Engine::Debug::LogWarning("[Space] OBJ model refused: " + path.status().ToString());
    return nullptr;
  }
  return Object::Instantiate(shared, *path, context.type, parent);
}

// The geometry's object, or null when it builds none now (asset-bundle objects arrive later).
Engine::GameObject* BuildGeometry(const std::shared_ptr<Geometry>& geometry, const std::shared_ptr<LoadContext>& context,
                                  Engine::GameObject& group) {
  Engine::Transform* parent = group.transform();
  // The kinds are tried one after another and the first matching cast wins. A geometry of a kind
  // not tested here falls through to the final null.
  if (auto quad = std::dynamic_pointer_cast<Quad>(geometry)) return Quad::Instantiate(quad, context->dir, context->type, parent);
  if (auto obj = std::dynamic_pointer_cast<Object>(geometry)) return BuildObject(*obj, obj, *context, parent);
  if (auto model = std::dynamic_pointer_cast<BlueprintModel>(geometry)) return BlueprintModel::Instantiate(model, parent);
  if (auto bundle = std::dynamic_pointer_cast<AssetBundleGeomery>(geometry)) {
    // This writes into the shared record, although the group being built is const: a missing data
    // record is created, and its path is replaced by the context's asset folder on each build.
    if (!bundle->data) bundle->data = std::make_shared<AssetBundleData>();
    bundle->data->path = context->assetDir;
    // The bundle is only queued here, with the group object as its target. The function then
    // returns null, so the group's loop adds neither a marker nor a list entry for it.
    AssetBundleStructureBuilder::Enqueue(
        group, AssetBundleLoadParam(bundle->name, bundle->data, &group, bundle->transform, bundle->active), context);
  }
  return nullptr;
}

}  // namespace

// Builds the root, then the primal half, then the layered spaces, each parented to the root's
// transform. A part that is absent from the record leaves its component field untouched.
Engine::GameObject* XRSpace::Instantiate(const std::shared_ptr<LoadContext>& context, Engine::Transform* parent) const {
  Engine::GameObject* root = PlacedChild(name, transform, parent);
  auto* component = root->AddComponent<XRSpaceStructure>();
  if (primal) component->PrimalSpace = primal->Instantiate(context, root->transform());
  if (multi) component->MultiLayeredSpace = multi->Instantiate(context, root->transform());
  // Null entries are dropped, so positions can shift: the records [A, null, B] give two entries,
  // with B at index 1 instead of 2.
  for (const auto& space : multiSpaces) {
    if (space) component->MultiLayeredSpaces.emplace_back(space->Instantiate(context, root->transform()));
  }
  component->spaceVersion = spaceVersion;
  component->playerPosition = playerPosition;
  component->scaleFactor = scaleFactor;
  component->apPosition = apPosition;
  // Called last, when the children are built and the root component's fields are filled in. An
  // optional hook: an empty one is skipped.
  if (context->OnInstantiate) context->OnInstantiate(*context);
  return root;
}

// Builds the object with its own flag and placement before its cells, because each cell needs this
// object's transform as its parent.
Engine::GameObject* PrimalSpace::Instantiate(const std::shared_ptr<LoadContext>& context,
                                             Engine::Transform* parent) const {
  Engine::GameObject* object = CreateChild(name, parent);
  object->SetActive(active);
  PlaceFrom(*object, transform.get());
  auto* component = object->AddComponent<PrimalSpaceStructure>();
  for (const auto& cell : cellSpaces) {
    if (!cell) continue;
    Engine::GameObject* built = cell->Instantiate(context, object->transform());
    PlaceFrom(*built, cell->transform.get());
    // Cells are listed in record order. PrimalSpaceStructure::GetCellSpaces later walks this list
    // to turn the objects back into records.
    component->CellSpaces.emplace_back(built);
  }
  return object;
}

// The same pattern one level down: the object is made, switched and placed, and its groups are
// then built beneath it, with null groups skipped.
Engine::GameObject* CellSpace::Instantiate(const std::shared_ptr<LoadContext>& context, Engine::Transform* parent) const {
  Engine::GameObject* object = CreateChild(name, parent);
  object->SetActive(active);
  PlaceFrom(*object, transform.get());
  auto* component = object->AddComponent<CellSpaceStructure>();
  for (const auto& group : groups) {
    if (group) component->Groups.emplace_back(group->Instantiate(context, object->transform()));
  }
  return object;
}

// A group's own active flag is not applied: every group is built active.
Engine::GameObject* Group::Instantiate(const std::shared_ptr<LoadContext>& context, Engine::Transform* parent) const {
  Engine::GameObject* object = PlacedChild(name, transform, parent);
  auto* component = object->AddComponent<GroupStructure>();
  component->scale = scale;
  component->length = length;
  component->wallType = wallType;
  for (const auto& geometry : geometries) {
    if (!geometry) continue;
    // These three kinds get no scene object. The component shares their records instead, so [Face,
    // Quad, Cuboid] leaves two entries in keptGeometries and at most one in Geometries.
    if (std::dynamic_pointer_cast<Face>(geometry) || std::dynamic_pointer_cast<Cuboid>(geometry) ||
        std::dynamic_pointer_cast<NonCuboid>(geometry)) {
      component->keptGeometries.push_back(geometry);
      continue;
    }
    Engine::GameObject* built = BuildGeometry(geometry, context, *object);
    // Null is an ordinary result here: a model without a file name, a refused path, a queued asset
    // bundle or an unhandled kind.
    if (built == nullptr) continue;
    // The object may already carry a marker from its own Instantiate, so that one is reused and a
    // second is added only when none is found.
    auto* marker = built->GetComponent<GeometryStructure>();
    if (marker == nullptr) marker = built->AddComponent<GeometryStructure>();
    marker->SetType(geometry.get());
    component->Geometries.emplace_back(built);
  }
  return object;
}

}  // namespace ZARARezaz
