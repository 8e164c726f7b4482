/*
 * Shows the received post-its in a read and an unread tab and opens the one that is clicked. Show
 * first has the memo list fetched, then the panel opens; a tab switch hides the old cells and
 * requests the details of each matching memo. Every reply fills one cell and lowers a counter, and
 * a coroutine sizes the scroll area once that counter reaches zero. Cells are kept and reused, so
 * an active cell object is what marks a memo as shown.
 */
#include "plimora/social/SpaceMemoListUI.h"

#include "engine/core/Objects.h"
#include "engine/core/Routine.h"
#include "plimora/avatar/PlayerControlUI.h"
#include "plimora/backend/NetworkManager.h"
#include "plimora/core/Client.h"
#include "plimora/core/ResourceManager.h"
#include "plimora/core/TextFormat.h"
#include "plimora/social/MemoUI.h"
#include "plimora/social/SpaceMemoManager.h"
#include "plimora/ui/PlimoraUICommonPopup.h"
#include "plimora/ui/PlimoraUIManager.h"
#include "plimora/ui/PopupExtensions.h"

namespace Plimora {
namespace {

}  // namespace

// Copies the references set on the template. The cells, the target post-it and memoPanel belong to
// one instance, so memoPanel has to be set on each copy.
SpaceMemoListUI::SpaceMemoListUI(const SpaceMemoListUI& other)
    : Engine::Behaviour(other),
      _readBtn(other._readBtn),
      _UnReadBtn(other._UnReadBtn),
      _cellParent(other._cellParent),
      _glog(other._glog),
      _memoCnt(other._memoCnt),
      _noMemoObj(other._noMemoObj),
      _normalMode(other._normalMode),
      _deleteMode(other._deleteMode),
      _selectAllToggle(other._selectAllToggle) {}

void SpaceMemoListUI::Awake() {
  if (_selectAllToggle) _selectAllToggle->onValueChanged.AddListener([this](bool value) { OnToggleAllSelect(value); });
}

void SpaceMemoListUI::Show(const std::optional<std::vector<Engine::GameObject*>>& disappearObj,
                           SpaceMemoBtn* spaceMemoBtn) {
  // An empty optional keeps the objects from the last call, while an empty vector clears them.
  if (disappearObj) {
    _disappearObject.Clear();
    _disappearObject.AddObjects(*disappearObj);
  }
  Engine::Ref<SpaceMemoListUI> self(this);
  Engine::Ref<SpaceMemoBtn> target(spaceMemoBtn);
  // The panel opens when the reply arrives, not now. By then the list or the post-it may be gone;
  // without the list nothing happens, and without the post-it the list opens with no target.
  Network::NetworkManager::Instance()->GetReceiveMemoList([self, target] {
    if (SpaceMemoListUI* list = self.get()) list->InitAndShow(target.get());
  });
}

void SpaceMemoListUI::InitAndShow(SpaceMemoBtn* memoBtn) {
  Init(memoBtn);
  SetPanelShown(true);
  Client::StopJoystick();
}

void SpaceMemoListUI::Init(SpaceMemoBtn* memoBtn) {
  _targetMemoBtn = memoBtn;
  ShowNormalView();
  ShowReadMemos(false);
}

// Undoes the opening: the post-it's badge is set by whether unread memos remain, the hidden
// objects return and the joystick works again.
void SpaceMemoListUI::Hide() {
  if (SpaceMemoBtn* target = _targetMemoBtn.get())
    target->SetActiveReadMeUI(SpaceMemoManager::Instance()->HasUnReadMemo());
  SetPanelShown(false);
  _disappearObject.Appear();
  Client::ActivateJoystick();
}

void SpaceMemoListUI::SetPanelShown(bool shown) { gameObject()->SetActive(shown); }

// With notShow the tab is rebuilt without opening the panel or hiding anything else. The old cells
// must be cleared before new ones are made, as CreateMemos draws on the cells that clearing frees.
void SpaceMemoListUI::ShowTab(bool readTab, bool notShow) {
  if (!notShow) {
    SetPanelShown(true);
    _disappearObject.Disappear();
  }
  UI::HighlightButton* on = readTab ? _readBtn.get() : _UnReadBtn.get();
  UI::HighlightButton* off = readTab ? _UnReadBtn.get() : _readBtn.get();
  if (on) on->ChangeToHighlight();
  if (off) off->ChangeToNormalBtn();
  ClearCells();
  CreateMemos(readTab ? "Y" : "N");
  _isShowReadMemo = readTab;
}

void SpaceMemoListUI::ClearCells() {
  for (const Engine::Ref<SpaceMemoListCell>& cell : _spaceMemoCells) {
    if (!cell) continue;
    cell->Clear();
    // Inactive means free: TakeCell hands out cells in this state, and ActiveCells skips them.
    cell->gameObject()->SetActive(false);
  }
}

void SpaceMemoListUI::CreateMemos(const char* readYN) {
  _spaceMemoCreateExpectationCnt = 0;
  Engine::Ref<SpaceMemoListUI> self(this);
  for (const Network::MemoListinfo& memo : SpaceMemoManager::Instance()->ReceivedMemoList()) {
    if (memo.memoReadYN != readYN) continue;
    // Counted before the request goes out, so a reply that came at once would still find its own
    // count to take off. Three matching memos raise it to 3, and three replies bring it back to 0.
    ++_spaceMemoCreateExpectationCnt;
    Network::NetworkManager::Instance()->GetMemoInfomation(
        memo.memoSeqNo,
        [self](const Network::GetMemoInfomationResult& details) {
          if (SpaceMemoListUI* list = self.get()) list->CreateMemoCell(details.memo);
        },
        {});
  }
  // The wait is a coroutine and needs an active object, so a hidden panel skips the resizing. With
  // no matching memo the count is already 0 and the area is still sized, to one row.
  if (gameObject()->activeInHierarchy())
    StartCoroutine(WaitFor(&SpaceMemoListUI::_spaceMemoCreateExpectationCnt, [this] { UpdateCellParentSize(); }));
}

// The counter is passed as a member pointer, so the loop reads its current value at each check.
// The action is taken by value because it has to live as long as the coroutine.
Engine::Routine SpaceMemoListUI::WaitFor(std::int32_t SpaceMemoListUI::* count, std::function<void()> then) {
  co_await Engine::WaitUntil([this, count] { return this->*count < 1; });
  then();
}

SpaceMemoListCell* SpaceMemoListUI::TakeCell() {
  // Searches from the end, so after a clear the newest cell is reused first: of A, B and C it
  // returns C, then B. A new cell is made only when none is free.
  for (auto cell = _spaceMemoCells.rbegin(); cell != _spaceMemoCells.rend(); ++cell) {
    if (*cell && !(*cell)->gameObject()->activeSelf()) {
      (*cell)->gameObject()->SetActive(true);
      return cell->get();
    }
  }
  Engine::AssetPtr<Engine::GameObject> model = ResourceManager::Load<Engine::GameObject>(kCellBlueprint, ".blueprint");
  // Returns null when the template or the parent is absent; CreateMemoCell then drops the memo.
  if (!model || !_cellParent) return nullptr;
  auto* cell = Engine::Instantiate(model, _cellParent->transform(), false)->GetComponent<SpaceMemoListCell>();
  if (cell) _spaceMemoCells.emplace_back(cell);
  return cell;
}

void SpaceMemoListUI::CreateMemoCell(const Network::MemoInfo& info) {
  SpaceMemoListCell* cell = TakeCell();
  // Lowered before the null check, so a memo that gets no cell does not keep the resize waiting.
  --_spaceMemoCreateExpectationCnt;
  if (!cell) return;
  cell->transform()->SetLocalPosition(Engine::Vector3::zero());
  cell->transform()->SetLocalRotation(Engine::Quaternion::identity());
  cell->transform()->SetLocalScale(Engine::Vector3::one());
  // The action takes its own copy of the memo, because the click comes long after the reply that
  // info refers to.
  cell->Init(this, info, [this, info] { OnClickMemoCell(info); });
  // Replies can arrive after delete mode was switched on, so a late cell has to show its toggle by
  // itself.
  if (_deleteMode && _deleteMode->activeSelf()) cell->ShowSelectToggle();
}

std::vector<SpaceMemoListCell*> SpaceMemoListUI::ActiveCells() const {
  std::vector<SpaceMemoListCell*> cells;
  for (const Engine::Ref<SpaceMemoListCell>& cell : _spaceMemoCells)
    if (cell && cell->gameObject()->activeSelf()) cells.push_back(cell.get());
  return cells;
}

void SpaceMemoListUI::UpdateCellParentSize() {
  Engine::RectTransform* parent = _cellParent.get();
  const Engine::GridLayoutGroup* grid = _glog.get();
  if (!parent || !grid) return;
  // Four cells to a row, in whole-number division: 0 cells give 1 row and 5 give 2. With a cell
  // height of 100, spacing 10 and top padding 20, 5 cells make 110 * 2 + 20 = 240.
  const auto rows = static_cast<float>(ActiveCells().size() / 4 + 1);
  const float height = (grid->cellSize().y + grid->spacing().y) * rows + static_cast<float>(grid->padding().top);
  parent->SetSizeDelta({parent->sizeDelta().x, height});
}

// Counts the cells on show, so the figure is for the open tab and not for all received memos.
void SpaceMemoListUI::UpdateMemoCnt() {
  const std::size_t count = ActiveCells().size();
  if (Engine::Text* label = _memoCnt.get()) label->SetText(TextFormat::Format(kCountText, {std::to_string(count)}));
  if (Engine::GameObject* none = _noMemoObj.get()) none->SetActive(count == 0);
}

// Bound to the memo panel by SpaceMemoBtn::AssignAction: after reading, the player returns to the
// list. The reply handler below refreshes the same way but leaves the list closed.
void SpaceMemoListUI::OnClickMemoConfirmBtn() {
  RefreshCells();
  SetPanelShown(true);
}

void SpaceMemoListUI::OnClickReplyConfirmBtn() {
  RefreshCells();
  SetPanelShown(false);
}

// The target post-it goes to the panel as the place for the new memo. The list closes even when
// there is no panel to write in.
void SpaceMemoListUI::OnClickWriteMemoBtn() {
  if (MemoUI* panel = memoPanel ? memoPanel() : nullptr) panel->ViewSpaceMemoUI(_targetMemoBtn.get());
  Hide();
}

void SpaceMemoListUI::OnClickMemoCell(const Network::MemoInfo& info) {
  // The photo studio's viewer is not built: the home's memo panel shows the post-it as text.
  if (MemoUI* panel = memoPanel ? memoPanel() : nullptr) {
    // The callback runs if the player chooses to reply: the panel changes to writing to that
    // nickname and the list closes.
    panel->ShowListedMemo(info, [this](const std::string& nickName) {
      if (MemoUI* writer = memoPanel ? memoPanel() : nullptr)
        writer->ShowReplySpaceMemoUI(_targetMemoBtn.get(), nickName);
      Hide();
    });
  }
  Engine::Ref<SpaceMemoListUI> self(this);
  // Reported whether or not a panel was there to show the memo. The list is refreshed when the
  // manager calls back, if it still exists.
  SpaceMemoManager::Instance()->OnMemoClicked(info.memoSeqNo, info.memoReceiveUserSeqNo, info.memoSendUserSeqNo,
                                              [self] {
                                                if (SpaceMemoListUI* list = self.get()) list->UpdateMemoList(false);
                                              });
}

}  // namespace Plimora
