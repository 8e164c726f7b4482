// RESelectTownUI: the education-town list in which a teacher sees the own towns, creates, copies,
// renames and deletes them, and picks one. Its opener decides what a pick means: whether towns may be
// edited, the pick button's caption and the pick listener. Every change is a backend request followed
// by a reload; the buttons that act on a town are off while no row is selected. A managed panel,
// owned by its GameObject; main thread only.
#pragma once

#include <exception>
#include <memory>
#include <string>

#include "engine/async/Task.h"
#include "engine/core/Event.h"
#include "engine/core/GameObject.h"
#include "engine/core/Ref.h"
#include "engine/ui/Button.h"
#include "plimora/education/RESelectTownCellUI.h"
#include "plimora/education/RESelectTownModel.h"
#include "plimora/ui/ItemPanelUIBase.h"

namespace Engine {
class Texture2D;
}  // namespace Engine

namespace Plimora {

class RESelectTownUI : public UI::ItemPanelUIBase<RESelectTownCellUI, RESelectTownModel> {
 public:
  static constexpr const char* kNewTownName = "새 교육타운";
  static constexpr const char* kTooManyTownsMessage = "더 이상 교육타운을 생성할 수 없습니다.";
  static constexpr const char* kTownInUseMessage = "교실에 사용중인 타운은 삭제할 수 없습니다.";
  static constexpr const char* kDeleteQuestion = "선택하신 교육타운을\n정말로 삭제하시겠습니까?";
  static constexpr int kTooManyTownsCode = 32008;
  static constexpr int kTownInUseCode = 32009;
  static constexpr int kPageSize = 1000;

  // Set on the template.
  Engine::Ref<RESelectTownCellUI> _cellBlueprint;
  Engine::Ref<Engine::GameObject> _normalModeButtons;
  Engine::Ref<Engine::GameObject> _editModeButtons;
  Engine::Ref<Engine::Button> _editButton;
  Engine::Ref<Engine::Button> _selectButton;
  Engine::Ref<Engine::Button> _newTownButton;
  Engine::Ref<Engine::Button> _renameButton;
  Engine::Ref<Engine::Button> _copyTownButton;
  Engine::Ref<Engine::Button> _deleteTownButton;
  // Uploaded as a new town's picture.
  std::shared_ptr<Engine::Texture2D> _defaultThumbnail;
  // Raised by the pick button with the selected row.
  Engine::Event<RESelectTownCellUI*> OnSelectedCell;
  bool townEditable = false;

  RESelectTownUI() = default;
  RESelectTownUI(const RESelectTownUI& other) = default;

  // The shipped template: rows with their marks, both button groups and the handlers bound.
  static void BuildTemplate(Engine::GameObject& root);
  // The rename popup's template, under the folder of the education popups.
  static void RegisterRenamePopup(const std::string& folder);

  void SetTownEditable(bool editable);
  void SetSelectButtonText(const std::string& text);
  RESelectTownCellUI* SelectedCell() const;

  // Bound on the template.
  void OnSelectButtonClicked();
  void OnEditModeButton() { ModeChanged(true); }
  void OnNormalModeButton() { ModeChanged(false); }
  void OnNewButtonClicked();
  void OnRenameButtonClicked();
  void OnCopyButtonClicked();
  void OnDeleteButtonClicked();

  // The first page of the towns replaces the rows; without an answer the rows stay.
  Engine::Task<> LoadItems();
  void ModeChanged(bool editMode);
  // The pick, rename, copy and delete buttons are on exactly while a row is selected.
  void UpdateSelectionButtons();
  // The list's own reaction to a failed create, copy or delete: the two refusal codes the backend
  // sends in an HTTP failure get their popup, nothing else shows.
  static void ExceptionHandler(std::exception_ptr exception);

  void OnOpenUI() override;
  void OnCloseUI() override;

 protected:
  RESelectTownCellUI* UIItemBlueprintComponent() override { return _cellBlueprint.get(); }
  void OnCreateUIItem(RESelectTownCellUI* cell) override { cell->gameObject()->SetActive(true); }
  void OnAssignedUIItem(RESelectTownCellUI* cell) override;

 private:
  static Engine::Task<> CreateTown(Engine::Ref<RESelectTownUI> self);
  static Engine::Task<> CopyTown(Engine::Ref<RESelectTownUI> self, std::int32_t town);
  static Engine::Task<> RenameTown(Engine::Ref<RESelectTownUI> self, std::int32_t town, std::string name);
  static Engine::Task<> DeleteTown(Engine::Ref<RESelectTownUI> self, std::int32_t town);
  static Engine::Task<> Reload(Engine::Ref<RESelectTownUI> self);
};

}  // namespace Plimora
