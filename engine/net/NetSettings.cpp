#include "engine/net/NetSettings.h"

#include "engine/core/Engine.h"
#include "engine/core/Log.h"

namespace Engine {
namespace {

NetSettings& Held() {
  static NetSettings settings;
  return settings;
}

}  // namespace

const NetSettings& NetSettings::Current() { return Held(); }

void NetSettings::Set(NetSettings settings) {
  static bool hooked = [] {
    AddResetHook(&NetSettings::Reset);
    return true;
  }();
  (void)hooked;
  if (!(settings.defaultTimeoutSeconds > 0)) {
    Debug::LogError("[NetSettings] a default time-out must be positive; keeping " +
                    std::to_string(Held().defaultTimeoutSeconds) + " s");
    settings.defaultTimeoutSeconds = Held().defaultTimeoutSeconds;
  }
  Held() = std::move(settings);
}

void NetSettings::Reset() { Held() = NetSettings{}; }

}  // namespace Engine
