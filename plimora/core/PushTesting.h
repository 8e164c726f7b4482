// A push of one type, sent now and delivered from the push service's own thread, as tests send it
// to the production dispatch. Test code only.
#pragma once

#include <chrono>
#include <string>
#include <thread>

#include "engine/platform/CloudDevice.h"

namespace Plimora::Testing {

inline void DeliverPushSentNow(const std::string& pushTypeCode, std::string messageId) {
  Engine::RemoteMessage message{"", {{"pushTypeCode", pushTypeCode}}, 0};
  message.sentTimeMs =
      std::chrono::duration_cast<std::chrono::milliseconds>(std::chrono::system_clock::now().time_since_epoch()).count();
  message.messageId = std::move(messageId);
  std::thread push([&message] { Engine::CloudDevice::DeliverMessage(message); });
  push.join();
}

}  // namespace Plimora::Testing
