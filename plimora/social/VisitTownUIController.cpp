/*
 * Routes a visit push to a lobby message, to nothing, or to a new object whose controller runs the
 * countdown popup. OnUserVisitTown hands the nickname and the current listeners to the controller,
 * Start builds and shows the popup, and Update counts down once it is up. The confirm button and
 * the end of the countdown both lead to ConfirmButtonClicked, which moves the player, closes the
 * popup, tells the listeners and destroys the object.
 */
#include "plimora/social/VisitTownUIController.h"

#include <algorithm>
#include <cmath>

#include "engine/core/GameObject.h"
#include "engine/core/Objects.h"
#include "engine/core/Time.h"
#include "plimora/backend/MiboNetworkManager.h"
#include "plimora/core/CloudServicesManager.h"
#include "plimora/core/TextFormat.h"
#include "plimora/lobby/MiboLobbyManager.h"
#include "plimora/social/MemberPopups.h"
#include "plimora/session/SessionManager.h"
#include "plimora/ui/PlimoraUIManager.h"
#include "plimora/ui/PopupExtensions.h"

namespace Plimora {
namespace {

bool VisitNoticeHosting() {
  SessionManager* sessions = SessionManager::GetInstance();
  return sessions && sessions->Mode() == SessionManager::SessionMode::Host;
}

}  // namespace

std::string VisitTownUIController::VisitedText(const std::string& nickname) {
  return MemberPopups::Named(kVisitedText, nickname);
}

std::string VisitTownUIController::MoveNowText(float secondsLeft) {
  // A started second counts as a whole one: 4.2 shows 5 and 0.3 shows 1, while 0 still shows 1.
  return TextFormat::Format(kMoveNowText, {std::to_string(static_cast<int>(std::floor(secondsLeft)) + 1)});
}

void VisitTownUIController::OnUserVisitTown(const std::string& visiterNickname) {
  if (!MiboLobbyManager::IsNull()) {
    CloudServicesManager::ShowCommonPopup(VisitedText(visiterNickname));
    return;
  }
  if (VisitNoticeHosting()) return;
  Engine::GameObject* object = Engine::GameObject::Create(kObjectName);
  auto* controller = object->AddComponent<VisitTownUIController>();
  controller->visiterNickname = visiterNickname;
  // A copy, so listeners added while the notice is open are not told about it, and
  // ConfirmButtonClicked can loop over it while a listener changes the shared list.
  controller->onUserVisitTown = onUserVisitTownStatic;
}

void VisitTownUIController::AddOnUserVisitTownListener(const void* owner, std::function<void()> action) {
  // Registering an owner again replaces its earlier action.
  RemoveOnUserVisitTownListener(owner);
  onUserVisitTownStatic.emplace_back(owner, std::move(action));
}

void VisitTownUIController::RemoveOnUserVisitTownListener(const void* owner) {
  std::erase_if(onUserVisitTownStatic, [owner](const Listener& l) { return l.first == owner; });
}

void VisitTownUIController::Start() {
  using namespace UI;
  SessionManager* sessions = SessionManager::GetInstance();
  const bool alone = !sessions || sessions->IsShutdown();
  // Start runs later than OnUserVisitTown, so hosting may have begun in between.
  if (!alone && VisitNoticeHosting()) return;
  // The button callbacks hold a Ref so that they can check whether the controller still exists.
  Engine::Ref<VisitTownUIController> self(this);
  popup = PlimoraUIManager::Instance().RequestGetCommonPopup() | setContent(VisitedText(visiterNickname)) |
          setSemicontent(alone ? kConnectSoonText : kAskMoveText) |
          setConfirmButtonText(MoveNowText(connectDuration)) | addConfirmButtonClicked([self] {
            if (self) self->ConfirmButtonClicked();
          });
  if (!alone) {
    popup = popup.get() | setCancelButtonText(kLaterText) | addCancelButtonClicked([self] {
              if (self) self->CancelButtonClicked();
            }) |
            showCancelButton();
  }
  if (!popup) return;
  popup->Show();
  counting = true;
}

void VisitTownUIController::Update() {
  if (!counting || canceled || connectDuration <= 0) return;
  connectDuration -= Engine::Time::deltaTime();
  // The last step may go below zero: -0.01 unclamped would show 0, clamped it shows 1.
  if (popup) popup->SetConfirmButtonText(MoveNowText(std::max(connectDuration, 0.0f)));
  if (connectDuration <= 0) ConfirmButtonClicked();
}

void VisitTownUIController::ConfirmButtonClicked() {
  // Stops Update from confirming a second time.
  counting = false;
  SessionManager::Instance()->GoToUserTown(Network::MiboNetworkManager::Instance().GetUserData().userSeqNo(), nullptr);
  if (popup) UI::PlimoraUIManager::Instance().ClosePopup(popup.get());
  for (const Listener& listener : onUserVisitTown)
    if (listener.second) listener.second();
  Engine::Destroy(gameObject());
}

void VisitTownUIController::CancelButtonClicked() {
  canceled = true;
  Engine::Destroy(gameObject());
}

}  // namespace Plimora
