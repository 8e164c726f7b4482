// The cafe calendar's screen: over a dim, the month on the left and the selected day's orders on
// the right, the notice and close buttons on top, the notice panel over everything, and the order
// cell template with its tick box and item name.
#include "engine/core/GameObject.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Image.h"
#include "engine/ui/Toggle.h"
#include "plimora/campus/CafeMarlowCalendarUI.h"
#include "plimora/campus/CafeMarlowNoticeUI.h"
#include "plimora/campus/CafeMarlowScheduleCell.h"
#include "plimora/social/CalendarParts.h"
#include "plimora/ui/PlimoraUIPanelManagerBase.h"
#include "plimora/ui/UIBuild.h"

namespace Plimora {
namespace {

namespace CB = UI::UIBuild;

Engine::GameObject* BuildScheduleCell(Engine::Transform* parent) {
  Engine::RectTransform* root = CB::Child("CafeMarlowScheduleCell", parent, {600, 124});
  CB::Fill(*root->gameObject(), Engine::Color::white());
  auto* cell = root->gameObject()->AddComponent<CafeMarlowScheduleCell>();
  cell->selectToggle = CalendarParts::BuildTickBox(root, {-250, 0});
  cell->scheduleContentText = CB::MakeLabel("ScheduleContentText", root, "", {460, 80}, 32);
  cell->scheduleContentText->rectTransform()->SetAnchoredPosition({50, 0});
  cell->scheduleContentText->SetColor(Engine::Color::black());
  root->gameObject()->SetActive(false);
  return root->gameObject();
}

CafeMarlowNoticeUI* BuildNotice(Engine::Transform* parent) {
  Engine::RectTransform* root = CB::StretchChild("CafeMarlowNoticeUI", parent);
  CB::Fill(*root->gameObject(), Engine::Color(0, 0, 0, 0.5f));
  Engine::RectTransform* box = CB::Child("Window", root, {900, 560});
  CB::Fill(*box->gameObject(), Engine::Color::white());
  auto* notice = root->gameObject()->AddComponent<CafeMarlowNoticeUI>();
  CB::MakeLabel("Title", box, "공지사항", {700, 70}, 40)->rectTransform()->SetAnchoredPosition({0, 210});
  notice->noticeText = CB::MakeLabel("NoticeText", box, "", {800, 300}, 32);
  notice->noticeText->SetColor(Engine::Color::black());
  notice->confrimButton = CB::MakeButton("ConfirmButton", box, "확인", {300, 100}, {0, -200});
  root->gameObject()->SetActive(false);
  return notice;
}

}  // namespace

// The canvas joins the UI manager's canvases while the calendar is open, so that the order popup
// and the answers to it come over the calendar.
void CafeMarlowCalendarUI::BuildTemplate(Engine::GameObject& root) {
  CB::Stretch(root);
  root.AddComponent<Engine::Canvas>()->SetSortingOrder(30);
  root.AddComponent<UI::PlimoraUIPanelManager>();
  CB::Fill(*CB::StretchChild("Dim", root.transform())->gameObject(), Engine::Color(0, 0, 0, 0.5f));
  Engine::RectTransform* panel = CB::Child("Window", root.transform(), {1500, 960});
  CB::Fill(*panel->gameObject(), Engine::Color::white());
  auto* calendar = root.AddComponent<CafeMarlowCalendarUI>();
  CalendarParts::BuildMonth(panel, calendar, {-360, -10});
  CalendarParts::BuildDay(panel, calendar, {400, -10}, {"예약한 메뉴가 없습니다.", "메뉴 예약"}, false);
  calendar->closeButton = CB::MakeButton("CloseButton", panel, "닫기", {140, 80}, {660, 430});
  calendar->noticeButton = CB::MakeButton("NoticeButton", panel, "공지", {140, 80}, {500, 430});
  calendar->CafeMarlowScheduleCell = BuildScheduleCell(panel);
  calendar->noiceUI = BuildNotice(root.transform());
}

}  // namespace Plimora
