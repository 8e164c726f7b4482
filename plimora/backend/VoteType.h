// VoteType: the vote passed to the vote feedback operations (get and set). A plain enumeration.
#pragma once

#include <cstdint>

namespace Plimora::Network {

enum class VoteType : std::int32_t { NonType = 0, Tivra = 1 };

}  // namespace Plimora::Network
