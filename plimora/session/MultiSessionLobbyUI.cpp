// The parts of the multi-session lobby screen that do not depend on its cell and model types.
#include "plimora/session/MultiSessionLobbyUI.h"

#include <string>

#include "engine/core/Log.h"
#include "engine/core/Wait.h"
#include "engine/ui/GridLayoutGroup.h"
#include "engine/ui/Image.h"
#include "plimora/backend/MiboNetworkManager.h"
#include "plimora/core/Client.h"
#include "plimora/ui/PlimoraUICommonPopup.h"
#include "plimora/ui/PlimoraUIManager.h"
#include "plimora/ui/PopupExtensions.h"
#include "plimora/ui/UIBuild.h"

namespace Plimora {

// Yields null both for missing space data and for a request without an answer; only the first is
// logged here. The data is taken by value so that the coroutine keeps it alive across the wait.
Engine::Task<MultiSessionLobbyShared::RoomList> MultiSessionLobbyShared::FetchRoomList(
    std::shared_ptr<const MultiSessionData> data) {
  if (!data) {
    Engine::Debug::LogError("The multi-session lobby has no space data");
    co_return nullptr;
  }
  std::optional<Network::ResGetMultiPlayRoomList> rooms =
      co_await Network::MiboNetworkManager::Instance().GetMultiPlayRoomList(data->SpaceSeqNo);
  if (!rooms) co_return nullptr;
  co_return std::make_shared<const Network::ResGetMultiPlayRoomList>(std::move(*rooms));
}

std::size_t MultiSessionLobbyShared::RoomCount(const RoomList& rooms) { return rooms ? rooms->roomList.size() : 0; }

// Places each open session at the position its "roomIndex" property names, leaving null where a
// room has no session. With three rooms and sessions at 2 and 5, the result is null, null, the
// first session; the other is logged and skipped. The pointers refer into the given vector, so
// they last only as long as it stays unchanged.
std::vector<const Engine::SessionInfo*> MultiSessionLobbyShared::Slots(
    std::size_t roomCount, const std::vector<Engine::SessionInfo>* sessions) {
  std::vector<const Engine::SessionInfo*> slots(roomCount, nullptr);
  if (!sessions) return slots;
  for (const Engine::SessionInfo& session : *sessions) {
    const std::optional<std::int32_t> index = session.Property("roomIndex");
    if (!index || *index < 0 || static_cast<std::size_t>(*index) >= roomCount) {
      Engine::Debug::LogWarning("The session \"" + session.Name() + "\" has no room of the list (roomIndex " +
                                (index ? std::to_string(*index) : std::string("missing")) + "); not shown");
      continue;
    }
    // When two sessions carry the same index, the later one in the list takes the slot.
    slots[static_cast<std::size_t>(*index)] = &session;
  }
  return slots;
}

// Needs a non-null room list and a slot inside it; at() throws otherwise.
void MultiSessionLobbyShared::Fill(RoomModel& model, std::size_t slot, const RoomList& rooms,
                                   const std::shared_ptr<const MultiSessionData>& data,
                                   const Engine::SessionInfo* session) {
  const auto& room = rooms->roomList.at(slot);
  // The id is the position in the list, the same number a session carries as "roomIndex", not the
  // backend's roomSeqNo.
  model.id = static_cast<std::int32_t>(slot);
  model.iconURL = room.roomImageFilePath.value_or("");
  model.multiSessionData = data;
  model.maxPlayerCount = rooms->roomCapacityCount;
  if (session) {
    model.name = session->Name();
    // Copied, so the model does not depend on the session list the pointer came from.
    model.sessionInfo = *session;
  } else {
    // Without an open session the model gets the computed room name, and any session info from an
    // earlier fill is cleared.
    model.name = data ? data->GetRoomName(room.roomSeqNo) : std::string();
    model.sessionInfo.reset();
  }
}

// If no popup is available, nothing is shown and onConfirm is not called.
void MultiSessionLobbyShared::ShowRoomListFailed(std::function<void()> onConfirm) {
  using namespace UI;
  PlimoraUICommonPopup* popup = PlimoraUIManager::Instance().RequestGetCommonPopup();
  if (!popup) return;
  (popup | setContent(std::string(kRoomListFailed)) | addConfirmButtonClicked(std::move(onConfirm)))->Show();
}

// Finishes at once when no session is running; otherwise it resumes only after the runner is gone
// or shut down, plus one frame.
Engine::Task<> MultiSessionLobbyShared::LeaveRunningSession() {
  SessionManager* sessions = SessionManager::Instance();
  if (!sessions->IsNetworkRunning()) co_return;
  sessions->ShutDown({}, false);
  co_await Engine::WaitUntil([] {
    // The manager is looked up afresh on each check because it may disappear during the wait,
    // which also ends it.
    SessionManager* manager = SessionManager::GetInstance();
    return !manager || !manager->SRunner() || manager->SRunner()->IsShutdown();
  });
  co_await Engine::NextFrame();
}

void MultiSessionLobbyShared::ActivateHandle() {
  Client::ActivateJoystick();
}

// Fills the three output references; the cell template comes back under an inactive parent, so
// copies need an active parent to show.
void MultiSessionLobbyShared::BuildLayout(Engine::GameObject& root, Engine::Ref<Engine::Transform>& itemsRoot,
                                          Engine::Ref<Engine::Button>& closeButton, Engine::GameObject*& cellRoot) {
  namespace B = UI::UIBuild;
  B::Stretch(root);
  B::Fill(root, Engine::Color(0, 0, 0, 0.6f));
  Engine::RectTransform* items = B::Child("Rooms", root.transform(), {1600, 800});
  // A 1600 wide area holds four cells a row: 4 * 360 + 3 * 20 = 1500, while a fifth would need
  // 1880.
  auto* grid = items->gameObject()->AddComponent<Engine::GridLayoutGroup>();
  grid->SetCellSize({360, 300});
  grid->SetSpacing({20, 20});
  itemsRoot = items;
  closeButton = B::MakeButton("CloseButton", root.transform(), "X", {100, 100}, {880, 460});
  // Under an inactive holder, so the template never runs itself.
  Engine::GameObject* holder = Engine::GameObject::Create("CellTemplates", root.transform());
  holder->SetActive(false);
  cellRoot = Engine::GameObject::Create("RoomCell", holder->transform());
  B::Place(*cellRoot, {360, 300});
  B::Fill(*cellRoot, Engine::Color::white());
  B::Child("Icon", cellRoot->transform(), {340, 220}, {0, 30})->gameObject()->AddComponent<Engine::Image>();
  B::MakeLabel("Label", cellRoot->transform(), "", {340, 60});
  cellRoot->AddComponent<Engine::Button>();
}

}  // namespace Plimora
