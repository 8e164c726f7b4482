/*
 * Runs one room button: Init stores the room with its callback and writes the number, a click
 * reports the room and turns on the chosen look, and UnSelect restores the normal one. The
 * HighlightButton on the same object holds the selected state; this code adds the label colour to
 * it.
 */
#include "plimora/campus/ReservationMeetionRoomBtn.h"

#include <cstdio>
#include <utility>

#include "engine/core/GameObject.h"
#include "engine/ui/RichTextMarkup.h"
#include "plimora/campus/ReservationParts.h"
#include "plimora/ui/UIBuild.h"

namespace Plimora {

// Found when needed: the button may be made under a hidden picker, which wakes nothing.
UI::HighlightButton* ReservationMeetionRoomBtn::Look() { return GetComponent<UI::HighlightButton>(); }

bool ReservationMeetionRoomBtn::IsHighlighted() const {
  const auto* look = GetComponent<UI::HighlightButton>();
  return look && look->IsSelected();
}

void ReservationMeetionRoomBtn::Init(const Network::MeetingRoomInfo& info, OnRoom action) {
  _info = info;
  if (_roomNum) _roomNum->SetText(Engine::RichTextMarkup::Escape(TwoDigitText(NumberWord(info.meetingRoomName))));
  _onClickMeetingRoomBtn = std::move(action);
}

void ReservationMeetionRoomBtn::OnClickBtn() {
  // The callback runs before the highlight, so any unselecting it causes, even of this button,
  // cannot undo the new look.
  if (_onClickMeetingRoomBtn) _onClickMeetingRoomBtn(_info);
  if (UI::HighlightButton* look = Look()) look->ChangeToHighlight();
  if (_roomNum) _roomNum->SetColor(_selectedColor);
}

void ReservationMeetionRoomBtn::UnSelect() {
  if (UI::HighlightButton* look = Look()) look->ChangeToNormalBtn();
  if (_roomNum) _roomNum->SetColor(_originColor);
}

// "7 East" gives "7". With neither character in the name, find_first_of returns npos and substr
// takes the whole name.
std::string ReservationMeetionRoomBtn::NumberWord(const std::string& meetingRoomName) {
  return meetingRoomName.substr(0, meetingRoomName.find_first_of(" ."));
}

std::string ReservationMeetionRoomBtn::TwoDigitText(const std::string& word) {
  // Nine digits at most, so the value fits an int and stoi cannot throw. "7" becomes "07", "007"
  // also "07", and "123" stays.
  if (word.empty() || word.size() > 9 || word.find_first_not_of("0123456789") != std::string::npos) return word;
  char text[16];
  std::snprintf(text, sizeof text, "%02d", std::stoi(word));
  return text;
}

void ReservationMeetionRoomBtn::BuildTemplate(Engine::GameObject& root) {
  namespace Build = UI::UIBuild;
  Build::Place(root, {110, 110});
  UI::HighlightButton* look =
      ReservationParts::HighlightRoot(root, Engine::Color(0.85f, 0.87f, 0.95f, 1), Engine::Color(0.27f, 0.47f, 1, 1));
  auto* room = root.AddComponent<ReservationMeetionRoomBtn>();
  room->_roomNum = Build::MakeLabel("RoomNum", root.transform(), "", {100, 80}, 34);
  // UnSelect paints the label with _originColor, so it is kept equal to the starting colour.
  room->_originColor = Engine::Color::black();
  room->_roomNum->SetColor(room->_originColor);
  ReservationParts::OnClick(look->button(), room, &ReservationMeetionRoomBtn::OnClickBtn);
}

}  // namespace Plimora
