/*
 * Runs coroutines step by step and owns their frames from Start until they end or are stopped.
 * Start and Step go through Resume, which runs a routine to its next wait; stopping marks an
 * entry, and Sweep destroys the marked frames. Awaiting links a routine and its nested one through
 * their promises, so Step can reach the innermost one from the top.
 */
#include "engine/core/Routine.h"

#include <algorithm>
#include <vector>

#include "engine/core/Behaviour.h"
#include "engine/core/Log.h"
#include "engine/core/Ref.h"

namespace Engine {

Routine& Routine::operator=(Routine&& other) noexcept {
  if (this != &other) {
    if (handle_) handle_.destroy();
    handle_ = other.handle_;
    other.handle_ = {};
  }
  return *this;
}

Routine::~Routine() {
  // A nested Routine held in the frame, such as the temporary in a co_await, is destroyed along
  // with it, so destroying the top handle frees the chain below.
  if (handle_) handle_.destroy();
}

std::coroutine_handle<> Routine::await_suspend(Handle awaiter) noexcept {
  awaiter.promise().child = handle_;
  handle_.promise().parent = awaiter;
  return handle_;
}

void Routine::await_resume() {
  if (!handle_) return;
  // Unlinked first, so Leaf finds the awaiter again as the innermost routine; a stored exception
  // then goes on in the awaiter.
  if (auto parent = handle_.promise().parent) parent.promise().child = {};
  if (handle_.promise().exception) std::rethrow_exception(handle_.promise().exception);
}

namespace {

struct Entry {
  std::uint64_t id;
  Routine::Handle top;
  Ref<Behaviour> owner;
  // Tells a routine started without an owner from one whose owner is gone: the Ref reads null in
  // both cases.
  bool hasOwner;
  bool stopped = false;
};

struct RunnerState {
  std::vector<Entry> entries;
  std::uint64_t nextId = 0;
  int running = 0;  // > 0 while a routine is being resumed: frames are destroyed after the step
};

RunnerState& State() {
  static RunnerState s;
  return s;
}

Routine::Handle Leaf(Routine::Handle h) {
  while (h.promise().child) h = h.promise().child;
  return h;
}

void Finish(Entry& e) {
  if (e.top.done() && e.top.promise().exception) {
    try {
      std::rethrow_exception(e.top.promise().exception);
    } catch (const std::exception& ex) {
      Debug::LogException(std::string("routine failed: ") + ex.what());
    } catch (...) {
      Debug::LogException("routine failed");
    }
  }
  e.top.destroy();
  e.top = {};
}

void Sweep() {
  RunnerState& s = State();
  if (s.running > 0) return;
  for (Entry& e : s.entries)
    if (e.top && (e.stopped || e.top.done())) Finish(e);
  std::erase_if(s.entries, [](const Entry& e) { return !e.top; });
}

void Resume(std::size_t index, Routine::Handle h) {
  RunnerState& s = State();
  ++s.running;
  h.resume();
  --s.running;
  // The routine may have started others and moved the vector, so the entry is looked up afresh;
  // the index holds because Sweep erases nothing while running is above 0. The top is asked and
  // not h, whose frame may be gone once a nested routine ends.
  Entry& e = s.entries[index];
  if (e.top.done()) e.stopped = true;
}

}  // namespace

Coroutine RoutineRunner::Start(Routine routine, Behaviour* owner) {
  if (!routine.IsValid()) return {};
  RunnerState& s = State();
  Entry e{++s.nextId, routine.Release(), Ref<Behaviour>(owner), owner != nullptr};
  s.entries.push_back(e);
  Resume(s.entries.size() - 1, e.top);
  Sweep();
  return {e.id};
}

void RoutineRunner::Stop(Coroutine handle) {
  for (Entry& e : State().entries)
    if (e.id == handle.id) e.stopped = true;
  Sweep();
}

void RoutineRunner::StopAll(const Behaviour* owner) {
  // Entries whose owner is already gone are stopped along with the asked owner's; ownerless ones
  // are left running.
  for (Entry& e : State().entries)
    if (e.hasOwner && (e.owner.get() == owner || !e.owner)) e.stopped = true;
  Sweep();
}

void RoutineRunner::Step(FramePhase phase) {
  RunnerState& s = State();
  // Routines started during this step wait for the next one.
  const std::size_t count = s.entries.size();
  for (std::size_t i = 0; i < count; ++i) {
    Entry& e = s.entries[i];
    if (e.stopped || !e.top || e.top.done()) continue;
    if (e.hasOwner && !e.owner) {
      e.stopped = true;
      continue;
    }
    Routine::Handle leaf = Leaf(e.top);
    if (leaf.promise().wait.Ready(phase)) Resume(i, leaf);
  }
  Sweep();
}

std::size_t RoutineRunner::RunningCount() {
  return std::count_if(State().entries.begin(), State().entries.end(),
                       [](const Entry& e) { return e.top && !e.stopped; });
}

void RoutineRunner::StopEverything() {
  for (Entry& e : State().entries) e.stopped = true;
  Sweep();
}

}  // namespace Engine
