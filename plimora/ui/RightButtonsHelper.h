// RightButtonsHelper: switches the overlay's right-hand buttons off together while a full panel
// (the minimap, the emotion picker, the pet panel) is in front, and back on after. Static; does
// nothing while there is no client root. Main thread only.
#pragma once

namespace Plimora::UI {

class RightButtonsHelper {
 public:
  // The emotion button off (its picker closed), the pet button off, the go-to-town and the home's
  // exit button hidden.
  static void DeactiveButtons();
  // The reverse; a locked pet button stays off.
  static void ActiveButtons();

 private:
  static void SetButtons(bool active);
};

}  // namespace Plimora::UI
