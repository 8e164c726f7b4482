/*
 * Runs the chat as a line of numbered states. The panels raise events, and the host answers by
 * working out the next state and calling SetState, which has the view turned, stores the state and
 * passes it to each panel. Init fetches the category list before any step is shown. Reaching None
 * or Close raises onClickCloseEvent, so stepping off either end of the line ends the series.
 */
#include "plimora/companions/aichat/AINPCPetPanel.h"

#include "engine/core/GameObject.h"
#include "plimora/companions/aichat/AINPCChatViewController.h"
#include "plimora/companions/aichat/AINPCPetCategotyPanel.h"
#include "plimora/companions/aichat/AINPCPetEvalutionPanel.h"
#include "plimora/companions/aichat/PetTalkDataManager.h"

namespace Plimora {

namespace {

// Plain arithmetic without a range check: Chat (3) with -1 gives Category (2).
AINPCPetPanelState StepAfter(AINPCPetPanelState state, int by) {
  return static_cast<AINPCPetPanelState>(static_cast<std::int32_t>(state) + by);
}

}  // namespace

void AINPCPetPanel::Awake() {
  // A panel assigned beforehand is kept; otherwise the first of its type in the list is taken, as
  // the cast gives null for the others.
  for (const Engine::Ref<AINPCPanelBase>& panel : panelList) {
    if (!categotyPanel) categotyPanel = dynamic_cast<AINPCPetCategotyPanel*>(panel.get());
    if (!evalutionPanel) evalutionPanel = dynamic_cast<AINPCPetEvalutionPanel*>(panel.get());
  }
  const Engine::Ref<AINPCPetPanel> self(this);
  if (backBtn) backListener_ = backBtn->onClick.AddListener([self] {
      if (self) self->OnClickBackButton();
    });
  for (const Engine::Ref<AINPCPanelBase>& panel : panelList) {
    if (!panel) continue;
    panel->OnClickConfirmEvent.Add([self](AINPCPetPanelState state) {
      if (self) self->OnClickConfirmButton(state);
    });
  }
  if (categotyPanel) categotyPanel->cancelButtonEvent.Add([self] {
      if (self) self->OnClickBackButton();
    });
  // Cancelling the rating ends the chat without one.
  if (evalutionPanel) evalutionPanel->cancelButtonEvent.Add([self] {
      if (self) self->onClickCloseEvent.Invoke();
    });
}

void AINPCPetPanel::OnDestroy() {
  if (backBtn && backListener_) backBtn->onClick.RemoveListener(backListener_);
}

Engine::Task<> AINPCPetPanel::Init(AINPCPetPanelState state) {
  const Engine::Ref<AINPCPetPanel> self(this);
  std::optional<Network::CodeList> codes = co_await PetTalkDataManager::Instance().SetCategoryList();
  if (!self) co_return;
  if (!codes) {
    onClickCloseEvent.Invoke();
    co_return;
  }
  co_await SetState(state);
}

Engine::Task<> AINPCPetPanel::SetState(AINPCPetPanelState state) {
  const Engine::Ref<AINPCPetPanel> self(this);
  if (AINPCChatViewController* view = chatViewController.get()) co_await view->SetRotate(state);
  if (!self) co_return;
  // Nothing here resets prevState, so once the name step was shown, Category keeps leading back to
  // it.
  if (state == AINPCPetPanelState::CreateName) prevState = AINPCPetPanelState::CreateName;
  panelState = state;
  for (const Engine::Ref<AINPCPanelBase>& panel : panelList)
    if (panel) panel->ActiveState(panelState);
  // Raised last, after the panels have been told, because a listener may destroy this host.
  if (state == AINPCPetPanelState::None || state == AINPCPetPanelState::Close) onClickCloseEvent.Invoke();
}

// Counts from the state the panel sends, not from panelState: Evaluation (4) leads to Close (5).
void AINPCPetPanel::OnClickConfirmButton(AINPCPetPanelState state) { SetState(StepAfter(state, 1)).Forget(); }

void AINPCPetPanel::OnClickBackButton() {
  // Before the first step and after the last there is nothing to go back to.
  if (panelState == AINPCPetPanelState::None || panelState == AINPCPetPanelState::Close) return;
  const AINPCPetPanelState to = panelState == AINPCPetPanelState::Category ? prevState : StepAfter(panelState, -1);
  SetState(to).Forget();
}

bool AINPCPetPanel::IsAnyPanelActive() const {
  for (const Engine::Ref<AINPCPanelBase>& panel : panelList)
    if (panel && panel->gameObject()->activeSelf()) return true;
  return false;
}

}  // namespace Plimora
