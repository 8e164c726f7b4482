/*
 * Fills one module's cell with room buttons and passes their clicks on to the picker. Init copies
 * the module, sorts its rooms, makes a button for each and then enlarges the cell by the number of
 * buttons, so the sizing has to come last. A click travels from the button to OnClickRoomBtn,
 * which has the owner clear the previous choice before selecting the new room.
 */
#include "plimora/campus/ReservationModuleCell.h"

#include "engine/assets/Blueprints.h"
#include "engine/core/GameObject.h"
#include "engine/core/Objects.h"
#include "engine/ui/RichTextMarkup.h"
#include "plimora/campus/ReservationRoomSelectUI.h"
#include "plimora/core/Utility.h"
#include "plimora/ui/UIBuild.h"

namespace Plimora {

// Expects a fresh cell: buttons are appended and the height is added to the current one, so a
// second call would add to both.
void ReservationModuleCell::Init(ReservationRoomSelectUI* owner, const Network::FloorModuleMeetingRoomInfo& info) {
  _owner = owner;
  _info = info;
  if (_floorName) _floorName->SetText(Engine::RichTextMarkup::Escape(info.floorNo + "F"));
  if (_moduleName) _moduleName->SetText(Engine::RichTextMarkup::Escape(info.floorMeetingRoomList.moduleName));
  // Natural order of the rooms' numbers: 2, 3, 10.
  std::vector<Network::MeetingRoomInfo>& rooms = _info.floorMeetingRoomList.moduleMeetingRoomList;
  // Sorts the cell's own copy, so Info() lists the rooms in button order while the caller's record
  // keeps its order.
  rooms = Utility::OrderByAlphaNumeric(rooms, [](const Network::MeetingRoomInfo& room) {
    return ReservationMeetionRoomBtn::NumberWord(room.meetingRoomName);
  });
  for (const Network::MeetingRoomInfo& room : rooms) CreateMeetingRoomBtn(room);
  UpdateCellParentSize();
}

// Makes nothing when the template or the parent is missing. The click holds a Ref to the cell, so
// it does nothing once the cell is gone.
void ReservationModuleCell::CreateMeetingRoomBtn(const Network::MeetingRoomInfo& info) {
  const Engine::GameObject* blueprint = Engine::Blueprints::Get(ReservationMeetionRoomBtn::kTemplate);
  if (!blueprint || !_meetingRoomBtnParent) return;
  Engine::GameObject* made = Engine::Instantiate(blueprint, _meetingRoomBtnParent.get());
  auto* button = made->GetComponent<ReservationMeetionRoomBtn>();
  if (!button) return;
  Engine::Ref<ReservationModuleCell> self(this);
  button->Init(info, [self](const Network::MeetingRoomInfo& room) {
    if (self) self->OnClickRoomBtn(room);
  });
  _meetingRoomBtns.emplace_back(button);
}

void ReservationModuleCell::UpdateCellParentSize() {
  // Found here, not on waking: the catalogue may come in while the picker is hidden.
  auto* rect = GetComponent<Engine::RectTransform>();
  if (!rect || !_gLG) return;
  int active = 0;
  // activeSelf reads the button's own flag, so buttons count even while the picker above them is
  // hidden.
  for (const Engine::Ref<ReservationMeetionRoomBtn>& button : _meetingRoomBtns)
    if (button && button->gameObject()->activeSelf()) ++active;
  // Integer division: 4 buttons give 0 rows, 5 to 9 give 1, and 10 give 2. With the template's
  // sizes, 7 buttons add 110 + 20 = 130 plus the top padding.
  const float rows = static_cast<float>(active / kRoomsPerRow);
  const Engine::Vector2 size = rect->sizeDelta();
  const float grow = (_gLG->cellSize().y + _gLG->spacing().y) * rows + static_cast<float>(_gLG->padding().top);
  rect->SetSizeDelta({size.x, size.y + grow});
}

void ReservationModuleCell::OnClickRoomBtn(const Network::MeetingRoomInfo& info) {
  if (!_owner) return;
  // Clearing comes before SelectModule, or it could wipe the new choice. The counts are written
  // last for the same reason, since ClearCell sets them to 0.
  _owner->ClearCellBtns();
  _owner->ClearTimeSelectUI();
  _owner->SelectModule(info);
  // The record holds a yes or no, not a number, so "Y" shows as 1 and any other value as 0.
  if (_tvCnt) _tvCnt->SetText(info.meetingRoomTvYn == "Y" ? "1" : "0");
  if (_chairCnt) _chairCnt->SetText(Engine::RichTextMarkup::Escape(info.meetingRoomCapacityNo));
}

// Resets looks and counts only; the buttons and the room data stay.
void ReservationModuleCell::ClearCell() {
  for (const Engine::Ref<ReservationMeetionRoomBtn>& button : _meetingRoomBtns)
    if (button) button->UnSelect();
  if (_tvCnt) _tvCnt->SetText("0");
  if (_chairCnt) _chairCnt->SetText("0");
}

void ReservationModuleCell::BuildTemplate(Engine::GameObject& root) {
  namespace Build = UI::UIBuild;
  Build::Place(root, {1100, 200});
  Build::Fill(root, Engine::Color(0.96f, 0.96f, 0.98f, 1));
  auto* cell = root.AddComponent<ReservationModuleCell>();
  cell->_floorName = Build::MakeLabel("FloorName", root.transform(), "", {140, 60}, 34);
  cell->_floorName->rectTransform()->SetAnchoredPosition({-470, 60});
  cell->_moduleName = Build::MakeLabel("ModuleName", root.transform(), "", {260, 60}, 34);
  cell->_moduleName->rectTransform()->SetAnchoredPosition({-270, 60});
  cell->_tvCnt = Build::MakeLabel("TvCnt", root.transform(), "0", {120, 60}, 30);
  cell->_tvCnt->rectTransform()->SetAnchoredPosition({330, 60});
  cell->_chairCnt = Build::MakeLabel("ChairCnt", root.transform(), "0", {120, 60}, 30);
  cell->_chairCnt->rectTransform()->SetAnchoredPosition({460, 60});
  for (Engine::Text* label : {cell->_floorName.get(), cell->_moduleName.get(), cell->_tvCnt.get(), cell->_chairCnt.get()})
    label->SetColor(Engine::Color::black());
  Engine::RectTransform* buttons = Build::Child("MeetingRoomBtnParent", root.transform(), {1060, 0}, {0, 20},
                                                {0.5f, 0}, {0.5f, 1});
  auto* grid = buttons->gameObject()->AddComponent<Engine::GridLayoutGroup>();
  // UpdateCellParentSize reads the cell size, spacing and top padding from this grid, so changing
  // them here also changes how far the cell grows.
  grid->SetCellSize({110, 110});
  grid->SetSpacing({20, 20});
  grid->SetPadding({10, 10, 20, 10});
  cell->_gLG = grid;
  cell->_meetingRoomBtnParent = buttons;
}

}  // namespace Plimora
