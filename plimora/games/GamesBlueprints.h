// GamesBlueprints: the templates the coin counter and the missions make at run time: the coin
// effect, the coin-history row, the not-enough-coins popup and the reward popups. Register once at
// start, before the UI manager and the client root are made (the popups join the UI manager by name,
// and the client root's template is registered here with the games' parts). Main thread only.
#pragma once

namespace Engine {
class GameObject;
}

namespace Plimora {
class Client;
}

namespace Plimora {

struct GamesBlueprints {
  static constexpr const char* kPointWarningPopupPath = "_Local/Blueprints/UI/Popup/PointWarningUIPopup";
  static constexpr float kCoinEffectSeconds = 2.0f;

  static constexpr const char* kMCoinRewardPopupPath = "_Local/Blueprints/UI/Popup/PlimoraUIMCoinRewardPopup";
  static constexpr const char* kMissionRewardPopupPath = "_Local/Blueprints/UI/Popup/MissionRewardPopup";

  static void Register();
  // A popup made outside the UI manager's canvases brings its own screen canvas, drawn above them.
  static void BuildOverlayCanvas(Engine::GameObject& root);
  static void BuildCoinEffect(Engine::GameObject& root);
  static void AddCounter(Client& client);
  static void AddClapMission(Client& client);
};

}  // namespace Plimora
