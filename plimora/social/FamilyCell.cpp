/*
 * Fills a friend's row and offers to invite that friend into the family. The state comes from
 * MemberManager's member list: no code there means invitable, the invited code shows the pending
 * marker, and other codes show neither. An invitation goes from the button through a confirm popup
 * to the backend, and the row changes only on success.
 */
#include "plimora/social/FamilyCell.h"

#include "engine/ui/RichTextMarkup.h"
#include "plimora/backend/NetworkManager.h"
#include "plimora/core/CloudServicesManager.h"
#include "plimora/social/GuestCell.h"
#include "plimora/social/MemberManager.h"
#include "plimora/social/MemberPopups.h"
#include "plimora/social/UserSearchResultCell.h"
#include "plimora/ui/PlimoraUIManager.h"
#include "plimora/ui/PopupExtensions.h"

namespace Plimora {

void FamilyCell::SetData(const FriendData& data) {
  _data = data;
  Engine::Ref<FamilyCell> self(this);
  if (data.profileImageFilePath && !data.profileImageFilePath->empty())
    Network::NetworkManager::Instance()->StartDownLoadProfileImg(*data.profileImageFilePath, [self](auto img) {
      if (self) self->SetProfileImg(std::move(img));
    });
  // Escaped so that markup typed into a nickname shows as text.
  if (_nameText) _nameText->SetText(Engine::RichTextMarkup::Escape(data.nickname.value_or("")));
  if (_phoneNumText) _phoneNumText->SetText(Engine::RichTextMarkup::Escape(GuestCell::MaskedPhoneNo(data.phoneNo)));
  FindFamilyState();
}

void FamilyCell::SetProfileImg(std::shared_ptr<Engine::Texture2D> img) {
  if (_icon) _icon->SetTexture(std::move(img));
}

void FamilyCell::FindFamilyState() {
  // Cleared first, so a refilled cell does not keep the previous friend's code when the new one is
  // not a member.
  familyUserTypeCode.clear();
  for (const MemberData& member : MemberManager::Instance()->MemberList())
    if (member.userSeqNo == _data.userSeqNo) familyUserTypeCode = member.familyUserTypeCode.value_or("");
  const bool invitable = familyUserTypeCode.empty();
  if (addFamilyButton) {
    addFamilyButton->gameObject()->SetActive(invitable);
    // This can run again on the same cell; without the removal, listeners would pile up and one
    // click would ask several times.
    addFamilyButton->onClick.RemoveAllListeners();
    Engine::Ref<FamilyCell> self(this);
    if (invitable)
      addFamilyButton->onClick.AddListener([self] {
        if (self) self->AskInvite();
      });
  }
  if (ingImage) ingImage->SetActive(familyUserTypeCode == MemberManager::INVITED_CODE);
}

void FamilyCell::AskInvite() {
  using namespace UI;
  Engine::Ref<FamilyCell> self(this);
  // Copied so that confirming invites the friend who was asked about, even if the cell has been
  // refilled meanwhile.
  const std::string userSeqNo = _data.userSeqNo.value_or("");
  PlimoraUICommonPopup* popup =
      PlimoraUIManager::Instance().RequestGetCommonPopup() |
      setContent(MemberPopups::Named(kInviteAskText, _data.nickname.value_or(""))) | showCancelButton() |
      addConfirmButtonClicked([self, userSeqNo] {
        Network::NetworkManager::Instance()->InviteFamily(
            userSeqNo, [self] { if (self) self->OnSuccessInviteFamily(); },
            [self](const std::string& failText) { if (self) self->OnFailedInviteFamily(failText); });
      });
  if (popup) popup->Show();
}

void FamilyCell::OnSuccessInviteFamily() {
  // The row is switched below without waiting for this reload.
  Network::NetworkManager::Instance()->GetFamilyUserinfo(Network::NetworkManager::Action{}, Network::NetworkManager::Action{});
  if (addFamilyButton) addFamilyButton->gameObject()->SetActive(false);
  if (ingImage) ingImage->SetActive(true);
}

void FamilyCell::OnFailedInviteFamily(const std::string& failText) {
  CloudServicesManager::ShowCommonPopup(UserSearchResultCell::InviteFailureMessage(failText));
}

}  // namespace Plimora
