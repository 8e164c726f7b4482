// ZurIduzFloorMap: the campus's floor map, one map per floor (five office floors and the business
// centre), opened by the hub to show where the player stands and where the own seat is, to guide
// through the floors, or to show where a colleague sits with a teleport to that seat. Pins are
// placed by turning campus world positions into map positions by fixed factors. Part of the campus
// canvas (under the hub); owned by its GameObject; main thread only.
#pragma once

#include <optional>
#include <string>

#include "engine/core/Behaviour.h"
#include "engine/core/GameObject.h"
#include "engine/core/Ref.h"
#include "engine/math/Vector2.h"
#include "engine/math/Vector3.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "plimora/backend/OrganizationRecords.h"

namespace Plimora {

enum class FloorType : int { MY_LOCATION = 0, FLOOR_GUIDE = 1, EMPLOYEE_LOCATION = 2 };

class ZurIduzFloorMap : public Engine::Behaviour {
 public:
  static constexpr Engine::Vector3 MODULE1_POS{-49.2f, 0, 86.5f};
  static constexpr Engine::Vector3 MODULE3_POS{-32, 0, -2.7f};
  static constexpr Engine::Vector3 MODULE4_POS{40, 0, -1.5f};
  static constexpr Engine::Vector3 MODULE6_POS{43.3f, 0, -88.2f};
  static constexpr Engine::Vector3 BUSINESS_POS{6.6f, 0, 14.5f};
  static constexpr float DEFAULT_WORLD_POS = 184.0f;
  static constexpr float DEFAULT_MAP_POS = 618.0f;
  static constexpr float BUSINESS_WORLD_POS = 134.0f;
  static constexpr int kBusinessCenterIndex = 5;
  static constexpr int kFloorCount = 6;

  // ---- set in the template ----
  // One child a floor in floor order (index 5 the business centre); each child's first child is the
  // map image and that image's first child holds the pins.
  Engine::Ref<Engine::GameObject> floorMapZip;
  Engine::Ref<Engine::GameObject> nowFloorCountZip;
  Engine::Ref<Engine::GameObject> btnFloorCountZip;
  Engine::Ref<Engine::GameObject> topMenu;
  Engine::Ref<Engine::RectTransform> myPositionPin;
  Engine::Ref<Engine::RectTransform> workPositionPin;
  Engine::Ref<Engine::Text> pinNameD, pinNameA;

  ZurIduzFloorMap() = default;
  ZurIduzFloorMap(const ZurIduzFloorMap& other) = default;

  // The map position of a world position on the floor of that index.
  static Engine::Vector2 WorldToMap(Engine::Vector3 world, int floorIndex);

  const std::optional<Network::OfficeSeatInfo>& Employee() const { return employee; }
  // Keeps a copy; the business centre's "900" becomes the map's "6" in the copy only.
  void SetEmployee(const std::optional<Network::OfficeSeatInfo>& seat);
  int SelectedFloor() const { return selectFloor; }

  void OpenFloorUI(FloorType type, const std::optional<Network::UserOrganizationInfo>& employee);
  void CloseFloorUI();
  void SelectFloor(int num);
  void OnShowMyNowLocation();
  void OnShowMyWorkLocation();
  void OnClickTeleport();
  // None when the seat's location is no number.
  static std::optional<Engine::Vector3> CheckWorkLocation(const Network::OfficeSeatInfo& seat);

  static void BuildTemplate(Engine::GameObject& root);

 private:
  static int CurrentFloor();
  Engine::Transform* FloorMap(int index) const;
  Engine::Transform* FloorLabel(int index) const;
  Engine::Transform* PinHolder(int index) const;
  void ShowFloor(int index, bool shown);
  void ResetZoom(int index);
  void HideAllFloors();
  void PlacePin(Engine::RectTransform* pin, int floorIndex, Engine::Vector3 world);
  void SetPinNames(const std::string& name);
  void FindMyNowLocation();
  void FindMyWorkLocation(const Network::UserOrganizationInfo& mine);
  void FindEmployeeLocation(const Network::UserOrganizationInfo& employee);
  // The seat's floor number less one: its map's index.
  int SeatFloorIndex() const;

  std::optional<Network::OfficeSeatInfo> employee;
  int selectFloor = -1;
};

}  // namespace Plimora
