// AndroidVersion: the platform's release version text ("13", "8.1.0") as the native side reports it.
// Static; any thread.
#pragma once

#include <optional>
#include <string>

namespace Plimora {

class AndroidVersion {
 public:
  // Off Android: logs "Not Android" and gives none.
  static std::optional<std::string> RELEASE();
};

}  // namespace Plimora
