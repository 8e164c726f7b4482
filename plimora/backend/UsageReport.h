// UsageReport: where the signed-in user is in one usage log (the current space, or the current menu),
// and the reports of entering and leaving it. While a leave report is in flight, later calls wait and
// run in order when it ends, so every code entered is left exactly once and the replies' order cannot
// change which code ends up current. Owned by NetworkManager; main thread only.
#pragma once

#include <deque>
#include <functional>
#include <optional>
#include <string>
#include <string_view>

namespace Plimora::Network {

class UsageReport {
 public:
  // Posts one report; onFinish runs once when the request has ended, with success or failure.
  using Send = std::function<void(const std::string& code, std::string_view usageCode, std::function<void()> onFinish)>;

  static constexpr std::string_view kEntered = "2301";
  static constexpr std::string_view kLeft = "2302";

  explicit UsageReport(Send send) : send_(std::move(send)) {}

  const std::string& Current() const { return current_; }
  bool IsLeaving() const { return leaving_; }

  // The user is now in this code: leaves the current one first, then enters.
  void Use(const std::string& code);
  // Reports entering; the code becomes current at once.
  void In(const std::string& code);
  // Reports leaving the current code, clears it, then runs the action; nothing (and no action) without one.
  void Out(std::function<void()> onFinishAction);
  // Leaves only when the current code is this one.
  void OutOf(const std::string& code);
  // Forgets the current code and everything still waiting; a leave already sent still runs its action.
  void Clear();

 private:
  void Leave(std::optional<std::string> enterNext, std::function<void()> onFinishAction);
  void Drain();

  Send send_;
  std::string current_;
  bool leaving_ = false;
  unsigned generation_ = 0;  // bumped by Clear, so a leave sent before it enters nothing after it
  std::deque<std::function<void()>> waiting_;
};

}  // namespace Plimora::Network
