// EmergencyCallMissionTypes: the two kinds of emergency-call exercise, named like the signs they
// practise; the member name picks the popups. Plain values; any thread.
#pragma once

#include <cstdint>
#include <string>
#include <string_view>

namespace Plimora {

enum class EmergencyCallMissionTypes : std::int32_t { NationalCode = 0, ObjectAddress = 1 };

inline std::string_view EmergencyCallMissionTypeName(EmergencyCallMissionTypes type) {
  return type == EmergencyCallMissionTypes::ObjectAddress ? "ObjectAddress" : "NationalCode";
}

// "{0} - {1}": the popup's name for the kind.
inline std::string EmergencyCallMissionPopupName(std::string_view popupName, EmergencyCallMissionTypes type) {
  return std::string(popupName).append(" - ").append(EmergencyCallMissionTypeName(type));
}

}  // namespace Plimora
