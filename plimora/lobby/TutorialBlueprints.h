// TutorialBlueprints: registers the built-in templates and data of the first-visit tutorial: the
// six contents with their explanation bubbles and touch blocker, the mascot with its speech bubble,
// the arrow, the NPC dialog box and the mascot's event talks. The shipped client calls it once at
// start (again after an engine reset in tests). Main thread only.
#pragma once

namespace Plimora {

class TutorialBlueprints {
 public:
  static void Register();
};

}  // namespace Plimora
