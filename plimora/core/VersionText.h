// The app's version texts ("1.10.0"): the split the version requests send and the part-by-part
// compare that the start scene's gate and the session naming share. Pure functions; any thread.
#pragma once

#include <optional>
#include <string_view>
#include <vector>

namespace Plimora {

// Splits at '.' into at most three parts: a fourth part stays inside the third ("1.2.3.4" gives "1",
// "2" and "3.4"), as the backend receives it.
std::vector<std::string_view> SplitVersion(std::string_view version);

// Compares the first `count` parts (0 to 3) of two versions as decimal integers: below 0 when `a` is
// older, 0 when equal, above 0 when newer. None when a part reached before the first difference is
// missing or is not wholly digits that fit: such texts have no order, and each caller says what that
// means for it.
std::optional<int> CompareVersions(std::string_view a, std::string_view b, int count = 3);

}  // namespace Plimora
