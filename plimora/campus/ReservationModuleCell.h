// ReservationModuleCell: one floor-and-module of the meeting-room picker: its floor and module names,
// one button per room in natural order of the rooms' numbers, growing by a row for every five rooms,
// and the TV and seat counts of the room chosen in it. Made from the template kTemplate by the picker;
// owned by its GameObject; main thread only.
#pragma once

#include <vector>

#include "engine/core/Behaviour.h"
#include "engine/core/Ref.h"
#include "engine/ui/GridLayoutGroup.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "plimora/backend/MeetingRoomRecords.h"
#include "plimora/campus/ReservationMeetionRoomBtn.h"

namespace Engine {
class GameObject;
}

namespace Plimora {

class ReservationRoomSelectUI;

class ReservationModuleCell : public Engine::Behaviour {
 public:
  static constexpr const char* kTemplate = "Blueprints/UI/ReservationModule_Cell";
  static constexpr int kRoomsPerRow = 5;

  // ---- set on the template ----
  Engine::Ref<Engine::Transform> _meetingRoomBtnParent;
  Engine::Ref<Engine::Text> _moduleName, _floorName, _tvCnt, _chairCnt;
  Engine::Ref<Engine::GridLayoutGroup> _gLG;

  ReservationModuleCell() = default;
  ReservationModuleCell(const ReservationModuleCell& other) = default;

  const std::vector<Engine::Ref<ReservationMeetionRoomBtn>>& MeetingRoomBtns() const { return _meetingRoomBtns; }
  const Network::FloorModuleMeetingRoomInfo& Info() const { return _info; }

  void Init(ReservationRoomSelectUI* owner, const Network::FloorModuleMeetingRoomInfo& info);
  void CreateMeetingRoomBtn(const Network::MeetingRoomInfo& info);
  void UpdateCellParentSize();
  void OnClickRoomBtn(const Network::MeetingRoomInfo& info);
  void ClearCell();

  static void BuildTemplate(Engine::GameObject& root);

 private:
  std::vector<Engine::Ref<ReservationMeetionRoomBtn>> _meetingRoomBtns;
  Engine::Ref<ReservationRoomSelectUI> _owner;
  Network::FloorModuleMeetingRoomInfo _info;
};

}  // namespace Plimora
