// MemberManageCell: a member of the family tab with the controls the signed-in user's role allows
// on that member: the host hands the role over, removes members and dissolves the family; a member
// leaves it. One option object shows, chosen by both roles. Made from its template; owned by its
// GameObject; main thread only.
#pragma once

#include <vector>

#include "engine/core/Event.h"
#include "engine/core/GameObject.h"
#include "engine/core/Ref.h"
#include "engine/ui/RectTransform.h"
#include "plimora/social/MemberCell.h"

namespace Plimora {

namespace UI {
class HighlightButton;
}
class SelectMemberAuthorityUI;

class MemberManageCell : public MemberCell {
 public:
  static constexpr const char* kRemoveAskText = "{0} 가족을 삭제하시겠습니까?";
  static constexpr const char* kDeleteAskText = "호스트를 삭제하시겠습니까?";
  static constexpr const char* kDeleteAskDetail = "호스트를 삭제하면 가족이 해체됩니다.";
  static constexpr const char* kLeaveAskText = "가족에서 탈퇴하시겠습니까?";

  // Set on the template.
  Engine::Ref<Engine::GameObject> _adminView, _memberView;
  std::vector<Engine::Ref<Engine::GameObject>> _adminViewOptions, _memberViewOptions;
  Engine::Ref<Engine::RectTransform> _memberBtnRectTransform;
  Engine::Ref<UI::HighlightButton> _memberBtn;

  Engine::Event<MemberManageCell*> OnSelectCell;

  MemberManageCell() = default;
  MemberManageCell(const MemberManageCell& other);

  void SetSelectAuthorityUI(SelectMemberAuthorityUI* selectAuthority);
  void InitMemberData() { ViewByAuthority(); }
  void UpdateAuthority() { ViewByAuthority(); }
  void ClearView();
  void ViewByAuthority();
  // The option index shown, -1 for none.
  int ShownOption() const;
  void ShowSelectAuthorityUI(Engine::RectTransform* transform);
  void OnClickMemberAuthorityBtn();
  void OnClickRemoveBtn();
  void RemoveFamilyUser();
  void OnClickDeleteFamily();
  void OnClickLeaveFamily();
  void UnSelect();

 private:
  void CloseSelector();

  Engine::Ref<SelectMemberAuthorityUI> _selectAuthority;
};

}  // namespace Plimora
