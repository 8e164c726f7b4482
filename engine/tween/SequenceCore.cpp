/*
 * Drives child tweens and callbacks from one play head. Placing keeps the items sorted by start
 * and grows the duration. A render turns the cycle time into a local time, then walks the items
 * forward or backward from where the previous render stopped. That remembered point decides what
 * was passed, so a rewind resets it.
 */
#include "engine/tween/SequenceCore.h"

#include <algorithm>

#include "engine/core/Log.h"

namespace Engine {

bool SequenceCore::Place(double at, const std::shared_ptr<TweenCore>& tween) {
  if (!tween || tween->killed || tween->started || tween->parent) {
    Debug::LogError("Sequence: only a new tween that is in no sequence can be added");
    return false;
  }
  // Anything that holds this sequence is itself nested and cannot be placed: only itself is left.
  if (tween.get() == this) {
    Debug::LogError("Sequence: a sequence cannot hold itself");
    return false;
  }
  if (tween->loops < 0) {
    Debug::LogWarning("Sequence: a tween in a sequence cannot loop for ever; it plays once");
    tween->loops = 1;
  }
  tween->parent = this;
  Insert({at, tween, {}});
  return true;
}

void SequenceCore::PlaceCallback(double at, std::function<void()> callback) { Insert({at, nullptr, std::move(callback)}); }

void SequenceCore::Insert(Item item) {
  const auto where = std::upper_bound(items_.begin(), items_.end(), item.start,
                                      [](double at, const Item& i) { return at < i.start; });
  lastStart = item.start;
  duration = std::max(duration, item.end());
  items_.insert(where, std::move(item));
}

void SequenceCore::ShiftAll(double seconds) {
  for (Item& i : items_) i.start += seconds;
  duration += seconds;
  lastStart += seconds;
}

void SequenceCore::Render(int c, double at) {
  // Odd Yoyo cycles run mirrored: with duration 1, 0.25 s into cycle 1 is local time 0.75.
  const double local = loopType == LoopType::Yoyo && (c & 1) ? duration - at : at;
  const double from = prevLocal_;
  prevLocal_ = local;
  if (local >= from) {
    Forward(from, local);
  } else {
    Backward(from, local);
  }
}

void SequenceCore::Forward(double from, double to) {
  for (std::size_t n = 0; n < items_.size() && !killed; ++n) {
    const Item i = items_[n];  // a callback may kill this sequence; hold the item
    if (i.tween) {
      // A child already brought to its end is not moved again. With start 0.5 and end 1, a step
      // from 0.75 to 1.25 sends it to 0.5.
      if (to >= i.start && from < i.end()) i.tween->Goto(std::min(to, i.end()) - i.start);
    } else if (from < i.start && i.start <= to && i.callback && !TweenCallbacksMuted()) {
      i.callback();
    }
  }
}

void SequenceCore::Backward(double from, double to) {
  for (std::size_t n = items_.size(); n-- > 0 && !killed;) {
    const Item i = items_[n];
    if (i.tween) {
      // The start compares strictly with the point being left, so a callback at the Yoyo turning
      // point, fired on arrival, does not fire again on the turn.
      if (to < i.end() && from > i.start) i.tween->Goto(std::max(to - i.start, 0.0));
    } else if (to <= i.start && i.start < from && i.callback && !TweenCallbacksMuted()) {
      i.callback();
    }
  }
}

void SequenceCore::BeginCycle(int) {
  if (loopType == LoopType::Yoyo) return;
  MuteTweenCallbacks mute;
  RenderStart();
}

void SequenceCore::RenderStart() {
  // Last to first, because children may share a value: for 0 to 1 and then 1 to 2, the first child
  // must write last and leave 0.
  for (std::size_t n = items_.size(); n-- > 0;)
    if (items_[n].tween && items_[n].tween->started) items_[n].tween->Rewind(true);
  // Below zero, so that a callback at 0 counts as passed again.
  prevLocal_ = -1;
}

void SequenceCore::KillChildren(bool silently) {
  for (Item& i : items_) {
    if (!i.tween) continue;
    if (silently) {
      i.tween->KillSilently();
    } else {
      i.tween->Kill();
    }
  }
}

}  // namespace Engine
