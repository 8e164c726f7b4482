/*
 * Shows the controls for one family member and carries out the choices made with them.
 * ViewByAuthority compares the signed-in user's role, held by MemberManager, with the role in the
 * cell's data and activates one option object. The authority button opens or closes a selector
 * that is handed in through SetSelectAuthorityUI. Removing, dissolving and leaving first close
 * that selector, then ask in a popup, and only a confirmation reaches MemberManager.
 */
#include "plimora/social/MemberManageCell.h"

#include "plimora/social/MemberManager.h"
#include "plimora/social/MemberPopups.h"
#include "plimora/social/SelectMemberAuthorityUI.h"
#include "plimora/ui/HighlightButton.h"
#include "plimora/ui/PlimoraUIManager.h"
#include "plimora/ui/PopupExtensions.h"

namespace Plimora {
namespace {

constexpr Engine::Vector2 kSelectorOffset{0, -140.5f};

void AskManageCell(const std::string& content, const std::string& detail, bool warning, UI::UIAction confirm) {
  using namespace UI;
  PlimoraUICommonPopup* popup = PlimoraUIManager::Instance().RequestGetCommonPopup();
  if (warning) popup = popup | setOption<PlimoraUICommonPopup::WarningOptions>();
  popup = popup | setContent(content) | setSemicontent(detail) | showCancelButton() |
          addConfirmButtonClicked(std::move(confirm));
  if (popup) popup->Show();
}

}  // namespace

// The selector and the OnSelectCell listeners are not copied; a clone needs SetSelectAuthorityUI
// before its authority button can open anything.
MemberManageCell::MemberManageCell(const MemberManageCell& other)
    : MemberCell(other),
      _adminView(other._adminView),
      _memberView(other._memberView),
      _adminViewOptions(other._adminViewOptions),
      _memberViewOptions(other._memberViewOptions),
      _memberBtnRectTransform(other._memberBtnRectTransform),
      _memberBtn(other._memberBtn) {}

void MemberManageCell::SetSelectAuthorityUI(SelectMemberAuthorityUI* selectAuthority) {
  _selectAuthority = selectAuthority;
}

void MemberManageCell::ClearView() {
  for (const auto* group : {&_adminView, &_memberView})
    if (*group) (*group)->SetActive(false);
  for (const auto* options : {&_adminViewOptions, &_memberViewOptions})
    for (const Engine::Ref<Engine::GameObject>& option : *options)
      if (option) option->SetActive(false);
}

void MemberManageCell::ViewByAuthority() {
  // Hiding everything first means the early returns below leave no control from an earlier role on
  // screen.
  ClearView();
  MemberManager& members = *MemberManager::Instance();
  if (!members.MyMemberData()) return;
  const std::string own = members.MyFamilyUserTypeCode();
  const bool host = own == MemberManager::ADMIN_CODE;
  // A user whose own role is still "0503" gets no controls, just like one without a family entry.
  if (!host && own != MemberManager::MEMBER_CODE) return;
  Engine::GameObject* group = (host ? _adminView : _memberView).get();
  const auto& options = host ? _adminViewOptions : _memberViewOptions;
  if (group) group->SetActive(true);
  const std::string type = Data() ? Data()->familyUserTypeCode.value_or("") : std::string();
  int index = -1;
  // The index follows the member's role: 0 host, 1 member, 2 invited, 3 the user's own cell when
  // not host. A host looking at a "0502" member gets option 1 of the admin list; a plain member
  // looking at their own "0502" cell gets option 3 of the member list. An unknown role keeps -1
  // and shows no option.
  if (type == MemberManager::ADMIN_CODE) index = 0;
  else if (type == MemberManager::INVITED_CODE) index = 2;
  else if (type == MemberManager::MEMBER_CODE) index = !host && IsSelf() ? 3 : 1;
  if (index >= 0 && index < static_cast<int>(options.size()) && options[index]) options[index]->SetActive(true);
}

// An option counts only while its parents are active too, so a hidden group or a hidden cell gives
// -1.
int MemberManageCell::ShownOption() const {
  for (const auto* options : {&_adminViewOptions, &_memberViewOptions})
    for (std::size_t i = 0; i < options->size(); ++i)
      if ((*options)[i] && (*options)[i]->activeInHierarchy()) return static_cast<int>(i);
  return -1;
}

void MemberManageCell::ShowSelectAuthorityUI(Engine::RectTransform* transform) {
  if (!_selectAuthority || !Data()) return;
  Engine::RectTransform* selector = _selectAuthority->RTransform();
  Engine::Transform* parent = selector->parent();
  // The selector hangs under the button for a moment so that the offset is measured from it. It
  // then returns to its former parent keeping its place on screen, and so does not stay a child of
  // this cell.
  selector->SetParent(transform, false);
  selector->SetAnchoredPosition(kSelectorOffset);
  selector->SetParent(parent, true);
  _selectAuthority->Show(*Data(), Data()->familyUserTypeCode.value_or(""));
}

void MemberManageCell::OnClickMemberAuthorityBtn() {
  // Listeners run before the selector's state is read, so one that hides or shows the selector
  // decides which branch follows.
  OnSelectCell.Invoke(this);
  if (!_selectAuthority) return;
  if (!_selectAuthority->gameObject()->activeSelf()) {
    if (_memberBtn) _memberBtn->ChangeToHighlight();
    ShowSelectAuthorityUI(_memberBtnRectTransform.get());
  } else {
    UnSelect();
    _selectAuthority->Hide();
  }
}

void MemberManageCell::CloseSelector() {
  UnSelect();
  if (_selectAuthority) _selectAuthority->Hide();
}

void MemberManageCell::OnClickRemoveBtn() {
  CloseSelector();
  // The popup can outlive the cell. The reference turns empty when the cell is destroyed, and the
  // confirmation then does nothing.
  Engine::Ref<MemberManageCell> self(this);
  AskManageCell(MemberPopups::Named(kRemoveAskText, Data() ? Data()->nickname.value_or("") : ""), "", false, [self] {
    if (self) self->RemoveFamilyUser();
  });
}

void MemberManageCell::RemoveFamilyUser() { MemberManager::Instance()->RemoveFamilyUser(UserSeqNo()); }

void MemberManageCell::OnClickDeleteFamily() {
  CloseSelector();
  // Nothing of the cell is captured, since the manager acts on its own family number.
  AskManageCell(kDeleteAskText, kDeleteAskDetail, true, [] { MemberManager::Instance()->DeleteFamily(); });
}

void MemberManageCell::OnClickLeaveFamily() {
  CloseSelector();
  AskManageCell(kLeaveAskText, "", false, [] { MemberManager::Instance()->LeaveFamily(); });
}

void MemberManageCell::UnSelect() {
  if (_memberBtn) _memberBtn->ChangeToNormalBtn();
}

}  // namespace Plimora
