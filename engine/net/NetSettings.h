// NetSettings: what every WebRequest takes from configuration: the time-out used when a request sets
// none, and an optional folder of trusted CA certificates (hashed names, as c_rehash writes them)
// used instead of the system's. The app's configuration sets them at start-up; a test reset puts
// the defaults back. Main thread only.
//
//   Engine::NetSettings s = Engine::NetSettings::Current();
//   s.defaultTimeoutSeconds = 30;
//   Engine::NetSettings::Set(s);
#pragma once

#include <filesystem>

namespace Engine {

struct NetSettings {
  // No request waits without a bound; this is the bound when the request names none.
  double defaultTimeoutSeconds = 600;
  // Empty: the system's trusted certificates.
  std::filesystem::path caFolder;

  static const NetSettings& Current();
  // A time-out of 0 or less is refused (the previous one stays) and logged.
  static void Set(NetSettings settings);
  static void Reset();
};

}  // namespace Engine
