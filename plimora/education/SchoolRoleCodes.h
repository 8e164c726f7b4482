// SchoolRoleCodes: a user's role at the school, as the backend's codes ("userSchoolRoleCode", sent
// as texts). Constants; any thread.
#pragma once

namespace Plimora::SchoolRoleCodes {

inline constexpr const char* Student = "7801";
inline constexpr const char* Teacher = "7802";

}  // namespace Plimora::SchoolRoleCodes
