#include "plimora/backend/FrameTimeout.h"

#include <algorithm>
#include <vector>

#include "engine/core/Engine.h"
#include "engine/core/Time.h"

namespace Plimora::Network {

struct FrameTimeoutList {
  std::vector<FrameTimeout*> live;

  static FrameTimeoutList& Get() {
    static FrameTimeoutList list;
    static bool hooked = [] {
      Engine::AddFrameHook(Engine::FrameHook::FrameStart, [] { Get().Step(); });
      // Waits of a finished test are never resumed; their timeouts must not fire into the next one.
      Engine::AddResetHook([] { Get().live.clear(); });
      return true;
    }();
    (void)hooked;
    return list;
  }

  void Step() {
    const double step = std::min(Engine::Time::unscaledDeltaTime(), Engine::Time::maximumDeltaTime());
    // Firing cancels the source, whose callbacks may end other waits: walk a copy.
    std::vector<FrameTimeout*> now = live;
    for (FrameTimeout* t : now) {
      if (std::find(live.begin(), live.end(), t) != live.end()) t->Advance(step);
    }
  }
};

FrameTimeout::FrameTimeout(double seconds) : limit_(seconds) { FrameTimeoutList::Get().live.push_back(this); }

FrameTimeout::~FrameTimeout() { std::erase(FrameTimeoutList::Get().live, this); }

void FrameTimeout::Advance(double step) {
  if (fired_) return;
  elapsed_ += step;
  if (elapsed_ + 1e-9 < limit_) return;
  fired_ = true;
  source_.Cancel();
}

}  // namespace Plimora::Network
