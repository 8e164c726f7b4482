/*
 * Stamps a wait with the moment it begins, then answers in each later phase whether the waiter may
 * resume.
 */
#include "engine/core/Wait.h"

#include "engine/core/Time.h"

namespace Engine {

Wait Wait::Begin(Kind kind, double seconds, std::function<bool()> predicate) {
  Wait w;
  w.kind = kind;
  w.predicate = std::move(predicate);
  w.frame = Time::frameCount();
  w.beganAtEndOfFrame = Time::inEndOfFrame();
  if (kind == Kind::Seconds) w.due = Time::timeAsDouble() + seconds;
  if (kind == Kind::SecondsRealtime) w.due = Time::realtimeSinceStartupAsDouble() + seconds;
  return w;
}

bool Wait::Ready(FramePhase phase) const {
  // Strictly later, so even a wait of zero seconds lasts until the next frame's Update.
  const bool laterFrame = Time::frameCount() > frame;
  switch (kind) {
    case Kind::NextFrame: return phase == FramePhase::Update && laterFrame;
    case Kind::Seconds: return phase == FramePhase::Update && laterFrame && Time::timeAsDouble() >= due;
    case Kind::SecondsRealtime:
      return phase == FramePhase::Update && laterFrame &&
             Time::realtimeSinceStartupAsDouble() >= due;
    // The phase and frame tests come first, so the predicate does not run in other phases or in
    // the starting frame.
    case Kind::Until: return phase == FramePhase::Update && laterFrame && predicate();
    case Kind::While: return phase == FramePhase::Update && laterFrame && !predicate();
    // A wait begun during the end-of-frame phase skips to the next frame's.
    case Kind::EndOfFrame: return phase == FramePhase::EndOfFrame && (laterFrame || !beganAtEndOfFrame);
    case Kind::FixedUpdate: return phase == FramePhase::FixedUpdate;
  }
  return false;
}

}  // namespace Engine
