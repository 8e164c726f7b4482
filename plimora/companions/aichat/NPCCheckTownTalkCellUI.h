// NPCCheckTownTalkCellUI: the mascot's bubble that offers a town check, with a confirm button that
// runs the action it was given. Owned by its GameObject; main thread only.
#pragma once

#include <functional>

#include "engine/core/Ref.h"
#include "engine/ui/Button.h"
#include "plimora/companions/aichat/AIChatTalkCellUIBase.h"

namespace Plimora {

class NPCCheckTownTalkCellUI : public NPCChatTalkCellUI {
 public:
  Engine::Ref<Engine::Button> _confirmButton;

  NPCCheckTownTalkCellUI() = default;
  NPCCheckTownTalkCellUI(const NPCCheckTownTalkCellUI& other) : NPCChatTalkCellUI(other), _confirmButton(other._confirmButton) {}

  void Init(std::function<void()> confirmButtonAction) { this->confirmButtonAction = std::move(confirmButtonAction); }
  void OnConfirmButtonClicked() {
    if (confirmButtonAction) confirmButtonAction();
  }

 private:
  std::function<void()> confirmButtonAction;
};

}  // namespace Plimora
