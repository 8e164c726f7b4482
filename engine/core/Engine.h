// The frame loop. One Engine::Tick() is one frame:
//   1. time advances; the main-thread queue is drained; pending scene loads are applied;
//      FrameStart hooks
//   2. Start of newly enabled behaviours; fixed steps: FixedUpdate, FixedStep hooks (physics),
//      routines waiting for the fixed step
//   3. Update; routines (next frame, seconds, until/while); AfterUpdate hooks (tasks, animation, tweens)
//   4. LateUpdate; AfterLate hooks (cameras, capture)
//   5. end-of-frame routines and EndOfFrame hooks; then pending destroys complete
// Main thread only.
//
//   Engine::TestClock clock(1.0 / 30);
//   for (int i = 0; i < 30; ++i) Engine::Tick();   // one second of game time
#pragma once

#include <functional>

#include "engine/core/Event.h"
#include "engine/core/FrameHook.h"

namespace Engine {

void Tick();

// Facilities hook their per-frame work into the loop; lower order runs first within a hook point.
EventHandle AddFrameHook(FrameHook where, std::function<void()> fn, int order = 0);
void RemoveFrameHook(EventHandle handle);

// Work to undo when a test resets the engine (caches, schedulers of a facility).
EventHandle AddResetHook(std::function<void()> fn);

// Work to end when the engine shuts down (pending waits of a facility). Shutdown hooks run before
// the scene objects go, while what the ending work touches still exists, and once more after, for
// the work that the objects' teardown started.
EventHandle AddShutdownHook(std::function<void()> fn);

// Runs the shutdown hooks, destroys every scene object (their OnDisable and OnDestroy run) and stops
// all routines.
void Shutdown();

// Back to the state of a fresh process: no scenes, objects, routines or pending work; time at zero.
// Frame hooks stay registered; reset hooks run.
void ResetForTests();

}  // namespace Engine
