/*
 * Shows one class in a list row and, on a click, turns that row into the class to start. Assigning
 * a model sets the marks, the profile and the enter button; the click copies the model's fields
 * into a RoadEducationClassInfo and passes it to RoadEducationTown.
 */
#include "plimora/education/RERoomListCellUI.h"

#include "engine/ui/RichTextMarkup.h"
#include "plimora/education/RERoomListManagerUI.h"
#include "plimora/education/RoadEducationTown.h"
#include "plimora/session/SessionManager.h"
#include "plimora/ui/PlimoraUIManager.h"

namespace Plimora {

void RERoomListCellUI::OnAssignedModel(const std::shared_ptr<RERoomListCellData>& model) {
  ImageItemUIBase::OnAssignedModel(model);
  if (!model) return;
  if (Engine::GameObject* mark = _selected.get()) mark->SetActive(model->myDataYn);
  if (Engine::GameObject* mark = _imageMe.get()) mark->SetActive(model->myDataYn);
  // Nicknames are escaped, so markup typed by a user shows as plain text.
  if (UI::ProfileUI* profile = _profileUi.get())
    profile->SetProfile(model->UserProfileImage(), Engine::RichTextMarkup::Escape(model->UserNickname()), false);
  if (Engine::Button* enter = _enterButton.get()) {
    const SessionManager* sessions = SessionManager::Instance();
    const auto* current = sessions ? &sessions->EducationClassInfo() : nullptr;
    // Decided only when a model is assigned. With class 12 current, row 12 is off and row 13 on;
    // with no session or no current class the button stays on.
    enter->SetInteractable(!(current && *current && (*current)->classSeqNo == model->ClassSeqNo()));
  }
}

void RERoomListCellUI::ApplyLabel(const std::shared_ptr<RERoomListCellData>& model) {
  if (!model) return;
  if (Engine::Text* plain = label.get()) plain->SetText(Engine::RichTextMarkup::Escape(model->RoomName()));
  if (Engine::RichTextLabel* rich = labelRich.get()) rich->SetText(Engine::RichTextMarkup::Escape(model->RoomName()));
}

void RERoomListCellUI::OnEnterButtonClicked() {
  // This shared_ptr keeps the data alive while the list closes; nothing after CloseUI touches the
  // cell.
  const std::shared_ptr<RERoomListCellData> row = Model();
  if (!row) return;
  UI::PlimoraUIManager::Instance().CloseUI<RERoomListManagerUI>();
  RoadEducationClassInfo info;
  info.teacherSeqNo = row->userSeqNo;
  info.teacherNickname = row->UserNickname();
  info.classSeqNo = row->ClassSeqNo();
  info.className = row->className;
  info.sessionName = row->classSessionName;
  info.educationTownSeqNo = row->educationTownSeqNo;
  info.educationTownFilePath = row->educationTownFilePath;
  info.educationTownSceneName = row->educationTownSceneName;
  RoadEducationTown::StartClass(info);
}

}  // namespace Plimora
