// SceneChangeButton: a button that leaves for a named scene (the home's exit, the media room's way
// home or to town). Its click asks "{0}(으)로 이동하시겠습니까?" with the scene's Korean name and moves
// there on confirm: in a shared session through the session's entry of the host's place, alone
// through the scene-change service. It places itself by the controller layout. Owned by its
// GameObject, beside its button; main thread only.
#pragma once

#include <string>

#include "engine/core/Behaviour.h"
#include "engine/math/Vector2.h"

namespace Plimora {

class SceneChangeButton : public Engine::Behaviour {
 public:
  // Set on the template.
  std::string _sceneName;     // the target the click is bound with
  bool _isMediaRoom = false;  // in the media room the button moves up from its own place

  SceneChangeButton() = default;
  SceneChangeButton(const SceneChangeButton& other) = default;

  void ChangeScene(const std::string& name);
  static void OnClickConfirmBtn(const std::string& sceneName);
  void Refresh();

  void Awake() override;

 private:
  // The session's own entry of the place, when there is one for the name in this mode.
  static bool MoveInSession(const std::string& sceneName);

  Engine::Vector2 _basePosition;
};

}  // namespace Plimora
