// HomeLimits: the four invisible walls "limit1" to "limit4" that fence a built home in, around the
// tiles of its "SubGroup", on the "Ignore Raycast" layer. Shared by the template-home builder and the
// home scene; main thread only.
#pragma once

namespace Plimora::HomeLimits {

// Does nothing when there is no "SubGroup" group or the walls already stand.
void Place();

}  // namespace Plimora::HomeLimits
