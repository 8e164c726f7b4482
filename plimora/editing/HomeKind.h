// HomeKind: which home the home scene shows; Cnt means the player is in no home. A plain value,
// kept by the scene changer across scene loads; any thread.
#pragma once

#include <cstdint>

namespace Plimora {

enum class HomeKind : std::int32_t { SingleHome = 0, DreamHome = 1, FamilyHome = 2, Cnt = 3 };

}  // namespace Plimora
