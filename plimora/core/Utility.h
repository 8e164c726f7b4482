// Utility: the app's shared helpers. So far only the quit confirmation that the back key and the
// main menu's exit button share; the rest comes with the shared utilities' own work. Static; main
// thread only.
#pragma once

namespace Plimora {

class Utility {
 public:
  // Shows the common popup "Wendle를 종료하시겠습니까?" with a cancel button; confirming quits the app.
  // While that popup exists a second call does nothing.
  static void ConfirmAndQuitApp();
};

}  // namespace Plimora
