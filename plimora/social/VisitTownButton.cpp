#include "plimora/social/VisitTownButton.h"

#include "engine/core/GameObject.h"
#include "plimora/backend/MiboNetworkManager.h"
#include "plimora/session/SessionManager.h"

namespace Plimora {

void VisitTownButton::Awake() {
  if (!button) button = GetComponent<Engine::Button>();
}

void VisitTownButton::Set(std::int32_t userSeqNo, bool townOpen, bool townEdit) {
  if (!button) button = GetComponent<Engine::Button>();
  userSeqNo_ = userSeqNo;
  state_ = townEdit ? State::UnderConstruction : townOpen ? State::Open : State::Closed;
  const bool self = userSeqNo == Network::MiboNetworkManager::Instance().GetUserData().userSeqNo();
  SessionManager* sessions = SessionManager::GetInstance();
  const bool visiting = sessions && sessions->IsVisitedTown(userSeqNo);
  if (button) button->SetInteractable(state_ == State::Open && !self && !visiting);
}

void VisitTownButton::Visit() {
  if (state_ != State::Open || !IsInteractable() || userSeqNo_ == 0) return;
  SessionManager::Instance()->GoToUserTown(userSeqNo_, nullptr);
}

}  // namespace Plimora
