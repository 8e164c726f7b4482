/*
 * Converts a layer between its single mixed list of states and the JSON shape with one list per
 * kind. Writing copies name and transform into a SpaceLayerForm, sorts each state into its list
 * and lets the record codec write the form. Reading fills a form through the same codec and joins
 * its lists again in a fixed order. A new kind of state therefore needs a list in the form, a name
 * in the record macro, a case in Sort and an Append in ReadLayer.
 */
#include "plimora/space/MultiLayeredSpace.h"

#include <cassert>
#include <iterator>

namespace ZARARezaz {
namespace {

// The written shape of a SpaceLayer: its states as one list per kind, in declaration order.
struct SpaceLayerForm {
  std::string name;
  std::shared_ptr<Transform> transform;
  std::vector<std::shared_ptr<Text>> texts;
  std::vector<std::shared_ptr<Image>> images;
  std::vector<std::shared_ptr<Video>> videos;
  // This list and lights belong to the written shape only: Sort puts nothing in them and ReadLayer
  // takes nothing out.
  std::vector<std::shared_ptr<Dialog>> dialogs;
  std::vector<std::shared_ptr<Light>> lights;
  std::vector<std::shared_ptr<AssetBundleState>> assetBundles;
  std::vector<std::shared_ptr<CellSpacePoint>> cellSpacePoints;
  std::vector<std::shared_ptr<Transition>> transitions;
  std::vector<std::shared_ptr<Lines>> lines;
  std::vector<std::shared_ptr<Occluder>> occluders;
  std::vector<std::shared_ptr<CheckPoint>> checkPoints;
  std::vector<std::shared_ptr<Model>> models;
  std::vector<std::shared_ptr<NumPoint>> numPoints;
  std::vector<std::shared_ptr<ParentTransform>> parentTransforms;
  std::vector<std::shared_ptr<Doorway>> doorways;
  std::vector<std::shared_ptr<BlueprintObject>> blueprintObjects;
};
// A list that is in the struct but not named here would be filled by Sort and still not reach the
// JSON.
PLIMORA_JSON_RECORD(SpaceLayerForm, name, transform, texts, images, videos, dialogs, lights, assetBundles,
                    cellSpacePoints, transitions, lines, occluders, checkPoints, models, numPoints, parentTransforms,
                    doorways, blueprintObjects)

SpaceLayerForm HeadOf(const SpaceLayer& layer) {
  SpaceLayerForm form;
  form.name = layer.name;
  form.transform = layer.transform;
  return form;
}

// The cast checks that the object really is the kind GetType claims. On a mismatch a debug build
// stops at the assert; with asserts compiled out the state is left out of the form and so not
// written.
template <class T>
void Put(const std::shared_ptr<State>& state, std::vector<std::shared_ptr<T>>& list) {
  auto kind = std::dynamic_pointer_cast<T>(state);
  assert(kind && "a state's GetType names the kind it is");
  if (kind) list.push_back(std::move(kind));
}

// The state must not be null; Write filters out null entries before calling.
void Sort(const std::shared_ptr<State>& state, SpaceLayerForm& form) {
  switch (state->GetType()) {
    case StateType::Text: return Put(state, form.texts);
    case StateType::Image: return Put(state, form.images);
    case StateType::Video: return Put(state, form.videos);
    case StateType::AssetBundle: return Put(state, form.assetBundles);
    case StateType::CellSpacePoint: return Put(state, form.cellSpacePoints);
    case StateType::Transition: return Put(state, form.transitions);
    case StateType::Lines: return Put(state, form.lines);
    case StateType::Occluder: return Put(state, form.occluders);
    case StateType::CheckPoint: return Put(state, form.checkPoints);
    case StateType::Model: return Put(state, form.models);
    case StateType::NumPoint: return Put(state, form.numPoints);
    case StateType::ParentTransform: return Put(state, form.parentTransforms);
    case StateType::Doorway: return Put(state, form.doorways);
    case StateType::BlueprintObject: return Put(state, form.blueprintObjects);
    default: return;  // dialogs, lights and the plain State are never stored
  }
}

// The form is read only to be taken apart, so its references move rather than copy.
template <class T>
void Append(std::vector<std::shared_ptr<State>>& states, std::vector<std::shared_ptr<T>>& list) {
  // Adds behind what states already holds. The source list keeps its length but its pointers are
  // null afterwards, so it must not be read again.
  states.insert(states.end(), std::make_move_iterator(list.begin()), std::make_move_iterator(list.end()));
}

}  // namespace

template <>
const Engine::JsonValue& ZeroJson<SpaceLayer>() {
  // Built on the first call and kept for the rest of the program, so the returned reference stays
  // valid.
  static const Engine::JsonValue zero = [] {
    SpaceLayer layer;
    // A new SpaceLayer makes its own Transform, which has to be dropped before writing to get the
    // zero value.
    layer.transform = nullptr;
    return Engine::JsonCodec<SpaceLayer>::Write(layer);
  }();
  return zero;
}

}  // namespace ZARARezaz

namespace Engine {

using ZARARezaz::SpaceLayerForm;

// States image A, text B, image C are written as texts [B] and images [A, C], and read back in the
// order B, A, C.
JsonValue JsonCodec<ZARARezaz::SpaceLayer>::Write(const ZARARezaz::SpaceLayer& layer) {
  // A fresh form on every write: the kind lists never keep what an earlier write put in them.
  SpaceLayerForm form = ZARARezaz::HeadOf(layer);
  for (const auto& state : layer.states)
    if (state) ZARARezaz::Sort(state, form);
  return JsonCodec<SpaceLayerForm>::Write(form);
}

namespace {

// A template so that both Read overloads, for a JsonValue and for a JsonNode, share one body.
template <class Form>
bool ReadLayer(const Form& json, ZARARezaz::SpaceLayer& out, const JsonPath& path) {
  // Starting from the target's name and transform means a field the codec leaves alone keeps the
  // value it had.
  SpaceLayerForm form = ZARARezaz::HeadOf(out);
  if (!JsonCodec<SpaceLayerForm>::Read(json, form, path)) return false;
  // Name, transform and states are assigned only once the whole form has been read.
  out.name = std::move(form.name);
  out.transform = std::move(form.transform);
  using ZARARezaz::Append;
  // The order of these calls is the order of the kinds in the read layer; moving one changes where
  // its states end up.
  Append(out.states, form.texts);
  Append(out.states, form.images);
  Append(out.states, form.videos);
  Append(out.states, form.assetBundles);
  Append(out.states, form.cellSpacePoints);
  Append(out.states, form.transitions);
  Append(out.states, form.lines);
  Append(out.states, form.occluders);
  Append(out.states, form.checkPoints);
  Append(out.states, form.models);
  Append(out.states, form.numPoints);
  Append(out.states, form.parentTransforms);
  Append(out.states, form.doorways);
  Append(out.states, form.blueprintObjects);
  return true;
}

}  // namespace

bool JsonCodec<ZARARezaz::SpaceLayer>::Read(const JsonValue& json, ZARARezaz::SpaceLayer& out, const JsonPath& path) {
  return ReadLayer(json, out, path);
}

bool JsonCodec<ZARARezaz::SpaceLayer>::Read(JsonNode json, ZARARezaz::SpaceLayer& out, const JsonPath& path) {
  return ReadLayer(json, out, path);
}

}  // namespace Engine
