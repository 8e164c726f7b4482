#include "plimora/campus/ZurIduzMeetingRoom.h"

#include <gtest/gtest.h>

#include "plimora/campus/ZurIduzRoomTesting.h"

namespace Plimora {
namespace {

using ZurIduzMeetingRoomTest = Testing::ZurIduzRoomTest;

// The room's screen keeps what a colleague put on it while others are still in the meeting; the last
// one out leaves the room empty on the backend.
TEST_F(ZurIduzMeetingRoomTest, TheLastUserLeavingClearsTheScreensAndNoOneElseDoes) {
  ASSERT_TRUE(PutLink(1));
  GoTo(ParkArea::F4);
  auto* room = dynamic_cast<ZurIduzMeetingRoom*>(Module("MeetingRoom"));
  ASSERT_NE(room, nullptr);
  ASSERT_EQ(room->_meetingRoomMedia.size(), 1u);
  ExpectOnlyTheLastUserClears({room, room->_meetingRoomMedia[0]->mediaScreen.get(), "PARK_4F_MeetingRoom",
                               "PARK_4F_WorkSpace", [room] { room->ConnectToParentModuleSession(); }});
}

}  // namespace
}  // namespace Plimora
