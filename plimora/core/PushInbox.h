// PushInbox: the hand-off between the cloud services' threads and the main thread: the services'
// start state, the push token, whether the user is signed in (as the main thread last saw it), and
// the received messages (ids oldest first, their data by id) under one lock. Shared by the cloud
// services manager and the handlers it gives the services, so a late delivery never reaches a
// destroyed manager. Any thread.
#pragma once

#include <atomic>
#include <chrono>
#include <cstdint>
#include <deque>
#include <map>
#include <mutex>
#include <optional>
#include <string>

namespace Plimora {

class PushInbox {
 public:
  using MessageData = std::map<std::string, std::string>;
  using Clock = std::chrono::system_clock;

  // One message taken by the main thread: its data and the time it was sent (the time it arrived
  // when the service gave none).
  struct Received {
    std::string messageId;
    MessageData data;
    Clock::time_point sentAt;
  };

  static constexpr const char* kMessageKeyIsLogin = "isLogin";

  // The services' thread. Ignores empty data and an id already held; adds "isLogin" when asked.
  // True when the message was queued.
  bool Receive(const std::string& messageId, MessageData data, Clock::time_point sentAt, bool addIsLogin);
  // The main thread: the oldest message, its data no longer held.
  std::optional<Received> TakeOldest();
  std::size_t Count() const;

  void SetStarted() { _started = true; }
  bool IsStarted() const { return _started; }
  // Claims the one start; false when a start is already under way or done.
  bool ClaimStart() { return !_starting.exchange(true); }
  void ReleaseStart() { _starting = false; }

  void SetToken(const std::string& token);
  std::string Token() const;

  void SetSignedIn(bool signedIn) { _signedIn = signedIn; }
  bool SignedIn() const { return _signedIn; }

  // The services' subscriptions, made on the services' thread once the start succeeded and removed
  // by the main thread; after Close no new subscription is made.
  std::atomic<int> tokenHandle = 0;
  std::atomic<int> messageHandle = 0;
  std::atomic<int> linkHandle = 0;
  std::atomic<bool> closed = false;

 private:
  mutable std::mutex _mutex;
  std::deque<std::string> _pendingMessages;
  std::map<std::string, Received> _revMessageDatas;
  std::string _fcmToken;
  std::atomic<bool> _started = false;
  std::atomic<bool> _starting = false;
  std::atomic<bool> _signedIn = false;
};

}  // namespace Plimora
