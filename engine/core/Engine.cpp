/*
 * Runs the engine's frames and keeps the callbacks that other facilities hang on them. Tick takes
 * time, the main-thread queue, scenes, behaviours and routines through one fixed sequence, and at
 * set points runs the frame hooks registered there. All registrations sit in one process-wide
 * Hooks record, whose single counter supplies the handles. Shutdown ends the running work;
 * ResetForTests builds on it, then puts clocks and settings back while the registrations stay.
 */
#include "engine/core/Engine.h"

#include <algorithm>
#include <array>
#include <memory>
#include <vector>

#include "engine/core/Application.h"
#include "engine/core/MainThread.h"
#include "engine/core/Routine.h"
#include "engine/core/SceneManager.h"
#include "engine/core/Time.h"
#include "engine/core/WallClock.h"
#include "engine/core/World.h"

namespace Engine {
namespace {

struct Hook {
  EventHandle handle;
  FrameHook where;
  int order;
  std::function<void()> fn;
};

using HookRun = std::vector<std::function<void()>>;
constexpr std::size_t kFrameHookPoints = static_cast<std::size_t>(FrameHook::EndOfFrame) + 1;

struct Hooks {
  std::vector<Hook> frame;
  // What each hook point runs, made again only after hooks change, so a steady frame allocates nothing.
  std::array<std::shared_ptr<const HookRun>, kFrameHookPoints> runs;
  std::vector<std::pair<EventHandle, std::function<void()>>> reset;
  std::vector<std::pair<EventHandle, std::function<void()>>> shutdown;
  EventHandle next = 0;
};

Hooks& H() {
  static Hooks h;
  return h;
}

void RunHooks(FrameHook where) {
  std::shared_ptr<const HookRun>& cached = H().runs[static_cast<std::size_t>(where)];
  if (!cached) {
    auto run = std::make_shared<HookRun>();
    for (const Hook& h : H().frame)
      if (h.where == where) run->push_back(h.fn);
    cached = std::move(run);
  }
  // Held by this pass: a hook may add or remove hooks, which makes the next pass's list.
  const std::shared_ptr<const HookRun> run = cached;
  // A hook removed during this pass is still in the held list and runs if its turn has not come.
  for (const auto& fn : *run) fn();
}

void HooksChanged() { H().runs.fill(nullptr); }

// Hooks stay registered afterwards and Shutdown calls this twice, so each one must bear being run
// again.
void RunShutdownHooks() {
  // Copied: a hook runs application code, which may register hooks of its own.
  auto hooks = H().shutdown;
  for (auto& [handle, fn] : hooks) fn();
}

}  // namespace

EventHandle AddFrameHook(FrameHook where, std::function<void()> fn, int order) {
  Hooks& h = H();
  // The counter rises before use, so handles start at 1 and 0 is not issued.
  h.frame.push_back({++h.next, where, order, std::move(fn)});
  // Stable, so hooks of equal order run as registered: orders 0, 5, 0 run first, third, second.
  std::stable_sort(h.frame.begin(), h.frame.end(), [](const Hook& a, const Hook& b) { return a.order < b.order; });
  HooksChanged();
  return h.next;
}

void RemoveFrameHook(EventHandle handle) {
  if (std::erase_if(H().frame, [handle](const Hook& h) { return h.handle == handle; }) > 0) HooksChanged();
}

EventHandle AddResetHook(std::function<void()> fn) {
  Hooks& h = H();
  h.reset.emplace_back(++h.next, std::move(fn));
  return h.next;
}

EventHandle AddShutdownHook(std::function<void()> fn) {
  Hooks& h = H();
  h.shutdown.emplace_back(++h.next, std::move(fn));
  return h.next;
}

void Tick() {
  static bool bound = false;
  if (!bound) {
    MainThread::BindToCurrentThread();
    bound = true;
  }
  Time::BeginFrame();
  MainThread::Drain();
  Screen::FrameStart();
  SceneManager::ProcessFrame();
  RunHooks(FrameHook::FrameStart);

  World::RunStarts();
  // Leftover time carries over: with 0.02 s steps and 0.05 s frames, the first frame runs 2 steps
  // and keeps 0.01 s, the next has 0.06 s and runs 3.
  while (Time::NextFixedStep()) {
    World::RunUpdate(UpdateKind::Fixed);
    RunHooks(FrameHook::FixedStep);
    RoutineRunner::Step(FramePhase::FixedUpdate);
  }
  Time::EndFixedSteps();

  // A second pass, for behaviours that the fixed steps added or enabled: they get Start before the
  // Update below.
  World::RunStarts();
  World::RunUpdate(UpdateKind::Update);
  RoutineRunner::Step(FramePhase::Update);
  RunHooks(FrameHook::AfterUpdate);

  World::RunUpdate(UpdateKind::Late);
  RunHooks(FrameHook::AfterLate);

  Time::SetEndOfFrame(true);
  RoutineRunner::Step(FramePhase::EndOfFrame);
  RunHooks(FrameHook::EndOfFrame);
  Time::SetEndOfFrame(false);
  World::FlushDestroys();
}

void Shutdown() {
  RunShutdownHooks();
  RoutineRunner::StopEverything();
  SceneManager::Reset();
  World::FlushDestroys();
  RunShutdownHooks();
}

void ResetForTests() {
  Shutdown();
  World::Reset();
  MainThread::Drain();
  for (auto& [handle, fn] : H().reset) fn();
  Time::Reset();
  Application::Reset();
  Screen::Reset();
  WallClock::Reset();
}

}  // namespace Engine
