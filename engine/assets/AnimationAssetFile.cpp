/*
 * Reads clips, controllers and override controllers from JSON in two stages: Parse fills plain
 * wire records that mirror the text, then the readers check them and build the engine's objects.
 * Names of modes and types go through the Lookup tables, and names of other assets through Resolve
 * and the caller's resolver. The first problem ends the read with a Status, and the half-built
 * object is dropped with its shared_ptr. In a controller, parameters are read before layers, and a
 * layer's states before its transitions, because the later parts are checked against the earlier
 * ones.
 */
#include "engine/assets/AnimationAssetFile.h"

#include <algorithm>
#include <set>
#include <vector>

#include "engine/anim/AnimationClip.h"
#include "engine/anim/AnimatorOverrideController.h"
#include "engine/anim/RuntimeAnimatorController.h"
#include "engine/json/Json.h"

namespace Engine {
namespace {

// ---- wire records ------------------------------------------------------------------------------

struct WireCurve {
  std::string path, type = "Transform", property;
  // One inner list per key; AddCurve checks its length, as the type allows any number of floats.
  std::vector<std::vector<float>> keys;
  std::string preWrapMode = "ClampForever", postWrapMode = "ClampForever";
};
struct WireEvent {
  float time = 0;
  std::string functionName, stringParameter;
  float floatParameter = 0;
  int intParameter = 0;
};
// Enumerations stay text in the wire records, so that an unknown name can be reported by Lookup
// with the name in the message.
struct WireClip {
  float frameRate = 60;
  std::string wrapMode = "Default";
  bool legacy = false;
  std::vector<WireCurve> curves;
  std::vector<WireEvent> events;
};
struct WireParameter {
  std::string name, type;
  float defaultFloat = 0;
  int defaultInt = 0;
  bool defaultBool = false;
};
struct WireCondition {
  std::string mode, parameter;
  float threshold = 0;
};
// The initial values repeat those of AnimatorStateTransition. Transition copies these fields
// across whether or not the file set them, so a default changed in one place must be changed in
// the other.
struct WireTransition {
  std::string destination;
  std::vector<WireCondition> conditions;
  bool hasExitTime = false;
  float exitTime = 0.75f, duration = 0.25f;
  bool hasFixedDuration = true;
  float offset = 0;
  bool canTransitionToSelf = true;
};
struct WireState {
  // motion is the name of a clip for the resolver; empty means a state without a clip.
  std::string name, motion;
  float speed = 1;
  bool loop = false;
  std::string tag;
  std::vector<WireTransition> transitions;
};
struct WireLayer {
  std::string name;
  float defaultWeight = 1;
  // Empty leaves the layer starting in its first state.
  std::string defaultState;
  std::vector<WireState> states;
  std::vector<WireTransition> anyStateTransitions;
};
struct WireController {
  std::vector<WireParameter> parameters;
  std::vector<WireLayer> layers;
};
struct WireOverride {
  // original is the name of a clip the base controller plays, not of a state; clip names the
  // replacement and may be empty.
  std::string original, clip;
};
struct WireOverrideController {
  std::string controller;
  std::vector<WireOverride> overrides;
};

// Ties each JSON key to its member. A new member of a wire record needs an entry here as well, and
// a line in the reader that copies it into the engine's object.
constexpr auto JsonFields(JsonTag<WireCurve>) {
  return std::tuple{JsonField("path", &WireCurve::path), JsonField("type", &WireCurve::type),
                    JsonField("property", &WireCurve::property, JsonPresence::Required),
                    JsonField("keys", &WireCurve::keys, JsonPresence::Required),
                    JsonField("preWrapMode", &WireCurve::preWrapMode), JsonField("postWrapMode", &WireCurve::postWrapMode)};
}
constexpr auto JsonFields(JsonTag<WireEvent>) {
  return std::tuple{JsonField("time", &WireEvent::time), JsonField("functionName", &WireEvent::functionName, JsonPresence::Required),
                    JsonField("stringParameter", &WireEvent::stringParameter),
                    JsonField("floatParameter", &WireEvent::floatParameter), JsonField("intParameter", &WireEvent::intParameter)};
}
constexpr auto JsonFields(JsonTag<WireClip>) {
  return std::tuple{JsonField("frameRate", &WireClip::frameRate), JsonField("wrapMode", &WireClip::wrapMode),
                    JsonField("legacy", &WireClip::legacy), JsonField("curves", &WireClip::curves),
                    JsonField("events", &WireClip::events)};
}
constexpr auto JsonFields(JsonTag<WireParameter>) {
  return std::tuple{JsonField("name", &WireParameter::name, JsonPresence::Required),
                    JsonField("type", &WireParameter::type, JsonPresence::Required),
                    JsonField("defaultFloat", &WireParameter::defaultFloat), JsonField("defaultInt", &WireParameter::defaultInt),
                    JsonField("defaultBool", &WireParameter::defaultBool)};
}
constexpr auto JsonFields(JsonTag<WireCondition>) {
  return std::tuple{JsonField("mode", &WireCondition::mode, JsonPresence::Required),
                    JsonField("parameter", &WireCondition::parameter, JsonPresence::Required),
                    JsonField("threshold", &WireCondition::threshold)};
}
// Only the destination is required, so a transition can be written with its target alone.
constexpr auto JsonFields(JsonTag<WireTransition>) {
  return std::tuple{JsonField("destination", &WireTransition::destination, JsonPresence::Required),
                    JsonField("conditions", &WireTransition::conditions), JsonField("hasExitTime", &WireTransition::hasExitTime),
                    JsonField("exitTime", &WireTransition::exitTime), JsonField("duration", &WireTransition::duration),
                    JsonField("hasFixedDuration", &WireTransition::hasFixedDuration),
                    JsonField("offset", &WireTransition::offset),
                    JsonField("canTransitionToSelf", &WireTransition::canTransitionToSelf)};
}
constexpr auto JsonFields(JsonTag<WireState>) {
  return std::tuple{JsonField("name", &WireState::name, JsonPresence::Required), JsonField("motion", &WireState::motion),
                    JsonField("speed", &WireState::speed), JsonField("loop", &WireState::loop),
                    JsonField("tag", &WireState::tag), JsonField("transitions", &WireState::transitions)};
}
constexpr auto JsonFields(JsonTag<WireLayer>) {
  return std::tuple{JsonField("name", &WireLayer::name, JsonPresence::Required),
                    JsonField("defaultWeight", &WireLayer::defaultWeight), JsonField("defaultState", &WireLayer::defaultState),
                    JsonField("states", &WireLayer::states), JsonField("anyStateTransitions", &WireLayer::anyStateTransitions)};
}
// A controller without "layers" is refused, while one without "parameters" is accepted.
constexpr auto JsonFields(JsonTag<WireController>) {
  return std::tuple{JsonField("parameters", &WireController::parameters),
                    JsonField("layers", &WireController::layers, JsonPresence::Required)};
}
constexpr auto JsonFields(JsonTag<WireOverride>) {
  return std::tuple{JsonField("original", &WireOverride::original, JsonPresence::Required),
                    JsonField("clip", &WireOverride::clip)};
}
constexpr auto JsonFields(JsonTag<WireOverrideController>) {
  return std::tuple{JsonField("controller", &WireOverrideController::controller, JsonPresence::Required),
                    JsonField("overrides", &WireOverrideController::overrides)};
}

// ---- names of the engine's enumerations ------------------------------------------------------

template <class E>
struct Named {
  std::string_view name;
  E value;
};
// Once and Clamp are one value, so either name in a file gives the same mode.
constexpr Named<WrapMode> kWrapModes[] = {{"Default", WrapMode::Default}, {"Once", WrapMode::Once},
                                          {"Clamp", WrapMode::Clamp},     {"Loop", WrapMode::Loop},
                                          {"PingPong", WrapMode::PingPong}, {"ClampForever", WrapMode::ClampForever}};
constexpr Named<AnimatorControllerParameterType> kParameterTypes[] = {
    {"Float", AnimatorControllerParameterType::Float}, {"Int", AnimatorControllerParameterType::Int},
    {"Bool", AnimatorControllerParameterType::Bool}, {"Trigger", AnimatorControllerParameterType::Trigger}};
constexpr Named<AnimatorConditionMode> kConditionModes[] = {
    {"If", AnimatorConditionMode::If},         {"IfNot", AnimatorConditionMode::IfNot},
    {"Greater", AnimatorConditionMode::Greater}, {"Less", AnimatorConditionMode::Less},
    {"Equals", AnimatorConditionMode::Equals}, {"NotEqual", AnimatorConditionMode::NotEqual}};

Status Bad(std::string message) { return Status(StatusCode::Malformed, std::move(message)); }

// Finds a name by exact, case-sensitive match. The table's size N is deduced from the array, so
// rows can be added freely. On failure out is left untouched and the message says what kind of
// name was sought.
template <class E, std::size_t N>
Status Lookup(const Named<E> (&table)[N], std::string_view name, const char* what, E& out) {
  for (const Named<E>& n : table)
    if (n.name == name) {
      out = n.value;
      return {};
    }
  return Bad(std::string("no ") + what + " is named '" + std::string(name) + "'");
}

// Loads an asset by name and checks its type. An empty resolver counts as finding nothing. The
// typed pointer shares ownership with the one found, so no asset is copied.
template <class T>
Result<std::shared_ptr<T>> Resolve(const AssetResolver& resolve, std::string_view name, const char* what) {
  std::shared_ptr<Object> found = resolve ? resolve(name) : nullptr;
  auto typed = std::dynamic_pointer_cast<T>(found);
  // A missing asset and one of another type both end here, as the cast gives null for each; found
  // tells them apart in the message.
  if (!typed)
    return Status(StatusCode::NotFound, std::string("no ") + what + " '" + std::string(name) + "'" +
                                            (found ? " (an asset of another type has that name)" : ""));
  return typed;
}

// ---- clips ---------------------------------------------------------------------------------------

Status AddCurve(AnimationClip& clip, const WireCurve& w) {
  std::vector<Keyframe> keys;
  for (const std::vector<float>& k : w.keys) {
    // A key [0.5, 1] is time 0.5 and value 1; [0.5, 1, 0, 0] adds an in and an out slope of 0.
    // Lists of one, three or more than four numbers are refused.
    if (k.size() == 2) keys.emplace_back(k[0], k[1]);
    else if (k.size() == 4) keys.emplace_back(k[0], k[1], k[2], k[3]);
    else return Bad("curve " + w.path + "." + w.property + ": a key is [time, value] or [time, value, in, out]");
  }
  AnimationCurve curve(std::move(keys));
  WrapMode pre{}, post{};
  if (Status s = Lookup(kWrapModes, w.preWrapMode, "wrap mode", pre); !s.ok()) return s;
  if (Status s = Lookup(kWrapModes, w.postWrapMode, "wrap mode", post); !s.ok()) return s;
  curve.SetPreWrapMode(pre);
  curve.SetPostWrapMode(post);
  if (w.type == "Transform") {
    // The channel itself is not kept here; parsing it only shows that the property exists, so that
    // a misspelt name is reported instead of being passed to SetCurve.
    if (CurveBinding::ParseChannel(w.property) == TransformChannel::None)
      return Bad("curve " + w.path + ": no Transform property '" + w.property + "'");
    clip.SetCurve<Transform>(w.path, w.property, std::move(curve));
  } else if (w.type == "GameObject") {
    if (w.property != "m_IsActive") return Bad("curve " + w.path + ": no GameObject property '" + w.property + "'");
    clip.SetCurve<GameObject>(w.path, w.property, std::move(curve));
  } else {
    // Component curves need the component's type in code; files name none.
    return Bad("curve " + w.path + ": curves of type '" + w.type + "' are not read from files");
  }
  return {};
}

// ---- controllers -------------------------------------------------------------------------------

class ControllerReader {
 public:
  ControllerReader(const WireController& wire, const AssetResolver& resolve) : wire_(wire), resolve_(resolve) {}

  // Parameters come first: the conditions inside the layers are checked against parameters_, which
  // is complete only after this loop.
  Status Into(RuntimeAnimatorController& c) {
    for (const WireParameter& p : wire_.parameters) {
      AnimatorControllerParameterType type{};
      if (Status s = Lookup(kParameterTypes, p.type, "parameter type", type); !s.ok()) return s;
      // insert reports false for a name already in the set, so a repeat is refused before a second
      // parameter is added.
      if (!parameters_.insert(p.name).second) return Bad("the parameter '" + p.name + "' repeats");
      AnimatorControllerParameter& added = c.AddParameter(p.name, type);
      added.defaultFloat = p.defaultFloat, added.defaultInt = p.defaultInt, added.defaultBool = p.defaultBool;
    }
    // The new layer is added empty and filled in place through the reference AddLayer returns.
    for (const WireLayer& l : wire_.layers)
      if (Status s = Layer(l, c.AddLayer(l.name)); !s.ok()) return s;
    return {};
  }

 private:
  // Works in three steps: all states, then the default state, then the transitions.
  Status Layer(const WireLayer& w, AnimatorControllerLayer& layer) {
    layer.defaultWeight = w.defaultWeight;
    for (const WireState& s : w.states) {
      // Names must be unique in a layer, since transitions and the default state find their state
      // by name and FindState would only ever return the first. Two layers may use the same name.
      if (layer.FindState(s.name) >= 0) return Bad("layer '" + w.name + "': the state '" + s.name + "' repeats");
      std::shared_ptr<AnimationClip> motion;
      if (!s.motion.empty()) {
        auto clip = Resolve<AnimationClip>(resolve_, s.motion, "animation clip");
        // The code is kept and only the message is extended, so a missing clip is still NotFound
        // to the caller.
        if (!clip) return Status(clip.status().code(), "state '" + s.name + "': " + clip.status().message());
        motion = std::move(*clip);
      }
      AnimatorState& state = layer.AddState(s.name, std::move(motion));
      // loop replaces the value AddState took from the clip, so the file's setting decides even
      // when the clip itself loops.
      state.speed = s.speed, state.loop = s.loop, state.tag = s.tag;
    }
    if (!w.defaultState.empty()) {
      // Checked after all states are in, so the default may be any of them, not just one listed
      // early.
      if (layer.FindState(w.defaultState) < 0) return Bad("layer '" + w.name + "': no default state '" + w.defaultState + "'");
      layer.defaultState = w.defaultState;
    }
    // A second pass over the states, because a transition may lead to a state listed later: with
    // "Idle" before "Run", the way from Idle to Run would be refused if it were read along with
    // Idle.
    for (const WireState& s : w.states)
      for (const WireTransition& t : s.transitions)
        if (Status e = Transition(layer, t, layer.AddTransition(s.name, t.destination)); !e.ok()) return e;
    for (const WireTransition& t : w.anyStateTransitions)
      if (Status e = Transition(layer, t, layer.AddAnyStateTransition(t.destination)); !e.ok()) return e;
    return {};
  }

  // Fills t, which is already part of the layer when this runs. A refusal here leaves it
  // incomplete, which does no harm because ReadController then returns the Status and not the
  // controller.
  Status Transition(const AnimatorControllerLayer& layer, const WireTransition& w, AnimatorStateTransition& t) {
    // The search covers this layer alone, so a transition cannot lead into another one.
    if (layer.FindState(w.destination) < 0) return Bad("a transition goes to no state '" + w.destination + "'");
    t.hasExitTime = w.hasExitTime, t.exitTime = w.exitTime, t.duration = w.duration;
    t.hasFixedDuration = w.hasFixedDuration, t.offset = w.offset, t.canTransitionToSelf = w.canTransitionToSelf;
    for (const WireCondition& c : w.conditions) {
      AnimatorCondition condition;
      if (Status s = Lookup(kConditionModes, c.mode, "condition mode", condition.mode); !s.ok()) return s;
      // Names are compared exactly, and a parameter of any layer's use will do, as parameters
      // belong to the whole controller.
      if (!parameters_.contains(c.parameter)) return Bad("a condition names no parameter '" + c.parameter + "'");
      condition.parameter = c.parameter;
      condition.threshold = c.threshold;
      // Added only once its mode and parameter have been checked.
      t.conditions.push_back(std::move(condition));
    }
    return {};
  }

  // Both are references, so the record and the resolver must outlive the reader; ReadController
  // uses it as a temporary within one statement.
  const WireController& wire_;
  const AssetResolver& resolve_;
  // The names read so far, used both to refuse repeats and to check conditions.
  std::set<std::string> parameters_;
};

// Reads the text into a wire record. Whatever code the JSON reader fails with becomes Malformed,
// and its full text is kept as the message.
template <class T>
Result<T> Parse(std::string_view json) {
  auto wire = Json::FromJson<T>(json);
  if (!wire) return Status(StatusCode::Malformed, wire.status().ToString());
  return wire;
}

}  // namespace

// The text holds no name for the clip, so the caller supplies it.
Result<std::shared_ptr<AnimationClip>> AnimationAssetFile::ReadClip(std::string_view json, std::string name) {
  auto wire = Parse<WireClip>(json);
  if (!wire) return wire.status();
  auto clip = std::make_shared<AnimationClip>(std::move(name));
  // Needs no initial value: Lookup sets it on success, and a failure returns before it is read.
  WrapMode mode;
  if (Status s = Lookup(kWrapModes, wire->wrapMode, "wrap mode", mode); !s.ok()) return s;
  clip->SetWrapMode(mode);
  clip->SetFrameRate(wire->frameRate);
  clip->SetLegacy(wire->legacy);
  for (const WireCurve& c : wire->curves)
    if (Status s = AddCurve(*clip, c); !s.ok()) return s;
  std::vector<AnimationEvent> events;
  for (const WireEvent& e : wire->events)
    events.push_back({e.time, e.functionName, e.stringParameter, e.floatParameter, e.intParameter});
  clip->SetEvents(std::move(events));
  return clip;
}

Result<std::shared_ptr<RuntimeAnimatorController>> AnimationAssetFile::ReadController(std::string_view json,
                                                                                      std::string name,
                                                                                      const AssetResolver& resolve) {
  auto wire = Parse<WireController>(json);
  if (!wire) return wire.status();
  auto controller = std::make_shared<RuntimeAnimatorController>(std::move(name));
  // Into writes straight into the new controller, which is handed out only if all of it was read.
  if (Status s = ControllerReader(*wire, resolve).Into(*controller); !s.ok()) return s;
  return controller;
}

Result<std::shared_ptr<AnimatorOverrideController>> AnimationAssetFile::ReadOverrideController(
    std::string_view json, std::string name, const AssetResolver& resolve) {
  auto wire = Parse<WireOverrideController>(json);
  if (!wire) return wire.status();
  // The base must load first, because the overrides below are checked against the clips it lists.
  auto base = Resolve<RuntimeAnimatorController>(resolve, wire->controller, "animator controller");
  if (!base) return base.status();
  auto controller = std::make_shared<AnimatorOverrideController>(std::move(*base));
  controller->SetName(std::move(name));
  for (const WireOverride& o : wire->overrides) {
    const auto& pairs = controller->GetOverrides();
    // Matched by clip name: {"original": "Idle", "clip": "wave"} needs a clip called "Idle" among
    // the pairs, whatever the states that play it are called.
    const bool known = std::any_of(pairs.begin(), pairs.end(), [&](const auto& p) { return p.first->name() == o.original; });
    if (!known) return Bad("the controller has no clip '" + o.original + "' to override");
    // Stays null when the file gives no replacement, and SetClip is then called with null for that
    // original.
    std::shared_ptr<AnimationClip> clip;
    if (!o.clip.empty()) {
      auto found = Resolve<AnimationClip>(resolve, o.clip, "animation clip");
      // Returned before SetClip, so a replacement that cannot be loaded fails the whole read
      // instead of being skipped.
      if (!found) return found.status();
      clip = std::move(*found);
    }
    controller->SetClip(o.original, std::move(clip));
  }
  return controller;
}

}  // namespace Engine
