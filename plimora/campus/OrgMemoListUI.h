// OrgMemoListUI: the campus's work-memo list panel at the own desk: the received work memos as paper
// cells, four to a row, on a read and an unread tab, with a delete view whose ticked cells are
// deleted together. A cell appears when its memo's detail arrives. Part of the campus canvas; owned
// by its GameObject; main thread only.
#pragma once

#include <functional>
#include <vector>

#include "engine/core/Behaviour.h"
#include "engine/core/GameObject.h"
#include "engine/core/Ref.h"
#include "engine/ui/GridLayoutGroup.h"
#include "engine/ui/Text.h"
#include "engine/ui/Toggle.h"
#include "plimora/backend/MemoRecords.h"
#include "plimora/ui/HighlightButton.h"

namespace Plimora {

class OrgMemoCell;
class ZurIduzDesk;

class OrgMemoListUI : public Engine::Behaviour {
 public:
  static constexpr int kCellsPerRow = 4;

  // ---- set in the template ----
  Engine::Ref<UI::HighlightButton> _readBtn, _UnReadBtn;
  Engine::Ref<Engine::GridLayoutGroup> _glog;
  Engine::Ref<Engine::Text> _memoCnt;
  Engine::Ref<Engine::GameObject> _noMemoObj, _normalMode, _deleteMode;
  Engine::Ref<Engine::Toggle> _selectAllToggle;

  OrgMemoListUI() = default;
  OrgMemoListUI(const OrgMemoListUI& other) = default;

  // Deletes the work memo whose cell opened the viewer; empty while no cell did.
  std::function<void()> OnClickCellDelete;

  // Replaces the hidden set, reloads the received list and opens on the read tab.
  void Show(ZurIduzDesk* desk, std::vector<Engine::GameObject*> disappearObj);
  void InitAndShow(ZurIduzDesk* desk);
  void Init(ZurIduzDesk* desk);
  // Hides the panel and shows the hidden set again.
  void Hide();
  // Rebuilds the current tab; shows the panel unless notShow.
  void UpdateMemoList(bool notShow);
  void RefreshCells() { UpdateMemoList(false); }
  void ShowReadMemos(bool notShow);
  void ShowUnReadMemos(bool notShow);
  // Builds the read or the unread cells from their details, leaving the tabs alone.
  void ShowReceivedMemos(bool onlyReadMemoShow);
  void SetDisAppearObj(const std::vector<Engine::GameObject*>& objects);

  void OnClickCloseBtn() { Hide(); }
  // Deletes every shown, ticked memo, then reloads and returns to the normal view.
  void OnClickDeleteBtn();
  void OnClickShowReadMemoListBtn() { ShowReadMemos(false); }
  void OnClickShowUnReadMemoListBtn() { ShowUnReadMemos(false); }
  // Opens the memo through the desk's memo button, the list rebuilt and hidden behind the memo panel.
  void OnClickMemoCell(const Network::WorkMemoInfo& info);
  void OnClickShowDeleteView() { SetDeleteView(true); }
  void OnClickShowNormalView() { SetDeleteView(false); }
  // On ticks every shown cell; off only notes it.
  void OnToggleAllSelect(bool value);

  bool IsShowReadMemo() const { return _isShowReadMemo; }
  std::vector<OrgMemoCell*> ShownCells() const;
  ZurIduzDesk* Desk() const;

  void Update() override;

  // The panel, built hidden under parent.
  static OrgMemoListUI* BuildTemplate(Engine::Transform* parent);

 private:
  void ShowTab(bool read, bool notShow);
  void ClearCells();
  void CreateMemoCell(const Network::WorkMemoInfo& info);
  OrgMemoCell* TakeCell();
  void SetGridHeight();
  void SetDeleteView(bool on);
  void ReloadAfterDeletes();

  std::vector<Engine::Ref<OrgMemoCell>> _orgMemoCells;
  std::vector<Engine::Ref<Engine::GameObject>> _disappearObject;
  Engine::Ref<ZurIduzDesk> _desk;
  bool _isShowReadMemo = true;
  bool _isAllSelected = false;
  bool _waitingForCells = false;
  bool _waitingForDeletes = false;
  int _workMemoDeleteExpectationCnt = 0;
  int _workMemoCreateExpectationCnt = 0;
  // Answers of an older rebuild make no cells.
  int _rebuild = 0;
};

}  // namespace Plimora
