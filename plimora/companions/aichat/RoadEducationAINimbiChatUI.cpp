/*
 * Adds the town features to the guide chat as bubbles in the same list. The town button first adds
 * an offer bubble, whose confirm runs the verification; that highlights the wrong signs, reports
 * their number and hands their positions to the minimap. Texts are looked up by key in
 * defaultAIChatAnswer, and both the offer and the verification ask CanVerify first.
 */
#include "plimora/companions/aichat/RoadEducationAINimbiChatUI.h"

#include <utility>
#include <vector>

#include "engine/core/GameObject.h"
#include "plimora/companions/aichat/NPCCheckTownTalkCellUI.h"
#include "plimora/companions/aichat/NPCFaqTalkCellUI.h"
#include "plimora/core/Client.h"
#include "plimora/core/ResourceManager.h"
#include "plimora/core/TextFormat.h"
#include "plimora/editing/MiboTownEditor.h"
#include "plimora/education/RoadNameAddressErrorIconElementController.h"
#include "plimora/education/RoadNameAddressVerifier.h"
#include "plimora/education/RoadNameAddressVerifierHelper.h"
#include "plimora/session/SessionManager.h"
#include "plimora/ui/MinimapController.h"

namespace Plimora {

namespace {

// The order is the priority: a sign with several errors takes the colour of the earliest entry it
// matches. Positions are used as material and icon indices, so a reordering changes the colours.
constexpr int kRoadSignErrorOrder[] = {
    RoadNameAddressVerifier::RNS_InpErr_RoadName_No_Name,        RoadNameAddressVerifier::RNS_InpErr_RoadName_No_Blank,
    RoadNameAddressVerifier::RNS_InpErr_RoadName_Bad_Last_Letter, RoadNameAddressVerifier::RNS_InpErr_BuildingNumber_BadInput,
    RoadNameAddressVerifier::RNS_InpErr_BuildingNumber_OddEven,  RoadNameAddressVerifier::RNS_InpErr_BuildingNumber_NieghborDiff4,
    RoadNameAddressVerifier::RNS_InpErr_BuildingNumber_EndValue};

void SetHighlightView(bool on) {
  if (Client* client = Client::GetInstance())
    if (Engine::Camera* camera = client->HighlightCamera()) camera->gameObject()->SetActive(on);
}

}  // namespace

// Flags 6 hold 2 and 4; the test for 1 fails, the one for 2 matches, and the result is 1. Because
// 0 also means no flag, callers must sort out error-free results beforehand.
int RoadEducationAINimbiChatUI::ErrorColorIndex(int flags) {
  for (int i = 0; i < static_cast<int>(std::size(kRoadSignErrorOrder)); ++i)
    if (flags & kRoadSignErrorOrder[i]) return i;
  return 0;
}

// A session manager that exists but has shut down does not block the check, and neither does
// having none.
bool RoadEducationAINimbiChatUI::CanVerify() {
  const SessionManager* session = SessionManager::GetInstance();
  return MiboTownEditor::Instance() && (!session || session->IsShutdown());
}

std::string RoadEducationAINimbiChatUI::Answer(const char* key) {
  if (!defaultAIChatAnswer) return "";
  return defaultAIChatAnswer->GetAnswer(key).value_or("");
}

void RoadEducationAINimbiChatUI::AddFixedAnswer(const char* key) {
  if (auto* cell = CreateTalkCell<NPCChatTalkCellUI>("", false)) cell->SetText(Answer(key), false);
}

void RoadEducationAINimbiChatUI::SetThreadID(const std::string& newThreadId) {
  AINimbiChatUI::SetThreadID(newThreadId);
  // Greets only when the list is empty, so setting the thread of a chat that already shows bubbles
  // adds no second greeting.
  if (Cells().empty()) CreateHelloTalk();
}

void RoadEducationAINimbiChatUI::CreateHelloTalk() {
  if (!defaultAIChatAnswer) {
    Engine::Debug::LogError("defaultAIChatAnswer is null");
    return;
  }
  const std::string hello = Answer(ANSWERKEY_HELLO);
  if (!hello.empty()) CreateTalkCell<NPCChatTalkCellUI>(hello, false);
}

void RoadEducationAINimbiChatUI::OnCheckTownButtonClicked() {
  if (!CanVerify()) {
    AddFixedAnswer(ANSWERKEY_FAIL_VERIFY_ROADNAME_ADDRESS);
    return;
  }
  // The bubble only offers the check. Its action holds a Ref, as the click may come after this
  // panel is gone.
  if (auto* offer = CreateTalkCell<NPCCheckTownTalkCellUI>("", false))
    offer->Init([self = Engine::Ref<RoadEducationAINimbiChatUI>(this)] {
      if (self) self->VerifyRoadNameAddress();
    });
}

void RoadEducationAINimbiChatUI::VerifyRoadNameAddress() {
  if (!defaultAIChatAnswer) {
    Engine::Debug::LogError("defaultAIChatAnswer is null");
    return;
  }
  // Asked again because a session may have started, or the editor closed, between the offer and
  // its confirm.
  if (!CanVerify()) {
    AddFixedAnswer(ANSWERKEY_FAIL_VERIFY_ROADNAME_ADDRESS);
    return;
  }
  auto results = RoadNameAddressVerifierHelper::VerifyRoadNameAddress();
  if (!results) return;
  // The highlight camera is off while the marks change; each way out below has to switch it on
  // again.
  SetHighlightView(false);
  // Clears every sign's mark first, so one corrected since the last check does not stay
  // highlighted.
  for (const auto& r : *results)
    if (r.EditableObject) r.EditableObject->SetHighlight(false);
  std::vector<RoadNameAddressErrorIconElementController::ErrorItem> errors;
  for (const auto& r : *results) {
    // A result of 0 is a sign without errors; skipping it keeps it from getting colour 0, which
    // belongs to the first error.
    if (r.Result == 0 || !r.EditableObject) continue;
    const int index = ErrorColorIndex(r.Result);
    r.EditableObject->SetHighlight(true);
    r.EditableObject->ChangeToRoadEducationErrorMaterial(index);
    errors.emplace_back(r.EditableObject->transform()->position(), index);
  }
  if (errors.empty()) {
    SetHighlightView(true);
    return;
  }
  const std::string count = std::to_string(errors.size());
  Engine::Debug::Log(TextFormat::Format("에러 표지판 개수 : {0}", {count}));
  // The number of wrong signs replaces {0} in the stored answer.
  if (auto* cell = CreateTalkCell<NPCChatTalkCellUI>("", false))
    cell->SetText(TextFormat::Format(Answer(ANSWERKEY_VERIFY_ROADNAME_ADDRESS), {count}), false);
  CreateTalkCell<NPCCheckTownInfoTalkCellUI>("", false);
  // The list is moved away here, which is why the count was taken earlier.
  if (UI::MinimapController* minimap = UI::MinimapController::Instance())
    if (auto* icons = minimap->GetComponent<RoadNameAddressErrorIconElementController>())
      icons->UpdateMinimapElements(std::move(errors));
  SetHighlightView(true);
}

void RoadEducationAINimbiChatUI::OnFAQButtonClicked() { CreateTalkCell<NPCFaqTalkCellUI>("", false); }

}  // namespace Plimora
