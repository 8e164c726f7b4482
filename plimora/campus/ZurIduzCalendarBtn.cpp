/*
 * Opens the campus canvas's team calendar on the desk's stored team, if a canvas exists.
 */
#include "plimora/campus/ZurIduzCalendarBtn.h"

#include "plimora/campus/ZurIduzCanvas.h"

namespace Plimora {

void ZurIduzCalendarBtn::OnClickWorkCalendarBtn() {
  if (ZurIduzCanvas* canvas = ZurIduzCanvas::Instance()) canvas->ShowCalendarUI(_targetTeamCode);
}

}  // namespace Plimora
