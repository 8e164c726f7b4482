/*
 * Builds the talk board popups in code and hands UIBlueprints one builder for each, under kFolder
 * plus the board's popup name. A builder lays out title, question, reply list, input row and one
 * hidden reply cell, then adds the board component and gives it these parts. Both boards share
 * this layout and differ in their component class and board type. The hidden cell carries a
 * TalkInfo whose labels and toggles are already set, so a copy of it needs only its data.
 */
#include "plimora/social/TalkBoardBlueprints.h"

#include <string>

#include "engine/ui/Button.h"
#include "engine/ui/InputField.h"
#include "engine/ui/Toggle.h"
#include "engine/ui/ScrollRect.h"
#include "engine/ui/VerticalLayoutGroup.h"
#include "plimora/social/PairquestBoardUI.h"
#include "plimora/social/TivraBoardUI.h"
#include "plimora/ui/NotificationPanel.h"
#include "plimora/ui/UIBlueprints.h"
#include "plimora/ui/UIBuild.h"

namespace Plimora {
namespace {

// Makes two objects: an area with the given name and place, and inside it the text that is
// returned. To move the label later, move the area, the parent of the returned text.
Engine::Text* Label(const char* name, Engine::Transform* parent, Engine::Vector2 size, Engine::Vector2 at) {
  Engine::RectTransform* area = UI::UIBuild::Child(name, parent, size, at);
  Engine::Text* label = UI::UIBuild::MakeLabel("Text", area, "", size, 32);
  label->SetColor(Engine::Color::black());
  return label;
}

Engine::Toggle* TalkMarkToggle(const char* name, Engine::Transform* parent, Engine::Vector2 at) {
  Engine::RectTransform* box = UI::UIBuild::Child(name, parent, {50, 50}, at);
  Engine::Image* back = UI::UIBuild::Fill(*box->gameObject(), Engine::Color(0.9f, 0.9f, 0.9f, 1));
  auto* toggle = box->gameObject()->AddComponent<Engine::Toggle>();
  // The grey back is the graphic that reacts to presses, the blue mark the one that shows whether
  // the toggle is on.
  toggle->SetTargetGraphic(back);
  Engine::RectTransform* mark = UI::UIBuild::Child("Checkmark", box, {34, 34});
  toggle->SetGraphic(UI::UIBuild::Fill(*mark->gameObject(), Engine::Color(0.3f, 0.5f, 1, 1)));
  toggle->SetIsOnWithoutNotify(false);
  return toggle;
}

void BuildCell(Engine::GameObject& cell) {
  UI::UIBuild::Place(cell, {900, 120});
  auto* info = cell.AddComponent<TalkInfo>();
  info->talkText = Label("TalkText", cell.transform(), {700, 100}, {-100, 0});
  info->talkText->SetSupportRichText(false);  // users' own words
  info->upText = Label("UpText", cell.transform(), {80, 60}, {320, 0});
  info->downText = Label("DownText", cell.transform(), {80, 60}, {410, 0});
  info->upToggle = TalkMarkToggle("UpToggle", cell.transform(), {270, 0});
  info->downToggle = TalkMarkToggle("DownToggle", cell.transform(), {360, 0});
  info->fireToggle = TalkMarkToggle("FireToggle", cell.transform(), {-470, 0});
  // Edit and delete share one column: each is 50 high and their places are 60 apart, which leaves
  // a gap of 10.
  info->editToggle = TalkMarkToggle("EditToggle", cell.transform(), {-420, 30});
  info->deleteToggle = TalkMarkToggle("DeleteToggle", cell.transform(), {-420, -30});
  Engine::Text* mine = UI::UIBuild::MakeLabel("MyTalk", cell.transform(), "내 글", {80, 40}, 22);
  mine->rectTransform()->SetAnchoredPosition({-330, 40});
  // TalkInfo only switches this label on and off, so it is given the object and not the text.
  info->myTalk = mine->gameObject();
}

// Board can be any class that has the fields set at the end of this function; one that lacks a
// field does not compile.
template <class Board>
void BuildBoard(Engine::GameObject& root, Network::BoardType type) {
  UI::NotificationPanel* panel = UI::UIBlueprints::BuildPopupRoot(root);
  Engine::RectTransform* box = UI::UIBlueprints::BuildPopupBox(root, {1000, 900});
  Engine::Text* title = Label("Title", box, {800, 80}, {0, 390});
  Engine::Text* question = Label("Question", box, {800, 180}, {0, 250});
  Engine::Button* close = UI::UIBuild::MakeButton("CloseButton", box, "", {80, 80}, {450, 400});
  Engine::RectTransform* view = UI::UIBuild::Child("Scroll View", box, {940, 460}, {0, -100});
  auto* scroll = view->gameObject()->AddComponent<Engine::ScrollRect>();
  Engine::RectTransform* content = UI::UIBuild::Child("Content", view, {940, 460});
  Engine::RectTransform* field = UI::UIBuild::Child("TalkInputField", box, {760, 80}, {-90, -390});
  UI::UIBuild::Fill(*field->gameObject(), Engine::Color(0.94f, 0.94f, 0.94f, 1));
  auto* input = field->gameObject()->AddComponent<Engine::InputField>();
  Engine::Text* typed = UI::UIBuild::MakeLabel("Text", field, "", {740, 70}, 30);
  typed->SetColor(Engine::Color::black());
  // Markup typed by a user stays visible as plain characters instead of styling the text.
  typed->SetSupportRichText(false);
  input->SetTextComponent(typed);
  Engine::Button* send = UI::UIBuild::MakeButton("SendButton", box, "등록", {160, 80}, {390, -390});
  // The group arranges the children of content, so cells put there need no position of their own.
  content->gameObject()->AddComponent<Engine::VerticalLayoutGroup>();
  scroll->SetContent(content);
  // The cell hangs under root and not under content, so the layout group does not count the
  // template as a reply.
  Engine::GameObject* cell = Engine::GameObject::Create("TalkInfo", root.transform());
  BuildCell(*cell);
  cell->SetActive(false);

  // The fields are filled after AddComponent returns, so code that the board runs while it is
  // being added cannot count on them yet.
  auto* board = root.AddComponent<Board>();
  board->notificationManager = panel;
  // This content is the text of the question; the container of the reply cells is reached through
  // scrollRect.
  board->content = question;
  board->closeButton = close;
  board->titleText = title;
  board->scrollRect = scroll;
  board->boardType = type;
  board->talkInfoBlueprint = cell;
  board->talkInputField = input;
  board->sendButton = send;
}

}  // namespace

void TalkBoardBlueprints::Register() {
  // The full key is folder plus name, for the first board
  // "_Local/Blueprints/UI/Popup/TalkBoardUIPopup_Tivra".
  const std::string folder(kFolder);
  UI::UIBlueprints::AddLocalPopup(folder + TivraBoardUI::kPopupName, [](Engine::GameObject& root) {
    BuildBoard<TivraBoardUI>(root, Network::BoardType::Tivra);
  });
  UI::UIBlueprints::AddLocalPopup(folder + PairquestBoardUI::kPopupName, [](Engine::GameObject& root) {
    BuildBoard<PairquestBoardUI>(root, Network::BoardType::Pairquest);
  });
}

}  // namespace Plimora
