/*
 * Maps a board number to its enumerator through an explicit list, so 6 and other unlisted numbers
 * give NonType.
 */
#include "plimora/backend/BoardRecords.h"

namespace Plimora::Network {

BoardType Board::boardType() const {
  switch (boardSeqNo) {
    case 0:
    case 1:
    case 2:
    case 3:
    case 4:
    case 5:
    case 7:
    case 8:
    case 9:
      return static_cast<BoardType>(boardSeqNo);
    default:
      return BoardType::NonType;
  }
}

}  // namespace Plimora::Network
