/*
 * Checks the floor map at two levels. Two table tests call the static conversions directly, from
 * world to map position and from seat record to world position, and need no scene. The fixture's
 * tests enter the first floor, take the map from the hub there and open it through the hub's call
 * or the side menu's buttons. They then read the template's objects to see which maps, labels and
 * pins are on, so they depend on the child order that BuildTemplate sets up.
 */
#include "plimora/campus/ZurIduzFloorMap.h"

#include <gtest/gtest.h>

#include "plimora/avatar/Player.h"
#include "plimora/campus/OrganizationManager.h"
#include "plimora/campus/ZurIduzTesting.h"
#include "plimora/core/Client.h"

namespace Plimora {
namespace {

// The expected positions are written to two decimals, so the comparison allows 0.01 on each axis.
void ExpectNear(Engine::Vector2 got, Engine::Vector2 want) {
  EXPECT_NEAR(got.x, want.x, 0.01f);
  EXPECT_NEAR(got.y, want.y, 0.01f);
}

// The record holds its numbers as text, which lets the cases pass an empty string or a word where
// a coordinate belongs.
Network::OfficeSeatInfo Seat(const char* floor, const char* module, const char* x, const char* z) {
  Network::OfficeSeatInfo seat;
  seat.officeFloorNo = floor;
  seat.officeModuleNo = module;
  seat.officeFloorLocationX = x;
  seat.officeFloorLocationY = "0";
  seat.officeFloorLocationZ = z;
  return seat;
}

TEST(ZurIduzFloorMapTables, WorldPositionsTurnIntoMapPositionsByTheFloorsFactors) {
  struct Case {
    Engine::Vector3 world;
    int floor;
    Engine::Vector2 map;
  };
  // On an office floor the map position is (-x, -z) times 618 / 184: module 4 at (40, -1.5) gives
  // (-134.35, 5.04). The business centre's map is turned by a quarter and uses 618 / 134, so the
  // position is (z, -x) times that: z 67 gives x 309, and x 67 gives y -309.
  const Case cases[] = {
      {ZurIduzFloorMap::MODULE4_POS, 2, {-134.35f, 5.04f}},
      {{92, 0, 0}, 0, {-309, 0}},
      {{0, 0, 67}, ZurIduzFloorMap::kBusinessCenterIndex, {309, 0}},
      {{67, 0, 0}, ZurIduzFloorMap::kBusinessCenterIndex, {0, -309}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.floor);
    ExpectNear(ZurIduzFloorMap::WorldToMap(c.world, c.floor), c.map);
  }
}

// A seat at (0, 0) stands at its module (or the business centre); any other location is its own.
TEST(ZurIduzFloorMapTables, ASeatsPositionIsItsLocationOrItsModulesFallback) {
  struct Case {
    Network::OfficeSeatInfo seat;
    std::optional<Engine::Vector3> at;
  };
  // Floor "900" is the record's own number for the business centre and "6" the one in the map's
  // copy, so both must lead to the centre. Their module is "1", yet the result is not MODULE1_POS:
  // the floor decides before the module does. One coordinate that is no number is enough for no
  // position, even when the other is "0".
  const Case cases[] = {
      {Seat("3", "4", "0", "0"), ZurIduzFloorMap::MODULE4_POS},
      {Seat("1", "1", "0", "0"), ZurIduzFloorMap::MODULE1_POS},
      {Seat("2", "3", "0", "0"), ZurIduzFloorMap::MODULE3_POS},
      {Seat("5", "6", "0", "0"), ZurIduzFloorMap::MODULE6_POS},
      {Seat("6", "1", "0", "0"), ZurIduzFloorMap::BUSINESS_POS},
      {Seat("900", "1", "0", "0"), ZurIduzFloorMap::BUSINESS_POS},
      {Seat("3", "2", "0", "0"), Engine::Vector3(0, 0, 0)},  // an unknown module falls through
      {Seat("3", "4", "12.5", "-3"), Engine::Vector3(12.5f, 0, -3)},
      {Seat("3", "4", "12.5", "north"), std::nullopt},
      {Seat("3", "4", "", "0"), std::nullopt},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.seat.officeFloorNo + "/" + c.seat.officeModuleNo + " " + c.seat.officeFloorLocationZ);
    EXPECT_EQ(ZurIduzFloorMap::CheckWorkLocation(c.seat), c.at);
  }
}

// The map pointer is null until Enter has run, so each test calls Enter first.
class ZurIduzFloorMapTest : public Testing::ZurIduzTest {
 protected:
  // Returns void because GoogleTest's fatal assertions can only be used in functions that do.
  void Enter(ParkArea area) {
    // The client root with its player, as the app holds it from the lobby on.
    ASSERT_TRUE(Client::Instance() && Client::Instance()->Player());
    GoTo(area);
    // The move takes some ticks, so the hub's map is read only after a hub exists and reports an
    // area other than Outside.
    ASSERT_TRUE(TickUntil([] { return ZurIduz_tp::Instance() && ZurIduz_tp::Instance()->CurrentArea() != ParkArea::Outside; }));
    map = ZurIduz_tp::Instance()->floorMap.get();
    ASSERT_NE(map, nullptr);
  }
  Engine::GameObject* Floor(int index) const { return map->floorMapZip->transform()->GetChild(index)->gameObject(); }
  // Goes from the floor's view to its first child, the image, and to that one's first child, the
  // pin holder.
  Engine::Transform* Pins(int index) const { return Floor(index)->transform()->GetChild(0)->GetChild(0); }
  // The indexes of the maps shown, and of their labels when they differ.
  std::vector<int> ShownFloors() const {
    // activeSelf ignores the parents, so an empty list after closing means that the maps
    // themselves were switched off and not merely hidden with the panel. Each call also checks the
    // labels against the maps.
    std::vector<int> shown;
    for (int i = 0; i < ZurIduzFloorMap::kFloorCount; ++i) {
      const bool labelled = map->nowFloorCountZip->transform()->GetChild(i)->gameObject()->activeSelf();
      EXPECT_EQ(Floor(i)->activeSelf(), labelled) << "map and label of floor " << i;
      if (Floor(i)->activeSelf()) shown.push_back(i);
    }
    return shown;
  }

  ZurIduzFloorMap* map = nullptr;
};

// A colleague in the business centre: only that map, no floor buttons, the pin on it; the record
// handed in keeps its "900", the map's copy says "6", and the teleport goes to the centre itself.
TEST_F(ZurIduzFloorMapTest, AColleaguesSeatShowsAloneOnItsMapWithATeleport) {
  Enter(ParkArea::F1);
  Network::UserOrganizationInfo colleague;
  colleague.employeeInformation.employeeName = "<b>김하나</b>";
  colleague.officeSeatInformation = Seat("900", "1", "0", "0");
  colleague.officeSeatInformation.officeSeatNo = "4";
  colleague.officeSeatInformation.officeFloorSceneName = "NQ_R&D_BusinessCenter";

  // This case runs while the panel is still closed from the start; after the seated colleague had
  // opened it, a hidden panel could no longer be expected.
  Network::UserOrganizationInfo unseated = colleague;
  unseated.officeSeatInformation.officeFloorNo = "";
  ZurIduz_tp::Instance()->OnEmployeeLocation(unseated);
  EXPECT_FALSE(map->gameObject()->activeSelf()) << "no seat floor, no map";

  ZurIduz_tp::Instance()->OnEmployeeLocation(colleague);
  ASSERT_TRUE(map->gameObject()->activeSelf());
  EXPECT_EQ(ShownFloors(), std::vector<int>{ZurIduzFloorMap::kBusinessCenterIndex});
  EXPECT_FALSE(map->btnFloorCountZip->activeSelf());
  EXPECT_EQ(colleague.officeSeatInformation.officeFloorNo, "900");
  ASSERT_TRUE(map->Employee().has_value());
  EXPECT_EQ(map->Employee()->officeFloorNo, "6");
  EXPECT_EQ(map->workPositionPin->parent(), Pins(ZurIduzFloorMap::kBusinessCenterIndex));
  EXPECT_EQ(map->workPositionPin->GetSiblingIndex(), 0);
  EXPECT_TRUE(map->workPositionPin->gameObject()->activeSelf());
  // The seat is at (0, 0), so the pin stands at BUSINESS_POS: x 6.6 and z 14.5 turn into about
  // (66.87, -30.44).
  ExpectNear(map->workPositionPin->anchoredPosition(),
             ZurIduzFloorMap::WorldToMap(ZurIduzFloorMap::BUSINESS_POS, ZurIduzFloorMap::kBusinessCenterIndex));
  // The tags in the name must come out as plain characters, so the label holds the escaped text.
  EXPECT_EQ(map->pinNameA->text(), Engine::RichTextMarkup::Escape("<b>김하나</b>"));
  EXPECT_EQ(map->pinNameD->text(), map->pinNameA->text());

  map->OnClickTeleport();
  EXPECT_TRUE(InSession("Park_Business_Center"));
  EXPECT_EQ(ZurIduz_tp::Instance()->CurrentArea(), ParkArea::BusinessCenter);
}

// From the side menu: the player's pin on the current floor with the top menu, the own seat's pin
// on its floor until asked for; the floor buttons switch maps; closing hides everything.
TEST_F(ZurIduzFloorMapTest, TheOwnLocationShowsWhereThePlayerStandsAndTheOwnSeat) {
  Enter(ParkArea::F1);
  // The own seat's pin and name checked below come from this organisation record, so it has to
  // arrive before the map is opened.
  OrganizationManager::Instance()->GetMyOrganizationInfo();
  SettleRequests();
  ASSERT_TRUE(OrganizationManager::Instance()->HasOrg());
  Engine::Transform* menu = ZurIduz_tp::Instance()->SideMenu()->transform();
  // Invoking the button's event covers the menu's wiring as well as the map.
  menu->Find("MyLocationButton")->GetComponent<Engine::Button>()->onClick.Invoke();
  ASSERT_TRUE(map->gameObject()->activeSelf());
  EXPECT_EQ(ShownFloors(), std::vector<int>{0});
  EXPECT_TRUE(map->topMenu->activeSelf());
  EXPECT_TRUE(map->btnFloorCountZip->activeSelf());
  EXPECT_EQ(map->myPositionPin->parent(), Pins(0));
  // No tick runs between the click and this read, so the pin can be compared with the player's
  // present position.
  const Engine::Vector3 player = Client::Instance()->Player()->transform()->position();
  ExpectNear(map->myPositionPin->anchoredPosition(), ZurIduzFloorMap::WorldToMap(player, 0));
  // The dev user sits on the third floor in module 4 with no location of its own.
  EXPECT_EQ(map->workPositionPin->parent(), Pins(2));
  ExpectNear(map->workPositionPin->anchoredPosition(), {-134.35f, 5.04f});
  EXPECT_FALSE(map->workPositionPin->gameObject()->activeSelf());
  EXPECT_EQ(map->pinNameA->text(), "개발자");

  map->OnShowMyWorkLocation();
  EXPECT_EQ(ShownFloors(), std::vector<int>{2});
  EXPECT_TRUE(map->workPositionPin->gameObject()->activeSelf());
  // The buttons were built in floor order, so child 4 is "5F" and selects index 4.
  map->btnFloorCountZip->transform()->GetChild(4)->GetComponent<Engine::Button>()->onClick.Invoke();
  EXPECT_EQ(ShownFloors(), std::vector<int>{4});
  // The player has not left the first floor, so this leads back to index 0 from whichever map was
  // selected.
  map->OnShowMyNowLocation();
  EXPECT_EQ(ShownFloors(), std::vector<int>{0});

  map->CloseFloorUI();
  EXPECT_FALSE(map->gameObject()->activeSelf());
  EXPECT_TRUE(ShownFloors().empty());
  EXPECT_FALSE(map->myPositionPin->gameObject()->activeSelf());
  EXPECT_FALSE(map->Employee().has_value());

  // The earlier opening had placed the player's pin, so this second one also shows that nothing of
  // it is left over.
  menu->Find("FloorGuideButton")->GetComponent<Engine::Button>()->onClick.Invoke();
  ASSERT_TRUE(map->gameObject()->activeSelf());
  EXPECT_EQ(ShownFloors(), std::vector<int>{0});
  EXPECT_TRUE(map->btnFloorCountZip->activeSelf());
  EXPECT_FALSE(map->myPositionPin->gameObject()->activeSelf()) << "the guide places no pin";
}

}  // namespace
}  // namespace Plimora
