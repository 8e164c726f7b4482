// The shipped template of the education-town list: the rows under a toggle group, the row template
// with its marks, the normal buttons (edit, pick) and the edit buttons (new, rename, copy, delete,
// done), each bound to its handler; and the rename popup.
#include "engine/ui/GridLayoutGroup.h"
#include "engine/ui/Image.h"
#include "engine/ui/RichInputField.h"
#include "engine/ui/RichTextLabel.h"
#include "engine/ui/Toggle.h"
#include "engine/ui/ToggleGroup.h"
#include "plimora/education/PlimoraUIRoadEducationTownNameSettingPopup.h"
#include "plimora/education/RESelectTownUI.h"
#include "plimora/ui/UIBlueprints.h"
#include "plimora/ui/UIBuild.h"

namespace Plimora {
namespace {

namespace TownBuild = UI::UIBuild;

// Builds one row of the list on root; BuildTemplate uses it for the template cell. The toggle
// tints the back and shows the Selected child as its check mark. That child's colour has an alpha
// of 0.35, so the row stays readable while it is picked.
void BuildTownCell(Engine::GameObject& root) {
  TownBuild::Place(root, {340, 300});
  Engine::Image* back = TownBuild::Fill(root, Engine::Color(0.95f, 0.95f, 0.95f, 1));
  auto* cell = root.AddComponent<RESelectTownCellUI>();
  auto* toggle = root.AddComponent<Engine::Toggle>();
  toggle->SetTargetGraphic(back);
  Engine::GameObject* check = TownBuild::StretchChild("Selected", root.transform())->gameObject();
  toggle->SetGraphic(TownBuild::Fill(*check, Engine::Color(0.43f, 0.4f, 1, 0.35f)));
  cell->_toggle = toggle;
  cell->icon = TownBuild::Child("Icon", root.transform(), {300, 190}, {0, 40})->gameObject()->AddComponent<Engine::Image>();
  auto* name = TownBuild::Child("Name", root.transform(), {320, 60}, {0, -100})->gameObject()->AddComponent<Engine::RichTextLabel>();
  name->SetColor(Engine::Color::black());
  // The name takes no pointer hits, so a click over it lands on the row's toggle instead of the
  // text.
  name->SetRaycastTarget(false);
  cell->labelRich = name;
  Engine::Text* used = TownBuild::MakeLabel("UseClassImage", root.transform(), "수업중", {120, 50}, 28);
  used->GetComponent<Engine::RectTransform>()->SetAnchoredPosition({-100, 120});
  // Both marks start hidden. They belong to a particular town, so whoever fills the cell has to
  // turn them on; a row nobody has filled claims neither state.
  used->gameObject()->SetActive(false);
  cell->_useClassImage = used->gameObject();
  Engine::Text* editable = TownBuild::MakeLabel("EditableImage", root.transform(), "편집 가능", {140, 50}, 28);
  editable->GetComponent<Engine::RectTransform>()->SetAnchoredPosition({-90, 120});
  editable->gameObject()->SetActive(false);
  cell->_editableImage = editable->gameObject();
}

// Makes a 220 by 90 button that calls a member function of the panel. Handler is a template
// parameter, so member functions with different return types fit; a returned value is dropped.
template <class Handler>
Engine::Button* TownListButton(const char* name, Engine::Transform* parent, const char* caption, Engine::Vector2 at,
                               RESelectTownUI* panel, Handler handler) {
  Engine::Button* button = TownBuild::MakeButton(name, parent, caption, {220, 90}, at);
  // The listener holds a Ref and tests it on each click, so a click that arrives after the panel
  // is gone does nothing.
  button->onClick.AddPersistentListener([self = Engine::Ref<RESelectTownUI>(panel), handler] {
    if (self) (self.get()->*handler)();
  });
  return button;
}

// Fills root with the rename popup: popup root and box first, since everything after is parented
// to the box, then the caption, the input and the two buttons. The popup component receives
// references to these parts; no click listener is added here.
void BuildTownNamePopup(Engine::GameObject& root) {
  UI::NotificationPanel* notice = UI::UIBlueprints::BuildPopupRoot(root);
  Engine::RectTransform* box = UI::UIBlueprints::BuildPopupBox(root, {800, 460});
  auto* popup = root.AddComponent<PlimoraUIRoadEducationTownNameSettingPopup>();
  popup->notificationManager = notice;
  popup->content = TownBuild::MakeLabel("Content", box, "교육타운 이름", {720, 80});
  popup->content->GetComponent<Engine::RectTransform>()->SetAnchoredPosition({0, 150});
  Engine::RectTransform* line = TownBuild::Child("TownNameInput", box, {680, 90}, {0, 30});
  TownBuild::Fill(*line->gameObject(), Engine::Color(0.93f, 0.93f, 0.93f, 1));
  // The input is built from the inside out: the label that draws the typed text goes into the rich
  // field, and the field goes into the wrapper the popup talks to. Leaving out either link would
  // leave the popup with an input that has no text behind it.
  auto* field = line->gameObject()->AddComponent<Engine::RichInputField>();
  auto* text = TownBuild::StretchChild("Text", line)->gameObject()->AddComponent<Engine::RichTextLabel>();
  text->SetColor(Engine::Color::black());
  text->SetRaycastTarget(false);
  field->SetTextComponent(text);
  auto* input = line->gameObject()->AddComponent<UI::PlimoraTextInputUI_Rich>();
  input->SetInputField(field);
  popup->_townNameInputField = input;
  // With centres 300 apart and widths of 260, the two buttons keep a gap of 40.
  popup->confirmButton = TownBuild::MakeButton("ConfirmButton", box, "확인", {260, 100}, {150, -150});
  popup->cancelButton = TownBuild::MakeButton("CancelButton", box, "취소", {260, 100}, {-150, -150});
}

}  // namespace

// Builds the whole panel under root. The component is added before the rows and buttons, because
// the button listeners need a pointer to it and its fields are filled as each part is made.
void RESelectTownUI::BuildTemplate(Engine::GameObject& root) {
  TownBuild::Stretch(root);
  TownBuild::Fill(root, Engine::Color::white());
  TownBuild::MakeLabel("Title", root.transform(), "교육타운", {800, 100}, 48)
      ->GetComponent<Engine::RectTransform>()
      ->SetAnchoredPosition({0, 440});
  auto* panel = root.AddComponent<RESelectTownUI>();
  Engine::RectTransform* rows = TownBuild::Child("Towns", root.transform(), {1600, 640}, {0, 20});
  auto* grid = rows->gameObject()->AddComponent<Engine::GridLayoutGroup>();
  // Four cells fit across the 1600 wide area: 4 * 340 + 3 * 20 = 1420, while a fifth would need
  // 1780. Two rows take 2 * 300 + 20 = 620 of the 640 height. The cell size repeats the size set
  // in BuildTownCell; change both together.
  grid->SetCellSize({340, 300});
  grid->SetSpacing({20, 20});
  // Switching off is allowed, so the list can stand with no row picked, as it does when it opens.
  rows->gameObject()->AddComponent<Engine::ToggleGroup>()->SetAllowSwitchOff(true);
  panel->_itemsRoot = rows;
  // The template cell hangs under root and not under the rows, so the grid does not lay it out as
  // a town. It stays inactive; the panel keeps it as the source for real rows.
  Engine::GameObject* cell = Engine::GameObject::Create("RESelectTownCell", root.transform());
  BuildTownCell(*cell);
  cell->SetActive(false);
  panel->_cellBlueprint = cell->GetComponent<RESelectTownCellUI>();

  // The normal and the edit bar sit at the same place, so they must not be active together. The
  // template starts with the normal bar on and the edit bar off.
  Engine::Transform* normal = TownBuild::Child("NormalModeButtons", root.transform(), {1600, 100}, {0, -400});
  panel->_normalModeButtons = normal->gameObject();
  panel->_editButton = TownListButton("Edit", normal, "편집", {-300, 0}, panel, &RESelectTownUI::OnEditModeButton);
  panel->_selectButton = TownListButton("Select", normal, "선택", {300, 0}, panel, &RESelectTownUI::OnSelectButtonClicked);
  Engine::Transform* edit = TownBuild::Child("EditModeButtons", root.transform(), {1600, 100}, {0, -400});
  panel->_editModeButtons = edit->gameObject();
  // The four edit buttons stand 240 apart at a width of 220, which leaves 20 between neighbours.
  panel->_renameButton = TownListButton("Rename", edit, "이름 변경", {-360, 0}, panel, &RESelectTownUI::OnRenameButtonClicked);
  panel->_copyTownButton = TownListButton("Copy", edit, "복사", {-120, 0}, panel, &RESelectTownUI::OnCopyButtonClicked);
  panel->_deleteTownButton = TownListButton("Delete", edit, "삭제", {120, 0}, panel, &RESelectTownUI::OnDeleteButtonClicked);
  // No field keeps this button: it needs no state of its own and comes and goes with the edit bar.
  TownListButton("Done", edit, "완료", {360, 0}, panel, &RESelectTownUI::OnNormalModeButton);
  edit->gameObject()->SetActive(false);
  // This button is a child of root, not of the edit bar, so switching the bar does not switch it.
  // It therefore starts hidden by its own call, and the panel has to show and hide it separately.
  panel->_newTownButton = TownListButton("NewTown", root.transform(), "새 교육타운", {600, 440}, panel,
                                         &RESelectTownUI::OnNewButtonClicked);
  panel->_newTownButton->gameObject()->SetActive(false);
  Engine::Button* close = TownBuild::MakeButton("CloseButton", root.transform(), "닫기", {200, 100}, {800, 440});
  close->onClick.AddPersistentListener([self = Engine::Ref<RESelectTownUI>(panel)] {
    if (self) self->CloseUI();
  });
}

// Registers the popup's builder under folder and name joined with nothing between them, so a
// separator has to be part of one of the two.
void RESelectTownUI::RegisterRenamePopup(const std::string& folder) {
  UI::UIBlueprints::AddLocalPopup(folder + PlimoraUIRoadEducationTownNameSettingPopup::kPopupName, &BuildTownNamePopup);
}

}  // namespace Plimora
