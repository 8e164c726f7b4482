/*
 * Runs the slot screen from opening to closing. Show fills the row with cells, new or reused, and
 * then sets the mode buttons and the look of the locked slots. Cells report a selection through
 * OnClickCell into _selectedSlot, which the button handlers act on and Update turns into enabled
 * or disabled buttons. Loading passes the slot's home to the stored callback and closes the
 * screen; deleting waits for the backend before it touches the device.
 */
#include "plimora/editing/DecoratedHomeSelectUI.h"

#include <algorithm>

#include "engine/core/Objects.h"
#include "engine/ui/RectTransform.h"
#include "plimora/backend/NetworkManager.h"
#include "plimora/core/UserManager.h"
#include "plimora/editing/HomeJsonManager.h"

namespace Plimora {
namespace {

void SetShownIf(Engine::Component* part, bool shown) {
  if (part) part->gameObject()->SetActive(shown);
}

}  // namespace

DecoratedHomeSelectUI::DecoratedHomeSelectUI(const DecoratedHomeSelectUI& other)
    : Engine::Behaviour(other),
      _cellParent(other._cellParent),
      _cellBlueprint(other._cellBlueprint),
      _gLG(other._gLG),
      _toggleGroup(other._toggleGroup),
      _cancelBtn(other._cancelBtn),
      _deleteBtn(other._deleteBtn),
      _saveBtn(other._saveBtn),
      _loadBtn(other._loadBtn),
      _nameSetObj(other._nameSetObj),
      _nameSetField(other._nameSetField),
      _nameSetDoneBtn(other._nameSetDoneBtn) {}

void DecoratedHomeSelectUI::Show(UIType type, bool destroyOnClose, ConfirmAction onConfirm) {
  _destroyOnClose = destroyOnClose;
  _confirmAction = std::move(onConfirm);
  // Must come before the loop: it hides the cells of the last opening, and MakeCell reuses only
  // hidden ones.
  ClearCells();
  HomeJsonManager* homes = HomeJsonManager::Instance();
  for (int slot = 0; slot < kSlots; ++slot) {
    DecoratedHomeSelectCell* cell = MakeCell();
    if (!cell) break;
    cell->transform()->SetLocalPosition({0, 0, 0});
    cell->transform()->SetLocalScale({1, 1, 1});
    cell->transform()->SetLocalRotation(Engine::Quaternion::identity());
    std::optional<DecoratedHomeInfo> record;
    // Without the slot's file the record stays empty, even if one is still held in memory.
    if (HomeJsonManager::IsExistDecoratedHomeFile(slot)) record = homes->DecoratedInfos()[slot];
    Engine::Ref<DecoratedHomeSelectUI> self(this);
    // The cell keeps this callback and runs it after a purchase, when the backend has answered, so
    // the screen may be gone by then.
    cell->Init(std::move(record), slot, UserManager::Instance()->GetSpaceStorageIsLock(slot), [self] {
      if (self) self->UpdateDeActive();
    });
  }
  _type = type;
  ShowModeButtons();
  // Init has put every locked cell on sale, so this has to follow the loop to leave just the first
  // of them for sale. FitRow also comes after it because it counts the active cells.
  UpdateDeActive();
  FitRow();
  gameObject()->SetActive(true);
}

// Cells are hidden, not destroyed; being inactive is what marks a cell as free for MakeCell. The
// name panel and the selection are reset as well, so nothing carries over into the next opening.
void DecoratedHomeSelectUI::ClearCells() {
  for (const Engine::Ref<DecoratedHomeSelectCell>& cell : _cells)
    if (cell && cell->gameObject()->activeSelf()) {
      cell->Clear();
      cell->gameObject()->SetActive(false);
    }
  if (_nameSetField) _nameSetField->SetTextWithoutNotify("");
  if (_nameSetObj) _nameSetObj->SetActive(false);
  if (_toggleGroup) _toggleGroup->SetAllTogglesOff(false);
  _selectedSlot = -1;
}

// Takes the first hidden cell in creation order, which keeps the order of _cells equal to the slot
// order. Returns null if a new cell is needed but the template or its parent is absent, and Show
// then stops with the cells it has.
DecoratedHomeSelectCell* DecoratedHomeSelectUI::MakeCell() {
  for (const Engine::Ref<DecoratedHomeSelectCell>& cell : _cells)
    if (cell && !cell->gameObject()->activeSelf()) {
      cell->Clear();
      cell->gameObject()->SetActive(true);
      return cell.get();
    }
  if (!_cellBlueprint || !_cellParent) return nullptr;
  auto* made = Engine::Instantiate(_cellBlueprint.get(), _cellParent.get(), false);
  made->gameObject()->SetActive(true);
  // Hooked up once, when the cell is made. Doing it again on reuse would call OnClickCell several
  // times for one selection.
  made->OnSelectedEvent.Add([self = Engine::Ref<DecoratedHomeSelectUI>(this)](DecoratedHomeSelectCell* cell) {
    if (self) self->OnClickCell(cell);
  });
  _cells.emplace_back(made);
  if (Engine::Toggle* toggle = made->SelectToggle(); toggle && _toggleGroup) {
    toggle->SetGroup(_toggleGroup.get());
    _toggleGroup->RegisterToggle(toggle);
  }
  return made;
}

void DecoratedHomeSelectUI::ShowModeButtons() {
  SetShownIf(_loadBtn.get(), _type == UIType::Load);
  SetShownIf(_saveBtn.get(), _type == UIType::Save);
  SetShownIf(_deleteBtn.get(), _type == UIType::Delete);
  SetShownIf(_cancelBtn.get(), _type != UIType::Delete);
}

// With slots 2, 3 and 4 locked, the first locked is 2: slot 2 shows its price, 3 and 4 are
// inactive. A bought cell keeps its lock flag until the next Init, but its number is then below
// the first locked one, so neither branch touches it.
void DecoratedHomeSelectUI::UpdateDeActive() {
  const int firstLocked = UserManager::Instance()->UnLockSpaceStorageStartNum();
  for (DecoratedHomeSelectCell* cell : Cells()) {
    if (!cell->IsLock()) continue;
    if (cell->SlotNum() > firstLocked) cell->ShowDeactiveView();
    else if (cell->SlotNum() == firstLocked) cell->ShowBuyView();
  }
}

void DecoratedHomeSelectUI::FitRow() {
  Engine::RectTransform* row = _cellParent ? Engine::RectTransform::Of(_cellParent.get()) : nullptr;
  if (!row || !_gLG) return;
  const float count = static_cast<float>(Cells().size());
  // One spacing is counted per cell. Five cells 100 wide with spacing 10 and 20 of padding give
  // 110 * 5 + 20 = 570.
  const float width =
      (_gLG->cellSize().x + _gLG->spacing().x) * count + static_cast<float>(_gLG->padding().horizontal());
  row->SetSizeDelta({width, row->sizeDelta().y});
}

std::vector<DecoratedHomeSelectCell*> DecoratedHomeSelectUI::Cells() const {
  std::vector<DecoratedHomeSelectCell*> out;
  for (const Engine::Ref<DecoratedHomeSelectCell>& cell : _cells)
    if (cell && cell->gameObject()->activeSelf()) out.push_back(cell.get());
  return out;
}

// Null when no active cell has that slot, so callers check the result.
DecoratedHomeSelectCell* DecoratedHomeSelectUI::CellOf(int slot) const {
  for (DecoratedHomeSelectCell* cell : Cells())
    if (cell->SlotNum() == slot) return cell;
  return nullptr;
}

void DecoratedHomeSelectUI::OnClickCell(DecoratedHomeSelectCell* cell) {
  if (cell) _selectedSlot = cell->SlotNum();
}

void DecoratedHomeSelectUI::Update() {
  // Cells report only being switched on, so a deselection is noticed here.
  if (_toggleGroup && !_toggleGroup->AnyTogglesOn()) _selectedSlot = -1;
  const bool selected = _selectedSlot >= 0;
  // The file is checked again on each update, so the delete button goes dead once the file is
  // gone. Saving needs just a selection, as it may fill an empty slot or overwrite a saved one.
  const bool saved = selected && HomeJsonManager::IsExistDecoratedHomeFile(_selectedSlot);
  if (_type == UIType::Load && _loadBtn) _loadBtn->SetInteractable(saved);
  if (_type == UIType::Delete && _deleteBtn) _deleteBtn->SetInteractable(saved);
  if (_type == UIType::Save && _saveBtn) _saveBtn->SetInteractable(selected);
}

void DecoratedHomeSelectUI::OnEnable() { Network::NetworkManager::Instance()->CreateUserMenuUsage(kMenuCode); }

void DecoratedHomeSelectUI::OnDisable() {
  // Without a client the leaving of the menu is simply not reported.
  if (Network::NetworkManager* client = Network::NetworkManager::GetInstance())
    client->CreateUserMenuOut(std::string(kMenuCode));
}

void DecoratedHomeSelectUI::OnClickClose() {
  OnClose.Invoke();
  if (_destroyOnClose) {
    Engine::Destroy(gameObject());
  } else {
    gameObject()->SetActive(false);
  }
}

void DecoratedHomeSelectUI::OnClickConfirmBtn() {
  if (_selectedSlot < 0 || !HomeJsonManager::IsExistDecoratedHomeFile(_selectedSlot)) return;
  HomeJsonManager* homes = HomeJsonManager::Instance();
  // Files kept from an earlier run are read before the sign-in's slot sync has done so.
  if (!homes->DecoratedInfos()[_selectedSlot]) homes->LoadDecoratedInfo();
  const std::optional<DecoratedHomeInfo>& info = homes->DecoratedInfos()[_selectedSlot];
  // The callback may close or destroy this screen; keep it past that.
  ConfirmAction confirm = std::move(_confirmAction);
  // A moved-from std::function has an unspecified state. Setting it to null makes HasConfirmAction
  // false and lets the callback run at most once per Show.
  _confirmAction = nullptr;
  if (confirm && info) confirm(info->HomeJson);
  OnClickClose();
}

void DecoratedHomeSelectUI::ConfirmSlot(int slot) {
  if (_type != UIType::Load) return;
  if (DecoratedHomeSelectCell* cell = CellOf(slot); cell && cell->SelectToggle()) cell->SelectToggle()->SetIsOn(true);
  // Set directly as well, so the choice holds even if the slot has no cell or toggle. A slot
  // without a file then ends in OnClickConfirmBtn's check and the screen stays open.
  _selectedSlot = slot;
  OnClickConfirmBtn();
}

void DecoratedHomeSelectUI::OnClickDeleteBtn() {
  // Copied because the selection can change before the backend answers.
  const int slot = _selectedSlot;
  if (_type != UIType::Delete || slot < 0) return;
  Engine::Ref<DecoratedHomeSelectUI> self(this);
  Network::NetworkManager::Instance()->DeleteSpaceStorageOpen(slot + 1, [self, slot] {
    // The device's file goes only once the backend has answered, and it goes even if the screen
    // has been destroyed meanwhile. The cell is looked up afresh, since another opening may have
    // handed the cells out again.
    HomeJsonManager::DeleteDecoratedHomeFile(slot);
    DecoratedHomeSelectCell* cell = self ? self->CellOf(slot) : nullptr;
    if (!cell) return;
    cell->Clear();
    cell->ShowEmptyView();
  }, nullptr);
}

}  // namespace Plimora
