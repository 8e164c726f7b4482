/*
 * Drives a controller's layers over an object tree. Build and Sync give each controller layer a
 * player at the same index; parameter setters and Play or CrossFade calls only store a value or a
 * request, which takes effect when Update steps the players. Update then merges the layers' poses
 * from the base up, writes the result through the binder and fires clip events last. The layers
 * share params_, and binder_ holds what must be put back when the controller changes.
 */
#include "engine/anim/Animator.h"

#include <algorithm>
#include <array>
#include <cstdint>

#include "engine/anim/AnimationDriver.h"
#include "engine/anim/EventDispatch.h"
#include "engine/core/GameObject.h"
#include "engine/base/Crc32.h"
#include "engine/core/Log.h"

namespace Engine {
namespace {

const char* KindName(AnimatorControllerParameterType type) {
  switch (type) {
    case AnimatorControllerParameterType::Float: return "float";
    case AnimatorControllerParameterType::Int: return "integer";
    case AnimatorControllerParameterType::Bool: return "bool";
    case AnimatorControllerParameterType::Trigger: return "trigger";
  }
  return "?";
}

}  // namespace

int Animator::StringToHash(std::string_view name) {
  // The cast keeps the 32 bits, so a CRC from 2^31 up turns negative: 3421780262 becomes
  // -873187034.
  return static_cast<int>(Crc32::Of(name));
}

// Binder, poses and spans are not copied, as they belong to the other object's tree; Build makes
// new players and parameters from the shared controller.
Animator::Animator(const Animator& other)
    : Behaviour(other),
      controller_(other.controller_),
      avatar_(other.avatar_),
      speed_(other.speed_),
      updateMode_(other.updateMode_),
      applyRootMotion_(other.applyRootMotion_),
      keepState_(other.keepState_) {
  Build();
}

// Sync only appends, so both lists are emptied first; without a controller the animator is left
// with no layers.
void Animator::Build() {
  params_.Clear();
  layers_.clear();
  Sync();
}

// Takes up parameters and layers added to the controller since the animator last looked.
void Animator::Sync() {
  if (!controller_) return;
  params_.Sync(controller_->parameters());
  const auto& layers = controller_->layers();
  // Starts at the first layer without a player, so running players keep their state and index i
  // means the same layer in both lists.
  for (std::size_t i = layers_.size(); i < layers.size(); ++i) {
    AnimatorLayerPlayer& player = layers_.emplace_back();
    player.Reset(layers[i]);
    player.weight = i == 0 ? 1.0f : layers[i].defaultWeight;
  }
}

void Animator::SetRuntimeAnimatorController(std::shared_ptr<RuntimeAnimatorController> controller) {
  // Restoring needs a tree, so an animator not yet attached skips it. It also forgets the slots,
  // so the new controller binds its own.
  if (gameObject()) binder_.Restore(*gameObject());
  controller_ = std::move(controller);
  Build();
}

void Animator::Rebind() {
  if (gameObject()) binder_.Restore(*gameObject());
  // Without a controller layers_ is empty, so controller_ is not dereferenced here.
  for (std::size_t i = 0; i < layers_.size(); ++i) layers_[i].Reset(controller_->layers()[i]);
}

Transform* Animator::GetBoneTransform(HumanBodyBones bone) const {
  // isHuman() is also the null check for avatar_.
  if (!isHuman()) return nullptr;
  std::optional<std::string> path = avatar_->BonePath(bone);
  if (!path) return nullptr;
  return path->empty() ? transform() : transform()->Find(*path);
}

// ---- Parameters --------------------------------------------------------------------------------

std::vector<AnimatorControllerParameter> Animator::parameters() const {
  std::vector<AnimatorControllerParameter> out;
  for (const auto& v : params_.values()) out.push_back(v.declared);
  return out;
}

// Finds a parameter and checks its kind. A miss or mismatch logs a warning naming `call` and gives
// null, which the getters turn into false or 0 and the setters into no change.
AnimatorParameters::Value* Animator::Param(int id, AnimatorControllerParameterType type, const char* call) {
  AnimatorParameters::Value* v = params_.Find(id);
  // The controller may have gained parameters since the last Sync, so look again before warning.
  // Comparing the sizes first spares that work for an id that is simply wrong.
  if (!v && controller_ && params_.values().size() < controller_->parameters().size()) {
    Sync();
    v = params_.Find(id);
  }
  if (!v) {
    Debug::LogWarning(std::string("Animator.") + call + ": parameter with hash " + std::to_string(id) +
                      " does not exist on '" + (gameObject() ? gameObject()->name() : std::string()) + "'");
    return nullptr;
  }
  const bool flag = type == AnimatorControllerParameterType::Bool || type == AnimatorControllerParameterType::Trigger;
  const bool isFlag = v->declared.type == AnimatorControllerParameterType::Bool ||
                      v->declared.type == AnimatorControllerParameterType::Trigger;
  // A trigger reads like a bool; every other pairing must match.
  if (v->declared.type != type && !(flag && isFlag && type == AnimatorControllerParameterType::Bool)) {
    Debug::LogWarning(std::string("Animator.") + call + ": parameter '" + v->declared.name + "' is a " +
                      KindName(v->declared.type) + ", not a " + KindName(type));
    return nullptr;
  }
  return v;
}

const AnimatorParameters::Value* Animator::Param(int id, AnimatorControllerParameterType type, const char* call) const {
  // Const getters need the same late Sync, which may add to params_ and layers_, hence the cast.
  return const_cast<Animator*>(this)->Param(id, type, call);
}

bool Animator::GetBool(int id) const {
  const auto* v = Param(id, AnimatorControllerParameterType::Bool, "GetBool");
  return v && v->b;
}

void Animator::SetBool(int id, bool value) {
  if (auto* v = Param(id, AnimatorControllerParameterType::Bool, "SetBool")) v->b = value;
}

float Animator::GetFloat(int id) const {
  const auto* v = Param(id, AnimatorControllerParameterType::Float, "GetFloat");
  return v ? v->f : 0.0f;
}

void Animator::SetFloat(int id, float value) {
  if (auto* v = Param(id, AnimatorControllerParameterType::Float, "SetFloat")) v->f = value;
}

int Animator::GetInteger(int id) const {
  const auto* v = Param(id, AnimatorControllerParameterType::Int, "GetInteger");
  return v ? v->i : 0;
}

void Animator::SetInteger(int id, int value) {
  if (auto* v = Param(id, AnimatorControllerParameterType::Int, "SetInteger")) v->i = value;
}

void Animator::SetTrigger(int id) {
  // Stricter than GetBool and SetBool, which accept a trigger: a Bool parameter is refused here
  // with a warning.
  if (auto* v = Param(id, AnimatorControllerParameterType::Trigger, "SetTrigger")) v->b = true;
}

void Animator::ResetTrigger(int id) {
  if (auto* v = Param(id, AnimatorControllerParameterType::Trigger, "ResetTrigger")) v->b = false;
}

void Animator::ResetAllTriggers() {
  for (auto& v : params_.values())
    if (v.declared.type == AnimatorControllerParameterType::Trigger) v.b = false;
}

// ---- Layers and states --------------------------------------------------------------------------

const AnimatorControllerLayer* Animator::LayerAt(int layer) const {
  // Bounds come from layers_, so a layer the controller gained is not seen until Sync has made its
  // player. A non-null result means layers_ can be indexed with the same number.
  if (!controller_ || layer < 0 || layer >= static_cast<int>(layers_.size())) return nullptr;
  return &controller_->layers()[static_cast<std::size_t>(layer)];
}

int Animator::layerCount() const { return static_cast<int>(layers_.size()); }

std::string Animator::GetLayerName(int layer) const {
  const AnimatorControllerLayer* l = LayerAt(layer);
  return l ? l->name : std::string();
}

int Animator::GetLayerIndex(std::string_view name) const {
  for (int i = 0; i < layerCount(); ++i)
    if (LayerAt(i)->name == name) return i;
  return -1;
}

float Animator::GetLayerWeight(int layer) const {
  return LayerAt(layer) ? layers_[static_cast<std::size_t>(layer)].weight : 0.0f;
}

void Animator::SetLayerWeight(int layer, float weight) {
  if (layer > 0 && LayerAt(layer)) layers_[static_cast<std::size_t>(layer)].weight = weight;
}

// Leaves a request with the first searched layer that has the state. Nothing moves until that
// layer's next Step, and another request before then replaces this one.
void Animator::Request(int hash, int layer, const char* call, float time, bool crossFade, float seconds,
                       bool normalized) {
  Sync();
  // A negative layer searches from the base up; otherwise the loop runs once at most, and an index
  // past the end falls through to the warning.
  for (int i = layer < 0 ? 0 : layer; i < layerCount() && (layer < 0 || i == layer); ++i) {
    const AnimatorControllerLayer& l = *LayerAt(i);
    const int state = l.FindStateByHash(hash);
    if (state < 0) continue;
    AnimatorLayerPlayer& player = layers_[static_cast<std::size_t>(i)];
    if (!crossFade) return player.RequestPlay(state, time);
    // A share of 0.25 over a current state 2 s long gives 0.5 s, using the state current at the
    // time of this call.
    return player.RequestCrossFade(state, normalized ? seconds * player.CurrentLength(l) : seconds, time);
  }
  Debug::LogWarning(std::string("Animator.") + call + ": no state with hash " + std::to_string(hash) +
                    (layer < 0 ? std::string() : " in layer " + std::to_string(layer)));
}

void Animator::Play(std::string_view stateName, int layer, float normalizedTime) {
  Play(StringToHash(stateName), layer, normalizedTime);
}

void Animator::Play(int hash, int layer, float normalizedTime) {
  Request(hash, layer, "Play", normalizedTime, false, 0, false);
}

void Animator::CrossFade(std::string_view stateName, float duration, int layer, float offset) {
  CrossFade(StringToHash(stateName), duration, layer, offset);
}

void Animator::CrossFade(int hash, float duration, int layer, float offset) {
  Request(hash, layer, "CrossFade", offset, true, duration, true);
}

void Animator::CrossFadeInFixedTime(std::string_view stateName, float seconds, int layer, float offset) {
  CrossFadeInFixedTime(StringToHash(stateName), seconds, layer, offset);
}

void Animator::CrossFadeInFixedTime(int hash, float seconds, int layer, float offset) {
  Request(hash, layer, "CrossFadeInFixedTime", offset, true, seconds, false);
}

bool Animator::HasState(int layer, int hash) const {
  const AnimatorControllerLayer* l = LayerAt(layer);
  return l && l->FindStateByHash(hash) >= 0;
}

AnimatorStateInfo Animator::GetCurrentAnimatorStateInfo(int layer) const {
  const AnimatorControllerLayer* l = LayerAt(layer);
  return l ? layers_[static_cast<std::size_t>(layer)].CurrentInfo(*l) : AnimatorStateInfo{};
}

AnimatorStateInfo Animator::GetNextAnimatorStateInfo(int layer) const {
  const AnimatorControllerLayer* l = LayerAt(layer);
  return l ? layers_[static_cast<std::size_t>(layer)].NextInfo(*l) : AnimatorStateInfo{};
}

bool Animator::IsInTransition(int layer) const {
  return LayerAt(layer) && layers_[static_cast<std::size_t>(layer)].inTransition();
}

// ---- Stepping ----------------------------------------------------------------------------------

void Animator::Update(float deltaTime) {
  if (!controller_ || !gameObject()) return;
  Sync();
  GameObject& root = *gameObject();
  const float dt = deltaTime * speed_;
  spans_.clear();
  pose_.Clear();
  for (int i = 0; i < layerCount(); ++i) {
    const AnimatorControllerLayer& layer = *LayerAt(i);
    AnimatorLayerPlayer& player = layers_[static_cast<std::size_t>(i)];
    // Layers step in index order on the same params_, so a trigger consumed by one is no longer
    // set for those after it.
    player.Step(layer, dt, params_, spans_);
    if (i == 0) {
      player.Evaluate(layer, pose_, binder_, root);
    } else {
      // An upper layer gets a pose of its own, so Overlay can weigh just the slots it sets and
      // keep the others from the layers below.
      layerPose_.Clear();
      player.Evaluate(layer, layerPose_, binder_, root);
      pose_.Overlay(layerPose_, player.weight, binder_, root);
    }
  }
  binder_.Apply(root, pose_);
  // The pose is written by now, so handlers see this step's transforms. When no played clip has
  // events, the copy below is spared.
  if (std::none_of(spans_.begin(), spans_.end(), [](const PlayedSpan& s) { return !s.clip->events().empty(); })) return;
  // Handlers may step this animator again or change its controller: fire from a copy.
  const std::vector<PlayedSpan> spans = spans_;
  // A handler may destroy the object, and this animator with it, so check before using root again.
  Ref<GameObject> alive(&root);
  for (const PlayedSpan& s : spans) {
    if (!alive) return;
    FireClipEvents(root, *s.clip, s.from, s.to, s.loop, s.includeStart);
  }
}

void Animator::OnEnable() {
  // Set only by OnDisable, so the first enabling keeps parameters and requests made before it.
  if (resetOnEnable_) {
    params_.ResetToDefaults();
    for (std::size_t i = 0; i < layers_.size(); ++i) layers_[i].Reset(controller_->layers()[i]);
    resetOnEnable_ = false;
  }
  AnimationDriver::Add(this);
}

void Animator::OnDisable() {
  AnimationDriver::Remove(this);
  // The reset itself waits for OnEnable, so state can still be read while disabled. keepState_
  // counts as it is now; changing it before the next enabling comes too late.
  resetOnEnable_ = !keepState_ && controller_;
}

}  // namespace Engine
