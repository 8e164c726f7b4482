// MemberView: the family tab of the member screen: the family's members, the invited ones included,
// as paged MemberManageCells, and the one selector that hands the host role over. Rebuilt from the
// member service's family event. Owned by its GameObject; main thread only.
#pragma once

#include <string>
#include <vector>

#include "engine/core/Behaviour.h"
#include "engine/core/Ref.h"
#include "plimora/social/MemberData.h"
#include "plimora/social/MemberListUI.h"
#include "plimora/social/MemberManageCell.h"
#include "plimora/social/MemberPages.h"

namespace Plimora {

class SelectMemberAuthorityUI;

class MemberView : public Engine::Behaviour {
 public:
  // Set on the template.
  Engine::Ref<SelectMemberAuthorityUI> _selectAuthorityUI;
  Engine::Ref<MemberListUI> _listUI;
  float pageWidth = -MemberPages::kWidth;
  MemberPages pages;

  MemberView() = default;
  MemberView(const MemberView& other);

  void UpdateMember(const std::vector<MemberData>& memberData);
  void OnPageInit(const std::vector<MemberData>& members);
  void CreateToFamilyCode(const std::vector<MemberData>& memberData, const std::string& failyCode);
  void CreateMemberManagerCell(const MemberData& data);
  void SelectCell(MemberManageCell* cell);
  MemberManageCell* SelectedCell() const { return _selectedCell.get(); }
  void ResetMemberView();
  void ListUpdate(int pageNo);
  void ListLeftPage() { ListUpdate(pages.isPage - 1); }
  void ListRightPage() { ListUpdate(pages.isPage + 1); }
  const std::vector<Engine::Ref<MemberManageCell>>& Cells() const { return isMemberCells; }

  void Awake() override;
  void OnEnable() override;
  void OnDisable() override;

 private:
  void ListUpdate(const std::vector<MemberData>& members);
  void HideSelector();

  Engine::Ref<MemberManageCell> _selectedCell;
  std::vector<MemberData> _memberData;
  std::vector<Engine::Ref<MemberManageCell>> isMemberCells;
};

}  // namespace Plimora
