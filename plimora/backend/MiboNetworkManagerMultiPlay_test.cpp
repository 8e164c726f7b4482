#include <gtest/gtest.h>

#include "plimora/backend/EndpointTableTesting.h"

namespace Plimora::Network {
namespace {

using Json = Engine::JsonValue;

const Json kGroupRooms = {{"totalItemCount", 1},
                          {"totalPageCount", 1},
                          {"itemCountPage", 20},
                          {"pageNo", 1},
                          {"groupRoomList", Json::array({{{"userSeqNo", 1002},
                                                          {"userNickname", "이웃"},
                                                          {"groupRoomName", "같이 놀아요"},
                                                          {"userTownOpenYn", "Y"},
                                                          {"userTownEditYn", "Y"},
                                                          {"myDataYn", "N"}}})}};
const Json kRooms = {{"spaceSeqNo", 7},
                     {"spaceName", "광장"},
                     {"spaceCode", "2101"},
                     {"roomMaxCount", 10},
                     {"roomList", Json::array({{{"roomSeqNo", 1}, {"roomName", "1번 방"}}})}};

std::vector<EndpointRow> MultiPlayRows() {
  return {
      {"CreateGroupRoom",
       "MultiPlay/CreateGroupRoom",
       ErrorKind::Action,
       nullptr,
       {{"groupRoomName", "같이 놀아요"}},
       {},
       true,
       WithoutResult::True,
       [](RowContext c) { return Yielding(c.client.CreateGroupRoom("같이 놀아요", c.errors.Action())); }},
      {"GetGroupRoomListByPage",
       "MultiPlay/GetGroupRoomListByPage",
       ErrorKind::Action,
       kGroupRooms,
       {{"pageNo", "1"}, {"itemCountPage", "20"}},
       {},
       kGroupRooms,
       WithoutResult::Nothing,
       [](RowContext c) { return Yielding(c.client.GetGroupRoomListByPage(1, 20, c.errors.Action())); }},
      {"DeleteGroupRoom",
       "MultiPlay/DeleteGroupRoom",
       ErrorKind::Action,
       nullptr,
       {},
       {},
       true,
       WithoutResult::True,
       [](RowContext c) { return Yielding(c.client.DeleteGroupRoom(c.errors.Action())); }},
      {"GetMultiPlayRoomList",
       "MultiPlay/GetMultiPlayRoomList",
       ErrorKind::Action,
       kRooms,
       {{"spaceSeqNo", "7"}},
       {},
       kRooms,
       WithoutResult::Nothing,
       [](RowContext c) { return Yielding(c.client.GetMultiPlayRoomList(7, c.errors.Action())); }},
      {"SetJoinMultiPlay",
       "MultiPlay/SetJoinMultiPlay",
       ErrorKind::Action,
       nullptr,
       {{"ownerUserSeqNo", "1002"}},
       {},
       true,
       WithoutResult::True,
       [](RowContext c) { return Yielding(c.client.SetJoinMultiPlay(1002, c.errors.Action())); }},
  };
}

class MiboNetworkManagerMultiPlayTest : public EndpointTableTest {};

TEST_F(MiboNetworkManagerMultiPlayTest, EveryOperationInEverySituation) { RunEverySituation(MultiPlayRows()); }

}  // namespace
}  // namespace Plimora::Network
