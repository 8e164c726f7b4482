// UserStartSpaceCodes: where the user starts after the lobby — the own town or the downtown. Sent as
// its decimal text in "userStartSpaceCode". A plain enumeration.
#pragma once

namespace Plimora::Network {

enum class UserStartSpaceCodes { MiboTown = 9501, DownTown = 9502 };

}  // namespace Plimora::Network
