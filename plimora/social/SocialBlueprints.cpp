/*
 * Builds the member list, the invite cells and the chat overlay in code, as templates registered
 * under fixed names. A builder creates the child objects, adds the components and stores
 * references to them in the component's fields, so the components find their parts already wired.
 * The overlay's builder calls helpers for its log, input line, member list and invite list, and
 * fetches the cell templates by name. Panels that open on demand are switched off after they have
 * been wired.
 */
#include "plimora/social/SocialBlueprints.h"

#include "engine/assets/Blueprints.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/LayoutElement.h"
#include "engine/ui/RawImage.h"
#include "engine/ui/RichInputField.h"
#include "engine/ui/RichTextLabel.h"
#include "engine/ui/ScrollRect.h"
#include "engine/ui/Toggle.h"
#include "engine/ui/VerticalLayoutGroup.h"
#include "plimora/social/CalendarUI.h"
#include "plimora/social/ChatMemberCellUI.h"
#include "plimora/social/ChatMemberListUI.h"
#include "plimora/social/ChattingCell.h"
#include "plimora/social/ChattingUIManager.h"
#include "plimora/social/FamilyCalendarUI.h"
#include "plimora/social/InterestUI.h"
#include "plimora/social/InviteCell.h"
#include "plimora/social/InviteUI.h"
#include "plimora/social/MemberCell.h"
#include "plimora/social/MemberListUI.h"
#include "plimora/social/MemberManagerUI.h"
#include "plimora/ui/UIBuild.h"

namespace Plimora {
namespace {

namespace Build = UI::UIBuild;

// The part of a row that member cells and invite cells share. It takes the base type, so an
// InviteCell can be passed and gets the same fields filled.
void BuildMemberCellParts(Engine::GameObject& root, MemberCell* cell) {
  Engine::RectTransform* icon = Build::Child("Icon", root.transform(), {90, 90}, {-290, 0});
  cell->_icon = icon->gameObject()->AddComponent<Engine::RawImage>();
  cell->_nameText = Build::MakeLabel("NameText", root.transform(), "", {420, 90});
  cell->_nameText->rectTransform()->SetAnchoredPosition({-10, 0});
  Engine::RectTransform* online = Build::Child("OnlineToggle", root.transform(), {40, 40}, {300, 0});
  Engine::Image* mark = Build::Fill(*online->gameObject(), Engine::Color(0.2f, 0.8f, 0.3f, 1));
  cell->_onlineToggle = online->gameObject()->AddComponent<Engine::Toggle>();
  cell->_onlineToggle->SetTargetGraphic(mark);
  // The online mark and the self mark both start switched off, so a row that has not been filled
  // in yet claims neither.
  online->gameObject()->SetActive(false);
  cell->_isSelf = Build::MakeLabel("IsSelf", root.transform(), "나", {60, 60})->gameObject();
  cell->_isSelf->transform()->SetLocalPosition({-230, 30, 0});
  cell->_isSelf->SetActive(false);
}

void BuildMemberCell(Engine::GameObject& root) {
  Build::Place(root, {700, 110});
  BuildMemberCellParts(root, root.AddComponent<MemberCell>());
}

// A member row with a select toggle added. The InviteCell is the one component on the root that
// receives both the shared parts and the toggle.
void BuildInviteCell(Engine::GameObject& root) {
  Build::Place(root, {700, 110});
  auto* cell = root.AddComponent<InviteCell>();
  BuildMemberCellParts(root, cell);
  Engine::RectTransform* box = Build::Child("Toggle", root.transform(), {70, 70}, {230, 0});
  Engine::Image* mark = Build::Fill(*box->gameObject(), Engine::Color::white());
  cell->_toggle = box->gameObject()->AddComponent<Engine::Toggle>();
  cell->_toggle->SetTargetGraphic(mark);
}

// The chat overlay's invite list: the member list's look with selectable cells and a confirm button.
InviteUI* BuildInviteList(Engine::Transform* parent) {
  // Built straight into the overlay rather than registered as a template of its own, and returned
  // so that the chat log's invite button can be tied to it.
  Engine::RectTransform* root = Build::Child("InviteUI", parent, {760, 720}, {500, 0});
  Build::Fill(*root->gameObject(), Engine::Color::white());
  auto* list = root->gameObject()->AddComponent<InviteUI>();
  Engine::RectTransform* view = Build::Child("Viewport", root, {720, 560}, {0, 20});
  list->_cellParent = Build::Child("Content", view, {720, 560}, {0, 0}, {0, 1}, {1, 1});
  list->_cellParent->gameObject()->AddComponent<Engine::VerticalLayoutGroup>()->SetSpacing(10);
  // Looked up by name, so kInviteCellTemplate has to be registered before the overlay is built.
  list->_cellBlueprint = Engine::Blueprints::Get(SocialBlueprints::kInviteCellTemplate);
  Build::MakeButton("ConfirmButton", root, "확인", {240, 90}, {0, -300})
      ->onClick.AddPersistentListener([list = Engine::Ref<InviteUI>(list)] { list->OnClickConfirmBtn(); });
  // The list starts hidden and stays so until something opens it, such as the invite button in the
  // chat log.
  root->gameObject()->SetActive(false);
  return list;
}

// Same frame as the invite list, but a template of its own with plain member cells and a close
// button. Its root is left active, so a copy is visible unless its user hides it.
void BuildMemberList(Engine::GameObject& root) {
  Build::Place(root, {760, 720});
  Build::Fill(root, Engine::Color::white());
  auto* list = root.AddComponent<MemberListUI>();
  Engine::RectTransform* view = Build::Child("Viewport", root.transform(), {720, 560}, {0, 20});
  list->_cellParent = Build::Child("Content", view, {720, 560}, {0, 0}, {0, 1}, {1, 1});
  auto* layout = list->_cellParent->gameObject()->AddComponent<Engine::VerticalLayoutGroup>();
  layout->SetSpacing(10);
  list->_cellBlueprint = Engine::Blueprints::Get(MemberCell::kTemplate);
  Build::MakeButton("CloseButton", root.transform(), "닫기", {240, 90}, {0, -300})
      ->onClick.AddPersistentListener([list = Engine::Ref<MemberListUI>(list)] { list->OnClickCloseBtn(); });
}

constexpr float kChatWidth = 900;
constexpr float kBubbleWidth = 640;

// Other users' look: left-aligned, a light bubble, dark text. The name line above, then the bubble.
void BuildChattingCell(Engine::GameObject& root) {
  // Anchors and pivot both sit at the middle of the top edge, so when the message makes the cell
  // taller it grows downward and its top stays in place.
  Engine::RectTransform* rect = Build::Place(root, {kChatWidth, 120}, {}, {0.5f, 1}, {0.5f, 1});
  rect->SetPivot({0.5f, 1});
  auto* layout = root.AddComponent<Engine::VerticalLayoutGroup>();
  layout->SetChildAlignment(Engine::TextAnchor::UpperLeft);
  // The layout sets heights but not widths: the bubble keeps its 640 width while its height can
  // follow the text.
  layout->SetChildControlHeight(true);
  layout->SetChildControlWidth(false);
  layout->SetSpacing(6);
  auto* cell = root.AddComponent<ChattingCell>();
  Engine::RectTransform* nameLine = Build::Child("NameLine", root.transform(), {kBubbleWidth, 44});
  // The name line has no layout group of its own to report a height, and the cell's layout
  // controls heights, so the 44 has to be stated here.
  nameLine->gameObject()->AddComponent<Engine::LayoutElement>()->SetPreferredHeight(44);
  cell->_userNameText = Build::MakeLabel("UserNameText", nameLine, "", {kBubbleWidth, 44}, 28);
  Engine::RectTransform* bubble = Build::Child("Bubble", root.transform(), {kBubbleWidth, 80});
  Build::Fill(*bubble->gameObject(), Engine::Color(0.93f, 0.93f, 0.95f, 1));
  // A second layout inside the bubble makes it as tall as its text plus the padding. The text gets
  // 640 - 40 = 600 of width, the 40 being the 20 of padding on either side.
  auto* bubbleLayout = bubble->gameObject()->AddComponent<Engine::VerticalLayoutGroup>();
  bubbleLayout->SetPadding({20, 20, 14, 14});
  bubbleLayout->SetChildControlHeight(true);
  bubbleLayout->SetChildControlWidth(true);
  cell->_content = Build::MakeLabel("Content", bubble, "", {kBubbleWidth - 40, 50}, 32);
  cell->_content->SetColor(Engine::Color(0.15f, 0.15f, 0.2f, 1));
  // A 1 by 1 child that is switched off, so it is not drawn as part of the cell. It holds the blue
  // fill that the cell can reach through myTextImg.
  Engine::RectTransform* own = Build::Child("MyTextImg", root.transform(), {1, 1});
  cell->myTextImg = Build::Fill(*own->gameObject(), Engine::Color(0.51f, 0.62f, 1, 1));
  own->gameObject()->SetActive(false);
}

void BuildChatMemberCell(Engine::GameObject& root) {
  // Ten units shorter than the row height the list reckons with. Five cells take 5 * kCellHeight -
  // 50, so a full page fits the list's item area with room to spare.
  Build::Place(root, {820, ChatMemberListUI::kCellHeight - 10});
  auto* cell = root.AddComponent<ChatMemberCellUI>();
  Engine::RectTransform* icon = Build::Child("Icon", root.transform(), {100, 100}, {-340, 0});
  cell->icon = icon->gameObject()->AddComponent<Engine::Image>();
  cell->label = Build::MakeLabel("Label", root.transform(), "", {420, 90});
  cell->label->rectTransform()->SetAnchoredPosition({-60, 0});
  cell->_isSelf = Build::MakeLabel("IsSelf", root.transform(), "나", {60, 60})->gameObject();
  cell->_isSelf->transform()->SetLocalPosition({-280, 40, 0});
  // No listener is added here; the cell receives the button itself, so the click has to be tied to
  // a particular member once the cell is filled.
  cell->_kickOutButton = Build::MakeButton("KickOutButton", root.transform(), "내보내기", {200, 90}, {290, 0});
}

// The manager and the invite list must exist already, because the header buttons capture them. The
// log handles leaving itself, while closing and the member list go to the manager.
ChattingLogUI* BuildChatLog(Engine::Transform* parent, ChattingUIManager* manager, InviteUI* invites) {
  Engine::RectTransform* root = Build::Child("ChattingLogUI", parent, {kChatWidth + 40, 820}, {-440, 40});
  Build::Fill(*root->gameObject(), Engine::Color(0, 0, 0, 0.6f));
  auto* log = root->gameObject()->AddComponent<ChattingLogUI>();
  log->_userCnt = Build::MakeLabel("UserCnt", root, "", {200, 70});
  log->_userCnt->rectTransform()->SetAnchoredPosition({-300, 370});
  log->_memberListBtn = Build::MakeButton("MemberListButton", root, "참여자", {200, 70}, {0, 370});
  log->_memberListBtn->onClick.AddPersistentListener(
      [manager = Engine::Ref<ChattingUIManager>(manager)] { manager->OnClickMemberListBtn(); });
  Build::MakeButton("InviteButton", root, "초대", {140, 70}, {-140, 370})
      ->onClick.AddPersistentListener([invites = Engine::Ref<InviteUI>(invites)] { invites->OnClickInviteBtn(); });
  Build::MakeButton("LeaveButton", root, "나가기", {160, 70}, {200, 370})
      ->onClick.AddPersistentListener([log = Engine::Ref<ChattingLogUI>(log)] { log->OnClickLeaveBtn(); });
  Build::MakeButton("CloseButton", root, "닫기", {120, 70}, {380, 370})
      ->onClick.AddPersistentListener(
          [manager = Engine::Ref<ChattingUIManager>(manager)] { manager->OnClickCloseBtn(); });
  Engine::RectTransform* view = Build::Child("Viewport", root, {kChatWidth, 700}, {0, -30});
  auto* scroll = view->gameObject()->AddComponent<Engine::ScrollRect>();
  scroll->SetHorizontal(false);
  // The scroll component sits on the viewport object itself, so it names its own rectangle as the
  // viewport.
  scroll->SetViewport(view);
  // The content starts with no height and gets no layout group here, so its height has to be set
  // as messages arrive before there is anything to scroll. It hangs from the top edge, so added
  // height extends downward.
  log->_cellParent = Build::Child("Content", view, {kChatWidth, 0}, {0, 0}, {0.5f, 1}, {0.5f, 1});
  log->_cellParent->SetPivot({0.5f, 1});
  scroll->SetContent(log->_cellParent.get());
  log->_rect = scroll;
  return log;
}

ChattingInputUI* BuildChatInput(Engine::Transform* parent) {
  Engine::RectTransform* root = Build::Child("ChattingInputUI", parent, {kChatWidth + 40, 110}, {-440, -440});
  auto* input = root->gameObject()->AddComponent<ChattingInputUI>();
  Engine::RectTransform* line = Build::Child("InputField", root, {kChatWidth - 220, 100}, {-120, 0});
  Build::Fill(*line->gameObject(), Engine::Color::white());
  auto* field = line->gameObject()->AddComponent<Engine::RichInputField>();
  auto* label = Build::StretchChild("Text", line)->gameObject()->AddComponent<Engine::RichTextLabel>();
  // The text covers the whole input line. Without this it would take the clicks meant for the
  // field beneath it.
  label->SetRaycastTarget(false);
  // Markup is off so that tags a user types appear as the characters typed instead of styling the
  // line.
  label->SetSupportRichText(false);
  field->SetTextComponent(label);
  input->_textInput = field;
  Build::MakeButton("SendButton", root, "보내기", {200, 100}, {350, 0})
      ->onClick.AddPersistentListener([input = Engine::Ref<ChattingInputUI>(input)] { input->OnClickSendBtn(); });
  return input;
}

ChatMemberListUI* BuildChatMemberList(Engine::Transform* parent) {
  Engine::RectTransform* root = Build::Child("ChatMemberListUI", parent, {kChatWidth + 40, 940}, {-440, 0});
  Build::Fill(*root->gameObject(), Engine::Color::white());
  auto* list = root->gameObject()->AddComponent<ChatMemberListUI>();
  // Room for exactly five rows of kCellHeight, so a page of the list should hold no more than five
  // members.
  Engine::RectTransform* items = Build::Child("Items", root, {840, 5 * ChatMemberListUI::kCellHeight}, {0, 20});
  auto* layout = items->gameObject()->AddComponent<Engine::VerticalLayoutGroup>();
  // The layout leaves both sizes alone, so the cells keep the width and height given in
  // BuildChatMemberCell.
  layout->SetChildControlHeight(false);
  layout->SetChildControlWidth(false);
  list->_itemsRoot = items;
  // Keeps the cell component of the registered template, not its object. Get must already know
  // ChatMemberCellUI::kTemplate, since its result is used at once.
  list->_cellTemplate = Engine::Blueprints::Get(ChatMemberCellUI::kTemplate)->GetComponent<ChatMemberCellUI>();
  list->_closeButton = Build::MakeButton("CloseButton", root, "닫기", {160, 70}, {380, 420});
  Engine::RectTransform* pager = Build::Child("PageController", root, {600, 90}, {0, -420});
  // The pager gets its label and both buttons as fields. No click is wired here, so the turning of
  // pages is left to the page controller.
  auto* pages = pager->gameObject()->AddComponent<UI::PageControllerV2>();
  pages->_pageText = Build::Child("PageText", pager, {200, 90})->gameObject()->AddComponent<Engine::RichTextLabel>();
  pages->_prevButton = Build::MakeButton("PrevButton", pager, "<", {90, 90}, {-220, 0});
  pages->_nextButton = Build::MakeButton("NextButton", pager, ">", {90, 90}, {220, 0});
  list->_pageController = pages;
  Engine::RectTransform* guide = Build::Child("KickOutGuide", root, {320, 90});
  Build::MakeLabel("Text", guide, "방문자를 내보낼 수 있어요", {320, 90}, 26);
  list->_kickOutGuide = guide->gameObject()->AddComponent<GuideUI>();
  list->_kickOutGuide->_guideKey = "CHAT_KICK_OUT_BUTTON";
  // The hint stays hidden until the list decides to show it.
  guide->gameObject()->SetActive(false);
  return list;
}

// The canvas root; the manager sits on its first child.
void BuildChattingManager(Engine::GameObject& root) {
  Build::Stretch(root);
  // The sorting order draws this canvas over canvases with a lower number, whatever their place in
  // the scene.
  root.AddComponent<Engine::Canvas>()->SetSortingOrder(40);
  Engine::RectTransform* holder = Build::StretchChild("ChattingManager", root.transform());
  auto* manager = holder->gameObject()->AddComponent<ChattingUIManager>();
  // The order matters: the manager component and the invite list are made first because the log's
  // buttons hold references to both.
  InviteUI* invites = BuildInviteList(holder);
  manager->_chattingLogUI = BuildChatLog(holder, manager, invites);
  manager->_chattingInputUI = BuildChatInput(holder);
  manager->_memberListUI = BuildChatMemberList(holder);
  // The parts are hidden one by one while their holder stays active, so the manager on it keeps
  // running with nothing on screen. The invite list has already hidden itself.
  manager->_chattingLogUI->gameObject()->SetActive(false);
  manager->_chattingInputUI->gameObject()->SetActive(false);
  manager->_memberListUI->gameObject()->SetActive(false);
}

}  // namespace

// Cell templates are registered ahead of the lists that look them up, so the names resolve whether
// a builder runs at registration or on first use. The other screens add their templates through
// their own functions.
void SocialBlueprints::Register() {
  Engine::Blueprints::Register(MemberCell::kTemplate, &BuildMemberCell);
  Engine::Blueprints::Register(kMemberListTemplate, &BuildMemberList);
  Engine::Blueprints::Register(kInviteCellTemplate, &BuildInviteCell);
  Engine::Blueprints::Register(ChattingCell::kTemplate, &BuildChattingCell);
  Engine::Blueprints::Register(ChatMemberCellUI::kTemplate, &BuildChatMemberCell);
  Engine::Blueprints::Register(ChattingUIManager::kTemplate, &BuildChattingManager);
  MemberManagerUI::RegisterTemplate();
  CalendarUI::RegisterTemplates();
  FamilyCalendarUI::RegisterTemplate();
  InterestUI::RegisterTemplate();
}

}  // namespace Plimora
