// Building the geometry kinds that make objects: quads, OBJ models and built-in templates; and the
// OBJ export of a changed model.
#include "engine/assets/Resources.h"
#include "engine/core/Log.h"
#include "engine/core/Objects.h"
#include "engine/physics/MeshCollider.h"
#include "engine/render/MeshFilter.h"
#include "engine/render/MeshRenderer.h"
#include "engine/render/Primitives.h"
#include "engine/store/SafePath.h"
#include "plimora/core/ResourceManager.h"
#include "plimora/space/BlueprintModelStructure.h"
#include "plimora/space/Constants.h"
#include "plimora/space/Geometry.h"
#include "plimora/space/OBJExporter2.h"
#include "plimora/space/OBJLoader2.h"
#include "plimora/space/ObjectStructure.h"
#include "plimora/space/QuadStructure.h"
#include "plimora/space/StructureValues.h"
#include "plimora/space/UtilFile.h"
#include "plimora/space/UtilIO.h"

namespace ZARARezaz {
namespace {

// The parent is set first, keeping local values, and the record's placement is applied after it,
// so it replaces whatever placement the template or the loaded model brought along.
void Adopt(Engine::GameObject& object, const std::string& name, const Geometry& record, Engine::Transform* parent) {
  object.SetName(name);
  object.transform()->SetParent(parent, false);
  PlaceFrom(object, record.transform.get());
}

std::shared_ptr<Engine::Mesh> QuadMesh(const Quad& quad) {
  // A copy, because the primitive's mesh is shared and writing the record's corners into it would
  // reshape its other users. The triangles stay the primitive's, so the record's corners have to
  // follow its vertex order.
  auto mesh = std::make_shared<Engine::Mesh>(*Engine::Primitives::SharedMesh(Engine::PrimitiveType::Quad));
  mesh->SetVertices(quad.v);
  mesh->SetNormals(quad.vn);
  mesh->SetUv(quad.uv);
  return mesh;
}

void ApplyTexture(Engine::MeshRenderer& renderer, const Quad& quad, const std::filesystem::path& folder) {
  // No material or an empty path means an untextured quad, which is not an error.
  if (!quad.material || quad.material->mainTexturePath.empty()) return;
  // The texture path comes from the record, so it is joined under the texture folder through
  // SafePath. A refused path is logged and the quad keeps its default material.
  Engine::Result<std::filesystem::path> file =
      Engine::SafePath::Join(folder / UtilFile::PATH_TEXTURE, quad.material->mainTexturePath);
  if (!file) {
    Engine::Debug::LogWarning("[Space] quad texture refused: " + file.status().ToString());
    return;
  }
  std::shared_ptr<Engine::Texture2D> texture = UtilIO::LoadTextureFile(*file);
  // Nothing on the renderer has been touched yet, so a texture that does not load leaves it as
  // Instantiate set it up.
  if (!texture) return;
  renderer.SetLightProbeUsage(Engine::LightProbeUsage::Off);
  std::shared_ptr<Engine::Material> material = renderer.material();
  material->SetMainTexture(texture);
  material->SetColor(Engine::Color(1, 1, 1, 1));
  material->SetMainTextureOffset(quad.material->mainTextureOffset);
  material->SetMainTextureScale(quad.material->mainTextureScale);
}

// The switch has no default; a value outside the listed kinds falls through to the empty view at
// the end.
std::string_view TemplateOf(BlueprintModelType type) {
  switch (type) {
    case BlueprintModelType::Wall: return "StyleSet/01/walls/Innerwall_1M";
    case BlueprintModelType::Floor: return "StyleSet/01/floor/Floor_1M";
    case BlueprintModelType::Template0: return Constants::RESOURCES_TEMPLATE0;
    case BlueprintModelType::Template1: return Constants::RESOURCES_TEMPLATE1;
    case BlueprintModelType::Template2: return Constants::RESOURCES_TEMPLATE2;
    case BlueprintModelType::OuterWall01: return "StyleSet/01/walls/OuterWall_1M_01";
    case BlueprintModelType::OuterWall02: return "StyleSet/01/walls/OuterWall_1M_02";
    case BlueprintModelType::QRV: return Constants::RESOURCES_QRV;
    case BlueprintModelType::KoreaHouse1: return Constants::RESOURCES_KoreaHouse1;
    case BlueprintModelType::KoreaHouse2: return Constants::RESOURCES_KoreaHouse2;
    case BlueprintModelType::KoreaHouse3: return Constants::RESOURCES_KoreaHouse3;
    case BlueprintModelType::NormalHouse: return Constants::RESOURCES_NormalHouse;
    case BlueprintModelType::NormalHouse_2Floor: return Constants::RESOURCES_NormalHouse_2Floor;
    case BlueprintModelType::SKY: return Constants::RESOURCES_SKY;
  }
  // Empty means an unknown kind, which CopyOfTemplate tests for.
  return {};
}

// An extension that names a blueprint wins and the type is then ignored. The caller renames,
// re-parents and places what comes back, so the result has to be an object of its own; for the
// types that is why the loaded original is instantiated.
Engine::GameObject* CopyOfTemplate(const BlueprintModel& model) {
  if (model.blueprintlModelExtend && !model.blueprintlModelExtend->blueprintPath.empty())
    return model.blueprintlModelExtend->GetLoadedObject();
  const std::string_view path = TemplateOf(model.type);
  // An unknown kind falls back to the wall tile packaged with the app.
  const Engine::GameObject* original =
      path.empty() ? Engine::Resources::Load<Engine::GameObject>("StyleSet/01/walls/Innerwall_1M")
                   : Plimora::ResourceManager::Load<Engine::GameObject>(path, ".blueprint");
  // A template that does not load gives null, which BlueprintModel::Instantiate passes on to its
  // caller.
  return original ? Engine::Instantiate(original) : nullptr;
}

}  // namespace

// The quad's own mesh, renderer and collider stand for the primitive's: its default collider is
// never kept, so it is not made.
Engine::GameObject* Quad::Instantiate(const std::shared_ptr<Quad>& quad, const std::filesystem::path& folder,
                                      LoadType type, Engine::Transform* parent) {
  Engine::GameObject* object = Engine::GameObject::Create(quad->name, parent);
  PlaceFrom(*object, quad->transform.get());
  object->SetActive(quad->active);
  // One mesh serves the filter and the collider, so the collision shape is the same as the drawn
  // one.
  std::shared_ptr<Engine::Mesh> mesh = QuadMesh(*quad);
  object->AddComponent<Engine::MeshFilter>()->SetSharedMesh(mesh);
  // The component shares the record itself, so the scene object and the space's record list refer
  // to the same Quad.
  object->AddComponent<QuadStructure>(quad);
  if (quad->useMeshCollider) object->AddComponent<Engine::MeshCollider>()->SetSharedMesh(mesh);
  // In AR, or when the record asks for no renderer, the quad is finished here: it keeps its mesh,
  // its record and any collider but draws nothing, and its texture file is never opened.
  if (type == LoadType::AR || !quad->useMeshRenderer) return object;
  auto* renderer = object->AddComponent<Engine::MeshRenderer>();
  renderer->SetSharedMaterial(Engine::Primitives::DefaultMaterial());
  ApplyTexture(*renderer, *quad, folder);
  return object;
}

// The load type is ignored, so a model is built the same way for AR and VR. The record must not be
// null; a file that does not read is logged and gives null.
Engine::GameObject* Object::Instantiate(const std::shared_ptr<Object>& obj, const std::filesystem::path& path,
                                        LoadType /*type*/, Engine::Transform* parent) {
  OBJLoader2 reader;
  Engine::Result<Engine::GameObject*> root = reader.LoadOBJFile(path);
  if (!root) {
    Engine::Debug::LogWarning("[Space] OBJ model not read: " + root.status().ToString());
    return nullptr;
  }
  Engine::GameObject* object = *root;
  object->AddComponent<ObjectStructure>(obj);
  Adopt(*object, obj->name, *obj, parent);
  // Only the first child receives the boundary vectors. A model without children, or whose first
  // child has no renderer or material, is still returned, just without them.
  if (object->transform()->childCount() > 0) {
    auto* renderer = object->transform()->GetChild(0)->gameObject()->GetComponent<Engine::Renderer>();
    if (renderer != nullptr && renderer->sharedMaterial()) {
      std::shared_ptr<Engine::Material> material = renderer->material();
      material->SetVector(BOUNDARY_LOCAL_POS_START, obj->BoundaryLocalPosStart);
      material->SetVector(BOUNDARY_LOCAL_POS_END, obj->BoundaryLocalPosEnd);
    }
  }
  // Applied last, so a model recorded as inactive is still completely set up and only needs
  // switching on.
  object->SetActive(obj->active);
  return object;
}

// Works in the order check, folder, export, record. False means no new file name was recorded; a
// refused name or a failed export is also logged, a null object is not.
bool Object::Save(const std::filesystem::path& folder, const std::string& name, Engine::GameObject* object) {
  if (object == nullptr) return false;
  const std::filesystem::path models = folder / UtilFile::PATH_MODEL;
  // Joined through SafePath so that the name cannot lead outside the model folder; a refusal ends
  // the save before anything is created on disk.
  Engine::Result<std::filesystem::path> target = Engine::SafePath::Join(models, name);
  if (!target) {
    Engine::Debug::LogWarning("[Space] OBJ model not saved: " + target.status().ToString());
    return false;
  }
  std::error_code error;
  // The error_code form keeps a failure from throwing; whether the save succeeded is decided by
  // the result of the export below.
  std::filesystem::create_directories(target->parent_path(), error);
  OBJExporter2 exporter;
  Engine::GameObject* gos[] = {object};
  Engine::Result<std::filesystem::path> written = exporter.Export(gos, *target);
  if (!written) {
    Engine::Debug::LogWarning("[Space] OBJ model not saved: " + written.status().ToString());
    return false;
  }
  // Set only after the export succeeds, so a failed save leaves the record naming its earlier
  // file.
  fileName = name;
  return true;
}

Engine::GameObject* BlueprintModel::Instantiate(const std::shared_ptr<BlueprintModel>& model, Engine::Transform* parent) {
  Engine::GameObject* object = CopyOfTemplate(*model);
  // Without a template there is nothing to place; a caller has to expect null here.
  if (object == nullptr) return nullptr;
  Adopt(*object, model->name, *model, parent);
  object->SetActive(model->active);
  // The component is looked up, not added: a template that carries a BlueprintModelStructure gets
  // this record, and one without it is returned with no link back to its record.
  if (auto* component = object->GetComponent<BlueprintModelStructure>()) component->blueprintModel = model;
  return object;
}

}  // namespace ZARARezaz
