// CoupleData: one couple of the best-couple vote as the board and the vote popup show it: its votes,
// its option number on the backend, whether it leads and whether it has the user's vote. A plain
// value; any thread.
#pragma once

#include <cstdint>

namespace Plimora {

struct CoupleData {
  std::int32_t votingResult = 0;
  std::int32_t cellIndex = 0;
  bool bestCouple = false;
  bool myVote = false;

  friend bool operator==(const CoupleData&, const CoupleData&) = default;
};

}  // namespace Plimora
