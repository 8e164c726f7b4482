/*
 * Builds the templates of the selection screens in code. Register ties each path to a build
 * function, which gets a root object, adds the screen's component to it, creates the child objects
 * and fills the fields that the component expects to be set on its template. The two choice
 * screens share MakeCell and Grid, because both fill a grid with copies of one cell. Click
 * handlers are lambdas that capture nothing and receive the component as an argument, so none of
 * them holds a pointer to the template object.
 */
#include "plimora/floorplan/SelectionScreenBlueprints.h"

#include "engine/assets/Blueprints.h"
#include "engine/ui/InputField.h"
#include "plimora/floorplan/FloorplanUIBuild.h"
#include "plimora/floorplan/NewSelectFloorPlanUI.h"
#include "plimora/floorplan/SearchAddressUI.h"
#include "plimora/floorplan/SelectApartUI.h"
#include "plimora/floorplan/SizeTypeToggle.h"
#include "plimora/ui/UIBuild.h"

namespace Plimora {
namespace {

namespace Build = UI::UIBuild;

using FloorplanUIBuild::Bind;

// A button with a normal and a highlighted look.
UI::HighlightButton* MakeHighlight(const char* name, Engine::Transform* parent, const char* caption,
                                   Engine::Vector2 size, Engine::Vector2 at = {}) {
  // No click action is bound here: MakeCell and BuildSizeTypeToggle bind the button themselves,
  // each to its own component's handler.
  Engine::Button* button = Build::MakeButton(name, parent, caption, size, at);
  auto* highlight = button->gameObject()->AddComponent<UI::HighlightButton>();
  highlight->_button = button;
  highlight->isSetHighlightListener = false;
  Engine::GameObject* normal = Build::StretchChild("Normal", button->transform())->gameObject();
  Build::Fill(*normal, Engine::Color(1, 1, 1, 1));
  Engine::GameObject* lit = Build::StretchChild("Highlight", button->transform())->gameObject();
  Build::Fill(*lit, Engine::Color(0.43f, 0.4f, 1, 1));
  highlight->normalObj = normal;
  highlight->highlightObj = lit;
  return highlight;
}

// Pointers to members let one function serve both cell types, whose label fields have different
// names: _apartNameText in ApartCell and _sizeNameText in NewSizeCell. The cell component sits on
// the button's own object, so activating or hiding a pooled cell takes the button and its label
// along.
template <class Cell>
Cell* MakeCell(Engine::Transform* parent, Engine::Ref<Engine::Text> Cell::*label,
               Engine::Ref<UI::HighlightButton> Cell::*highlight) {
  UI::HighlightButton* button = MakeHighlight("Cell", parent, "", {800, 120});
  auto* cell = button->gameObject()->template AddComponent<Cell>();
  cell->*highlight = button;
  cell->*label = button->gameObject()->template GetComponentInChildren<Engine::Text>(true);
  Bind(button->button(), cell, [](Cell& c) { c.OnClickBtn(); });
  // The template must not show up as an entry of its own. SelectionCellPool::Take activates each
  // copy it makes, so an inactive template does no harm there.
  button->gameObject()->SetActive(false);
  return cell;
}

// The cell size matches the {800, 120} that MakeCell gives its button.
// SelectionCellPool::FitHeight reads these values back, so each cell adds 120 + 16 = 136 to the
// content height; a change here needs no change there.
Engine::GridLayoutGroup* Grid(Engine::RectTransform* content) {
  auto* grid = content->gameObject()->AddComponent<Engine::GridLayoutGroup>();
  grid->SetCellSize({800, 120});
  grid->SetSpacing({0, 16});
  grid->SetPadding({0, 0, 24, 0});
  return grid;
}

// Unlike the two choice screens, this root is left active. The search button also gets no click
// action here; it is only added to the component's list.
void BuildSearch(Engine::GameObject& root) {
  Build::Stretch(root);
  auto* ui = root.AddComponent<SearchAddressUI>();
  ui->_titleText = Build::MakeLabel("Title", root.transform(), "", {1400, 160});
  ui->_subTitleText = Build::MakeLabel("SubTitle", root.transform(), "", {1400, 120}, 28);
  Engine::RectTransform* field = Build::Child("Address", root.transform(), {1000, 100}, {0, -40});
  ui->_addr = field->gameObject()->AddComponent<Engine::InputField>();
  ui->_addr->SetTextComponent(Build::MakeLabel("Text", field, "", {980, 90}));
  ui->_requestBtn.emplace_back(Build::MakeButton("SearchButton", root.transform(), "검색", {300, 100}, {0, -200}));
  ui->_signinObj = Build::StretchChild("SignedIn", root.transform())->gameObject();
  ui->_signOutObj = Build::StretchChild("SignedOut", root.transform())->gameObject();
}

void BuildSelectApart(Engine::GameObject& root) {
  Build::Stretch(root);
  auto* ui = root.AddComponent<SelectApartUI>();
  ui->_addressText = Build::MakeLabel("Address", root.transform(), "", {1400, 100});
  // The height starts at 0 because FitHeight sets it from the number of cells; the width of 800 is
  // kept as given here.
  Engine::RectTransform* content = Build::Child("Content", root.transform(), {800, 0});
  ui->_apartCellParent = content;
  ui->_gridLayoutGroup = Grid(content);
  // The cell template hangs under the root and not under the content, which keeps it apart from
  // the copies that Take places in the grid.
  ui->_createTargetBlueprint = MakeCell<ApartCell>(root.transform(), &ApartCell::_apartNameText,
                                                   &ApartCell::_highlightBtn);
  Engine::GameObject* fail = Build::StretchChild("FailPage", root.transform())->gameObject();
  ui->_failPage = fail;
  ui->_failText = Build::MakeLabel("FailText", fail->transform(), "", {1400, 200});
  ui->_failAddressText = Build::MakeLabel("FailAddress", fail->transform(), "", {1400, 100});
  fail->SetActive(false);
  Engine::GameObject* notice = Build::Child("CountOver", root.transform(), {800, 200})->gameObject();
  ui->_selectApartCntOverPopUp = notice;
  notice->SetActive(false);
  Bind(Build::MakeButton("BackButton", root.transform(), "<", {100, 100}, {-850, 450}), ui,
       [](SelectApartUI& s) { s.OnClickBackBtn(); });
  // The screen starts hidden and becomes visible when Show activates it.
  root.SetActive(false);
}

void BuildSelectFloorPlan(Engine::GameObject& root) {
  Build::Stretch(root);
  auto* ui = root.AddComponent<NewSelectFloorPlanUI>();
  ui->_addressText = Build::MakeLabel("Address", root.transform(), "", {1400, 100});
  Engine::RectTransform* content = Build::Child("Content", root.transform(), {600, 0}, {-500, 0});
  ui->_floorPlanCellParent = content;
  ui->_gridLayoutGroup = Grid(content);
  ui->_createTargetBlueprint = MakeCell<NewSizeCell>(root.transform(), &NewSizeCell::_sizeNameText,
                                                     &NewSizeCell::_highlightBtn);
  Engine::GameObject* selected = Build::Child("Selected", root.transform(), {900, 700}, {400, 0})->gameObject();
  // The slots are appended in order, so index 0 of _floorPlanImages is Thumbnail0. Both are
  // children of the Selected object and are hidden together with it.
  for (const char* slot : {"Thumbnail0", "Thumbnail1"}) {
    auto* image = Build::Child(slot, selected->transform(), {400, 300})->gameObject()->AddComponent<Engine::RawImage>();
    ui->_floorPlanImages.emplace_back(image);
  }
  ui->_selectedObj = selected;
  // Same size and position as the Selected object, so the two overlap fully and are meant as
  // alternatives. Both are left active here.
  ui->_unSelectedObj = Build::Child("UnSelected", root.transform(), {900, 700}, {400, 0})->gameObject();
  Bind(Build::MakeButton("BackButton", root.transform(), "<", {100, 100}, {-850, 450}), ui,
       [](NewSelectFloorPlanUI& s) { s.OnClickBackBtn(); });
  root.SetActive(false);
}

void BuildSizeTypeToggle(Engine::GameObject& root) {
  Build::Place(root, {600, 100});
  auto* toggle = root.AddComponent<SizeTypeToggle>();
  // The buttons are 280 wide and their positions lie 300 apart, which leaves a gap of 20 between
  // them.
  toggle->_base = MakeHighlight("Base", root.transform(), "기본형", {280, 100}, {-150, 0});
  toggle->_exp = MakeHighlight("Expansion", root.transform(), "확장형", {280, 100}, {150, 0});
  Bind(toggle->_base->button(), toggle, [](SizeTypeToggle& t) { t.OnClickBase(); });
  Bind(toggle->_exp->button(), toggle, [](SizeTypeToggle& t) { t.OnClickExr(); });
}

}  // namespace

void SelectionScreenBlueprints::Register() {
  Engine::Blueprints::Register(kSearchAddressUI, &BuildSearch);
  Engine::Blueprints::Register(kSelectApartUI, &BuildSelectApart);
  Engine::Blueprints::Register(kNewSelectFloorPlanUI, &BuildSelectFloorPlan);
  Engine::Blueprints::Register(kSizeTypeToggle, &BuildSizeTypeToggle);
}

}  // namespace Plimora
