// HomeInteraction: the "Dwellprint" button at the user's home entrance, which starts the twin-home
// flow for the single home, with a once-a-day bubble that says what it does. Its button goes on the
// town row when there is one, else on the action strip. Owned by its GameObject; main thread only.
#pragma once

#include <string>

#include "engine/core/Ref.h"
#include "plimora/world/ActionUICanvasButtonInteraction.h"
#include "plimora/world/SpawnSetting.h"

namespace Plimora {

class HomeInteraction : public ActionUICanvasButtonInteraction {
 public:
  static constexpr const char* kGuideId = "Dwellprint";
  static constexpr const char* kGuideText = "우리집과 똑같은 웬들 홈을\\n만들 수 있어요";

  // Set on the object: where the player comes back to.
  Engine::Ref<SpawnSetting> _homeReturnSpawn;

  std::string actionButtonName() const override { return "Dwellprint"; }
  void OnStartInteraction() override;
  void OnFinshInteraction() override;
  void OnButtonClicked() override;

 private:
  bool _hasGuideInfo = false;
  UI::ActionUIButtonGuideHandler::GuideInfo _guideInfo;
  Engine::Ref<UI::ActionUIButtonGuideHandler> _guideHandler;
};

}  // namespace Plimora
