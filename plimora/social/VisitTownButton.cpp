/*
 * Turns a user's number and town flags into a look and a press rule, then moves the player on a
 * tap. Set stores the user and applies the state, then decides interactability from the signed-in
 * user and the session. Two locks work side by side: the image's raycast target follows the state,
 * the Button's interactable flag follows whose town it is.
 */
#include "plimora/social/VisitTownButton.h"

#include <optional>

#include "engine/core/GameObject.h"
#include "plimora/backend/MiboNetworkManager.h"
#include "plimora/session/SessionManager.h"

namespace Plimora {

void VisitTownButton::TakeParts() {
  // Parts already present are kept, so Set may run before Awake.
  if (!button) button = GetComponent<Engine::Button>();
  if (!image_) image_ = GetComponent<Engine::Image>();
  if (!label_) label_ = GetComponentInChildren<Engine::Text>(true);
}

void VisitTownButton::Set(std::int32_t userSeqNo, bool townOpen, bool townEdit) {
  TakeParts();
  userSeqNo_ = userSeqNo;
  SetState(townEdit ? State::UnderConstruction : townOpen ? State::Open : State::Closed);
  UpdateInteractable();
}

void VisitTownButton::SetState(State state) {
  state_ = state;
  if (!image_) return;
  struct Look {
    const std::shared_ptr<Engine::Sprite>& sprite;
    const char* text;
  };
  const std::optional<Look> look = [&]() -> std::optional<Look> {
    switch (state) {
      case State::Open: return Look{spriteOpen, textOpen};
      case State::Closed: return Look{spriteClose, textClose};
      case State::UnderConstruction: return Look{spriteEdit, textEdit};
    }
    return std::nullopt;
  }();
  if (!look) return;
  // A template without the state's picture keeps the button's own.
  if (look->sprite) image_->SetSprite(look->sprite);
  image_->SetRaycastTarget(state == State::Open);
  if (label_) label_->SetText(look->text);
}

void VisitTownButton::UpdateInteractable() {
  if (!button) return;
  const Network::UserData& me = Network::MiboNetworkManager::Instance().GetUserData();
  // Signed out, no town counts as the player's own.
  const bool self = me.IsSignIn() && userSeqNo_ == me.userSeqNo();
  SessionManager* sessions = SessionManager::GetInstance();
  const bool visiting = sessions && sessions->IsVisitedTown(userSeqNo_);
  button->SetInteractable(!self && !visiting);
}

bool VisitTownButton::IsInteractable() const {
  return button && button->interactable() && (!image_ || image_->raycastTarget());
}

void VisitTownButton::Visit() {
  // User 0 can leave the button pressable, so the number is checked here as well.
  if (state_ != State::Open || !button || !button->interactable() || userSeqNo_ == 0) return;
  SessionManager::Instance()->GoToUserTown(userSeqNo_, nullptr);
}

}  // namespace Plimora
