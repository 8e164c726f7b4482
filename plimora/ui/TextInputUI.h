// TextInputUI: the older text input: a plain field whose text switches an optional confirm button
// (takes clicks while there is text) and an optional clear control (shown while there is text),
// unless the buttons are locked; plus an optional info line. Owned by its GameObject; main thread
// only.
//
//   input->LockConfirmBtnInteractable(false);   // while a request runs
//   input->UnLockConfirmBtn();
#pragma once

#include <string>

#include "engine/core/Behaviour.h"
#include "engine/core/GameObject.h"
#include "engine/core/Ref.h"
#include "engine/ui/Button.h"
#include "engine/ui/InputField.h"
#include "engine/ui/TextGraphic.h"

namespace Plimora::UI {

class TextInputUI : public Engine::Behaviour {
 public:
  TextInputUI() = default;
  TextInputUI(const TextInputUI& other) = default;

  // Template settings.
  Engine::Ref<Engine::InputField> _inputField;
  Engine::Ref<Engine::GameObject> _clearBtn;  // a Button on it clears the field
  Engine::Ref<Engine::Button> _confirmBtn;
  Engine::Ref<Engine::TextGraphic> _infoText;
  Engine::Ref<Engine::GameObject> _infoObj;

  std::string Text() const;
  Engine::InputField* InputField() const { return _inputField.get(); }
  Engine::Button* ConfirmBtn() const { return _confirmBtn.get(); }

  void Clear();
  void OnClickClearBtn() { Clear(); }
  void SetText(const std::string& text);
  void SetInfoContent(const std::string& content);
  void LockConfirmBtnInteractable(bool value);
  void UnLockConfirmBtn();
  void RefreshConfirmBtn(const std::string& text);
  void RefreshClearBtn(const std::string& text);
  bool isLocked() const { return _confirmBtnLock; }

  void Awake() override;

 private:
  bool _confirmBtnLock = false;
};

}  // namespace Plimora::UI
