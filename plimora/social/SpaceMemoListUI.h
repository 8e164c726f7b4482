// SpaceMemoListUI: the home's list of the post-its the user received: a read and an unread tab, the
// count "{0}개의 포스트잇", one cell per post-it (its text fetched again on every rebuild), the write
// button, and a delete mode with per-cell selection and a select-all toggle. Touching a cell shows
// the post-it, marks it read and offers a reply. One per home scene, opened from a post-it object.
// Owned by its GameObject; main thread only.
//
//   list->Show({worldButton}, postIt);   // the read tab, once the received list has arrived
#pragma once

#include <cstdint>
#include <functional>
#include <optional>
#include <string>
#include <vector>

#include "engine/core/Behaviour.h"
#include "engine/core/GameObject.h"
#include "engine/core/Ref.h"
#include "engine/ui/GridLayoutGroup.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "engine/ui/Toggle.h"
#include "plimora/backend/MemoRecords.h"
#include "plimora/social/SpaceMemoBtn.h"
#include "plimora/social/SpaceMemoListCell.h"
#include "plimora/ui/DisappearObject.h"
#include "plimora/ui/HighlightButton.h"

namespace Plimora {

class MemoUI;

class SpaceMemoListUI : public Engine::Behaviour {
 public:
  static constexpr const char* kCellBlueprint = "SpaceMemoCell";
  static constexpr const char* kCountText = "{0}개의 포스트잇";
  static constexpr const char* kNothingToDeleteText = "삭제할 포스트잇을 선택하세요";

  // ---- set in the scene ----
  Engine::Ref<UI::HighlightButton> _readBtn;
  Engine::Ref<UI::HighlightButton> _UnReadBtn;
  Engine::Ref<Engine::RectTransform> _cellParent;
  Engine::Ref<Engine::GridLayoutGroup> _glog;
  Engine::Ref<Engine::Text> _memoCnt;
  Engine::Ref<Engine::GameObject> _noMemoObj;
  Engine::Ref<Engine::GameObject> _normalMode;
  Engine::Ref<Engine::GameObject> _deleteMode;
  Engine::Ref<Engine::Toggle> _selectAllToggle;

  // The home's memo panel, made on demand; set by the home.
  std::function<MemoUI*()> memoPanel;

  SpaceMemoListUI() = default;
  SpaceMemoListUI(const SpaceMemoListUI& other);

  void Awake() override;
  void Update() override { UpdateMemoCnt(); }

  // disappearObj replaces the hide set when given; the list opens once the received list is stored.
  void Show(const std::optional<std::vector<Engine::GameObject*>>& disappearObj, SpaceMemoBtn* spaceMemoBtn);
  void InitAndShow(SpaceMemoBtn* memoBtn);
  void Init(SpaceMemoBtn* memoBtn);
  void Hide();
  void SetDisAppearObj(const std::vector<Engine::GameObject*>& disappearObj) {
    _disappearObject.AddObjects(disappearObj);
  }

  void ShowReadMemos(bool notShow) { ShowTab(true, notShow); }
  void ShowUnReadMemos(bool notShow) { ShowTab(false, notShow); }
  void UpdateMemoList(bool notShow) { ShowTab(_isShowReadMemo, notShow); }
  void RefreshCells() { UpdateMemoList(false); }
  void ShowNormalView() { ShowView(false); }
  void ShowDeleteView() { ShowView(true); }
  void DeleteSelectedMemo();
  void UpdateCellParentSize();
  void UpdateMemoCnt();

  void OnClickMemoConfirmBtn();
  void OnClickReplyConfirmBtn();
  void OnClickWriteMemoBtn();
  void OnClickCloseBtn() { Hide(); }
  void OnClickDeleteBtn() { DeleteSelectedMemo(); }
  void OnToggleAllSelect(bool value);
  void UpdateAllSelectToggle();
  void OnClickMemoCell(const Network::MemoInfo& info);

  bool IsShowReadMemo() const { return _isShowReadMemo; }
  std::vector<SpaceMemoListCell*> ActiveCells() const;
  SpaceMemoBtn* TargetMemoBtn() const { return _targetMemoBtn.get(); }
  const UI::DisappearObject& Hidden() const { return _disappearObject; }

 private:
  void ShowTab(bool readTab, bool notShow);
  void ShowView(bool deleteMode);
  void ClearCells();
  void CreateMemos(const char* readYN);
  void CreateMemoCell(const Network::MemoInfo& info);
  SpaceMemoListCell* TakeCell();
  bool OnSelectCheck(bool isOn) const;
  Engine::Routine WaitFor(std::int32_t SpaceMemoListUI::*count, std::function<void()> then);
  void SetPanelShown(bool shown);

  std::vector<Engine::Ref<SpaceMemoListCell>> _spaceMemoCells;
  UI::DisappearObject _disappearObject;
  bool _isShowReadMemo = true;
  bool _isAllSelected = false;
  std::int32_t _spaceMemoDeleteExpectationCnt = 0;
  std::int32_t _spaceMemoCreateExpectationCnt = 0;
  Engine::Ref<SpaceMemoBtn> _targetMemoBtn;
};

}  // namespace Plimora
