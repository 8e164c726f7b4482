/*
 * Shows one reservation as a card with title, place and time, and hands the reservation back when
 * its detail button is clicked. Init copies the reservation and rewrites the labels, so a cell can
 * be filled again for another one; the calendar reuses its cells that way.
 */
#include "plimora/campus/ReservationCell.h"

#include "engine/core/GameObject.h"
#include "engine/ui/RichTextMarkup.h"
#include "plimora/campus/ReservationContentSetUI.h"
#include "plimora/campus/ReservationParts.h"
#include "plimora/ui/UIBuild.h"

namespace Plimora {

void ReservationCell::Init(const Network::MeetingReservationInfo& info) {
  _info = info;
  if (_reservationTitlte) _reservationTitlte->SetText(Engine::RichTextMarkup::Escape(info.meetingName));
  // Floor 3, module 2 and room A read "3F - 2모듈 | A". The whole line is escaped, so markup in a
  // room name shows as plain characters.
  if (_reservationLocation)
    _reservationLocation->SetText(
        Engine::RichTextMarkup::Escape(info.floorNo + "F - " + info.moduleNo + "모듈 | " + info.meetingRoomName));
  if (_reservationTime)
    _reservationTime->SetText(Engine::RichTextMarkup::Escape(ReservationContentSetUI::ClockText(info.meetingStartTime) +
                                                             " ~ " +
                                                             ReservationContentSetUI::ClockText(info.meetingEndTime)));
}

void ReservationCell::OnClickDetailBtn() {
  if (_onClickDetailBtnAction) _onClickDetailBtnAction(_info);
}

void ReservationCell::BuildTemplate(Engine::GameObject& root) {
  namespace Build = UI::UIBuild;
  // The height 281 must equal ONE_CELL_HEIGHT of ReservationCalendarUI, which sizes the list from
  // it.
  Build::Place(root, {600, 281});
  Build::Fill(root, Engine::Color(0.95f, 0.96f, 1, 1));
  auto* cell = root.AddComponent<ReservationCell>();
  // Pointers to members let one loop build the labels and fill their fields. The labels span x
  // from -280 to 140 and the button starts at 155, so they don't overlap.
  const struct {
    const char* name;
    Engine::Ref<Engine::Text> ReservationCell::*field;
    float y;
  } labels[] = {{"ReservationTitle", &ReservationCell::_reservationTitlte, 80},
                {"ReservationLocation", &ReservationCell::_reservationLocation, 0},
                {"ReservationTime", &ReservationCell::_reservationTime, -80}};
  for (const auto& label : labels) {
    Engine::Text* text = Build::MakeLabel(label.name, root.transform(), "", {420, 70}, 30);
    text->rectTransform()->SetAnchoredPosition({-70, label.y});
    text->SetColor(Engine::Color::black());
    cell->*label.field = text;
  }
  ReservationParts::OnClick(Build::MakeButton("DetailButton", root.transform(), "상세", {130, 90}, {220, 0}), cell,
                            &ReservationCell::OnClickDetailBtn);
}

}  // namespace Plimora
