// CafeMarlowNoticeUI: the cafe calendar's notice panel: the cafe's notice text and a confirm button
// that hides it. A part of the calendar's screen; owned by its GameObject; main thread only.
#pragma once

#include <string>

#include "engine/core/Behaviour.h"
#include "engine/core/Ref.h"
#include "engine/ui/Button.h"
#include "engine/ui/Text.h"

namespace Plimora {

class CafeMarlowNoticeUI : public Engine::Behaviour {
 public:
  // Set on the template.
  Engine::Ref<Engine::Text> noticeText;
  Engine::Ref<Engine::Button> confrimButton;

  CafeMarlowNoticeUI() = default;
  CafeMarlowNoticeUI(const CafeMarlowNoticeUI& other)
      : Engine::Behaviour(other), noticeText(other.noticeText), confrimButton(other.confrimButton) {}

  // Shows the panel with the text, as written.
  void init(const std::string& text);
  void OnClickConfrimButton() { gameObject()->SetActive(false); }

  void Awake() override;
  void OnDestroy() override;

 private:
  Engine::EventHandle _confirmHandle = 0;
};

}  // namespace Plimora
