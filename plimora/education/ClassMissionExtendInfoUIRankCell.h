// ClassMissionExtendInfoUIRankCell: one participant's row in a class mission's ranking: the rank's
// picture and number, the profile card with the teacher mark, and the state ("미션 시작전",
// "미션중") or the completion time as "65분 07초 042". Owned by its GameObject in the ranking list;
// main thread only.
#pragma once

#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "engine/core/GameObject.h"
#include "engine/core/Ref.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "plimora/education/ClassMissionExtendInfoUIRankCellData.h"
#include "plimora/ui/ImageItemUIBase.h"
#include "plimora/ui/ProfileUI_Rich.h"

namespace Plimora {

class ClassMissionExtendInfoUIRankCell : public UI::ImageItemUIBase<ClassMissionExtendInfoUIRankCellData> {
 public:
  static constexpr const char* kNotStarted = "미션 시작전";
  static constexpr const char* kInProgress = "미션중";

  // Set on the template; _rankIcons are skin pictures for ranks 1, 2, 3 and every later one.
  Engine::Ref<UI::ProfileUI_Rich> _profileUI;
  Engine::Ref<Engine::Image> _rankImage;
  std::vector<std::string> _rankIcons;
  Engine::Ref<Engine::Text> _rankText;
  Engine::Ref<Engine::GameObject> _teacherIcon;

  ClassMissionExtendInfoUIRankCell() = default;
  ClassMissionExtendInfoUIRankCell(const ClassMissionExtendInfoUIRankCell& other) = default;

  void SetRank(int rank);
  // "{minutes:00}분 {seconds:00}초 {milliseconds:000}", the minutes counting whole hours too; nothing
  // for text that is no time span.
  static std::optional<std::string> CompletionTimeText(std::string_view missionTime);

 protected:
  void OnAssignedModel(const std::shared_ptr<ClassMissionExtendInfoUIRankCellData>& model) override;
};

}  // namespace Plimora
