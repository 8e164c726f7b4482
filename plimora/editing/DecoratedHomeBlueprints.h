// DecoratedHomeBlueprints: the slot screen's template built in code: the row of five slot cells
// (each with its thumbnail, texts, prices and the empty, buy and inactive views), the mode buttons
// and the name panel, all wired to the screen. The main menu, the home scene and the home-twin flow
// build their screens from it. Main thread only.
#pragma once

namespace Engine {
class GameObject;
}

namespace Plimora {

class DecoratedHomeBlueprints {
 public:
  // The screen on `root`, hidden.
  static void BuildDecoratedHomeSelectUI(Engine::GameObject& root);
};

}  // namespace Plimora
