// RESignUpIntroUI: the first and the last page of the class sign-up: the introduction with the
// teacher toggle, which turns on only after a teacher code was accepted in its popup, and the
// completion that tells the user the account ID and password to sign in with. Owned by its
// GameObject inside the sign-up panel; main thread only.
#pragma once

#include "engine/core/GameObject.h"
#include "engine/core/Ref.h"
#include "engine/ui/Text.h"
#include "engine/ui/Toggle.h"
#include "plimora/lobby/SignUpIntroUI.h"

namespace Plimora {

class RERegistRoadEducationUI;

class RESignUpIntroUI : public SignUpIntroUI {
 public:
  static constexpr const char* kCompleteText =
      "오늘 선택한 닉네임으로\n다시 접속하고 싶다면\n아이디와 비밀번호에\n<color=blue>{0}</color>\n을(를) 입력해봐!";

  // Set on the template.
  Engine::Ref<Engine::Toggle> _isTeacherToggle;
  Engine::Ref<Engine::GameObject> _nimbiTextIntro;
  Engine::Ref<Engine::GameObject> _nimbiTextCompleteIntro;
  Engine::Ref<Engine::Text> _nimbiTextCompleteIntroDesc;

  RESignUpIntroUI() = default;
  RESignUpIntroUI(const RESignUpIntroUI& other)
      : SignUpIntroUI(other), _isTeacherToggle(other._isTeacherToggle), _nimbiTextIntro(other._nimbiTextIntro),
        _nimbiTextCompleteIntro(other._nimbiTextCompleteIntro),
        _nimbiTextCompleteIntroDesc(other._nimbiTextCompleteIntroDesc) {}

  bool IsTeacher() const { return _isTeacherToggle && _isTeacherToggle->isOn(); }
  void SetIntroMode();
  void SetCompleteIntroMode();
  // The teacher toggle off.
  void Clear();

  void Awake() override;
  void OnEnable() override;
  void OnDisable() override;

 private:
  void OnTeacherToggled(bool on);

  Engine::Ref<RERegistRoadEducationUI> _signUpUI;
  Engine::EventHandle _toggleListener = 0;
};

}  // namespace Plimora
