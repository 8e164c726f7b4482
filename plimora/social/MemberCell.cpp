/*
 * Shows one member in a list cell and can be emptied and filled again. Init stores the member
 * before anything else, because the own-user test and the check on a late picture both read the
 * stored number.
 */
#include "plimora/social/MemberCell.h"

#include <utility>

#include "plimora/backend/NetworkManager.h"

namespace Plimora {

// The member is not copied, so a copy starts as an empty cell.
MemberCell::MemberCell(const MemberCell& other)
    : Engine::Behaviour(other),
      _icon(other._icon),
      _nameText(other._nameText),
      _onlineToggle(other._onlineToggle),
      _isSelf(other._isSelf) {}

bool MemberCell::IsSelf() const {
  const Network::NetworkManager* client = Network::NetworkManager::GetInstance();
  // Without the check for an empty own number, a member with an empty number would pass for the
  // user before that number is known.
  return _memberData && client && !client->UserSeqNo().empty() && _memberData->userSeqNo == client->UserSeqNo();
}

// Names are user text: shown as written, never as markup.
void MemberCell::Init(const MemberData& data) {
  _memberData = data;
  if (_nameText) {
    _nameText->SetSupportRichText(false);
    _nameText->SetText(data.nickname.value_or(""));
  }
  Network::NetworkManager* client = Network::NetworkManager::Instance();
  if (IsSelf()) {
    if (_isSelf) _isSelf->SetActive(true);
    SetProfileImg(client->UserProfileImg());
    return;
  }
  if (_isSelf) _isSelf->SetActive(false);
  Engine::Ref<MemberCell> self(this);
  // Keeps the number this download is for, to compare with the cell's member when the picture
  // arrives.
  const std::string wanted = UserSeqNo();
  client->StartDownLoadProfileImg(data.profileImageFilePath.value_or(""),
                                  [self, wanted](std::shared_ptr<Engine::Texture2D> texture) {
                                    // A cell reused for someone else meanwhile keeps its new picture.
                                    if (self && self->UserSeqNo() == wanted) self->SetProfileImg(std::move(texture));
                                  });
}

void MemberCell::SetProfileImg(std::shared_ptr<Engine::Texture2D> texture) {
  if (_icon) _icon->SetTexture(std::move(texture));
}

void MemberCell::Clear() {
  // With the member gone, UserSeqNo is empty, so a picture still on its way for a numbered member
  // is dropped.
  _memberData.reset();
  if (_nameText) _nameText->SetText("");
  SetProfileImg(Network::NetworkManager::DefaultProfileImg());
  if (_isSelf) _isSelf->SetActive(false);
}

void MemberCell::Update() {
  if (!_memberData || !_onlineToggle) return;
  // Set without notifying, as this runs every frame.
  _onlineToggle->SetIsOnWithoutNotify(_memberData->isOnline);
  _onlineToggle->gameObject()->SetActive(false);
}

}  // namespace Plimora
