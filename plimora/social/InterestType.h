// InterestType: the kinds of a town's interest (reaction) button; None also stands for an empty or
// unlisted code. Sent and read as its decimal text in "InterestButtonTypeCode". A plain enumeration.
#pragma once

namespace Plimora {

enum class InterestType {
  None = 6501,
  Heart = 6502,
  Flag = 6503,
  Beer = 6504,
  Bomb = 6505,
  Clover = 6506,
  Congratulation = 6507,
  RainBow = 6508,
  Money = 6509,
};

}  // namespace Plimora
