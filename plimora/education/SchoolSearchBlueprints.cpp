/*
 * Builds the school search screen: a page for typing a name, a scrolling result list and the panel
 * that holds both. RESearchSchoolUI::BuildTemplate puts them together from BuildNameInput and
 * BuildResultList, which rely on BuildRichInput and BuildSchoolRow for their parts. Each builder
 * stores what it makes in the fields of the component it serves, so the components work on
 * references set here. No search runs in this code, and the one listener added is on a row's
 * select button.
 */
#include "plimora/education/SchoolSearchBlueprints.h"

#include "engine/ui/RichTextLabel.h"
#include "engine/ui/ScrollRect.h"
#include "engine/ui/VerticalLayoutGroup.h"
#include "plimora/education/RESearchSchoolUI.h"
#include "plimora/ui/UIBuild.h"

namespace Plimora {
namespace {

namespace SchoolBuild = UI::UIBuild;

Engine::Text* SchoolSearchLabel(const char* name, Engine::Transform* parent, const std::string& text,
                                Engine::Vector2 size, Engine::Vector2 at, int fontSize = 36) {
  Engine::Text* label = SchoolBuild::MakeLabel(name, parent, text, size, fontSize);
  label->GetComponent<Engine::RectTransform>()->SetAnchoredPosition(at);
  label->SetColor(Engine::Color::black());
  label->SetRaycastTarget(false);
  return label;
}

// Makes the single row the list uses as its blueprint. The labels start empty, as the school's
// name and address are not known yet.
void BuildSchoolRow(Engine::Transform* holder, RESchoolSearchResult* list) {
  Engine::RectTransform* row = SchoolBuild::Child("SchoolItem", holder, {1000, 130});
  SchoolBuild::Fill(*row->gameObject(), Engine::Color(0.95f, 0.95f, 0.97f, 1));
  auto* item = row->gameObject()->AddComponent<RESchoolNameSearchResultItem>();
  item->_schoolName = SchoolSearchLabel("SchoolName", row, "", {760, 60}, {-100, 25});
  item->_address = SchoolSearchLabel("Address", row, "", {760, 50}, {-100, -35}, 26);
  Engine::Button* pick = SchoolBuild::MakeButton("SelectButton", row, "선택", {180, 90}, {390, 0});
  // The listener holds a Ref to the row's item and tests it, so a click after the item is
  // destroyed does nothing.
  pick->onClick.AddPersistentListener([self = Engine::Ref<RESchoolNameSearchResultItem>(item)] {
    if (self) self->OnSelectButtonClickedHandler();
  });
  list->schoolNameSearchResultItemBlueprint = item;
}

}  // namespace

UI::PlimoraTextInputUI_Rich* SchoolSearchBlueprints::BuildRichInput(const std::string& name, Engine::Transform* parent,
                                                                    Engine::Vector2 at) {
  Engine::RectTransform* rect = SchoolBuild::Child(name, parent, {720, 140}, at);
  // Raised by 20 to leave room for the message: the line covers 65 to -25 and the info label -30
  // to -70, which is the lower edge of the 140-high block.
  Engine::RectTransform* line = SchoolBuild::Child("InputField", rect, {720, 90}, {0, 20});
  SchoolBuild::Fill(*line->gameObject(), Engine::Color(0.93f, 0.93f, 0.93f, 1));
  auto* field = line->gameObject()->AddComponent<Engine::RichInputField>();
  auto* text = SchoolBuild::StretchChild("Text", line)->gameObject()->AddComponent<Engine::RichTextLabel>();
  text->SetColor(Engine::Color::black());
  text->SetRaycastTarget(false);
  // The field draws its content through this label, so it has to be set before the field is handed
  // to the input.
  field->SetTextComponent(text);
  auto* input = rect->gameObject()->AddComponent<UI::PlimoraTextInputUI_Rich>();
  input->SetInputField(field);
  Engine::Text* info = SchoolSearchLabel("InfoText", rect, "", {720, 40}, {0, -50}, 26);
  info->SetColor(Engine::Color(0.9f, 0.2f, 0.2f, 1));
  // Hidden at first, so an empty message takes no place on the screen. The input gets both the
  // label, for the words, and its object, for showing and hiding.
  info->gameObject()->SetActive(false);
  input->SetInfoTextLabel(info);
  input->SetInfoObj(info->gameObject());
  return input;
}

RESchoolNameTextInputUI* SchoolSearchBlueprints::BuildNameInput(Engine::Transform* parent) {
  Engine::RectTransform* page = SchoolBuild::Child("SchoolNameInput", parent, {1000, 600});
  auto* input = page->gameObject()->AddComponent<RESchoolNameTextInputUI>();
  SchoolSearchLabel("Question", page, "학교 이름을 입력해 주세요.", {900, 90}, {0, 200});
  // Uses the same builder that is open to other callers, so a change to BuildRichInput's sizes
  // moves this page's input as well.
  input->_schoolName = BuildRichInput("SchoolName", page, {0, 40});
  input->confirmButton = SchoolBuild::MakeButton("ConfirmButton", page, "검색", {300, 100}, {0, -180});
  return input;
}

RESchoolSearchResult* SchoolSearchBlueprints::BuildResultList(Engine::Transform* parent) {
  Engine::RectTransform* root = SchoolBuild::Child("SchoolSearchResult", parent, {1100, 800});
  auto* list = root->gameObject()->AddComponent<RESchoolSearchResult>();
  list->_titleText = SchoolSearchLabel("Title", root, "", {900, 80}, {0, 350}, 40);
  Engine::RectTransform* viewport = SchoolBuild::Child("Scroll", root, {1040, 560}, {0, 20});
  auto* scroll = viewport->gameObject()->AddComponent<Engine::ScrollRect>();
  scroll->SetHorizontal(false);
  // Anchored and pivoted at the top centre, so the column hangs from the top of the viewport and a
  // change in its height moves only the lower edge.
  Engine::RectTransform* content = SchoolBuild::Child("Content", viewport, {1000, 560}, {}, {0.5f, 1}, {0.5f, 1});
  content->SetPivot({0.5f, 1});
  auto* column = content->gameObject()->AddComponent<Engine::VerticalLayoutGroup>();
  column->SetSpacing(16);
  // With forced expansion and size control off, rows keep their own 1000 by 130. Together with the
  // spacing of 16, each row starts 146 below the one before.
  column->SetChildForceExpandHeight(false);
  column->SetChildControlWidth(false);
  column->SetChildControlHeight(false);
  scroll->SetContent(content);
  list->scrollRect = scroll;
  list->_researchButton = SchoolBuild::MakeButton("ResearchButton", root, "다시 검색", {300, 100}, {0, -340});
  // Held under an inactive object, so that the rows made from it start inactive until shown.
  Engine::GameObject* held = SchoolBuild::Child("RowTemplate", root, {0, 0})->gameObject();
  // Switched off before the row is built, so the row's components are never active in the
  // hierarchy while they are being put together.
  held->SetActive(false);
  BuildSchoolRow(held->transform(), list);
  return list;
}

void RESearchSchoolUI::BuildTemplate(Engine::GameObject& root) {
  // Fills the parent and paints it white, so the screen beneath does not show through.
  SchoolBuild::Stretch(root);
  SchoolBuild::Fill(root, Engine::Color::white());
  SchoolSearchLabel("Title", root.transform(), "학교 검색", {800, 100}, {0, 440}, 48);
  auto* panel = root.AddComponent<RESearchSchoolUI>();
  RESchoolNameTextInputUI* input = SchoolSearchBlueprints::BuildNameInput(root.transform());
  // The panel keeps the input page twice: as an object to show or hide, and as the component that
  // takes the name.
  panel->_schoolNameInputPanel = input->gameObject();
  panel->_schoolNameTextInput = input;
  RESchoolSearchResult* list = SchoolSearchBlueprints::BuildResultList(root.transform());
  // The screen opens on the name input, so the list begins hidden while the input page stays
  // active.
  list->gameObject()->SetActive(false);
  panel->_schoolSearchResult = list;
  panel->_backButton = SchoolBuild::MakeButton("BackButton", root.transform(), "<", {120, 100}, {-860, 440});
}

}  // namespace Plimora
