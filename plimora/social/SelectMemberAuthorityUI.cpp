/*
 * Shows the role selector for one member, colours the area of the current role and sends the
 * hand-over request. The member is held from Show until Hide, which also clears the owner's
 * selected cell.
 */
#include "plimora/social/SelectMemberAuthorityUI.h"

#include "engine/core/GameObject.h"
#include "plimora/backend/NetworkManager.h"
#include "plimora/social/MemberManageCell.h"
#include "plimora/social/MemberManager.h"
#include "plimora/social/MemberView.h"

namespace Plimora {

// Looked up on first use and then kept.
Engine::RectTransform* SelectMemberAuthorityUI::RTransform() {
  if (!_rectTransform) _rectTransform = GetComponent<Engine::RectTransform>();
  return _rectTransform.get();
}

void SelectMemberAuthorityUI::Show(const MemberData& memberData, const std::string& familyCode) {
  gameObject()->SetActive(true);
  UpdateSelectUI(familyCode);
  _selectData = memberData;
}

// A code that is neither admin nor member leaves both colours as they were.
void SelectMemberAuthorityUI::UpdateSelectUI(const std::string& familyCode) {
  if (!_adminArea || !_memberArea) return;
  if (familyCode == MemberManager::ADMIN_CODE) {
    _adminArea->SetColor(_selectColor);
    _memberArea->SetColor(_nomalColor);
  } else if (familyCode == MemberManager::MEMBER_CODE) {
    _adminArea->SetColor(_nomalColor);
    _memberArea->SetColor(_selectColor);
  }
}

void SelectMemberAuthorityUI::OnClickAuthorityBtn() {
  // Who may hand the role over is the server's rule: a refusal reloads the family, so that the tab
  // shows the server's roles.
  if (_selectData)
    Network::NetworkManager::Instance()->SetFamilyRepresent(_selectData->userSeqNo.value_or(""), [](const std::string&) {
      Network::NetworkManager::Instance()->GetFamilyUserinfo(Network::NetworkManager::Action{},
                                                             Network::NetworkManager::Action{});
    });
  // The cell has to be refreshed before Hide, which deselects it; afterwards SelectedCell would no
  // longer lead to it. This does not wait for the server's reply.
  if (_owner)
    if (MemberManageCell* cell = _owner->SelectedCell()) cell->ViewByAuthority();
  Hide();
}

void SelectMemberAuthorityUI::Hide() {
  _selectData.reset();
  if (_owner) _owner->SelectCell(nullptr);
  gameObject()->SetActive(false);
}

}  // namespace Plimora
