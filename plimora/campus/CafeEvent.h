// CafeEvent: a plain record of a campus cafe event (its number, day and text). A value; any thread.
#pragma once

#include <string>
#include <utility>

namespace Plimora {

struct CafeEvent {
  std::string cafeEventSeqNo;
  std::string cafeEventDate;
  std::string cafeEventContents;

  CafeEvent(std::string seqNo, std::string date, std::string contents)
      : cafeEventSeqNo(std::move(seqNo)), cafeEventDate(std::move(date)), cafeEventContents(std::move(contents)) {}
};

}  // namespace Plimora
