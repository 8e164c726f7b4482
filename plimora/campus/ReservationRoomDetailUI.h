// ReservationRoomDetailUI: the meeting-room picker's detail map: the chosen room's floor, module, seats,
// TV and name over its module's plan from "ZurIduz/ReservationInfo", one icon per room of the plan
// with the chosen one highlighted; a room the data does not know closes it with a message. Icons are
// pooled between openings. Part of the reservation canvas; owned by its GameObject; main thread only.
#pragma once

#include <string>
#include <vector>

#include "engine/core/Behaviour.h"
#include "engine/core/Ref.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "plimora/backend/MeetingRoomRecords.h"
#include "plimora/campus/ReservationRoomIcon.h"

namespace Engine {
class Transform;
}

namespace Plimora {

namespace UI {
class PopupUI;
}

class ReservationRoomDetailUI : public Engine::Behaviour {
 public:
  static constexpr const char* kNoDetailText = "회의실 대한 자세한 정보가 없습니다.";

  // ---- set on the template ----
  Engine::Ref<Engine::Image> _roomImage;
  Engine::Ref<Engine::Text> _floorText, _moduleText, _chairText, _tvText, _roomText;
  // The canvas's message popup.
  Engine::Ref<UI::PopupUI> _popup;

  ReservationRoomDetailUI() = default;
  ReservationRoomDetailUI(const ReservationRoomDetailUI& other) = default;

  const std::vector<Engine::Ref<ReservationRoomIcon>>& Icons() const { return _icons; }

  void Show();
  void Init(const Network::MeetingRoomInfo& info);
  bool TrySetDetailMap(const std::string& floor, const std::string& module, const std::string& meetingRoomName);
  ReservationRoomIcon* GetInActiveIcon() const;
  void Hide();
  void OnClickCloseBtn() { Hide(); }

  static ReservationRoomDetailUI* BuildTemplate(Engine::Transform* parent);

 private:
  void ShowMessage(const char* content);
  ReservationRoomIcon* MakeIcon();

  std::vector<Engine::Ref<ReservationRoomIcon>> _icons;
};

}  // namespace Plimora
