// BoardType: the board a post belongs to, passed as the board argument of the board operations
// (post lists, details, replies, new posts). There is no board 6. A plain enumeration.
#pragma once

#include <cstdint>

namespace Plimora::Network {

enum class BoardType : std::int32_t {
  NonType = 0,
  Notice = 1,
  SercretRoomBoard = 2,
  MarketBoard = 3,
  CafeBoard = 4,
  RestaurantBoard = 5,
  QNABoard = 7,
  Tivra = 8,
  Pairquest = 9,
};

}  // namespace Plimora::Network
