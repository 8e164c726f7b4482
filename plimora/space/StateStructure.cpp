/*
 * Turns a scene object back into a state record, with the stored type choosing the reader and the
 * component to look for. Kinds whose component holds the full record get that same shared record
 * back, in most cases after the object's current values are written into it. Images, videos,
 * bundles and loaded models or point sets get a new record filled from the component, and those
 * with a resource, bundles apart, also have their component save into the given folder. An object
 * without the expected component still yields a record, but little more than a default one.
 * SetType has to run before GetState, since the type starts as None and that gives null.
 */
#include "plimora/space/StateStructure.h"

#include "plimora/space/AssetBundleStructure.h"
#include "plimora/space/BlueprintObjectStructure.h"
#include "plimora/space/CellSpacePointStructure.h"
#include "plimora/space/CheckPointStructure.h"
#include "plimora/space/DoorwayStructure.h"
#include "plimora/space/ImageStructure.h"
#include "plimora/space/LinesStructure.h"
#include "plimora/space/ModelStructure.h"
#include "plimora/space/NumPointStructure.h"
#include "plimora/space/OccluderStructure.h"
#include "plimora/space/ParentTransformStructure.h"
#include "plimora/space/State.h"
#include "plimora/space/StructureValues.h"
#include "plimora/space/TextStructure.h"
#include "plimora/space/TransitionStructure.h"
#include "plimora/space/VideoStructure.h"

namespace ZARARezaz {
namespace {

// The held record with the object's values, or a new record of the kind named after the object.
template <class Structure, class Record>
std::shared_ptr<State> Held(const Engine::GameObject& object) {
  const auto* component = object.GetComponent<Structure>();
  // The fallback record carries the name alone; the object's placement and active flag are not
  // read in this case.
  if (component == nullptr || !component->data) return std::make_shared<Record>(object.name());
  TakeObjectValues(*component->data, object);
  // Refresh is called only for structures that have one, decided at compile time. The component is
  // a pointer to const, so Refresh must be a const method: a non-const one would not match the
  // test and would be left out without an error.
  if constexpr (requires { component->Refresh(); }) component->Refresh();
  return component->data;
}

// The new record takes over the component's resource data, and the component then saves into the
// folder of this call. Without the component only the name is filled in and nothing is saved.
std::shared_ptr<State> ReadImage(const Engine::GameObject& object, const std::filesystem::path& folder) {
  auto record = std::make_shared<Image>(object.name());
  if (auto* component = object.GetComponent<ImageStructure>()) {
    record->data = component->data;
    TakeObjectValues(*record, object);
    component->Save(folder);
  }
  return record;
}

std::shared_ptr<State> ReadVideo(const Engine::GameObject& object, const std::filesystem::path& folder) {
  auto record = std::make_shared<Video>(object.name());
  if (auto* component = object.GetComponent<VideoStructure>()) {
    record->data = component->data;
    TakeObjectValues(*record, object);
    // The flags come from the component, not from the VideoPlayer, so a change made on the player
    // alone does not reach the record.
    record->playOnAwake = component->playOnAwake;
    record->isLooping = component->isLooping;
    component->Save(folder);
  }
  return record;
}

std::shared_ptr<State> ReadAssetBundle(const Engine::GameObject& object) {
  auto record = std::make_shared<AssetBundleState>(object.name());
  if (const auto* component = object.GetComponent<AssetBundleStructure>()) record->data = component->data;
  // Outside the test on purpose of order: a bundle object without its component still gives its
  // placement, name and active flag, with the record's data left at its default.
  TakeObjectValues(*record, object);
  return record;
}

// One body serves models and point sets, whose payload members have different names. The choice
// has to be "if constexpr", because the branch not taken names a member that the record type lacks
// and would not compile. Any record type other than Model must have numPointData.
template <class Structure, class Record>
std::shared_ptr<State> ReadLoaded(const Engine::GameObject& object, const std::filesystem::path& folder) {
  auto record = std::make_shared<Record>(object.name());
  if (auto* component = object.GetComponent<Structure>()) {
    record->data = component->resData;
    TakeObjectValues(*record, object);
    if constexpr (std::is_same_v<Record, Model>) record->modelData = component->modelData;
    else record->numPointData = component->numPointData;
    component->Save(folder);
  }
  return record;
}

// Kept apart from Held because its fallback is a default CheckPoint, not one named after the
// object.
std::shared_ptr<State> ReadCheckPoint(const Engine::GameObject& object) {
  const auto* component = object.GetComponent<CheckPointStructure>();
  if (component == nullptr || !component->data) return std::make_shared<CheckPoint>();
  TakeObjectValues(*component->data, object);
  return component->data;
}

// Hands back the held record as it stands, without copying the object's values into it.
std::shared_ptr<State> ReadParentTransform(const Engine::GameObject& object) {
  const auto* component = object.GetComponent<ParentTransformStructure>();
  if (component == nullptr || !component->data) return std::make_shared<ParentTransform>(object.name());
  return component->data;
}

// Follows the same steps as Held, but a missing record gives Lines with an empty name.
std::shared_ptr<State> ReadLines(const Engine::GameObject& object) {
  const auto* component = object.GetComponent<LinesStructure>();
  if (component == nullptr || !component->data) return std::make_shared<Lines>(std::string());
  TakeObjectValues(*component->data, object);
  component->Refresh();
  return component->data;
}

}  // namespace

// Const only for this component: the call can change the shared records and make components save,
// so it is more than a query. The folder matters only to images, videos, models and point sets.
std::shared_ptr<State> StateStructure::GetState(const std::filesystem::path& folder) const {
  const Engine::GameObject& object = *gameObject();
  switch (type) {
    case StateType::Text: return Held<TextStructure, Text>(object);
    case StateType::Image: return ReadImage(object, folder);
    case StateType::Video: return ReadVideo(object, folder);
    case StateType::AssetBundle: return ReadAssetBundle(object);
    case StateType::CellSpacePoint: return Held<CellSpacePointStructure, CellSpacePoint>(object);
    case StateType::Transition: return Held<TransitionStructure, Transition>(object);
    case StateType::Lines: return ReadLines(object);
    case StateType::Occluder: return Held<OccluderStructure, Occluder>(object);
    case StateType::CheckPoint: return ReadCheckPoint(object);
    case StateType::Model: return ReadLoaded<ModelStructure, Model>(object, folder);
    case StateType::NumPoint: return ReadLoaded<NumPointStructure, NumPoint>(object, folder);
    case StateType::ParentTransform: return ReadParentTransform(object);
    case StateType::Doorway: return Held<DoorwayStructure, Doorway>(object);
    case StateType::BlueprintObject: return Held<BlueprintObjectStructure, BlueprintObject>(object);
    default: return nullptr;
  }
}

// Copies just the kind; the state itself is not kept.
void StateStructure::SetType(const State& state) { type = state.GetType(); }

}  // namespace ZARARezaz
