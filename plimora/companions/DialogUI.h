// DialogUI: a dialogue panel for scripted scenes: a speaker's name with a line (normal view), or with
// a line and one answer button (option view). Its click listeners are one-shot: a click runs what was
// registered since the last click and forgets it, so each line registers the next step; listeners
// bound in the template stay, and so do those a listener adds for the next click. Every element but
// the texts of the normal view may be absent. Owned by its GameObject; main thread only.
//
//   dialog->SetBtnDialog("Nimbi", "준비됐어?", "응", [] { NextStep(); });
//   dialog->Show();
#pragma once

#include <functional>
#include <string>

#include "engine/core/Behaviour.h"
#include "engine/core/GameObject.h"
#include "engine/core/Ref.h"
#include "engine/ui/Text.h"
#include "engine/ui/UIEvent.h"
#include "plimora/ui/NotificationPanel.h"

namespace Plimora {

class DialogUI : public Engine::Behaviour {
 public:
  // Set on the template.
  Engine::Ref<Engine::Text> _dialogContent;
  Engine::Ref<Engine::Text> _speakerName;
  Engine::Ref<UI::NotificationPanel> _notification;
  Engine::Ref<Engine::GameObject> _normalView;
  Engine::Ref<Engine::GameObject> _optionView;
  Engine::Ref<Engine::Text> _optionText;
  Engine::Ref<Engine::Text> _optionBtnText;
  Engine::Ref<Engine::GameObject> _dialogBlock;
  Engine::UIEvent<> OnClickDialogEvent;
  Engine::UIEvent<> OnClickBtnEvent;

  DialogUI() = default;
  DialogUI(const DialogUI& other) = default;

  void Show();
  void Hide();
  void SetDialog(const std::string& speakerName, const std::string& content);
  void SetBtnDialog(const std::string& speakerName, const std::string& content, const std::string& btnText,
                    std::function<void()> btnAction);
  void ClearDialog();
  void OnClickDialog();
  void OnClickBtn();
};

}  // namespace Plimora
