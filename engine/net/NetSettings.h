// NetSettings: what every WebRequest takes from configuration: the time-out used when a request sets
// none, an optional folder of trusted CA certificates (hashed names, as c_rehash writes them) used
// instead of the system's, and the caps on what one reply may make the client hold. The app's
// configuration sets them at start-up; a test reset puts the defaults back. Main thread only.
//
//   Engine::NetSettings s = Engine::NetSettings::Current();
//   s.defaultTimeoutSeconds = 30;
//   Engine::NetSettings::Set(s);
#pragma once

#include <cstdint>
#include <filesystem>

namespace Engine {

struct NetSettings {
  // No request waits without a bound; this is the bound when the request names none.
  double defaultTimeoutSeconds = 600;
  // Empty: the system's trusted certificates.
  std::filesystem::path caFolder;
  // A body held in memory (every request but GetFile, and the error page of a GetFile) that grows past
  // this ends its transfer at once as a DataProcessingError with `tooLarge`.
  std::uint64_t maxBodyBytes = std::uint64_t(8) << 20;
  // The same for what a GetFile writes to its file.
  std::uint64_t maxFileBytes = std::uint64_t(1) << 30;

  static const NetSettings& Current();
  // A time-out of 0 or less, or a cap of 0, is refused (the previous value stays) and logged.
  static void Set(NetSettings settings);
  static void Reset();
};

}  // namespace Engine
