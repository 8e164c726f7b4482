// ReservationMeetionRoomBtn: one meeting room of a module cell in the meeting-room picker: its number
// ("{0:00}" when it is a whole number), highlighted while chosen. Made from the template kTemplate;
// owned by its GameObject; main thread only.
#pragma once

#include <functional>
#include <string>

#include "engine/core/Behaviour.h"
#include "engine/core/Ref.h"
#include "engine/math/Color.h"
#include "engine/ui/Text.h"
#include "plimora/backend/MeetingRoomRecords.h"
#include "plimora/ui/HighlightButton.h"

namespace Engine {
class GameObject;
}

namespace Plimora {

class ReservationMeetionRoomBtn : public Engine::Behaviour {
 public:
  static constexpr const char* kTemplate = "Blueprints/UI/MeetingRoomBtn";
  using OnRoom = std::function<void(const Network::MeetingRoomInfo&)>;

  // ---- set on the template ----
  Engine::Ref<Engine::Text> _roomNum;
  Engine::Color _selectedColor = Engine::Color::white();
  Engine::Color _originColor = Engine::Color::white();

  ReservationMeetionRoomBtn() = default;
  ReservationMeetionRoomBtn(const ReservationMeetionRoomBtn& other) = default;

  const Network::MeetingRoomInfo& Info() const { return _info; }
  bool IsHighlighted() const;

  void Init(const Network::MeetingRoomInfo& info, OnRoom action);
  void OnClickBtn();
  void UnSelect();

  // The room's number word: its name up to the first blank or full stop.
  static std::string NumberWord(const std::string& meetingRoomName);
  // "{0:00}" of a whole number, any other text as it is.
  static std::string TwoDigitText(const std::string& word);
  static void BuildTemplate(Engine::GameObject& root);

 private:
  UI::HighlightButton* Look();

  OnRoom _onClickMeetingRoomBtn;
  Network::MeetingRoomInfo _info;
};

}  // namespace Plimora
