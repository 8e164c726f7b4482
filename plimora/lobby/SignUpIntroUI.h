// SignUpIntroUI: the introduction page of the sign-up chain: its confirm button raises the page's
// event, and the mascot's speech bubble appears after a wait unless the user left the page first.
// Owned by its GameObject inside the sign-up panel; main
// thread only.
#pragma once

#include "engine/core/GameObject.h"
#include "engine/core/Ref.h"
#include "engine/core/Routine.h"
#include "plimora/ui/ConfirmButtonEventListener.h"

namespace Plimora {

class SignUpIntroUI : public UI::ConfirmButtonEventListener {
 public:
  // Set on the template.
  Engine::Ref<Engine::GameObject> nimbiTalk;
  float waitTime = 3;

  SignUpIntroUI() = default;
  SignUpIntroUI(const SignUpIntroUI& other)
      : UI::ConfirmButtonEventListener(other), nimbiTalk(other.nimbiTalk), waitTime(other.waitTime) {}

  void OnEnable() override;
  void OnDisable() override;

 private:
  Engine::Routine ShowTalkLater();

  Engine::Coroutine talkRoutine_;
};

}  // namespace Plimora
