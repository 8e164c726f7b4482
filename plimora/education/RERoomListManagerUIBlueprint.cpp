// The shipped template of the class list: the list page (school, search, rows, pages, new-class
// button) and the new-class page (name field, confirm, back), each button bound to its handler.
#include "engine/ui/InputField.h"
#include "engine/ui/RawImage.h"
#include "engine/ui/VerticalLayoutGroup.h"
#include "plimora/education/RERoomListManagerUI.h"
#include "plimora/education/RERoomListRegistRoomUI.h"
#include "plimora/education/RERoomListUI.h"
#include "plimora/ui/UIBuild.h"

namespace Plimora {
namespace {

namespace RoomBuild = UI::UIBuild;

// Fits the Classes area: five rows of 120 with four gaps of 12 take 648 of its 660 units, while a
// sixth row would need 780.
constexpr int kClassesPerPage = 5;

// Makes a button that calls a member function on the target. The lambda copies both the Ref and
// the member pointer, since it outlives this call, and a click does nothing once the Ref is empty.
template <class T, class Handler>
Engine::Button* RoomListButton(const char* name, Engine::Transform* parent, const char* caption, Engine::Vector2 size,
                               Engine::Vector2 at, T* target, Handler handler) {
  Engine::Button* button = RoomBuild::MakeButton(name, parent, caption, size, at);
  button->onClick.AddPersistentListener([self = Engine::Ref<T>(target), handler] {
    if (self) (self.get()->*handler)();
  });
  return button;
}

// Makes an empty black label; the text comes later, from the caller or from the row's data.
Engine::Text* RoomListLabel(const char* name, Engine::Transform* parent, Engine::Vector2 size, Engine::Vector2 at,
                            int fontSize = 36) {
  Engine::Text* label = RoomBuild::MakeLabel(name, parent, "", size, fontSize);
  label->GetComponent<Engine::RectTransform>()->SetAnchoredPosition(at);
  label->SetColor(Engine::Color::black());
  // Lets clicks pass through the text to whatever lies beneath it.
  label->SetRaycastTarget(false);
  return label;
}

// Builds the row that the list uses as its blueprint. The references stored in the cell are the
// ones OnAssignedModel fills for each class.
RERoomListCellUI* BuildRoomCell(Engine::Transform* holder) {
  Engine::RectTransform* row = RoomBuild::Child("RERoomListCell", holder, {1400, 120});
  RoomBuild::Fill(*row->gameObject(), Engine::Color(0.96f, 0.96f, 0.96f, 1));
  auto* cell = row->gameObject()->AddComponent<RERoomListCellUI>();
  Engine::GameObject* selected = RoomBuild::StretchChild("Selected", row)->gameObject();
  // A tint at a quarter opacity across the whole row, for the user's own class. It takes no
  // raycasts, so it cannot swallow clicks.
  RoomBuild::Fill(*selected, Engine::Color(0.43f, 0.4f, 1, 0.25f))->SetRaycastTarget(false);
  cell->_selected = selected;
  cell->label = RoomListLabel("ClassName", row, {560, 100}, {-380, 0});
  Engine::RectTransform* card = RoomBuild::Child("Profile", row, {420, 110}, {150, 0});
  auto* profile = card->gameObject()->AddComponent<UI::ProfileUI>();
  profile->profileImage =
      RoomBuild::Child("Picture", card, {100, 100}, {-150, 0})->gameObject()->AddComponent<Engine::RawImage>();
  profile->profileNameText = RoomListLabel("Nickname", card, {300, 100}, {60, 0}, 30);
  cell->_profileUi = profile;
  Engine::Text* me = RoomListLabel("ImageMe", row, {160, 60}, {-630, 40}, 26);
  // The caption is fixed; assigning a model only shows or hides the object.
  me->SetText("내 교실");
  cell->_imageMe = me->gameObject();
  cell->_enterButton = RoomListButton("EnterButton", row, "입장", {200, 90}, {570, 0}, cell,
                                      &RERoomListCellUI::OnEnterButtonClicked);
  return cell;
}

// Builds the list page and wires its buttons to the list component, not to the manager, which
// receives only the finished list.
void BuildRoomListPage(Engine::Transform* parent, RERoomListManagerUI* manager) {
  Engine::RectTransform* page = RoomBuild::StretchChild("RoomList", parent);
  auto* list = page->gameObject()->AddComponent<RERoomListUI>();
  list->schoolNameText = RoomListLabel("SchoolName", page, {700, 90}, {-300, 330}, 40);
  RoomListButton("SearchSchoolButton", page, "학교 검색", {260, 90}, {250, 330}, list,
                 &RERoomListUI::OnSearchSchoolButtonClicked);
  list->_newRoomButton = RoomListButton("NewRoomButton", page, "새 교실", {260, 90}, {560, 330}, list,
                                        &RERoomListUI::OnNewRoomButtonClicked);
  Engine::RectTransform* rows = RoomBuild::Child("Classes", page, {1400, 660}, {0, -20}, {0.5f, 0.5f}, {0.5f, 0.5f});
  auto* column = rows->gameObject()->AddComponent<Engine::VerticalLayoutGroup>();
  column->SetSpacing(12);
  // With expanding and size control off, the column only positions the rows, and each keeps the
  // 1400 by 120 set in BuildRoomCell.
  column->SetChildForceExpandHeight(false);
  column->SetChildControlWidth(false);
  column->SetChildControlHeight(false);
  list->_itemsRoot = rows;
  Engine::GameObject* held = RoomBuild::Child("CellTemplate", page, {0, 0})->gameObject();
  // The inactive holder keeps the blueprint cell off the screen. The cell's own active flag stays
  // on, so a copy placed under the Classes rows is visible without further steps.
  held->SetActive(false);
  list->_cellBlueprint = BuildRoomCell(held->transform());
  Engine::RectTransform* pager = RoomBuild::Child("Pages", page, {600, 100}, {0, -420});
  auto* pages = pager->gameObject()->AddComponent<UI::PageController>();
  pages->_pageText = RoomBuild::MakeLabel("Text", pager, "", {200, 100});
  pages->_prevButton = RoomBuild::MakeButton("Prev", pager, "<", {100, 100}, {-250, 0});
  pages->_nextButton = RoomBuild::MakeButton("Next", pager, ">", {100, 100}, {250, 0});
  list->_pageControllerData._controller = pages;
  // The page size belongs to the list's page data, not to the controller with the buttons: 12
  // classes make pages of 5, 5 and 2.
  list->_pageControllerData.SetItemCountPerPage(kClassesPerPage);
  manager->_roomList = list;
}

// Builds the page for naming a new class. Its white fill hides the list, which stays active behind
// it.
void BuildRegistRoomPage(Engine::Transform* parent, RERoomListManagerUI* manager) {
  Engine::RectTransform* page = RoomBuild::StretchChild("RegistRoom", parent);
  RoomBuild::Fill(*page->gameObject(), Engine::Color::white());
  auto* regist = page->gameObject()->AddComponent<RERoomListRegistRoomUI>();
  Engine::RectTransform* input = RoomBuild::Child("RoomNameInput", page, {900, 400});
  // The question, the field and the confirm button are children of this panel, so they can be
  // hidden as one. The back button hangs on the page itself and stays.
  regist->_roomNameInputPanel = input->gameObject();
  RoomListLabel("Question", input, {800, 90}, {0, 140})->SetText("교실 이름을 입력해 주세요.");
  Engine::RectTransform* line = RoomBuild::Child("RoomName", input, {720, 90}, {0, 20});
  RoomBuild::Fill(*line->gameObject(), Engine::Color(0.93f, 0.93f, 0.93f, 1));
  auto* field = line->gameObject()->AddComponent<Engine::InputField>();
  // The field draws what is typed through this label, so it is attached before the field goes to
  // the text input wrapper.
  field->SetTextComponent(RoomListLabel("Text", line, {700, 80}, {}));
  auto* text = line->gameObject()->AddComponent<UI::PlimoraTextInputUI>();
  text->SetInputField(field);
  regist->_roomNameTextInput = text;
  RoomListButton("ConfirmButton", input, "다음", {300, 100}, {0, -140}, regist,
                 &RERoomListRegistRoomUI::OnClickedRoomNameInputConfirmButton);
  RoomListButton("BackButton", page, "<", {120, 100}, {-860, 440}, regist, &RERoomListRegistRoomUI::OnClickedBackButton);
  // Matches the state that OnOpenUI restores at every opening: list shown, this page hidden.
  page->gameObject()->SetActive(false);
  manager->_registRoom = regist;
}

}  // namespace

// The manager component must exist before the two page builders run, as each stores its page in
// it. The title and the close button belong to the root, outside both pages.
void RERoomListManagerUI::BuildTemplate(Engine::GameObject& root) {
  RoomBuild::Stretch(root);
  RoomBuild::Fill(root, Engine::Color::white());
  RoomBuild::MakeLabel("Title", root.transform(), "교실 목록", {800, 100}, 48)
      ->GetComponent<Engine::RectTransform>()
      ->SetAnchoredPosition({0, 440});
  auto* panel = root.AddComponent<RERoomListManagerUI>();
  BuildRoomListPage(root.transform(), panel);
  BuildRegistRoomPage(root.transform(), panel);
  // The cast makes the Ref and the handler use the base panel type, where CloseUI is named.
  RoomListButton("CloseButton", root.transform(), "닫기", {200, 100}, {800, 440}, static_cast<UI::PlimoraUIPanelBase*>(panel),
                 &UI::PlimoraUIPanelBase::CloseUI);
}

}  // namespace Plimora
