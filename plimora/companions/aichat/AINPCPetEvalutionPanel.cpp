/*
 * Keeps a row of toggles filled from the lowest up to the touched one and sends their count as a
 * feedback code. Each toggle reports to OnClickToggle, MarksOn counts what is on, and SendRating
 * uses that count as an index into the code table. After the request the panel hides itself, asks
 * for the mission state and only then lets the base class handle the confirm.
 */
#include "plimora/companions/aichat/AINPCPetEvalutionPanel.h"

#include <algorithm>

#include "engine/core/GameObject.h"
#include "plimora/backend/MiboNetworkManager.h"
#include "plimora/games/MissionInteraction.h"

namespace Plimora {

void AINPCPetEvalutionPanel::Awake() {
  AINPCPanelBase::Awake();
  if (!missionInteraction) missionInteraction = gameObject()->GetComponent<MissionInteraction>();
  const Engine::Ref<AINPCPetEvalutionPanel> self(this);
  for (const Engine::Ref<Engine::Toggle>& mark : toggleList) {
    if (!mark) continue;
    mark->onValueChanged.AddListener([self, touched = mark](bool) {
      if (self) self->OnClickToggle(touched.get());
    });
  }
}

void AINPCPetEvalutionPanel::OnClickToggle(const Engine::Toggle* value) {
  if (confirmButton && !confirmButton->interactable()) confirmButton->SetInteractable(true);
  std::size_t touched = toggleList.size();
  for (std::size_t i = 0; i < toggleList.size(); ++i)
    if (toggleList[i].get() == value) touched = i;
  // The touched mark ends up on even if the touch switched it off: index 1 touched with all five
  // on leaves 0 and 1 on. Writing without notifying keeps these changes from calling this method
  // again.
  for (std::size_t i = 0; i < toggleList.size(); ++i)
    if (toggleList[i]) toggleList[i]->SetIsOnWithoutNotify(i <= touched);
}

int AINPCPetEvalutionPanel::MarksOn() const {
  return static_cast<int>(std::count_if(toggleList.begin(), toggleList.end(),
                                        [](const Engine::Ref<Engine::Toggle>& m) { return m && m->isOn(); }));
}

void AINPCPetEvalutionPanel::OnClickConfirmButton() {
  if (sending_) return;
  SendRating().Forget();
}

Engine::Task<> AINPCPetEvalutionPanel::SendRating() {
  const Engine::Ref<AINPCPetEvalutionPanel> self(this);
  sending_ = true;
  // The count is the index: two marks give "6403". The clamp keeps a longer toggle list at the
  // last code.
  const std::size_t marks = std::min<std::size_t>(static_cast<std::size_t>(MarksOn()), aINPCFeedBackTypes.size() - 1);
  // The answer changes nothing: the chat ends either way.
  (void)co_await Network::MiboNetworkManager::Instance().SetAiNpcFeedback(std::string(aINPCFeedBackTypes[marks]));
  if (!self) co_return;
  sending_ = false;
  gameObject()->SetActive(false);
  if (missionInteraction) missionInteraction->RequestMissionState();
  AINPCPanelBase::OnClickConfirmButton();
}

}  // namespace Plimora
