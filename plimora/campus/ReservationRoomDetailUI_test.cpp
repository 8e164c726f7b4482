#include "plimora/campus/ReservationRoomDetailUI.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "plimora/campus/ReservationTesting.h"
#include "plimora/campus/ZurIduzReservationInfo.h"

namespace Plimora {
namespace {

class ReservationRoomDetailUITest : public Testing::ReservationTest {
 protected:
  void SetUp() override {
    ReservationTest::SetUp();
    Open();
    detail = picker()->_roomDetailUI.get();
  }
  // The numbers of the icons in use, the chosen one starred.
  std::vector<std::string> IconsInUse() const {
    std::vector<std::string> shown;
    for (const auto& icon : detail->Icons())
      if (icon->IsInit() && icon->gameObject()->activeSelf())
        shown.push_back(icon->_roomNoText->text() + (icon->_iconBG->color() == icon->_targetBGColor ? "*" : ""));
    return shown;
  }

  ReservationRoomDetailUI* detail = nullptr;
};

// Floors and modules match as decimal texts; only the chosen room is highlighted.
TEST_F(ReservationRoomDetailUITest, ThePlanOfTheRoomsModuleIsFoundByItsDecimalTexts) {
  const struct Case {
    const char *floor, *module, *room;
    bool found;
    std::vector<std::string> icons;
  } cases[] = {{"3", "2", "3", true, {"3*", "5"}},
               {"03", "2", "3", false, {}},
               {"3", "02", "3", false, {}},
               {"3", "2", "4", false, {}},
               {"3", "4", "2", true, {"1", "2*", "7"}}};
  for (const Case& c : cases) {
    SCOPED_TRACE(std::string(c.floor) + "/" + c.module + "/" + c.room);
    detail->Show();
    EXPECT_EQ(detail->TrySetDetailMap(c.floor, c.module, c.room), c.found);
    EXPECT_EQ(IconsInUse(), c.icons);
    detail->Hide();
    EXPECT_TRUE(IconsInUse().empty());
  }
}

// The picker's detail button draws the chosen room's module from the pool, making only what is
// missing; a room the data does not know closes the panel with the message.
TEST_F(ReservationRoomDetailUITest, TheChosenRoomsModuleIsDrawnFromThePoolOrToldMissing) {
  calendar()->OnClickAddScheduleBtn();
  ChooseRoom("1");
  picker()->OnClickRoomDetailBtn();
  ASSERT_TRUE(detail->gameObject()->activeSelf());
  EXPECT_EQ(IconsInUse(), (std::vector<std::string>{"1*", "2", "7"}));
  EXPECT_EQ(detail->_floorText->text(), "3F");
  EXPECT_EQ(detail->_moduleText->text(), "4모듈");
  EXPECT_EQ(detail->_chairText->text(), "좌석 수 6");
  EXPECT_EQ(detail->_tvText->text(), "TV 1");
  EXPECT_EQ(detail->_roomText->text(), "1 회의실");
  detail->OnClickCloseBtn();
  EXPECT_FALSE(detail->gameObject()->activeSelf());

  ChooseRoom("3");
  picker()->OnClickRoomDetailBtn();
  EXPECT_EQ(IconsInUse(), (std::vector<std::string>{"3*"}));
  EXPECT_EQ(detail->Icons().size(), 3u) << "the pool was reused";

  Network::MeetingRoomInfo unknown;
  unknown.officeFloorNo = "4";
  unknown.officeModuleNo = "1";
  unknown.meetingRoomName = "9 회의실";
  detail->Init(unknown);
  EXPECT_FALSE(detail->gameObject()->activeSelf());
  ASSERT_TRUE(PopupShown());
  EXPECT_EQ(popup()->_popupContent->text(), "회의실 대한 자세한 정보가 없습니다.");
}

// Of two plans of one module that both hold the room, the later one is drawn.
TEST_F(ReservationRoomDetailUITest, TheLastMatchingPlanWins) {
  auto data = ZurIduzReservationInfo::MakeShipped();
  ZurIduzWorkSpaceInfo later = data->_reservationInfos.front();
  later._zurIduzMeetRoomInfos.pop_back();
  later._zurIduzMeetRoomInfos.front()._meetingRoomNo = "8";
  later._zurIduzMeetRoomInfos.push_back(data->_reservationInfos.front()._zurIduzMeetRoomInfos.front());
  data->_reservationInfos.push_back(later);
  auto [key, type] = ResourceManager::GetKey(ZurIduzReservationInfo::kPath, ZurIduzReservationInfo::kExtension);
  ResourceManager::TEST_AddBundleAsset(type, key, data);
  detail->Show();
  ASSERT_TRUE(detail->TrySetDetailMap("3", "2", "3"));
  EXPECT_EQ(IconsInUse(), (std::vector<std::string>{"8", "3*"}));
}

}  // namespace
}  // namespace Plimora
