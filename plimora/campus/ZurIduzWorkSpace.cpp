/*
 * Fills the desks of one floor and module with the employees the backend reports there. Entering
 * and RefreshInfo both end in RequestSeats, whose answer is kept in _userList and handed to
 * FillDesks. GetDeskNo can leave a desk number in _selectDeskNum; the next answer opens that
 * desk's name tag and then drops the number. Leaving clears the desks but not _userList or a
 * pending selection.
 */
#include "plimora/campus/ZurIduzWorkSpace.h"

#include <charconv>

#include "plimora/backend/NetworkManager.h"
#include "plimora/campus/ZurIduzDeskUI.h"
#include "plimora/campus/ZurIduz_Desk_NameTag.h"

namespace Plimora {
namespace {

// A seat number that is no whole decimal number binds no desk.
std::optional<std::int32_t> SeatNumber(const std::string& text) {
  std::int32_t value = 0;
  const auto [end, ec] = std::from_chars(text.data(), text.data() + text.size(), value);
  // from_chars stops at the first character it cannot use, so the end check rejects a tail: "12A"
  // parses 12, stops before the A and gives nullopt, while "07" gives 7. A leading space or a
  // value beyond 32 bits is caught by ec.
  if (text.empty() || ec != std::errc() || end != text.data() + text.size()) return std::nullopt;
  return value;
}

}  // namespace

void ZurIduzWorkSpace::OnEnterMoudle() {
  ZurIduzModule::OnEnterMoudle();
  AssignOfficeSeatInfo();
}

void ZurIduzWorkSpace::OnExitMoudle() {
  ZurIduzModule::OnExitMoudle();
  ClearDesks();
}

void ZurIduzWorkSpace::AssignOfficeSeatInfo() { RequestSeats(); }

void ZurIduzWorkSpace::RefreshInfo() {
  // The desks are emptied before the request goes out, so they stay empty until a successful
  // answer comes.
  ClearDesks();
  RequestSeats();
}

void ZurIduzWorkSpace::RequestSeats() {
  Engine::Ref<ZurIduzWorkSpace> self(this);
  Network::NetworkManager::Instance()->GetOfficeSeatEmployeeList(
      _floorNo, _moduleNo,
      [self](const Network::GetOfficeSeatEmployeeListResult& result) {
        // An answer that comes after the workspace is gone is dropped here.
        if (!self) return;
        self->_userList = result;
        self->FillDesks(result);
      },
      {});
}

Engine::Transform* ZurIduzWorkSpace::GetDeskNo(std::int32_t num) {
  for (const Engine::Ref<ZurIduzDesk>& desk : _desks) {
    if (!desk || desk->IDX() != num) continue;
    // With _entranceArea unset no request is made here, and the stored selection waits for the
    // next answer.
    if (_entranceArea) OnEnterMoudle();
    _selectDeskNum = num;
    return desk->transform();
  }
  return transform();
}

void ZurIduzWorkSpace::FillDesks(const Network::GetOfficeSeatEmployeeListResult& result) {
  for (const Network::SeatEmployeeinfo& employee : result.officeSeatEmployeeList) {
    if (employee.userInformation.userSeqNo.empty()) continue;
    const std::optional<std::int32_t> seat = SeatNumber(employee.officeSeatInformation.officeSeatNo);
    if (!seat) continue;
    // The loop does not stop at a match: desks sharing a number all get the employee, and of two
    // employees on one seat the later record is applied last.
    for (const Engine::Ref<ZurIduzDesk>& desk : _desks)
      if (desk && desk->IDX() == *seat) desk->Init(employee, this);
  }
  // A seat teleport's desk shows its name tag; the selection ends here.
  if (_selectDeskNum)
    for (const Engine::Ref<ZurIduzDesk>& desk : _desks) {
      if (!desk || desk->IDX() != *_selectDeskNum) continue;
      if (ZurIduz_Desk_NameTag* tag = desk->DeskInfoUI() ? desk->DeskInfoUI()->DeskNameTag() : nullptr)
        tag->OnClickDeskNameTag();
      // Ends at the first desk of that number, whether or not it has a tag to open.
      break;
    }
  _selectDeskNum.reset();
}

void ZurIduzWorkSpace::ClearDesks() {
  for (const Engine::Ref<ZurIduzDesk>& desk : _desks)
    if (desk) desk->Clear();
}

}  // namespace Plimora
