// MultiSessionLobbyUI<TCell, TModel>: the lobby screen of a multi-room space. It lists one cell per
// room of the backend's room list, showing a room's live session (matched by its "roomIndex") or,
// without one, the room's generated session name; a tap on a cell joins or opens that room and closes
// the screen. While it is open the user is outside any session, in the space's custom lobby. A concrete
// lobby supplies its cell and model types and its MultiSessionData. A managed panel owned by its
// GameObject; main thread only.
//
//   auto* lobby = Plimora::UI::PlimoraUIManager::Instance().RequestGetUI<StudioLobbyUI>(true);
//   lobby->EnterLobby().Forget();
#pragma once

#include <cstddef>
#include <functional>
#include <memory>
#include <vector>

#include "engine/async/Task.h"
#include "engine/core/GameObject.h"
#include "engine/core/Ref.h"
#include "engine/realtime/SessionInfo.h"
#include "plimora/session/MultiSessionData.h"
#include "plimora/session/RoomCellUI.h"
#include "plimora/session/RoomModel.h"
#include "plimora/session/SessionHelper.h"
#include "plimora/session/SessionManager.h"
#include "plimora/ui/ItemPanelUIBase.h"

namespace Plimora {

namespace Network {
struct ResGetMultiPlayRoomList;
}

// What every lobby screen does alike, whatever its cell and model types (MultiSessionLobbyUI.cpp).
struct MultiSessionLobbyShared {
  using RoomList = std::shared_ptr<const Network::ResGetMultiPlayRoomList>;
  static constexpr std::string_view kRoomListFailed =
      "편안한 관람을 준비하는데\n시간이 조금 걸리고 있습니다.\n잠시 후 다시 시도해주세요.";

  // Null when the space has no data or the backend gave no list.
  static Engine::Task<RoomList> FetchRoomList(std::shared_ptr<const MultiSessionData> data);
  static std::size_t RoomCount(const RoomList& rooms);
  // The live session of each room slot, or null; a session without a "roomIndex" or with one outside
  // the list has no slot and is skipped with a log line; of two with one index the later one wins.
  static std::vector<const Engine::SessionInfo*> Slots(std::size_t roomCount,
                                                       const std::vector<Engine::SessionInfo>* sessions);
  static void Fill(RoomModel& model, std::size_t slot, const RoomList& rooms,
                   const std::shared_ptr<const MultiSessionData>& data, const Engine::SessionInfo* session);
  static void ShowRoomListFailed(std::function<void()> onConfirm);
  // Ends a running session and waits until its runner is down, and one frame more.
  static Engine::Task<> LeaveRunningSession();
  static void ActivateHandle();
  // The screen's parts: items root in a grid, close button, an inactive cell template.
  static void BuildLayout(Engine::GameObject& root, Engine::Ref<Engine::Transform>& itemsRoot,
                          Engine::Ref<Engine::Button>& closeButton, Engine::GameObject*& cellRoot);
};

template <class TCell = RoomCellUI<>, class TModel = RoomModel>
  requires std::derived_from<TModel, RoomModel> && std::derived_from<TCell, RoomCellUI<TModel>>
class MultiSessionLobbyUI : public UI::ItemPanelUIBase<TCell, TModel> {
 public:
  using ModelPtr = std::shared_ptr<TModel>;

  // Parts set on the template.
  std::shared_ptr<const MultiSessionData> multiSessionData;
  Engine::Ref<TCell> roomCellTemplate;

  MultiSessionLobbyUI() = default;
  MultiSessionLobbyUI(const MultiSessionLobbyUI& other)
      : UI::ItemPanelUIBase<TCell, TModel>(other),
        multiSessionData(other.multiSessionData),
        roomCellTemplate(other.roomCellTemplate) {}

  const std::vector<ModelPtr>& RoomModels() const { return roomModels; }
  const MultiSessionLobbyShared::RoomList& MultiPlayRoomList() const { return multiPlayRoomList; }

  // Started by the screen's opener, which does not wait for it.
  Engine::Task<> EnterLobby() {
    Engine::Ref<MultiSessionLobbyUI> self(this);
    MultiSessionLobbyShared::RoomList rooms = co_await MultiSessionLobbyShared::FetchRoomList(multiSessionData);
    if (!self) co_return;
    if (!rooms) {
      MultiSessionLobbyShared::ShowRoomListFailed([self] {
        if (self) self->CloseUI();
      });
      co_return;
    }
    multiPlayRoomList = std::move(rooms);
    co_await MultiSessionLobbyShared::LeaveRunningSession();
    if (!self) co_return;
    co_await SessionManager::Instance()->EnterMultiSessionLobby(
        [self](const std::vector<Engine::SessionInfo>* sessions) {
          if (self) self->OnSessionListUpdated(sessions);
        },
        multiSessionData->LobbyName());
  }

  // Null when the lobby could not be joined: every room shows as empty.
  void OnSessionListUpdated(const std::vector<Engine::SessionInfo>* sessions) {
    const std::size_t count = MultiSessionLobbyShared::RoomCount(multiPlayRoomList);
    const std::vector<const Engine::SessionInfo*> slots = MultiSessionLobbyShared::Slots(count, sessions);
    roomModels.clear();
    for (std::size_t slot = 0; slot < count; ++slot) {
      auto model = std::make_shared<TModel>();
      MultiSessionLobbyShared::Fill(*model, slot, multiPlayRoomList, multiSessionData, slots[slot]);
      roomModels.push_back(std::move(model));
    }
    this->RefreshItems(roomModels);
  }

  // Leaving the lobby goes back to the session the user came from.
  void OnCloseButtonClicked() override {
    SessionHelper::ConnectToPrevSession(false, nullptr);
    CloseLobby();
  }

  // The template's parts; a concrete lobby sets its space's data on the panel it builds.
  static void BuildTemplate(Engine::GameObject& root) {
    auto* panel = root.AddComponent<MultiSessionLobbyUI>();
    Engine::GameObject* cellRoot = nullptr;
    MultiSessionLobbyShared::BuildLayout(root, panel->_itemsRoot, panel->_closeButton, cellRoot);
    TCell* cell = cellRoot->AddComponent<TCell>();
    cell->button = cellRoot->GetComponent<Engine::Button>();
    cell->icon = cellRoot->transform()->Find("Icon")->gameObject()->GetComponent<Engine::Image>();
    cell->label = cellRoot->transform()->Find("Label")->gameObject()->GetComponent<Engine::Text>();
    panel->roomCellTemplate = cell;
  }

 protected:
  TCell* UIItemBlueprintComponent() override { return roomCellTemplate.get(); }

  // Bound after the cell's own join, so a tap first joins, then closes the screen.
  void OnAssignedUIItem(TCell* cell) override {
    if (!cell->Button()) return;
    cell->Button()->onClick.AddListener([self = Engine::Ref<MultiSessionLobbyUI>(this)] {
      if (self) self->CloseLobby();
    });
  }
  void OnDestroyedUIItem(TCell* cell) override {
    if (cell->Button()) cell->Button()->onClick.RemoveAllListeners();
  }

  std::vector<ModelPtr> roomModels;
  MultiSessionLobbyShared::RoomList multiPlayRoomList;

 private:
  void CloseLobby() {
    MultiSessionLobbyShared::ActivateHandle();
    UI::ItemPanelUIBase<TCell, TModel>::OnCloseButtonClicked();
  }
};

}  // namespace Plimora
