/*
 * Builds a timeline through chained calls: each one fetches the core with Building(), places a
 * tween, callback or gap at a time, and returns the same sequence. When Building() gives null the
 * call changes nothing, but the chain goes on.
 */
#include "engine/tween/Sequence.h"

#include <memory>

#include "engine/tween/SequenceCore.h"

namespace Engine {

Sequence Sequence::Create() {
  auto core = std::make_shared<SequenceCore>();
  return Sequence(Start(std::move(core)));
}

SequenceCore* Sequence::Building(const char* what) const {
  // The cast relies on the core being a SequenceCore, as Create() makes it.
  return static_cast<SequenceCore*>(Settable(what));
}

Sequence& Sequence::Append(Tween tween) {
  if (SequenceCore* s = Building("Append")) s->Place(s->duration, tween.core());
  return *this;
}

Sequence& Sequence::Join(Tween tween) {
  // Uses the stored lastStart instead of the current end, which is what separates Join from
  // Append.
  if (SequenceCore* s = Building("Join")) s->Place(s->lastStart, tween.core());
  return *this;
}

Sequence& Sequence::Insert(float at, Tween tween) {
  // Negative times, and NaN too, become 0.
  if (SequenceCore* s = Building("Insert")) s->Place(at > 0 ? at : 0, tween.core());
  return *this;
}

Sequence& Sequence::AppendInterval(float seconds) {
  if (SequenceCore* s = Building("AppendInterval"); s && seconds > 0) s->duration += seconds;
  return *this;
}

Sequence& Sequence::PrependInterval(float seconds) {
  if (SequenceCore* s = Building("PrependInterval"); s && seconds > 0) s->ShiftAll(seconds);
  return *this;
}

Sequence& Sequence::AppendCallback(std::function<void()> callback) {
  if (SequenceCore* s = Building("AppendCallback")) s->PlaceCallback(s->duration, std::move(callback));
  return *this;
}

Sequence& Sequence::InsertCallback(float at, std::function<void()> callback) {
  if (SequenceCore* s = Building("InsertCallback")) s->PlaceCallback(at > 0 ? at : 0, std::move(callback));
  return *this;
}

}  // namespace Engine
