// Building the layered half of a space into the scene: the multi-layered space, its layers and,
// through each kind's builder, their states.
#include "plimora/space/LoadContext.h"
#include "plimora/space/MultiLayeredSpace.h"
#include "plimora/space/MultiLayeredSpaceStructure.h"
#include "plimora/space/SpaceLayerStructure.h"
#include "plimora/space/StateStructure.h"
#include "plimora/space/StructureValues.h"

namespace ZARARezaz {
namespace {

// Gives null when the state is not a Kind. Model::Instantiate, for one, dereferences its argument
// at once, so GetType must agree with the real type.
template <class Kind>
std::shared_ptr<Kind> As(const std::shared_ptr<State>& state) {
  return std::dynamic_pointer_cast<Kind>(state);
}

// Dialog and light states build nothing.
Engine::GameObject* BuildState(const std::shared_ptr<State>& state, const std::shared_ptr<LoadContext>& context,
                               Engine::Transform* layer) {
  // The context must not be null. Image and video builders get only this folder out of it.
  const std::filesystem::path folder = context->dir;
  switch (state->GetType()) {
    case StateType::Text: return Text::Instantiate(As<Text>(state), layer);
    case StateType::Image: return Image::Instantiate(As<Image>(state), folder, layer);
    case StateType::Video: return Video::Instantiate(As<Video>(state), folder, layer);
    case StateType::AssetBundle: return AssetBundleState::Instantiate(As<AssetBundleState>(state), context, layer);
    case StateType::CellSpacePoint: return CellSpacePoint::Instantiate(As<CellSpacePoint>(state), layer);
    case StateType::Transition: return Transition::Instantiate(As<Transition>(state), layer);
    case StateType::Lines: return Lines::Instantiate(As<Lines>(state), layer);
    case StateType::Occluder: return Occluder::Instantiate(As<Occluder>(state), layer);
    case StateType::CheckPoint: return CheckPoint::Instantiate(As<CheckPoint>(state), layer);
    // Takes the whole context, because the import counts itself as pending there and reports its
    // end to it.
    case StateType::Model: return Model::Instantiate(As<Model>(state), context, layer);
    case StateType::NumPoint: return NumPoint::Instantiate(As<NumPoint>(state), context, layer);
    case StateType::ParentTransform: return ParentTransform::Instantiate(As<ParentTransform>(state), context, layer);
    case StateType::Doorway: return Doorway::Instantiate(As<Doorway>(state), layer);
    case StateType::BlueprintObject: return BlueprintObject::Instantiate(As<BlueprintObject>(state), layer);
    // Null means that nothing was built, just as for a model whose file is missing;
    // SpaceLayer::Instantiate skips both.
    default: return nullptr;
  }
}

}  // namespace

Engine::GameObject* MultiLayeredSpace::Instantiate(const std::shared_ptr<LoadContext>& context,
                                                   Engine::Transform* parent) const {
  Engine::GameObject* object = CreateChild(name, parent);
  // The flag is false by default, so a space that does not set it is built inactive.
  object->SetActive(active);
  PlaceFrom(*object, transform.get());
  auto* component = object->AddComponent<MultiLayeredSpaceStructure>();
  for (const auto& layer : spaceLayers) {
    // Skipped layers leave no gap: layers [A, null, B] become entries 0 and 1 of SpaceLayers, and
    // AddState counts by those entries.
    if (!layer) continue;
    Engine::GameObject* built = layer->Instantiate(context, object->transform());
    // SpaceLayer::Instantiate does not apply the layer's own transform, so it is done here, after
    // the states are built.
    PlaceFrom(*built, layer->transform.get());
    component->SpaceLayers.emplace_back(built);
  }
  return object;
}

Engine::GameObject* SpaceLayer::Instantiate(const std::shared_ptr<LoadContext>& context, Engine::Transform* parent) const {
  Engine::GameObject* object = CreateChild(name, parent);
  auto* component = object->AddComponent<SpaceLayerStructure>();
  for (const auto& state : states) {
    if (!state) continue;
    Engine::GameObject* built = BuildState(state, context, object->transform());
    // The States list holds only built objects, so it can be shorter than the record's list: a
    // text, a light and an image give two entries.
    if (built == nullptr) continue;
    // A builder may already have added a StateStructure. Reusing it keeps a single marker on the
    // object, so a later GetComponent finds the one whose type was set.
    auto* marker = built->GetComponent<StateStructure>();
    if (marker == nullptr) marker = built->AddComponent<StateStructure>();
    marker->SetType(*state);
    component->States.emplace_back(built);
  }
  return object;
}

}  // namespace ZARARezaz
