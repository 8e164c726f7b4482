/*
 * Shows the campus floor maps and pins the player's position and a person's seat on them.
 * OpenFloorUI starts from the current floor and places pins according to the type; SelectFloor
 * handles later changes of floor. The seat kept in employee is shared by pin placement, the
 * own-seat view and the teleport button until CloseFloorUI clears it. Floor indices start at 0,
 * and one outside the maps, such as -1 for an unknown floor, shows nothing.
 */
#include "plimora/campus/ZurIduzFloorMap.h"

#include <charconv>

#include "engine/core/Log.h"
#include "engine/ui/RichTextMarkup.h"
#include "plimora/avatar/Player.h"
#include "plimora/campus/OrganizationManager.h"
#include "plimora/campus/ParkArea.h"
#include "plimora/campus/ZurIduz_tp.h"
#include "plimora/core/Client.h"
#include "plimora/world/PitchZoom.h"

namespace Plimora {
namespace {

// The whole text has to be a number: "12.5" gives 12.5, while "", "12.5m" and " 12.5" give
// nullopt, since from_chars skips no leading spaces.
std::optional<float> Decimal(const std::string& text) {
  float value = 0;
  const char* end = text.data() + text.size();
  const auto [at, error] = std::from_chars(text.data(), end, value);
  if (text.empty() || error != std::errc() || at != end) return std::nullopt;
  return value;
}

std::optional<int> Whole(const std::string& text) {
  int value = 0;
  const char* end = text.data() + text.size();
  const auto [at, error] = std::from_chars(text.data(), end, value);
  if (text.empty() || error != std::errc() || at != end) return std::nullopt;
  return value;
}

// Returns null for a missing holder or an index out of range, so callers can pass the -1 of an
// unknown floor.
Engine::Transform* ChildAt(const Engine::Ref<Engine::GameObject>& holder, int index) {
  if (!holder || index < 0 || index >= holder->transform()->childCount()) return nullptr;
  return holder->transform()->GetChild(index);
}

void SetShown(Engine::Transform* part, bool shown) {
  if (part) part->gameObject()->SetActive(shown);
}

void SetShown(const Engine::Ref<Engine::GameObject>& part, bool shown) {
  if (part) part->SetActive(shown);
}

}  // namespace

// Map axes run against the world axes: x equal to DEFAULT_WORLD_POS lands at -DEFAULT_MAP_POS. The
// business center map also swaps them: z equal to BUSINESS_WORLD_POS with x 0 gives map x
// DEFAULT_MAP_POS and y 0.
Engine::Vector2 ZurIduzFloorMap::WorldToMap(Engine::Vector3 world, int floorIndex) {
  if (floorIndex == kBusinessCenterIndex)
    return {world.z / -BUSINESS_WORLD_POS * -DEFAULT_MAP_POS, world.x / BUSINESS_WORLD_POS * -DEFAULT_MAP_POS};
  return {world.x / DEFAULT_WORLD_POS * -DEFAULT_MAP_POS, world.z / DEFAULT_WORLD_POS * -DEFAULT_MAP_POS};
}

void ZurIduzFloorMap::SetEmployee(const std::optional<Network::OfficeSeatInfo>& seat) {
  employee = seat;
  // Stored as "6" so that SeatFloorIndex yields 5. The teleport button passes on this changed copy
  // too.
  if (employee && employee->officeFloorNo == "900") employee->officeFloorNo = "6";
}

int ZurIduzFloorMap::CurrentFloor() {
  ZurIduz_tp* hub = ZurIduz_tp::Instance();
  return hub ? hub->CurrentFloor() : -1;
}

Engine::Transform* ZurIduzFloorMap::FloorMap(int index) const { return ChildAt(floorMapZip, index); }

Engine::Transform* ZurIduzFloorMap::FloorLabel(int index) const { return ChildAt(nowFloorCountZip, index); }

Engine::Transform* ZurIduzFloorMap::PinHolder(int index) const {
  Engine::Transform* map = FloorMap(index);
  Engine::Transform* image = map && map->childCount() > 0 ? map->GetChild(0) : nullptr;
  return image && image->childCount() > 0 ? image->GetChild(0) : nullptr;
}

void ZurIduzFloorMap::ShowFloor(int index, bool shown) {
  SetShown(FloorMap(index), shown);
  SetShown(FloorLabel(index), shown);
}

void ZurIduzFloorMap::ResetZoom(int index) {
  if (Engine::Transform* map = FloorMap(index))
    if (auto* zoom = map->GetComponent<PitchZoom>()) zoom->ZoomTargetInit();
}

void ZurIduzFloorMap::HideAllFloors() {
  for (int i = 0; i < kFloorCount; ++i) ShowFloor(i, false);
  SetShown(btnFloorCountZip, false);
}

// Without a seat, the two location types return before the panel object is activated; any other
// type needs no info.
void ZurIduzFloorMap::OpenFloorUI(FloorType type, const std::optional<Network::UserOrganizationInfo>& info) {
  selectFloor = CurrentFloor();
  ShowFloor(selectFloor, true);
  SetShown(btnFloorCountZip, true);
  const bool seated = info && !info->officeSeatInformation.officeFloorNo.empty();
  if (type == FloorType::EMPLOYEE_LOCATION) {
    if (!seated) return;
    FindEmployeeLocation(*info);
  } else if (type == FloorType::MY_LOCATION) {
    if (!seated) return;
    FindMyNowLocation();
    FindMyWorkLocation(*info);
  }
  gameObject()->SetActive(true);
}

void ZurIduzFloorMap::FindMyNowLocation() {
  Client* client = Client::GetInstance();
  if (client && client->Player()) PlacePin(myPositionPin.get(), selectFloor, client->Player()->transform()->position());
  if (myPositionPin) myPositionPin->gameObject()->SetActive(true);
  SetShown(topMenu, true);
}

void ZurIduzFloorMap::FindMyWorkLocation(const Network::UserOrganizationInfo& mine) {
  SetEmployee(mine.officeSeatInformation);
  if (const std::optional<Engine::Vector3> at = CheckWorkLocation(*employee))
    PlacePin(workPositionPin.get(), SeatFloorIndex(), *at);
  const std::optional<Network::UserOrganizationInfo>& own = OrganizationManager::Instance()->MyInfo();
  SetPinNames(own ? own->nickname : mine.nickname);
  // Shown by the own-seat button only.
  if (workPositionPin) workPositionPin->gameObject()->SetActive(false);
}

// Shows the seat's floor alone: HideAllFloors takes back the current floor and the floor buttons
// that OpenFloorUI has just shown. The zoom is reset here because selectFloor stays on the
// player's floor, the one CloseFloorUI resets.
void ZurIduzFloorMap::FindEmployeeLocation(const Network::UserOrganizationInfo& info) {
  SetEmployee(info.officeSeatInformation);
  HideAllFloors();
  const int floor = SeatFloorIndex();
  ResetZoom(floor);
  ShowFloor(floor, true);
  SetPinNames(info.employeeInformation.employeeName);
  if (const std::optional<Engine::Vector3> at = CheckWorkLocation(*employee)) PlacePin(workPositionPin.get(), floor, *at);
  if (workPositionPin) {
    // Has to follow PlacePin, which may give the pin a new parent and with it new siblings.
    workPositionPin->SetAsFirstSibling();
    workPositionPin->gameObject()->SetActive(true);
  }
}

// Floor "3" gives 2. No employee, an empty text or one such as "B1" gives -1.
int ZurIduzFloorMap::SeatFloorIndex() const {
  const std::optional<int> floor = employee ? Whole(employee->officeFloorNo) : std::nullopt;
  return floor ? *floor - 1 : -1;
}

void ZurIduzFloorMap::PlacePin(Engine::RectTransform* pin, int floorIndex, Engine::Vector3 world) {
  Engine::Transform* holder = PinHolder(floorIndex);
  if (!pin || !holder) return;
  pin->SetParent(holder, false);
  pin->SetAnchoredPosition(WorldToMap(world, floorIndex));
}

void ZurIduzFloorMap::SetPinNames(const std::string& name) {
  // Escaped so that markup characters in a name are shown as typed.
  const std::string shown = Engine::RichTextMarkup::Escape(name);
  if (pinNameD) pinNameD->SetText(shown);
  if (pinNameA) pinNameA->SetText(shown);
}

std::optional<Engine::Vector3> ZurIduzFloorMap::CheckWorkLocation(const Network::OfficeSeatInfo& seat) {
  // X and Z both exactly "0" count as no recorded position, so a fixed spot for the module is
  // used. An unknown module falls through and the zeros are read as coordinates.
  if (seat.officeFloorLocationX == "0" && seat.officeFloorLocationZ == "0") {
    if (IsBusinessCenterFloor(seat.officeFloorNo)) return BUSINESS_POS;
    const std::string& module = seat.officeModuleNo;
    if (module == "1") return MODULE1_POS;
    if (module == "3") return MODULE3_POS;
    if (module == "4") return MODULE4_POS;
    if (module == "6") return MODULE6_POS;
    if (Engine::Debug::DetailedTraces()) Engine::Debug::LogWarning("Unknown module number " + module);
  }
  const std::optional<float> x = Decimal(seat.officeFloorLocationX), y = Decimal(seat.officeFloorLocationY),
                             z = Decimal(seat.officeFloorLocationZ);
  // One unreadable coordinate rejects the position; the callers then leave the pin where it was.
  if (!x || !y || !z) return std::nullopt;
  return Engine::Vector3(*x, *y, *z);
}

void ZurIduzFloorMap::SelectFloor(int num) {
  // The old floor must be hidden and its zoom reset before selectFloor is overwritten, as nothing
  // else remembers it.
  ShowFloor(selectFloor, false);
  ResetZoom(selectFloor);
  selectFloor = num;
  ShowFloor(selectFloor, true);
}

void ZurIduzFloorMap::OnShowMyNowLocation() { SelectFloor(CurrentFloor()); }

void ZurIduzFloorMap::OnShowMyWorkLocation() {
  if (!employee) return;
  SelectFloor(SeatFloorIndex());
  // FindMyWorkLocation placed this pin but left it hidden, so it only needs showing.
  if (workPositionPin) workPositionPin->gameObject()->SetActive(true);
}

void ZurIduzFloorMap::OnClickTeleport() {
  ZurIduz_tp* hub = ZurIduz_tp::Instance();
  if (hub && employee) hub->StartTeleportLocation(*employee);
}

void ZurIduzFloorMap::CloseFloorUI() {
  // Until a person is set again, OnClickTeleport and OnShowMyWorkLocation do nothing.
  SetEmployee(std::nullopt);
  ResetZoom(selectFloor);
  HideAllFloors();
  if (myPositionPin) myPositionPin->gameObject()->SetActive(false);
  gameObject()->SetActive(false);
}

}  // namespace Plimora
