// VoiceButton: the overlay's voice-chat toggle (tap to start sending, tap to stop). While voice is on
// the app's music and effects are muted; while no session runs it is greyed out and voice is off;
// without the microphone permission a tap only explains why; the app going to the background switches
// voice off and coming back switches it on again. The talking animation replaces the button while the
// recorder sends. Built into the client's overlay by Build; owned by its GameObject; main thread only.
#pragma once

#include <vector>

#include "engine/anim/Animator.h"
#include "engine/core/Behaviour.h"
#include "engine/core/Ref.h"
#include "engine/math/Color.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"

namespace Plimora {

class VoiceButton : public Engine::Behaviour {
 public:
  static constexpr const char* kNoPermissionMessage = "마이크 권한이 없어\n음성 채팅을 할 수 없습니다.";
  static inline const Engine::Color kInactiveColor{0.81f, 0.81f, 0.81f, 1};

  // Set in the template.
  Engine::Ref<Engine::GameObject> _btnObj;
  Engine::Ref<Engine::GameObject> _onObj;
  Engine::Ref<Engine::GameObject> _offObj;
  Engine::Ref<Engine::Animator> _talkingAnim;

  VoiceButton() = default;
  VoiceButton(const VoiceButton& other) = default;

  // Makes root the toggle: the button with its on and off looks and the talking animation; answers the
  // button that the overlay knows as its voice button.
  static Engine::Button* Build(Engine::GameObject& root);

  bool IsOn() const { return _isOn; }
  // False while no session runs.
  static bool CanClickBtn();
  void OnClickBtn();
  void ToggleVoiceChat();
  void ActiveVoiceChat();
  void InActiveVoiceChat();

  void Awake() override;
  void Update() override;
  void OnApplicationPause(bool paused) override;
  void OnApplicationFocus(bool focused) override;

 private:
  void ApplyInteractable(bool canClick);
  void ApplyOnOff();

  Engine::Ref<Engine::Button> _btn;
  std::vector<Engine::Ref<Engine::Image>> _images;
  bool _isOn = false;
  bool _isOffByPause = false;
};

}  // namespace Plimora
