// The push-notification panel's template as the app ships it: the side frame with its close
// button, title and new-push mark, the list area of three rows of 188 (the row template kept
// inactive beside it), the empty view, and the arrows with the page text below.
#include "engine/core/GameObject.h"
#include "engine/ui/Image.h"
#include "engine/ui/VerticalLayoutGroup.h"
#include "plimora/social/PushNotificationCommonUI.h"
#include "plimora/social/PushNotificationScrollItem.h"
#include "plimora/social/PushNotificationUI.h"
#include "plimora/ui/UIBuild.h"

namespace Plimora {
namespace {

namespace PB = UI::UIBuild;

// Shared by the row, the list area, its contents and the template holder, so that they stay
// equally wide.
constexpr float kPushRowWidth = 900;

// Returns the row's component rather than its transform, because that is what the list keeps as
// scrollItem. Both labels start empty; PushNotificationScrollItem::Set fills them.
PushNotificationScrollItem* BuildPushRow(Engine::Transform* holder) {
  Engine::RectTransform* row = PB::Child("PushRow", holder, {kPushRowWidth, PushNotificationCommonUI::cellHeight});
  // Set looks for the Image on the row's own object, so the background has to be here and not on a
  // child.
  PB::Fill(*row->gameObject(), Engine::Color::white());
  auto* item = row->gameObject()->AddComponent<PushNotificationScrollItem>();
  // Set picks by index, 0 for unread and 1 for read, and leaves the background alone if there are
  // fewer than two colours.
  item->colors = {Engine::Color(0.9f, 0.95f, 1, 1), Engine::Color::white()};
  // Taken as offsets between centres, the title covers x from -410 to 230 and the time from 270 to
  // 430, which leaves 40 between them.
  item->titleText = PB::MakeLabel("TitleText", row, "", {640, 150}, 32);
  item->titleText->rectTransform()->SetAnchoredPosition({-90, 0});
  item->titleText->SetColor(Engine::Color::black());
  item->timeText = PB::MakeLabel("TimeText", row, "", {160, 60}, 26);
  item->timeText->rectTransform()->SetAnchoredPosition({350, -50});
  item->timeText->SetColor(Engine::Color(0.4f, 0.4f, 0.4f, 1));
  Engine::RectTransform* mark = PB::Child("NewImage", row, {24, 24}, {-425, 60});
  PB::Fill(*mark->gameObject(), Engine::Color::red());
  // The mark is held as a GameObject, since Set switches it on and off as a whole.
  item->newImage = mark->gameObject();
  return item;
}

}  // namespace

void PushNotificationUI::BuildTemplate(Engine::GameObject& root) {
  PB::Stretch(root);
  PB::Fill(root, Engine::Color(0, 0, 0, 0.6f));
  auto* panel = root.AddComponent<PushNotificationUI>();
  Engine::RectTransform* frame = PB::Child("SideFrame", root.transform(), {1000, 960});
  PB::Fill(*frame->gameObject(), Engine::Color(0.96f, 0.96f, 0.96f, 1));
  Engine::Text* title = PB::MakeLabel("Title", frame, "알림", {400, 90}, 44);
  title->rectTransform()->SetAnchoredPosition({0, 410});
  title->SetColor(Engine::Color::black());

  // Three rows of 188 make the area 564 high; the contents get the same size.
  Engine::RectTransform* list = PB::Child("ScrollView", frame, {kPushRowWidth, 3 * PushNotificationCommonUI::cellHeight}, {0, 40});
  Engine::RectTransform* content = PB::Child("Contents", list, {kPushRowWidth, 3 * PushNotificationCommonUI::cellHeight});
  auto* column = content->gameObject()->AddComponent<Engine::VerticalLayoutGroup>();
  column->SetChildAlignment(Engine::TextAnchor::UpperCenter);
  // The column only stacks the rows: they keep the size BuildPushRow gave them, and one or two
  // rows stay at the top instead of spreading out.
  column->SetChildControlWidth(false);
  column->SetChildControlHeight(false);
  column->SetChildForceExpandHeight(false);
  Engine::RectTransform* holder = PB::Child("Templates", frame, {kPushRowWidth, PushNotificationCommonUI::cellHeight});
  // The row itself is left active; its inactive holder is what hides it.
  holder->gameObject()->SetActive(false);

  auto* common = frame->gameObject()->AddComponent<PushNotificationCommonUI>();
  common->scrollView = list->gameObject();
  common->contentsArea = content;
  common->scrollItem = BuildPushRow(holder);
  Engine::Text* empty = PB::MakeLabel("NoAlert", frame, "받은 알림이 없습니다.", {700, 100}, 34);
  empty->SetColor(Engine::Color(0.4f, 0.4f, 0.4f, 1));
  common->noAlertObject = empty->gameObject();
  // Hidden from the start, so the empty text does not appear before the list is known to be empty.
  empty->gameObject()->SetActive(false);
  Engine::RectTransform* alert = PB::Child("AlertObject", frame, {30, 30}, {110, 430});
  PB::Fill(*alert->gameObject(), Engine::Color::red());
  common->alertObject = alert->gameObject();
  common->backButton = PB::MakeButton("CloseButton", frame, "닫기", {180, 90}, {-380, 410});
  common->leftButton = PB::MakeButton("LeftButton", frame, "<", {90, 90}, {-160, -400});
  common->rightButton = PB::MakeButton("RightButton", frame, ">", {90, 90}, {160, -400});
  common->pageText = PB::MakeLabel("PageText", frame, "1/1", {200, 80}, 32);
  common->pageText->rectTransform()->SetAnchoredPosition({0, -400});
  common->pageText->SetColor(Engine::Color::black());
  // PushNotificationUI sits on the root and the list component on the frame; without this link
  // Show does nothing.
  panel->commonUI = common;
  root.SetActive(false);
}

}  // namespace Plimora
