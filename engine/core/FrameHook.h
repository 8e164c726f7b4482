// The phases of one engine frame, in order. Facilities hook their per-frame work into them.
#pragma once

namespace Engine {

enum class UpdateKind { Fixed, Update, Late };

// Where a frame hook runs (see Engine::Tick for the whole order).
enum class FrameHook {
  FrameStart,   // after the main-thread queue and pending scene loads
  FixedStep,    // after each fixed step's FixedUpdate calls (physics)
  AfterUpdate,  // after Update and the routines (tasks, animation, tweens, audio)
  AfterLate,    // after LateUpdate (cameras, capture)
  EndOfFrame,   // after end-of-frame routines, before pending destroys
};

}  // namespace Engine
