// PushMessaging: the push-messaging service as the application uses it: the device token (its
// first issue and every refresh) and the incoming messages, each reported to the subscribed
// handlers on the service's own thread. Headless stand-in: the device (CloudDevice) issues tokens
// and delivers messages. Any thread; handlers run on the service's thread and must hand work to
// the main thread themselves.
//
//   int handle = Engine::PushMessaging::AddMessageReceived([](const Engine::RemoteMessage& m) { Queue(m); });
//   Engine::PushMessaging::RemoveMessageReceived(handle);
#pragma once

#include <cstdint>
#include <functional>
#include <map>
#include <optional>
#include <string>

namespace Engine {

// One delivered message: the service's id (unique per message), the sender's data map and the
// time the sender sent it, in milliseconds since the epoch (0 when the service gives none).
struct RemoteMessage {
  std::string messageId;
  std::map<std::string, std::string> data;
  std::int64_t sentTimeMs = 0;
};

class PushMessaging {
 public:
  using TokenHandler = std::function<void(const std::string& token)>;
  using MessageHandler = std::function<void(const RemoteMessage& message)>;
  using TokenCallback = std::function<void(const std::optional<std::string>& token)>;

  // Handles are never 0; removing an unknown handle does nothing. A delivery already under way may
  // still reach a handler removed during it, so a handler must not outlive what it captures.
  static int AddTokenReceived(TokenHandler handler);
  static void RemoveTokenReceived(int handle);
  static int AddMessageReceived(MessageHandler handler);
  static void RemoveMessageReceived(int handle);

  // Asks for the device's token: answered at once when the device has one, otherwise when it is
  // first issued (no answer ever comes on a device that never gets one).
  static void GetTokenAsync(TokenCallback callback);
};

}  // namespace Engine
