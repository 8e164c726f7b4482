/*
 * Turns a typed class name and a picked town into a created and started class. The confirm button
 * opens the town list with a callback into this page; the pick collects name and town and passes
 * them to the static CreateClass, which sends the request. Closing the panels and starting the
 * class happen only after a successful answer, so a refused one leaves the user where they were.
 */
#include "plimora/education/RERoomListRegistRoomUI.h"

#include <optional>
#include <string>

#include "plimora/backend/MiboNetworkManager.h"
#include "plimora/education/EducationSceneTypeCodes.h"
#include "plimora/education/RERoomListManagerUI.h"
#include "plimora/education/RERoomListUI.h"
#include "plimora/education/RESelectTownUI.h"
#include "plimora/education/RoadEducationTown.h"
#include "plimora/ui/PlimoraUIManager.h"

namespace Plimora {

void RERoomListRegistRoomUI::Awake() { _roomListManagerUI = GetComponentInParent<RERoomListManagerUI>(true); }

void RERoomListRegistRoomUI::OnClickedRoomNameInputConfirmButton() {
  UI::PlimoraUIManager& ui = UI::PlimoraUIManager::Instance();
  RESelectTownUI* towns = ui.PeekUI<RESelectTownUI>();
  if (!towns) return;
  towns->SetTownEditable(false);
  towns->SetSelectButtonText(kPickCaption);
  // The town list is a shared panel, so a handler left from an earlier confirm would still be
  // there, and one pick would create the class twice.
  towns->OnSelectedCell.Clear();
  towns->OnSelectedCell.Add([self = Engine::Ref<RERoomListRegistRoomUI>(this)](RESelectTownCellUI* cell) {
    // The page may be gone by the time a town is picked, so the Ref is tested first.
    if (self) self->OnTownCellSelected(cell).Forget();
  });
  ui.OpenUI(towns, true);
}

Engine::Task<> RERoomListRegistRoomUI::OnTownCellSelected(RESelectTownCellUI* selectedCell) {
  if (!selectedCell || !selectedCell->Model()) co_return;
  const Engine::InputField* field = _roomNameTextInput ? _roomNameTextInput->InputField() : nullptr;
  // A named value, not a temporary of the awaited call: the compiler destroys such one twice.
  std::string className = field ? field->text() : std::string();
  const std::int32_t town = selectedCell->Model()->id;
  // Nothing of this page is touched after the request starts: the flow holds it by reference.
  co_await CreateClass(this, std::move(className), town);
}

Engine::Task<> RERoomListRegistRoomUI::CreateClass(Engine::Ref<RERoomListRegistRoomUI> self, std::string className,
                                                   std::int32_t town) {
  // The parameters are taken by value and live in the coroutine's own frame, so name and town
  // outlast both the page and the picked cell.
  std::optional<Network::ResCreateClassRoom> created =
      co_await Network::MiboNetworkManager::Instance().CreateClassRoom(className, town, RERoomListUI::kClassTypeCode);
  if (!created) co_return;
  // If the page was destroyed during the wait, only its own closing is skipped; the class exists
  // by now and is still started.
  if (self) self->CloseUI();
  UI::PlimoraUIManager& ui = UI::PlimoraUIManager::Instance();
  ui.CloseUI<RESelectTownUI>();
  ui.CloseUI<RERoomListManagerUI>();
  const Network::UserData& user = Network::MiboNetworkManager::Instance().GetUserData();
  RoadEducationClassInfo info;
  info.teacherSeqNo = user.userSeqNo();
  info.teacherNickname = user.nickname().value_or("");
  info.classSeqNo = created->classSeqNo;
  info.className = className;
  info.sessionName = created->classSessionName.value_or("");
  info.educationTownSeqNo = town;
  info.educationTownFilePath = created->educationTownFilePath.value_or("");
  info.educationTownSceneName = EducationSceneName(created->educationTownSceneTypeCode.value_or(""));
  RoadEducationTown::StartClass(info);
}

void RERoomListRegistRoomUI::CloseUI() {
  if (_roomNameTextInput) _roomNameTextInput->Clear();
  gameObject()->SetActive(false);
}

}  // namespace Plimora
