/*
 * Fills one list cell from its shared model and asks before visiting the host's town. Assigning a
 * model sets the mark, the profile and the visit button before the base class takes over. The
 * meeting name is escaped wherever it is shown, in the label and in the question.
 */
#include "plimora/world/MiboTogetherRoomCellUI.h"

#include "engine/ui/RichTextMarkup.h"
#include "plimora/core/TextFormat.h"
#include "plimora/ui/PlimoraUIManager.h"
#include "plimora/ui/PopupExtensions.h"

namespace Plimora {

void MiboTogetherRoomCellUI::OnAssignedModel(const std::shared_ptr<MiboTogetherRoomCellData>& model) {
  if (!model) return;
  if (_selected) _selected->SetActive(model->myDataYn);
  if (_profileUi) _profileUi->SetProfile(model->UserProfileImage(), model->UserNickname(), model->myDataYn);
  if (_visitTownButton) _visitTownButton->Set(model->UserSeqNo(), model->userTownOpenYn, model->userTownEditYn);
  ImageItemUIBase::OnAssignedModel(model);
}

void MiboTogetherRoomCellUI::ApplyLabel(const std::shared_ptr<MiboTogetherRoomCellData>& model) {
  if (!model) return;
  // The list shares the model, so the escaped name goes into a copy; RoomName() must stay raw or
  // the question would escape it twice.
  UI::ImageItemData shown = *model;
  shown.label = Engine::RichTextMarkup::Escape(model->RoomName());
  UI::ImageItemUIShared::ApplyLabel(label.get(), labelRich.get(), shown);
}

void MiboTogetherRoomCellUI::OnVisitTownButton() {
  using namespace UI;
  const std::shared_ptr<MiboTogetherRoomCellData>& model = Model();
  if (!model) return;
  const std::string question = TextFormat::Format(kVisitQuestion, {Engine::RichTextMarkup::Escape(model->RoomName())});
  UIAction visit = [self = Engine::Ref<MiboTogetherRoomCellUI>(this)] {
    if (!self) return;
    // The list closes before the visit starts, and only after the user confirms.
    if (PlimoraUIPanelBase* list = self->UIPanelRef()) list->CloseUI();
    if (self->_visitTownButton) self->_visitTownButton->Visit();
  };
  PlimoraUICommonPopup* popup =
      PlimoraUIManager::Instance().RequestGetCommonPopup() | setContent(question) | addConfirmButtonClicked(visit) |
      showCancelButton();
  if (popup) popup->Show();
}

}  // namespace Plimora
