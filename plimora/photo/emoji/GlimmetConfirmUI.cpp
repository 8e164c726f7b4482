/*
 * Shows a received emoji record with its sender and the buttons that apply to it. ConfirmGlimmet
 * makes the studio on first use, clears what was shown before, then fills in the record, sender
 * line and reply button. The sender's number is kept so that a later tap on the name tag can pass
 * it on. CheckWorkMemo switches the work memo buttons separately.
 */
#include "plimora/photo/emoji/GlimmetConfirmUI.h"

#include "engine/core/Objects.h"
#include "engine/ui/RichTextMarkup.h"
#include "plimora/campus/ZurIduzCanvas.h"
#include "plimora/campus/ZurIduz_Desk_NameTag.h"
#include "plimora/core/TextFormat.h"
#include "plimora/photo/emoji/GlimmetStudio.h"

namespace Plimora {

GlimmetConfirmUI::GlimmetConfirmUI() = default;
GlimmetConfirmUI::GlimmetConfirmUI(const GlimmetConfirmUI& other) = default;
GlimmetConfirmUI::~GlimmetConfirmUI() = default;

// The reader may fill the view before it was first shown.
void GlimmetConfirmUI::Prepare() {
  if (_glimmetStudio) return;
  _glimmetStudio = GlimmetStudio::CreateOffScreen(GlimmetStudio::kTemplateWithMusic, kPictureSide);
  if (_glimmetStudio && _picture) _picture->SetTexture(_glimmetStudio->Picture());
}

void GlimmetConfirmUI::OnDestroy() {
  if (_glimmetStudio) Engine::Destroy(_glimmetStudio->gameObject());
}

void GlimmetConfirmUI::ConfirmGlimmet(std::shared_ptr<GlimmetData> record, bool canReply) {
  // Copied before the record is moved on; a missing record or missing memo data gives an empty
  // name.
  const std::string sender = record && record->memoData ? record->memoData->info.memoSendUserNickName : std::string();
  ConfirmGlimmet(std::move(record), sender, canReply);
}

void GlimmetConfirmUI::ConfirmGlimmet(std::shared_ptr<GlimmetData> record, const std::string& senderName,
                                      bool canReply) {
  Prepare();
  // Must come before the fields are filled, because it clears the sender's number and the studio.
  ResetUI();
  gameObject()->SetActive(true);
  _currentData = record;
  _senderSeqNo = record && record->memoData ? record->memoData->info.memoSendUserSeqNo : std::string();
  _senderNickName = senderName;
  // The record is moved away here, so everything read from it has to come earlier.
  if (_glimmetStudio) _glimmetStudio->SetGlimmet(std::move(record));
  // The nickname is escaped so that markup characters in it appear as plain text.
  if (_sendUserNickName)
    _sendUserNickName->SetText(TextFormat::Format(kSenderLine, {Engine::RichTextMarkup::Escape(_senderNickName)}));
  if (_replyBtn) _replyBtn->SetActive(canReply);
}

void GlimmetConfirmUI::CheckWorkMemo(bool workMemo) {
  // The name-tag button is found by position, so it must stay the first child in the template.
  if (_sendUserNickName && _sendUserNickName->transform()->childCount() > 0)
    _sendUserNickName->transform()->GetChild(0)->gameObject()->SetActive(workMemo);
  if (_deleteBtn) _deleteBtn->SetActive(workMemo);
}

void GlimmetConfirmUI::OnClickDetailNameBtn(ZurIduz_Desk_NameTag* nameTag) {
  if (nameTag) nameTag->OnClickMemoNameTag(_senderSeqNo);
}

void GlimmetConfirmUI::OnClickDeleteBtn() {
  ZurIduzCanvas* campus = ZurIduzCanvas::Instance();
  OrgMemoListUI* list = campus ? campus->OrgMemoList() : nullptr;
  // Deleting is left to the campus memo list's handler; without a campus, list or handler the tap
  // does nothing.
  if (list && list->OnClickCellDelete) list->OnClickCellDelete();
}

void GlimmetConfirmUI::ResetUI() {
  if (!_glimmetStudio) return;
  _glimmetStudio->ClearStudio();
  _senderSeqNo.clear();
}

GlimmetStudio* GlimmetConfirmUI::Studio() const { return _glimmetStudio.get(); }

}  // namespace Plimora
