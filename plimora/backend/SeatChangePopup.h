// SeatChangePopup: what the callback client asks of the seat-change popup on the template
// "Blueprints/UI/ChangeSeatPop": show a request received from a colleague, or the answer to the
// user's own request. The campus's popup implements it; the client finds it on a fresh instance of
// the template. Main thread only.
#pragma once

#include "plimora/backend/SeatChangeInfo.h"

namespace Plimora::Network {

class SeatChangePopup {
 public:
  static constexpr const char* kTemplate = "Blueprints/UI/ChangeSeatPop";

  virtual ~SeatChangePopup() = default;
  virtual void GetRequestSeatChange(const SeatChangeInfo& seatInfo) = 0;
  virtual void ChangeResultPopInit(bool acceptYN) = 0;
};

}  // namespace Plimora::Network
