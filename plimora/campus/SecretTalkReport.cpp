/*
 * Reports one reply: ReportInit remembers the cell and shows the panel, and OnClickReport hides
 * it, shows the popup and sends the cell's thread and reply numbers to the backend. The ticks stay
 * in the panel and are never read here.
 */
#include "plimora/campus/SecretTalkReport.h"

#include <string>

#include "engine/core/GameObject.h"
#include "plimora/backend/BoardType.h"
#include "plimora/backend/MiboNetworkManager.h"
#include "plimora/campus/SecretRoomCanvas.h"
#include "plimora/campus/SecretTalkCell.h"
#include "plimora/ui/UIBuild.h"

namespace Plimora {
namespace {

namespace Build = UI::UIBuild;

// Each text serves both as the row's caption and as the name of its object.
constexpr const char* kReasons[] = {"욕설 및 비방", "음란성 내용", "광고 및 홍보", "기타"};

}  // namespace

void SecretTalkReport::ReportInit(SecretTalkCell* cell) {
  _cell = cell;
  gameObject()->SetActive(true);
}

Engine::Task<> SecretTalkReport::OnClickReport() {
  OnClickClose();
  if (SecretRoomCanvas* canvas = SecretRoomCanvas::Instance(); canvas && canvas->reportPopup)
    canvas->reportPopup->SetActive(true);
  if (!_cell) co_return;
  // Both numbers are copied out of the cell before the wait. Nothing after the co_await touches
  // the cell or this panel, so either may go away while the request runs.
  const int thread = _cell->ThreadSeqNo();
  const int reply = _cell->ReplySeqNo();
  co_await Network::MiboNetworkManager::Instance().SetReportThreadReply(Network::BoardType::SercretRoomBoard, thread,
                                                                         reply, true);
}

void SecretTalkReport::OnClickClose() {
  // Unticks the reasons on closing, whether by report or by cancel, so the next reply starts with
  // none ticked.
  for (const Engine::Ref<Engine::Toggle>& toggle : tog)
    if (toggle) toggle->SetIsOn(false);
  gameObject()->SetActive(false);
}

SecretTalkReport* SecretTalkReport::BuildPanel(Engine::Transform* parent) {
  Engine::RectTransform* rect = Build::Child("SecretTalkReport", parent, {900, 700});
  Engine::GameObject& root = *rect->gameObject();
  Build::Frame(root, Engine::Color(1, 1, 1, 0.98f));
  auto* panel = root.AddComponent<SecretTalkReport>();
  Engine::Ref<SecretTalkReport> self(panel);
  Build::MakeLabel("Title", rect, "신고 사유", {700, 80}, 40)->rectTransform()->SetAnchoredPosition({0, 280});
  // Rows step down by 100: 170, 70, -30, -130. A fifth reason would land at -230, only 40 above
  // the buttons at -270, so the layout needs more room first.
  float y = 170;
  for (const char* reason : kReasons) {
    Engine::RectTransform* row = Build::Child(reason, rect, {700, 80}, {0, y});
    Build::Frame(*row->gameObject(), Engine::Color(0.92f, 0.92f, 0.95f));
    Build::MakeLabel("Label", row, reason, {600, 70}, 30);
    panel->tog.emplace_back(row->gameObject()->AddComponent<Engine::Toggle>());
    y -= 100;
  }
  // A click cannot wait for the task, so it is let go with Forget and its outcome is not looked
  // at.
  Build::MakeButton("ReportButton", rect, "신고", {350, 100}, {-200, -270})->onClick.AddPersistentListener([self] {
    if (self) self->OnClickReport().Forget();
  });
  Build::MakeButton("CloseButton", rect, "취소", {350, 100}, {200, -270})->onClick.AddPersistentListener([self] {
    if (self) self->OnClickClose();
  });
  root.SetActive(false);
  return panel;
}

}  // namespace Plimora
