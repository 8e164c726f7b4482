// OrganizationCode: the organisation's work-status and team-role codes, with the settings panel's
// dropdown order and the index into the seven-sprite status icon sets (both half-day leaves share
// one icon). Constants only; any thread.
#pragma once

#include <array>
#include <optional>
#include <string_view>

namespace Plimora {

struct OrganizationCode {
  static constexpr std::string_view WORK_STATUS_WORKING = "3501";
  static constexpr std::string_view WORK_STATUS_HOMEWORKING = "3502";
  static constexpr std::string_view WORK_STATUS_MEETING = "3503";
  static constexpr std::string_view WORK_STATUS_VACATION = "3504";
  static constexpr std::string_view WORK_STATUS_PRE_HALFLEAVE = "3505";
  static constexpr std::string_view WORK_STATUS_POST_HALFLEAVE = "3506";
  static constexpr std::string_view WORK_STATUS_BUSINESSTRIP = "3507";
  static constexpr std::string_view WORK_STATUS_OFFLINE = "3508";
  static constexpr std::string_view TEAM_LEADER_CODE = "3301";
  static constexpr std::string_view TEAM_MEMBER_CODE = "3302";

  struct WorkStatus {
    std::string_view code;
    std::string_view dropdownText;
    int iconIndex;
  };
  // In dropdown order.
  static constexpr std::array<WorkStatus, 8> kWorkStatuses{{
      {WORK_STATUS_WORKING, "근무 중", 0},
      {WORK_STATUS_HOMEWORKING, "재택 중", 1},
      {WORK_STATUS_MEETING, "회의 중", 2},
      {WORK_STATUS_VACATION, "휴가 중", 3},
      {WORK_STATUS_PRE_HALFLEAVE, "오전 반차", 4},
      {WORK_STATUS_POST_HALFLEAVE, "오후 반차", 4},
      {WORK_STATUS_BUSINESSTRIP, "출장 중", 5},
      {WORK_STATUS_OFFLINE, "오프라인", 6},
  }};
  static constexpr int kStatusIconCount = 7;

  static std::optional<int> DropdownIndex(std::string_view code) {
    for (std::size_t i = 0; i < kWorkStatuses.size(); ++i)
      if (kWorkStatuses[i].code == code) return static_cast<int>(i);
    return std::nullopt;
  }
  static std::optional<int> IconIndex(std::string_view code) {
    const std::optional<int> index = DropdownIndex(code);
    if (!index) return std::nullopt;
    return kWorkStatuses[static_cast<std::size_t>(*index)].iconIndex;
  }
  // Empty past the table's end.
  static std::string_view CodeOfDropdownIndex(int index) {
    if (index < 0 || index >= static_cast<int>(kWorkStatuses.size())) return {};
    return kWorkStatuses[static_cast<std::size_t>(index)].code;
  }
};

}  // namespace Plimora
