/*
 * Keeps one current code and turns calls into entered and left reports. Leave holds leaving_ true
 * until its report ends; calls to Use, In, Out and OutOf made meanwhile queue themselves in
 * waiting_, and Drain replays them afterwards.
 */
#include "plimora/backend/UsageReport.h"

namespace Plimora::Network {

void UsageReport::Use(const std::string& code) {
  // Captures the code by value, since the caller's string may be gone by the replay, which
  // compares it with whatever is current then.
  if (leaving_) return waiting_.push_back([this, code] { Use(code); });
  if (code == current_) return;
  if (current_.empty()) return In(code);
  Leave(code, {});
}

void UsageReport::In(const std::string& code) {
  if (leaving_) return waiting_.push_back([this, code] { In(code); });
  send_(code, kEntered, {});
  current_ = code;
}

void UsageReport::Out(std::function<void()> onFinishAction) {
  if (leaving_) return waiting_.push_back([this, action = std::move(onFinishAction)] { Out(action); });
  if (current_.empty()) return;
  Leave(std::nullopt, std::move(onFinishAction));
}

void UsageReport::OutOf(const std::string& code) {
  if (leaving_) return waiting_.push_back([this, code] { OutOf(code); });
  if (code.empty() || code != current_) return;
  Leave(std::nullopt, {});
}

// leaving_ is not reset, so calls made after Clear still wait for a leave in flight.
void UsageReport::Clear() {
  current_.clear();
  waiting_.clear();
  ++generation_;
}

void UsageReport::Leave(std::optional<std::string> enterNext, std::function<void()> onFinishAction) {
  leaving_ = true;
  const unsigned generation = generation_;
  send_(current_, kLeft, [this, generation, enterNext = std::move(enterNext), action = std::move(onFinishAction)] {
    // Must come before In, which would otherwise queue itself instead of reporting.
    leaving_ = false;
    if (generation == generation_) {
      current_.clear();
      if (enterNext) In(*enterNext);
    }
    if (action) action();
    Drain();
  });
}

void UsageReport::Drain() {
  while (!leaving_ && !waiting_.empty()) {
    // Taken off the queue before it runs, because the step may change the queue. If it starts a
    // leave, the loop ends and that leave's Drain goes on with the rest.
    std::function<void()> step = std::move(waiting_.front());
    waiting_.pop_front();
    step();
  }
}

}  // namespace Plimora::Network
