// Building the state kinds of a layer into the scene. Every builder names its object after the
// state, parents it under the layer and places it; none applies the state's active flag.
#include "engine/assets/Resources.h"
#include "engine/core/Log.h"
#include "engine/core/Objects.h"
#include "engine/render/MeshFilter.h"
#include "engine/render/MeshRenderer.h"
#include "engine/render/MultiLineRenderer.h"
#include "engine/render/Primitives.h"
#include "engine/render/Texture2D.h"
#include "engine/ui/RectTransform.h"
#include "engine/video/VideoPlayer.h"
#include "plimora/core/ResourceManager.h"
#include "plimora/space/AssetBundleStructureBuilder.h"
#include "plimora/space/BlueprintObjectStructure.h"
#include "plimora/space/CellSpacePointStructure.h"
#include "plimora/space/CheckPointStructure.h"
#include "plimora/space/Constants.h"
#include "plimora/space/DoorwayStructure.h"
#include "plimora/space/ImageStructure.h"
#include "plimora/space/LinesStructure.h"
#include "plimora/space/LoadContext.h"
#include "plimora/space/OccluderStructure.h"
#include "plimora/space/ParentTransformStructure.h"
#include "plimora/space/State.h"
#include "plimora/space/StructureValues.h"
#include "plimora/space/TextPanel.h"
#include "plimora/space/TextStructure.h"
#include "plimora/space/TransitionStructure.h"
#include "plimora/space/UtilIO.h"
#include "plimora/space/VideoStructure.h"

namespace ZARARezaz {
namespace {

// Takes the copy straight from a loader, so a template that did not load passes through as null,
// and a builder that goes on to use the object has to test for it. Placement comes last because
// PlaceFrom writes local values, which count from the parent just set. A state without a transform
// keeps the placement the template came with.
Engine::GameObject* Adopt(Engine::GameObject* object, const State& state, Engine::Transform* parent) {
  if (object == nullptr) return nullptr;
  object->SetName(state.name);
  object->transform()->SetParent(parent, false);
  PlaceFrom(*object, state.transform.get());
  return object;
}

// For kinds that need no template: the object is made here, so the callers use the result without
// a null test.
Engine::GameObject* Empty(const State& state, Engine::Transform* parent) {
  Engine::GameObject* object = CreateChild(state.name, parent);
  PlaceFrom(*object, state.transform.get());
  return object;
}

// Loads a template from the engine's built-in resources and hands out a copy, so that naming and
// placing one state leaves the shared original as it was. Null when the template is not found,
// which Adopt accepts.
Engine::GameObject* CopyBuiltin(std::string_view path) {
  const auto* original = Engine::Resources::Load<Engine::GameObject>(path);
  return original ? Engine::Instantiate(original) : nullptr;
}

// The same contract as CopyBuiltin, but the template comes through the ResourceManager, which is
// also given the ".blueprint" extension.
Engine::GameObject* CopyLoaded(std::string_view path) {
  const auto* original = Plimora::ResourceManager::Load<Engine::GameObject>(path, ".blueprint");
  return original ? Engine::Instantiate(original) : nullptr;
}

// A picture or video shows on a quad of its own, without the quad's collider.
Engine::GameObject* UnitQuad(const State& state, Engine::Transform* parent) {
  Engine::GameObject* object = Empty(state, parent);
  object->AddComponent<Engine::MeshFilter>()->SetSharedMesh(Engine::Primitives::SharedMesh(Engine::PrimitiveType::Quad));
  object->AddComponent<Engine::MeshRenderer>()->SetSharedMaterial(Engine::Primitives::DefaultMaterial());
  return object;
}

// An empty string stands both for a state without resource data and for a path that GetPath
// refused. Only the refusal leaves a warning in the log, so callers cannot tell the two apart from
// the result.
std::string LocalFile(const ResourceData* data, const std::filesystem::path& folder) {
  if (data == nullptr) return {};
  Engine::Result<std::string> path = data->GetPath(folder);
  if (!path) Engine::Debug::LogWarning("[Space] resource refused: " + path.status().ToString());
  return path ? *path : std::string();
}

// Types without a case of their own, including values read from data that match no enumerator, get
// the cube.
std::string_view OccluderTemplate(OccluderType type) {
  switch (type) {
    case OccluderType::Cylinder: return Constants::RESOURCES_OCCYLINDER;
    case OccluderType::Quad: return Constants::RESOURCES_OCQUAD;
    case OccluderType::Sphere: return Constants::RESOURCES_OCSPHERE;
    case OccluderType::GasTank: return Constants::RESOURCES_OCGASTANK;
    default: return Constants::RESOURCES_OCCUBE;
  }
}

// Gives the bare template name; Doorway::Instantiate puts the doorway folder in front. Types
// without a case get the single door.
std::string_view DoorwayTemplate(DoorwayType type) {
  switch (type) {
    case DoorwayType::DoubleDoor: return Constants::DOUBLE_DOOR;
    case DoorwayType::SlidingDoor: return Constants::SLIDING_DOOR;
    case DoorwayType::SlidingDoor2M: return Constants::SLIDING_DOOR_2M;
    case DoorwayType::Window: return Constants::WINDOW;
    case DoorwayType::EntranceSingle: return Constants::ENTRANCE_SINGLE;
    case DoorwayType::Glasses: return Constants::GLASSES;
    case DoorwayType::EntranceDouble: return Constants::ENTRANCE_DOUBLE;
    case DoorwayType::EntranceSliding: return Constants::ENTRANCE_SLIDING;
    case DoorwayType::EntranceSliding2M: return Constants::ENTRANCE_SLIDING_2M;
    default: return Constants::SINGLE_DOOR;
  }
}

// Ties the record to a component that the template must already carry; none is added, so a copy
// without it is still shown but holds no record. The pointer is shared, not the contents copied: a
// later StateStructure::GetState writes the object's values into this same record. Null objects
// are accepted, so it can directly follow Adopt.
template <class Structure, class Record>
void Hold(Engine::GameObject* object, const std::shared_ptr<Record>& record) {
  if (object == nullptr) return;
  if (auto* component = object->GetComponent<Structure>()) component->data = record;
}

}  // namespace

// The outline and the line spacing are left to the panel; a save writes what it has.
Engine::GameObject* Text::Instantiate(const std::shared_ptr<Text>& text, Engine::Transform* parent) {
  Engine::GameObject* object = Adopt(CopyBuiltin(Constants::RESOURCES_TEXT), *text, parent);
  if (object == nullptr) return nullptr;
  // The panel and the rectangle are each optional in the template; whichever is missing is passed
  // over and the object is still returned.
  if (auto* panel = object->GetComponent<TextPanel>()) {
    panel->text = text->text;
    panel->fontStyle = text->fontStyle;
    panel->fontSize = text->fontSize;
    panel->alignment = text->alignment;
    panel->color = text->colorText;
  }
  // Only a RectTransform has a size delta, so a template with a plain transform skips it.
  if (auto* rect = dynamic_cast<Engine::RectTransform*>(object->transform())) rect->SetSizeDelta(text->sizeDelta);
  Hold<TextStructure>(object, text);
  return object;
}

Engine::GameObject* Image::Instantiate(const std::shared_ptr<Image>& image, const std::filesystem::path& folder,
                                       Engine::Transform* parent) {
  Engine::GameObject* object = UnitQuad(*image, parent);
  auto* renderer = object->GetComponent<Engine::MeshRenderer>();
  std::shared_ptr<Engine::Texture2D> texture;
  // Only a local resource is read from the folder. For any other image the texture stays null and
  // the main texture is set to that null, while the component below still keeps the resource data.
  if (image->data && image->data->isLocal) texture = UtilIO::LoadTextureFile(LocalFile(image->data.get(), folder));
  renderer->material()->SetMainTexture(texture);
  auto* component = object->AddComponent<ImageStructure>();
  // The component holds the resource data and folder, not the whole Image record, which is why
  // ReadImage puts together a new record on reading back.
  component->data = image->data;
  component->sourceFolder = folder;
  return object;
}

Engine::GameObject* Video::Instantiate(const std::shared_ptr<Video>& video, const std::filesystem::path& folder,
                                       Engine::Transform* parent) {
  Engine::GameObject* object = UnitQuad(*video, parent);
  auto* player = object->AddComponent<Engine::VideoPlayer>();
  player->SetPlayOnAwake(video->playOnAwake);
  player->SetLooping(video->isLooping);
  // Unlike an image, a video passes its data to LocalFile whether or not it is marked local; the
  // URL is empty when there is no data or the path was refused.
  player->SetUrl(LocalFile(video->data.get(), folder));
  auto* component = object->AddComponent<VideoStructure>();
  component->data = video->data;
  // The folder is remembered only for a local resource; otherwise the component gets an empty
  // path.
  component->sourceFolder = video->data && video->data->isLocal ? folder : std::filesystem::path();
  // The playback flags are kept on the component as well as on the player, because ReadVideo takes
  // them from the component.
  component->playOnAwake = video->playOnAwake;
  component->isLooping = video->isLooping;
  return object;
}

// Queues the bundle instead of building it, so the null result is the normal outcome and not a
// sign of failure. The parent must not be null: its game object is the layer that the request is
// queued for.
Engine::GameObject* AssetBundleState::Instantiate(const std::shared_ptr<AssetBundleState>& state,
                                                  const std::shared_ptr<LoadContext>& context, Engine::Transform* parent) {
  // The data must exist before the next line writes the path through it. That path replaces
  // whatever the record held, so the record itself changes with each build.
  if (!state->data) state->data = std::make_shared<AssetBundleData>();
  state->data->path = context->assetDir;
  Engine::GameObject& layer = *parent->gameObject();
  AssetBundleStructureBuilder::Enqueue(
      layer, AssetBundleLoadParam(state->name, state->data, &layer, state->transform, state->active), context);
  return nullptr;
}

Engine::GameObject* CellSpacePoint::Instantiate(const std::shared_ptr<CellSpacePoint>& point, Engine::Transform* parent) {
  Engine::GameObject* object = Empty(*point, parent);
  object->AddComponent<CellSpacePointStructure>()->data = point;
  return object;
}

// Like a cell space point, a transition has no template: a bare object carries the record, and the
// component is added here rather than expected on a copy.
Engine::GameObject* Transition::Instantiate(const std::shared_ptr<Transition>& transition, Engine::Transform* parent) {
  Engine::GameObject* object = Empty(*transition, parent);
  object->AddComponent<TransitionStructure>()->data = transition;
  return object;
}

Engine::GameObject* Lines::Instantiate(const std::shared_ptr<Lines>& lines, Engine::Transform* parent) {
  Engine::GameObject* object = Adopt(CopyBuiltin(Constants::RESOURCES_LINES), *lines, parent);
  if (object == nullptr) return nullptr;
  // Colour, width, light factor and vertices reach the scene only through this renderer; without
  // it the object is still returned and still holds its record.
  if (auto* renderer = object->GetComponent<Engine::MultiLineRenderer>()) {
    renderer->SetLineColor(lines->LineColor);
    renderer->SetLineWidth(lines->LineWidth);
    renderer->SetLightFactor(lines->LightFactor);
    renderer->SetLineVertices(lines->LineVertices);
  }
  Hold<LinesStructure>(object, lines);
  return object;
}

Engine::GameObject* Occluder::Instantiate(const std::shared_ptr<Occluder>& occluder, Engine::Transform* parent) {
  Engine::GameObject* object = Adopt(CopyLoaded(OccluderTemplate(occluder->type)), *occluder, parent);
  if (object == nullptr) return nullptr;
  // Goes exactly two levels down. Every direct child is switched on, whatever the template had,
  // and a grandchild named exactly "HalfTransparent" is switched off; other grandchildren keep
  // their own flag. The inner loop tests names only at the second level, so a direct child of that
  // name stays on.
  for (Engine::Transform* child : object->transform()->children()) {
    child->gameObject()->SetActive(true);
    Engine::Debug::Log("goChild = " + child->gameObject()->name());
    for (Engine::Transform* grandchild : child->children()) {
      Engine::Debug::Log("goChild.child = " + grandchild->gameObject()->name());
      if (grandchild->gameObject()->name() == "HalfTransparent") grandchild->gameObject()->SetActive(false);
    }
  }
  Hold<OccluderStructure>(object, occluder);
  return object;
}

// Needs no null test of its own, since both Adopt and Hold accept a missing object; the caller
// then gets null.
Engine::GameObject* CheckPoint::Instantiate(const std::shared_ptr<CheckPoint>& checkPoint, Engine::Transform* parent) {
  Engine::GameObject* object = Adopt(CopyLoaded(Constants::RESOURCES_CHECKPOINT), *checkPoint, parent);
  Hold<CheckPointStructure>(object, checkPoint);
  return object;
}

// Builds only the node itself. The load context is not used, and no children are created here.
Engine::GameObject* ParentTransform::Instantiate(const std::shared_ptr<ParentTransform>& node,
                                                 const std::shared_ptr<LoadContext>& /*context*/,
                                                 Engine::Transform* parent) {
  Engine::GameObject* object = Empty(*node, parent);
  object->AddComponent<ParentTransformStructure>()->data = node;
  return object;
}

Engine::GameObject* Doorway::Instantiate(const std::shared_ptr<Doorway>& doorway, Engine::Transform* parent) {
  // A model extension counts only when it names a blueprint path. It then takes the place of the
  // type's template, and there is no fall back to that template if GetLoadedObject gives null.
  const bool extended = doorway->blueprintlModelExtend && !doorway->blueprintlModelExtend->blueprintPath.empty();
  // For a DoubleDoor without an extension, the folder and name join to
  // "Blueprints/Doorways/DoubleDoor_2M". An extension's loaded object is adopted as it is handed
  // over, without a further copy here.
  Engine::GameObject* copy =
      extended ? doorway->blueprintlModelExtend->GetLoadedObject()
               : CopyLoaded(std::string(Constants::RESOURCES_DOORWAYS) + std::string(DoorwayTemplate(doorway->type)));
  Engine::GameObject* object = Adopt(copy, *doorway, parent);
  Hold<DoorwayStructure>(object, doorway);
  return object;
}

// The template is named without the spaces of the state's name; the object keeps them.
Engine::GameObject* BlueprintObject::Instantiate(const std::shared_ptr<BlueprintObject>& blueprintObject,
                                                 Engine::Transform* parent) {
  // Works on a copy, so the record's own name keeps its spaces. A state named "TV Stand" looks for
  // the template "TVStand" in the furniture folder, while Adopt names the object "TV Stand".
  std::string name = blueprintObject->name;
  std::erase(name, ' ');
  Engine::GameObject* object =
      Adopt(CopyLoaded(std::string(Constants::RESOURCES_FURNITURES) + name), *blueprintObject, parent);
  if (object == nullptr) return nullptr;
  auto* component = object->GetComponent<BlueprintObjectStructure>();
  // Unlike Hold, this adds the component when the template lacks one, so every piece of furniture
  // that loads can be read back to its record.
  if (component == nullptr) component = object->AddComponent<BlueprintObjectStructure>();
  component->data = blueprintObject;
  return object;
}

}  // namespace ZARARezaz
