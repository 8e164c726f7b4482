/*
 * Fills one ranking row from its model. OnAssignedModel lets the base class take the model first,
 * then sets rank, profile and teacher mark, and last picks the state text from the status code.
 * CompletionTimeText turns the time text of a completed mission into minutes, seconds and
 * milliseconds.
 */
#include "plimora/education/ClassMissionExtendInfoUIRankCell.h"

#include <algorithm>
#include <chrono>
#include <cstdio>

#include "engine/ui/RichTextMarkup.h"
#include "plimora/backend/TimeSpanText.h"
#include "plimora/education/ClassMission.h"
#include "plimora/ui/SkinSprite.h"

namespace Plimora {

void ClassMissionExtendInfoUIRankCell::SetRank(int rank) {
  if (_rankImage && !_rankIcons.empty()) {
    // With four icons rank 1 gives index 0 and rank 7 index 3; rank 0 also gives 0, and a shorter
    // icon list lowers the upper bound.
    const int index = std::clamp(rank - 1, 0, std::min(3, static_cast<int>(_rankIcons.size()) - 1));
    UI::SkinSprite::Name(*_rankImage, _rankIcons[static_cast<std::size_t>(index)]);
  }
  if (_rankText) _rankText->SetText(std::to_string(rank));
}

std::optional<std::string> ClassMissionExtendInfoUIRankCell::CompletionTimeText(std::string_view missionTime) {
  using namespace std::chrono;
  const std::optional<microseconds> span = Network::TimeSpanText::Parse(missionTime);
  if (!span) return std::nullopt;
  // Minutes are not reduced by 60, so a span of 1 h 5 min 7.042 s becomes 65, 07 and 042.
  const long long minutes = duration_cast<std::chrono::minutes>(*span).count();
  const long long seconds = duration_cast<std::chrono::seconds>(*span).count() % 60;
  const long long millis = duration_cast<milliseconds>(*span).count() % 1000;
  char text[64];
  std::snprintf(text, sizeof text, "%02lld분 %02lld초 %03lld", minutes, seconds, millis);
  return std::string(text);
}

void ClassMissionExtendInfoUIRankCell::OnAssignedModel(
    const std::shared_ptr<ClassMissionExtendInfoUIRankCellData>& model) {
  UI::ImageItemUIBase<ClassMissionExtendInfoUIRankCellData>::OnAssignedModel(model);
  // With a null model the row's own parts stay as they were.
  if (!model) return;
  SetRank(model->rank);
  // Users choose their own names.
  if (_profileUI) _profileUI->SetProfile(model->profileImageFilePath, Engine::RichTextMarkup::Escape(model->name), false);
  if (_teacherIcon) _teacherIcon->SetActive(model->isTeacher);
  Engine::Text* status = Label();
  if (!status) return;
  switch (ClassMission::GetState(model->statusCode)) {
    case ClassMission::States::None: status->SetText(""); break;
    case ClassMission::States::Mission: status->SetText(kNotStarted); break;
    case ClassMission::States::InProgress: status->SetText(kInProgress); break;
    // Time text that does not parse shows as empty, not as the raw text.
    case ClassMission::States::Complete: status->SetText(CompletionTimeText(model->label).value_or("")); break;
    default: break;  // a code of its own keeps the time text
  }
}

}  // namespace Plimora
