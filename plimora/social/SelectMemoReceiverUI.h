// SelectMemoReceiverUI: the memo writer's receiver picker: the offered members (never the user, never
// a friend whose invitation is pending) as toggle cells sorted by nickname, four to a page, a
// select-all toggle, and the chosen receivers in the order chosen. Cells are reused, never destroyed.
// Owned by its GameObject (part of the memo panel's template); main thread only.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "engine/core/Behaviour.h"
#include "engine/core/Event.h"
#include "engine/core/Ref.h"
#include "engine/ui/Button.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "engine/ui/Toggle.h"
#include "plimora/social/MemberData.h"
#include "plimora/social/MemoReceiverCell.h"

namespace Plimora {

class SelectMemoReceiverUI : public Engine::Behaviour {
 public:
  static constexpr std::int32_t MAX_CELL_CNT = 4;
  static constexpr float kPageWidth = 784;
  static constexpr const char* kCellBlueprint = "Blueprints/UI/MemoReceiverCell";

  // ---- set on the template ----
  Engine::Ref<Engine::Toggle> _allSelectToggle;
  Engine::Ref<Engine::RectTransform> _cellParent;
  Engine::Ref<Engine::Button> leftBtn;
  Engine::Ref<Engine::Button> rightBtn;
  Engine::Ref<Engine::Text> pageNo;

  // Raised whenever the choice changes.
  Engine::Event<> onReceiverChanged;

  SelectMemoReceiverUI() = default;
  SelectMemoReceiverUI(const SelectMemoReceiverUI& other);

  void Awake() override;

  void Init(const std::vector<MemberData>& data);
  bool IsSelectUser() const { return !_selectUserData.empty(); }
  std::vector<MemberData> SelectedUserData() const { return _selectUserData; }
  const std::vector<MemberData>& Offered() const { return _listInfo; }
  // Shows the page of that nickname (its place in the given list, not the sorted one) and chooses it.
  void SelectReceiver(const std::string& receiverName);
  void ResetUI();
  void UpdateAllReceiver(bool isOn);
  void AddReceiver(const MemberData& member);
  void RemoveReceiver(const MemberData& member);
  void ListLeftPage() { ListUpdate(isPage - 1); }
  void ListRightPage() { ListUpdate(isPage + 1); }
  std::int32_t Page() const { return isPage; }
  std::int32_t MaxPage() const { return maxPage; }
  // The cells showing members, in the sorted order.
  std::vector<MemoReceiverCell*> ShownCells() const;

 private:
  void OnPageInit(const std::vector<MemberData>& memberinfos);
  void ListUpdate(const std::vector<MemberData>& members);
  void ListUpdate(std::int32_t page);
  void SortMemberCells();
  MemoReceiverCell* TakeCell();
  void CheckAllSelectReceiver();
  bool IsChosen(const MemberData& member) const;

  std::vector<Engine::Ref<MemoReceiverCell>> _memoReceiverCells;
  std::vector<Engine::Ref<MemoReceiverCell>> isCells;
  std::int32_t isPage = 0;
  std::int32_t maxPage = 1;
  bool _shouldNotUpdateReceiverCell = false;
  std::vector<MemberData> _listInfo;
  std::vector<MemberData> _selectUserData;
};

}  // namespace Plimora
