// DecoratedHomeSelectUI: the decorated-home slot screen: the five slots as cells, opened to load a
// slot into a home, to save the decorated home into one (named, with a thumbnail of the home), or
// to delete one; locked slots are bought one after the other. While open it counts as menu "2227".
// Owned by its GameObject; its cells are reused between openings. Main thread only.
//
//   slots->Show(DecoratedHomeSelectUI::UIType::Load, false, [](const std::string& homeJson) { ... });
#pragma once

#include <functional>
#include <string>
#include <vector>

#include "engine/core/Behaviour.h"
#include "engine/core/Event.h"
#include "engine/core/GameObject.h"
#include "engine/core/Ref.h"
#include "engine/ui/Button.h"
#include "engine/ui/GridLayoutGroup.h"
#include "engine/ui/InputField.h"
#include "engine/ui/ToggleGroup.h"
#include "plimora/editing/DecoratedHomeSelectCell.h"

namespace Plimora {

class DecoratedHomeSelectUI : public Engine::Behaviour {
 public:
  enum class UIType { Load = 0, Save = 1, Delete = 2, Cnt = 3 };
  using ConfirmAction = std::function<void(const std::string& homeJson)>;
  static constexpr const char* kMenuCode = "2227";
  static constexpr int kSlots = 5;

  // Set on the template; each may be absent.
  Engine::Ref<Engine::Transform> _cellParent;
  Engine::Ref<DecoratedHomeSelectCell> _cellBlueprint;
  Engine::Ref<Engine::GridLayoutGroup> _gLG;
  Engine::Ref<Engine::ToggleGroup> _toggleGroup;
  Engine::Ref<Engine::Button> _cancelBtn;
  Engine::Ref<Engine::Button> _deleteBtn;
  Engine::Ref<Engine::Button> _saveBtn;
  Engine::Ref<Engine::Button> _loadBtn;
  Engine::Ref<Engine::GameObject> _nameSetObj;
  Engine::Ref<Engine::InputField> _nameSetField;
  Engine::Ref<Engine::Button> _nameSetDoneBtn;

  // Raised when the screen closes, before it is hidden or destroyed.
  Engine::Event<> OnClose;

  DecoratedHomeSelectUI() = default;
  // A copy takes the template's parts, not its cells nor an opening.
  DecoratedHomeSelectUI(const DecoratedHomeSelectUI& other);

  // `onConfirm` may be empty: only a load hands the chosen slot's home on.
  void Show(UIType type, bool destroyOnClose, ConfirmAction onConfirm);

  // ---- the screen's buttons ----
  void OnClickClose();
  void OnClickConfirmBtn();
  void OnClickSaveBtn();
  void OnClickDeleteBtn();
  void OnClickNameSetBtn();
  void OnClickNameSetCancelBtn();
  void UpdateNameSetBtn();
  void OnClickCell(DecoratedHomeSelectCell* cell);
  // A load's choice of a slot: selects it and confirms.
  void ConfirmSlot(int slot);
  // Locked cells past the first locked slot wait; the first locked slot is for sale.
  void UpdateDeActive();

  UIType Type() const { return _type; }
  bool DestroyOnClose() const { return _destroyOnClose; }
  bool HasConfirmAction() const { return static_cast<bool>(_confirmAction); }
  int SelectedSlot() const { return _selectedSlot; }
  // The active cells, slot order.
  std::vector<DecoratedHomeSelectCell*> Cells() const;

  void Update() override;
  void OnEnable() override;
  void OnDisable() override;

 private:
  void ClearCells();
  DecoratedHomeSelectCell* MakeCell();
  void ShowModeButtons();
  void FitRow();
  DecoratedHomeSelectCell* CellOf(int slot) const;
  void SaveCaptured(int slot, const std::string& name, const std::string& thumbnailPath);

  UIType _type = UIType::Cnt;
  std::vector<Engine::Ref<DecoratedHomeSelectCell>> _cells;
  ConfirmAction _confirmAction;
  int _selectedSlot = -1;
  bool _destroyOnClose = false;
};

}  // namespace Plimora
