/*
 * Collects the events whose normalized time falls in the step just played, then hands them one by
 * one to the receivers among the target's components.
 */
#include "engine/anim/EventDispatch.h"

#include <cmath>
#include <vector>

#include "engine/core/Log.h"
#include "engine/core/Ref.h"

namespace Engine {
namespace {

bool InRange(double at, double from, double to, bool includeStart) {
  return (includeStart ? at >= from : at > from) && at <= to;
}

void Dispatch(const Ref<GameObject>& target, const AnimationClip& clip, const AnimationEvent& event) {
  // Handlers may add or remove components, so the loop below runs over a copy of the list.
  std::vector<Ref<Component>> components;
  for (Component* c : target->components()) components.emplace_back(c);
  bool taken = false;
  // The call stands left of ||, so later receivers still get the event after one has taken it.
  for (const Ref<Component>& c : components)
    if (auto* receiver = dynamic_cast<AnimationEventReceiver*>(c.get()))
      taken = receiver->OnAnimationEvent(event.functionName, event) || taken;
  if (!taken)
    Debug::LogError("AnimationEvent '" + event.functionName + "' of clip '" + clip.name() + "' on '" + target->name() +
                    "' has no receiver");
}

}  // namespace

void FireClipEvents(GameObject& target, const AnimationClip& clip, double from, double to, bool loop,
                    bool includeStart) {
  const double length = clip.length();
  if (clip.events().empty() || to < from) return;
  // Copied first: a handler may change the clip or the player, or destroy the object.
  std::vector<AnimationEvent> due;
  if (!loop || length <= 0.0) {
    for (const AnimationEvent& e : clip.events()) {
      const double at = length > 0.0 ? e.time / length : 0.0;
      if (InRange(at, from, to, includeStart) && at <= 1.0) due.push_back(e);
    }
  } else {
    // From 0.9 to 1.1 covers passes 0 and 1: an event at 0.95 fires in pass 0, one at 0.05 as 1.05
    // in pass 1.
    for (double pass = std::floor(from); pass <= std::floor(to); ++pass)
      for (const AnimationEvent& e : clip.events())
        if (InRange(pass + e.time / length, from, to, includeStart)) due.push_back(e);
  }
  Ref<GameObject> ref(&target);
  for (const AnimationEvent& e : due) {
    // Tested before each event, since the previous handler may have destroyed the object; the
    // remaining events are then dropped.
    if (!ref) return;
    Dispatch(ref, clip, e);
  }
}

}  // namespace Engine
