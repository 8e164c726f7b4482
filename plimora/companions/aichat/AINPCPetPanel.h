// AINPCPetPanel: the host of a pet chat's steps (name, category, chat, rating): shows exactly the
// panel of the current step, moves on their confirm, cancel and back, has the screen turned for each
// step and raises onClickCloseEvent when the series ends. Owned by its GameObject on the AI NPC
// canvas; main thread only.
//
//   petPanel->Init(AINPCPetPanelState::Category).Forget();
//   petPanel->onClickCloseEvent.Add([&] { EndChat(); });
#pragma once

#include <vector>

#include "engine/async/Task.h"
#include "engine/core/Behaviour.h"
#include "engine/core/Event.h"
#include "engine/core/Ref.h"
#include "engine/ui/Button.h"
#include "plimora/companions/aichat/AINPCPanelBase.h"

namespace Plimora {

class AINPCChatViewController;
class AINPCPetCategotyPanel;
class AINPCPetEvalutionPanel;

class AINPCPetPanel : public Engine::Behaviour {
 public:
  AINPCPetPanelState panelState = AINPCPetPanelState::None;
  // The step back from Category: CreateName once the name step was shown.
  AINPCPetPanelState prevState = AINPCPetPanelState::None;
  Engine::Ref<Engine::Button> backBtn;
  Engine::Ref<AINPCChatViewController> chatViewController;
  std::vector<Engine::Ref<AINPCPanelBase>> panelList;
  Engine::Ref<AINPCPetCategotyPanel> categotyPanel;
  Engine::Ref<AINPCPetEvalutionPanel> evalutionPanel;
  Engine::Event<> onClickCloseEvent;

  AINPCPetPanel() = default;
  AINPCPetPanel(const AINPCPetPanel& other) = default;

  void Awake() override;
  void OnDestroy() override;

  // Fetches the categories, then shows the step; without categories the series ends at once.
  Engine::Task<> Init(AINPCPetPanelState state);
  Engine::Task<> SetState(AINPCPetPanelState state);
  void OnClickConfirmButton(AINPCPetPanelState state);
  void OnClickBackButton();
  bool IsAnyPanelActive() const;

 private:
  Engine::EventHandle backListener_ = 0;
};

}  // namespace Plimora
