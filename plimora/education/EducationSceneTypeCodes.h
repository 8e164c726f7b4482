// EducationSceneTypeCodes: the scenes an education town is shown in, by the backend's codes (sent as
// four-digit texts in "educationTownSceneTypeCode"), and the scene name a code stands for.
// Constants; any thread.
#pragma once

#include <charconv>
#include <cstdint>
#include <string>
#include <string_view>

namespace Plimora {

enum class EducationSceneTypeCodes : std::int32_t {
  RoadEducationTown = 8801,
  HarlinEducationTown = 8802,
  HarlinPromotionTown = 8803,
};

// Empty for a value that is no member.
constexpr std::string_view MemberName(EducationSceneTypeCodes code) {
  switch (code) {
    case EducationSceneTypeCodes::RoadEducationTown: return "RoadEducationTown";
    case EducationSceneTypeCodes::HarlinEducationTown: return "HarlinEducationTown";
    case EducationSceneTypeCodes::HarlinPromotionTown: return "HarlinPromotionTown";
  }
  return {};
}

// The member's name; a number that is no member names itself by its decimal digits, and text that is
// no number stays as it is.
inline std::string EducationSceneName(std::string_view sceneTypeCode) {
  std::int32_t value = 0;
  const char* end = sceneTypeCode.data() + sceneTypeCode.size();
  const auto [at, error] = std::from_chars(sceneTypeCode.data(), end, value);
  if (error != std::errc() || at != end) return std::string(sceneTypeCode);
  const std::string_view name = MemberName(static_cast<EducationSceneTypeCodes>(value));
  return name.empty() ? std::to_string(value) : std::string(name);
}

}  // namespace Plimora
