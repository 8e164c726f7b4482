// The member screen's template and the templates of its cells: the family, friends and add-family
// lists page their cells in columns of kMemberRows, one page kPageWidth wide.
#include "engine/assets/Blueprints.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/GridLayoutGroup.h"
#include "engine/ui/RawImage.h"
#include "engine/ui/Toggle.h"
#include "plimora/social/AddFamilyListUI.h"
#include "plimora/social/FamilyCell.h"
#include "plimora/social/FamilyView.h"
#include "plimora/social/GuestCell.h"
#include "plimora/social/GuestListUI.h"
#include "plimora/social/GuestView.h"
#include "plimora/social/InviteFriendUI.h"
#include "plimora/social/MemberListUI.h"
#include "plimora/social/MemberManageCell.h"
#include "plimora/social/MemberManagerUI.h"
#include "plimora/social/MemberView.h"
#include "plimora/social/SelectMemberAuthorityUI.h"
#include "plimora/social/UserSearchResultCell.h"
#include "plimora/social/UserSearchResultUI.h"
#include "plimora/social/UserSearchUI.h"
#include "plimora/social/VisitTownButton.h"
#include "plimora/ui/HighlightButton.h"
#include "plimora/ui/UIBuild.h"

namespace Plimora {
namespace {

namespace MB = UI::UIBuild;
using Engine::Vector2;

// Each cell path below serves twice: RegisterTemplate files a builder under it, and the matching
// panel builder looks the blueprint up by it. Sharing the constant keeps the two from drifting
// apart. The search result's cell has its own path in UserSearchResultCell.
constexpr const char* kMemberManageCellTemplate = "Blueprints/UI/MemberManageCell";
constexpr const char* kGuestCellTemplate = "Blueprints/UI/GuestCell";
constexpr const char* kFamilyCellTemplate = "Blueprints/UI/FamilyCell";
// The rows must fit the 480 high viewport in MemberPagedContent: four cells of 110 and three gaps
// of 10 take 470. A fifth row would need 590, so raising this also means a taller viewport or
// lower cells.
constexpr int kMemberRows = 4;
// Serves both as the grid's cell size and as the root size of the three cell templates built here.
// The width has to stay at or below kPageWidth, because the gap between columns is the difference
// of the two.
constexpr Vector2 kMemberCellSize{960, 110};

// A content that lays its cells out top to bottom in columns, one column a page.
Engine::RectTransform* MemberPagedContent(Engine::Transform* parent) {
  // The viewport stays put while the content inside it can be shifted sideways. The two start at
  // the same size.
  Engine::RectTransform* view = MB::Child("Viewport", parent, {MemberManagerUI::kPageWidth, 480}, {0, 0});
  Engine::RectTransform* content = MB::Child("Content", view, {MemberManagerUI::kPageWidth, 480}, {0, 0}, {0, 1}, {0, 1});
  // With pivot and anchors at the top left, position {0, 0} shows the first column, and extra
  // width extends to the right without moving the columns already there.
  content->SetPivot({0, 1});
  auto* grid = content->gameObject()->AddComponent<Engine::GridLayoutGroup>();
  grid->SetCellSize(kMemberCellSize);
  // Cell width plus this gap is exactly kPageWidth, so column n starts at n times kPageWidth and a
  // page turn is a shift by one page width. A different gap would make later pages creep out of
  // line, further with each page.
  grid->SetSpacing({MemberManagerUI::kPageWidth - kMemberCellSize.x, 10});
  // A column is filled before the next one begins. With four rows, cells 0 to 3 form the first
  // page and cells 4 to 7 the second, so six cells give two pages, the second half full.
  grid->SetStartAxis(Engine::GridLayoutGroup::Axis::Vertical);
  grid->SetConstraint(Engine::GridLayoutGroup::Constraint::FixedRowCount);
  grid->SetConstraintCount(kMemberRows);
  return content;
}

// Fills the references in the caller's pages struct and leaves the buttons without a click action.
// The label starts as "1/1", the text for a single page.
void MemberPager(MemberPages& pages, Engine::Transform* parent) {
  pages.leftBtn = MB::MakeButton("LeftButton", parent, "<", {90, 90}, {-200, -300});
  pages.rightBtn = MB::MakeButton("RightButton", parent, ">", {90, 90}, {200, -300});
  pages.pageNo = MB::MakeLabel("PageNo", parent, "1/1", {200, 90}, 30);
  pages.pageNo->rectTransform()->SetAnchoredPosition({0, -300});
}

// Builds a toggle whose caption hangs off the box as a child, so moving or hiding the box takes
// the caption along. The position given is that of the box, not of box and caption together.
Engine::Toggle* MemberToggle(const char* name, Engine::Transform* parent, Vector2 position, const char* caption) {
  Engine::RectTransform* box = MB::Child(name, parent, {70, 70}, position);
  Engine::Image* mark = MB::Fill(*box->gameObject(), Engine::Color::white());
  auto* toggle = box->gameObject()->AddComponent<Engine::Toggle>();
  toggle->SetTargetGraphic(mark);
  Engine::Text* label = MB::MakeLabel("Label", box, caption, {160, 60}, 26);
  label->rectTransform()->SetAnchoredPosition({110, 0});
  label->SetColor(Engine::Color::black());
  // The caption is 160 wide and centred 110 to the right, so it starts at 30 while the box reaches
  // to 35. Without raycasts it can't catch taps on that shared edge.
  label->SetRaycastTarget(false);
  return toggle;
}

// Wraps a plain button with a HighlightButton and gives it one object for the highlighted look and
// one for the normal look, both stretched over the button. The tab's click action is not set here;
// BuildMemberManagerScreen adds it through button().
UI::HighlightButton* MemberScreenTab(const char* name, Engine::Transform* parent, const char* caption, Vector2 position) {
  Engine::Button* button = MB::MakeButton(name, parent, caption, {300, 100}, position);
  auto* tab = button->gameObject()->AddComponent<UI::HighlightButton>();
  tab->_button = button;
  tab->isSetHighlightListener = false;
  tab->highlightObj = MB::StretchChild("Highlight", button->transform())->gameObject();
  tab->normalObj = MB::StretchChild("Normal", button->transform())->gameObject();
  return tab;
}

// A person's picture, name and masked phone number on a cell.
void MemberPersonParts(Engine::Transform* root, Engine::Ref<Engine::RawImage>& icon, Engine::Ref<Engine::Text>& name,
                       Engine::Ref<Engine::Text>* phone) {
  // The references are written straight into the cell's own fields, so the caller needs no further
  // assignment.
  icon = MB::Child("Icon", root, {90, 90}, {-420, 0})->gameObject()->AddComponent<Engine::RawImage>();
  name = MB::MakeLabel("NameText", root, "", {360, 50}, 30);
  // A null phone means the cell has no number line. The name then sits on the middle line at 0;
  // otherwise it moves up to 20 to leave room for the number at -28.
  name->rectTransform()->SetAnchoredPosition({-170, phone ? 20.0f : 0.0f});
  if (!phone) return;
  *phone = MB::MakeLabel("PhoneNumText", root, "", {360, 40}, 24);
  (*phone)->rectTransform()->SetAnchoredPosition({-170, -28});
}

// Makes a button that calls a method of its own cell. Cell is deduced from both the cell pointer
// and the method pointer, so the two have to name the same class.
template <class Cell>
Engine::Button* MemberCellButton(const char* name, Engine::Transform* parent, const char* caption, Vector2 position,
                                 Cell* cell, void (Cell::*action)()) {
  Engine::Button* button = MB::MakeButton(name, parent, caption, {180, 80}, position);
  // The listener holds a Ref instead of the raw pointer and tests it at click time, so a click
  // that arrives after the cell was destroyed does nothing.
  button->onClick.AddPersistentListener([cell = Engine::Ref<Cell>(cell), action] {
    if (cell) (cell.get()->*action)();
  });
  return button;
}

// The options of each role group: 0 the host's cell, 1 a member's, 2 an invited user's, 3 the own
// cell of a member.
void BuildMemberManageCell(Engine::GameObject& root) {
  MB::Place(root, kMemberCellSize);
  MB::Fill(root, Engine::Color(0.96f, 0.96f, 0.96f, 1));
  auto* cell = root.AddComponent<MemberManageCell>();
  // This cell shows no phone number, hence the null, and the name stays on the middle line.
  MemberPersonParts(root.transform(), cell->_icon, cell->_nameText, nullptr);
  cell->_isSelf = MB::MakeLabel("IsSelf", root.transform(), "나", {60, 60})->gameObject();
  cell->_isSelf->transform()->SetLocalPosition({-360, 30, 0});
  // The mark for the user's own cell starts hidden, so a cell shows it only after something turns
  // it on.
  cell->_isSelf->SetActive(false);
  // The two views take the same place on the cell, one for a host looking at the list and one for
  // an ordinary member. Showing both at once would draw their options over each other.
  cell->_adminView = MB::Child("AdminView", root.transform(), {400, 100}, {260, 0})->gameObject();
  cell->_memberView = MB::Child("MemberView", root.transform(), {400, 100}, {260, 0})->gameObject();
  Engine::Transform* admin = cell->_adminView->transform();
  Engine::Transform* member = cell->_memberView->transform();
  // Each option is an empty group at its view's centre. What counts later is the order in which
  // the groups are made, not their names, since the lists at the end are read by child index.
  auto option = [](Engine::Transform* group, const char* name) {
    return MB::Child(name, group, {400, 100})->gameObject();
  };
  Engine::GameObject* hostOwn = option(admin, "Option0");
  MemberCellButton("DeleteFamilyButton", hostOwn->transform(), "가족 해체", {100, 0}, cell, &MemberManageCell::OnClickDeleteFamily);
  Engine::GameObject* hostMember = option(admin, "Option1");
  Engine::Button* authority = MemberCellButton("MemberButton", hostMember->transform(), "가족", {-100, 0}, cell,
                                               &MemberManageCell::OnClickMemberAuthorityBtn);
  cell->_memberBtnRectTransform = authority->GetComponent<Engine::RectTransform>();
  // The same wiring as in MemberScreenTab, done by hand because this button comes from
  // MemberCellButton, which has already given it its click action.
  cell->_memberBtn = authority->gameObject()->AddComponent<UI::HighlightButton>();
  cell->_memberBtn->_button = authority;
  cell->_memberBtn->isSetHighlightListener = false;
  cell->_memberBtn->highlightObj = MB::StretchChild("Highlight", authority->transform())->gameObject();
  cell->_memberBtn->normalObj = MB::StretchChild("Normal", authority->transform())->gameObject();
  MemberCellButton("RemoveButton", hostMember->transform(), "삭제", {100, 0}, cell, &MemberManageCell::OnClickRemoveBtn);
  Engine::GameObject* hostInvited = option(admin, "Option2");
  MB::MakeLabel("Inviting", hostInvited->transform(), "초대중", {180, 80}, 28);
  // Removing an invited user runs the same method as removing a member, so OnClickRemoveBtn has to
  // serve both roles.
  MemberCellButton("RemoveButton", hostInvited->transform(), "삭제", {100, 0}, cell, &MemberManageCell::OnClickRemoveBtn);
  // The group is left empty on purpose: a host's view has nothing to offer for role 3, yet the
  // child must exist. Without it GetChild(3) below would have no child to return and the two
  // option lists would no longer share their indexes.
  option(admin, "Option3");
  MB::MakeLabel("Host", option(member, "Option0")->transform(), "호스트", {180, 80}, 28);
  MB::MakeLabel("Member", option(member, "Option1")->transform(), "가족", {180, 80}, 28);
  MB::MakeLabel("Inviting", option(member, "Option2")->transform(), "초대중", {180, 80}, 28);
  Engine::GameObject* memberOwn = option(member, "Option3");
  MemberCellButton("LeaveButton", memberOwn->transform(), "탈퇴", {100, 0}, cell, &MemberManageCell::OnClickLeaveFamily);
  // List index, child index and role group are the same number here. For example, index 2 gives
  // the invited user's options in both views, with the remove button for a host and only a label
  // for a member. A new role needs a group in both views and a higher bound.
  for (int i = 0; i < 4; ++i) {
    cell->_adminViewOptions.emplace_back(admin->GetChild(i)->gameObject());
    cell->_memberViewOptions.emplace_back(member->GetChild(i)->gameObject());
  }
  // Called last, when the references and both option lists are filled, so it works on a complete
  // cell.
  cell->ClearView();
}

void BuildGuestCell(Engine::GameObject& root) {
  MB::Place(root, kMemberCellSize);
  auto* cell = root.AddComponent<GuestCell>();
  // The background image is kept, unlike in the other two cells, so that its colour can be changed
  // later. That is why the component is added before the fill here.
  cell->_backGround = MB::Fill(root, Engine::Color(0.96f, 0.96f, 0.96f, 1));
  cell->_invitedColor = {Engine::Color(1, 0.93f, 0.7f, 1), Engine::Color(0.8f, 0.93f, 1, 1)};
  MemberPersonParts(root.transform(), cell->_icon, cell->_nameText, &cell->_phoneNumText);
  cell->_selectToggle = MemberToggle("SelectToggle", root.transform(), {-20, 0}, "선택");
  // The two state labels share one spot, so at most one of them can be readable at a time. Both
  // start hidden.
  cell->_stateObj = MB::MakeLabel("StateObj", root.transform(), "방문중", {140, 60}, 26)->gameObject();
  cell->_stateObj->transform()->SetLocalPosition({80, 0, 0});
  cell->_stateObj->SetActive(false);
  cell->_invitingObj = MB::MakeLabel("InvitingObj", root.transform(), "요청중", {140, 60}, 26)->gameObject();
  cell->_invitingObj->transform()->SetLocalPosition({80, 0, 0});
  cell->_invitingObj->SetActive(false);
  Engine::Button* visit = MemberCellButton("VisitTownButton", root.transform(), "타운", {230, 0}, cell, &GuestCell::OnVisitTown);
  // The button carries a VisitTownButton component as well as the click action of the cell, and
  // the component needs its own reference to the button.
  cell->_visitTown = visit->gameObject()->AddComponent<VisitTownButton>();
  cell->_visitTown->button = visit;
  MemberCellButton("RemoveButton", root.transform(), "삭제", {400, 0}, cell, &GuestCell::OnClickRemoveFriend);
}

void BuildFamilyCell(Engine::GameObject& root) {
  MB::Place(root, kMemberCellSize);
  MB::Fill(root, Engine::Color(0.96f, 0.96f, 0.96f, 1));
  auto* cell = root.AddComponent<FamilyCell>();
  MemberPersonParts(root.transform(), cell->_icon, cell->_nameText, &cell->_phoneNumText);
  // Only the reference is stored; no click action is attached at this point.
  cell->addFamilyButton = MB::MakeButton("AddFamilyButton", root.transform(), "초대", {180, 80}, {330, 0});
  // Same size and place as the invite button, so the label can stand in for it once an invitation
  // is under way. A new cell starts with the button showing and the label hidden.
  cell->ingImage = MB::MakeLabel("IngImage", root.transform(), "초대중", {180, 80}, 28)->gameObject();
  cell->ingImage->transform()->SetLocalPosition({330, 0, 0});
  cell->ingImage->SetActive(false);
}

// Adds a guarded click action to a button that already exists. The target may be an object other
// than the one the button sits on, and a click after that target was destroyed does nothing.
template <class T>
void MemberScreenClick(Engine::Button* button, T* target, void (T::*action)()) {
  button->onClick.AddPersistentListener([target = Engine::Ref<T>(target), action] {
    if (target) (target.get()->*action)();
  });
}

MemberView* BuildMemberViewPanel(Engine::Transform* parent) {
  Engine::RectTransform* root = MB::Child("MemberView", parent, {1000, 700}, {0, -60});
  auto* view = root->gameObject()->AddComponent<MemberView>();
  Engine::GameObject* listObject = MB::Child("MemberListUI", root, {1000, 560}, {0, 40})->gameObject();
  auto* list = listObject->AddComponent<MemberListUI>();
  list->_cellParent = MemberPagedContent(listObject->transform());
  // Looked up while the screen is being built, so the cell's template has to be registered by
  // then. The guest and family panels depend on theirs in the same way.
  list->_cellBlueprint = Engine::Blueprints::Get(kMemberManageCellTemplate);
  view->_listUI = list;
  MemberPager(view->pages, root);
  Engine::RectTransform* selector = MB::Child("SelectMemberAuthorityUI", root, {300, 200});
  MB::Fill(*selector->gameObject(), Engine::Color::white());
  auto* select = selector->gameObject()->AddComponent<SelectMemberAuthorityUI>();
  // View and selector refer to each other: the selector reaches its owner here, and the view gets
  // the selector just before the return.
  select->_owner = view;
  select->_selectColor = Engine::Color(1, 0.85f, 0.3f, 1);
  // The two areas split the 200 high selector exactly: each is 100 high, centred at 50 and at -50.
  select->_adminArea = MB::Fill(*MB::Child("AdminArea", selector, {300, 100}, {0, 50})->gameObject(), Engine::Color::white());
  select->_memberArea = MB::Fill(*MB::Child("MemberArea", selector, {300, 100}, {0, -50})->gameObject(), Engine::Color::white());
  // Only the host area holds a button. The member area carries a plain label, so a tap there
  // triggers no action of the selector.
  MemberScreenClick(MB::MakeButton("AuthorityButton", select->_adminArea->transform(), "호스트", {280, 90}), select,
                    &SelectMemberAuthorityUI::OnClickAuthorityBtn);
  MB::MakeLabel("Member", select->_memberArea->transform(), "가족", {280, 90}, 30);
  selector->gameObject()->SetActive(false);
  view->_selectAuthorityUI = select;
  return view;
}

// Has the same list and pager as the member panel, but its root stays active, so this is the list
// seen when the screen opens.
GuestView* BuildGuestViewPanel(Engine::Transform* parent) {
  Engine::RectTransform* root = MB::Child("GuestView", parent, {1000, 700}, {0, -60});
  auto* view = root->gameObject()->AddComponent<GuestView>();
  Engine::GameObject* listObject = MB::Child("GuestListUI", root, {1000, 560}, {0, 40})->gameObject();
  auto* list = listObject->AddComponent<GuestListUI>();
  list->_cellParent = MemberPagedContent(listObject->transform());
  list->_cellBlueprint = Engine::Blueprints::Get(kGuestCellTemplate);
  view->_listUI = list;
  MemberPager(view->pages, root);
  view->_allSelectToggle = MemberToggle("AllSelectToggle", root, {-440, 320}, "전체 선택");
  view->_inviteBtn = MB::MakeButton("InviteButton", root, "초대하기", {220, 90}, {380, -300});
  MemberScreenClick(view->_inviteBtn.get(), view, &GuestView::OnClickInviteBtn);
  // The invite button starts hidden and has to be turned on before it can be used; its click
  // action is already in place.
  view->_inviteBtn->gameObject()->SetActive(false);
  return view;
}

// Larger than the two tab panels and centred on the screen, with a white fill, because it takes
// their place instead of sitting under the tab row. Its memberView and topObjects are set by
// BuildMemberManagerScreen, which has both at hand.
FamilyView* BuildFamilyViewPanel(Engine::Transform* parent) {
  Engine::RectTransform* root = MB::Child("FamilyView", parent, {1000, 840}, {0, 0});
  MB::Fill(*root->gameObject(), Engine::Color::white());
  auto* view = root->gameObject()->AddComponent<FamilyView>();
  Engine::GameObject* listObject = MB::Child("AddFamilyListUI", root, {1000, 560}, {0, 40})->gameObject();
  auto* list = listObject->AddComponent<AddFamilyListUI>();
  list->_cellParent = MemberPagedContent(listObject->transform());
  list->_cellBlueprint = Engine::Blueprints::Get(kFamilyCellTemplate);
  view->listUI = list;
  MemberPager(view->pages, root);
  view->backButton = MB::MakeButton("BackButton", root, "뒤로", {160, 80}, {-400, 370});
  root->gameObject()->SetActive(false);
  return view;
}

UserSearchUI* BuildUserSearchPanel(Engine::Transform* parent) {
  Engine::RectTransform* root = MB::Child("UserSearchUI", parent, {800, 420});
  MB::Fill(*root->gameObject(), Engine::Color::white());
  auto* search = root->gameObject()->AddComponent<UserSearchUI>();
  // Starts empty, so the caption has to be supplied by whoever opens the panel.
  search->_titleText = MB::MakeLabel("Title", root, "", {700, 80});
  search->_titleText->rectTransform()->SetAnchoredPosition({0, 140});
  Engine::RectTransform* line = MB::Child("NameField", root, {700, 100}, {0, 20});
  MB::Fill(*line->gameObject(), Engine::Color(0.93f, 0.93f, 0.93f, 1));
  search->_nameField = line->gameObject()->AddComponent<UI::SubmitInputField>();
  Engine::Text* label = MB::StretchChild("Text", line)->gameObject()->AddComponent<Engine::Text>();
  // The text lies stretched over the field, so it must not take raycasts, or it could catch the
  // taps meant for the field beneath.
  label->SetRaycastTarget(false);
  search->_nameField->SetTextComponent(label);
  search->_confirmBtn = MB::MakeButton("ConfirmButton", root, "검색", {300, 100}, {160, -130});
  MemberScreenClick(search->_confirmBtn.get(), search, &UserSearchUI::OnClickConfirmBtn);
  MemberScreenClick(MB::MakeButton("CancelButton", root, "취소", {300, 100}, {-160, -130}), search, &UserSearchUI::Hide);
  root->gameObject()->SetActive(false);
  return search;
}

// Needs the screen as well as its parent, because the SMS button on the not-found view calls the
// screen and not this panel.
UserSearchResultUI* BuildUserSearchResultPanel(Engine::Transform* parent, MemberManagerUI* screen) {
  Engine::RectTransform* root = MB::Child("UserSearchResultUI", parent, {1000, 700});
  MB::Fill(*root->gameObject(), Engine::Color::white());
  auto* result = root->gameObject()->AddComponent<UserSearchResultUI>();
  result->_searchName = MB::MakeLabel("SearchName", root, "", {800, 80});
  result->_searchName->rectTransform()->SetAnchoredPosition({0, 270});
  // The list of found users and the not-found view cover the same area, and both start hidden. A
  // finished search has to show exactly one of them.
  Engine::RectTransform* found = MB::Child("ScrollView", root, {900, 400}, {0, 20});
  result->_scrollview = found->gameObject();
  result->_cellParent = MB::Child("Content", found, {900, 400});
  found->gameObject()->SetActive(false);
  Engine::RectTransform* missing = MB::Child("NotExistResult", root, {900, 400}, {0, 20});
  MB::MakeLabel("Text", missing, "검색 결과가 없습니다.", {800, 100})->rectTransform()->SetAnchoredPosition({0, 80});
  MemberScreenClick(MB::MakeButton("SendSmsButton", missing, "문자로 초대", {300, 100}, {0, -80}), screen,
                    &MemberManagerUI::OnClickSendSMS);
  result->_notExistResult = missing->gameObject();
  missing->gameObject()->SetActive(false);
  MemberScreenClick(MB::MakeButton("BackButton", root, "뒤로", {160, 80}, {-400, 300}), result, &UserSearchResultUI::OnClickBackBtn);
  // The check keeps a second build of the screen from registering the template again, and also
  // respects a registration made elsewhere. It must come before the lookup on the next line, which
  // needs the template to exist.
  if (!Engine::Blueprints::IsRegistered(UserSearchResultCell::kTemplatePath)) UserSearchResultCell::RegisterTemplate();
  result->_createCell = Engine::Blueprints::Get(UserSearchResultCell::kTemplatePath);
  root->gameObject()->SetActive(false);
  return result;
}

InviteFriendUI* BuildInviteFriendPanel(Engine::Transform* parent) {
  Engine::RectTransform* root = MB::Child("InviteFriendUI", parent, {700, 420});
  MB::Fill(*root->gameObject(), Engine::Color::white());
  auto* panel = root->gameObject()->AddComponent<InviteFriendUI>();
  panel->inviteLinkButton = MB::MakeButton("InviteLinkButton", root, "링크로 초대", {500, 100}, {0, 80});
  MemberScreenClick(panel->inviteLinkButton.get(), panel, &InviteFriendUI::OnClickInviteLinkBtn);
  panel->inviteAddressButton = MB::MakeButton("InviteAddressButton", root, "검색으로 초대", {500, 100}, {0, -40});
  MemberScreenClick(panel->inviteAddressButton.get(), panel, &InviteFriendUI::OnClickSearchGuestBtn);
  panel->backButton = MB::MakeButton("BackButton", root, "닫기", {200, 80}, {0, -160});
  // The panel is built completely and only then hidden. The other hidden panels follow the same
  // order.
  root->gameObject()->SetActive(false);
  return panel;
}

// The canvas root; the screen sits on its first child.
void BuildMemberManagerScreen(Engine::GameObject& root) {
  MB::Stretch(root);
  root.AddComponent<Engine::Canvas>()->SetSortingOrder(30);
  Engine::RectTransform* holder = MB::Child("MemberManagerUI", root.transform(), {1100, 900});
  MB::Fill(*holder->gameObject(), Engine::Color(0.98f, 0.98f, 0.98f, 1));
  // The screen component is created before the rows and panels, since their click actions need it
  // as target.
  auto* screen = holder->gameObject()->AddComponent<MemberManagerUI>();
  Engine::RectTransform* top = MB::Child("TopObjects", holder, {1100, 120}, {0, 380});
  screen->_memberViewBtn = MemberScreenTab("MemberViewButton", top, "가족", {-380, 0});
  MemberScreenClick(screen->_memberViewBtn->button(), screen, &MemberManagerUI::OnClickMemberViewBtn);
  screen->_guestViewBtn = MemberScreenTab("GuestViewButton", top, "친구", {-60, 0});
  MemberScreenClick(screen->_guestViewBtn->button(), screen, &MemberManagerUI::OnClickGuestViewBtn);
  MemberScreenClick(MB::MakeButton("InviteFriendButton", top, "친구 초대", {200, 90}, {190, 0}), screen,
                    &MemberManagerUI::OnClickInviteFriendBtn);
  MemberScreenClick(MB::MakeButton("CloseButton", top, "닫기", {140, 90}, {450, 0}), screen,
                    &MemberManagerUI::OnClickCloseBtn);
  screen->_memberView = BuildMemberViewPanel(holder);
  // The button is a child of the member view, so it disappears with that tab although its action
  // belongs to the screen. The view therefore has to be built first. The guide below is placed
  // there for the same reason.
  MemberScreenClick(MB::MakeButton("SearchMemberButton", screen->_memberView->transform(), "가족 추가", {220, 90}, {380, 320}),
                    screen, &MemberManagerUI::OnClickSearchMemberBtn);
  Engine::RectTransform* guide = MB::Child("CreateFamilyGuide", screen->_memberView->transform(), {600, 300});
  MB::Fill(*guide->gameObject(), Engine::Color::white());
  MB::MakeLabel("Text", guide, "가족을 만들어 보세요!", {560, 100})->rectTransform()->SetAnchoredPosition({0, 60});
  MemberScreenClick(MB::MakeButton("CreateFamilyButton", guide, "가족 만들기", {300, 100}, {0, -70}), screen,
                    &MemberManagerUI::OnClickCreateFamily);
  screen->_createFamilyGuide = guide->gameObject();
  // Only the friends view is left active among the panels, so the screen starts on the friends
  // tab.
  screen->_memberView->gameObject()->SetActive(false);
  screen->_guestView = BuildGuestViewPanel(holder);
  screen->_familyView = BuildFamilyViewPanel(holder);
  // The family view gets the objects it has to hide or bring back around itself: the member list
  // and the row of tabs.
  screen->_familyView->memberView = screen->_memberView->gameObject();
  screen->_familyView->topObjects = top->gameObject();
  screen->_userSearchUI = BuildUserSearchPanel(holder);
  screen->_userSearchResultUI = BuildUserSearchResultPanel(holder, screen);
  screen->_inviteFriendUI = BuildInviteFriendPanel(holder);
}

}  // namespace

// The cell templates are registered ahead of the screen's because the panel builders ask for them
// while the screen is being built. The caller has to run this before opening the screen.
void MemberManagerUI::RegisterTemplate() {
  Engine::Blueprints::Register(kMemberManageCellTemplate, &BuildMemberManageCell);
  Engine::Blueprints::Register(kGuestCellTemplate, &BuildGuestCell);
  Engine::Blueprints::Register(kFamilyCellTemplate, &BuildFamilyCell);
  Engine::Blueprints::Register(kBlueprint, &BuildMemberManagerScreen);
}

}  // namespace Plimora
