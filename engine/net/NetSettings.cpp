#include "engine/net/NetSettings.h"

#include "engine/core/Engine.h"
#include "engine/core/Log.h"

namespace Engine {
namespace {

NetSettings& Held() {
  static NetSettings settings;
  return settings;
}

void KeepPositive(std::uint64_t& cap, std::uint64_t held, const char* name) {
  if (cap > 0) return;
  Debug::LogError(std::string("[NetSettings] ") + name + " must be positive; keeping " + std::to_string(held));
  cap = held;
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
  KeepPositive(settings.maxBodyBytes, Held().maxBodyBytes, "maxBodyBytes");
  KeepPositive(settings.maxFileBytes, Held().maxFileBytes, "maxFileBytes");
  Held() = std::move(settings);
}

void NetSettings::Reset() { Held() = NetSettings{}; }

}  // namespace Engine
