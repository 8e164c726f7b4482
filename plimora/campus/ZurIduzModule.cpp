/*
 * Moves the player between an area's session and the session of one zone in it. A trigger opens a
 * popup; confirming it starts a connect and stores what is to follow in _onFinishConnect, and
 * OnSuccessSessionConnect later runs that, so the enter and exit hooks see the new session already
 * in. With _shouldConnectSession false the hooks run at once instead. While a switch is under way
 * both triggers and the joystick object are off, and the connect callback turns the joystick and
 * one trigger back on. The modules share currentModule, which the hooks set and clear.
 */
#include "plimora/campus/ZurIduzModule.h"

#include "engine/core/GameObject.h"
#include "plimora/avatar/Player.h"
#include "plimora/avatar/PlayerControlUI.h"
#include "plimora/avatar/PlayerController.h"
#include "plimora/campus/ZurIduz_tp.h"
#include "plimora/core/Client.h"
#include "plimora/core/TextFormat.h"
#include "plimora/core/Utility.h"
#include "plimora/session/SessionManager.h"
#include "plimora/ui/PlimoraUIManager.h"
#include "plimora/ui/PopupExtensions.h"

namespace Plimora {
namespace {

// The joystick's object itself, hidden while a module's session is being switched.
void ShowJoystickObject(bool show) {
  Client* client = Client::GetInstance();
  if (client && client->PlayerControlUI()) client->PlayerControlUI()->gameObject()->SetActive(show);
}

void AskHubToHideBotBtn(bool shouldHide) {
  if (ZurIduz_tp* hub = ZurIduz_tp::Instance()) hub->HideParkBotBtn(shouldHide);
}

void MovePlayerTo(const Engine::Ref<SpawnSetting>& spawn) {
  Client* client = Client::GetInstance();
  const Engine::Transform* pose = spawn ? spawn->PlayerSettingTransform() : nullptr;
  if (!pose || !client || !client->Player() || !client->Player()->playerController) return;
  client->Player()->playerController->MovePosition(*pose, true);
}

}  // namespace

// An area session "PARK_3F", suffix "_Cafe" and extra part "2" give "PARK_3F_Cafe2".
// OnSuccessSessionConnect compares with this name, so the parts must not change between the
// request and the connect.
std::string ZurIduzModule::ModuleSessionName() const {
  if (!_owner) return {};
  return _owner->DefaultSessionName() + ModuleSession() + _addSessionName;
}

void ZurIduzModule::Awake() {
  // The owner has to be set before Awake; without one the module is not registered for session
  // connects.
  if (!_owner) return;
  SessionManager::Instance()->AddSessionConnectedHandler(this);
  _registered = true;
}

void ZurIduzModule::OnDestroy() {
  if (_registered)
    if (SessionManager* sessions = SessionManager::GetInstance()) sessions->RemoveSessionConnectedHandler(this);
  // Another module may be current when this one goes, and its entry has to stay.
  if (currentModule.get() == this) currentModule = nullptr;
}

void ZurIduzModule::Start() { SetTriggers(true, false); }

void ZurIduzModule::SetTriggers(bool entrance, bool exit) {
  if (_entranceArea) _entranceArea->gameObject()->SetActive(entrance);
  if (_exitArea) _exitArea->gameObject()->SetActive(exit);
}

void ZurIduzModule::OnTriggerCheckPopUpUI(const std::string& str, std::function<void()> confirmAction,
                                          std::function<void()> cancelAction) {
  using namespace UI;
  // The joystick stops here, so both actions passed in must activate it again.
  Client::StopJoystick();
  if (PlimoraUICommonPopup* popup = PlimoraUIManager::Instance().RequestGetCommonPopup() |
                                    setContent(TextFormat::Format(kAskFormat, {str})) | showCancelButton() |
                                    addConfirmButtonClicked(std::move(confirmAction)) |
                                    addCancelButtonClicked(std::move(cancelAction)))
    popup->Show();
}

void ZurIduzModule::OnTriggerEntranceArea() {
  if (!_owner) return;
  Engine::Ref<ZurIduzModule> self(this);
  OnTriggerCheckPopUpUI(
      kEnterWord,
      [self] {
        if (self) self->ConnectToModuleSession(true);
        Client::ActivateJoystick();
      },
      [] { Client::ActivateJoystick(); });
}

void ZurIduzModule::OnTriggerExitArea() {
  Engine::Ref<ZurIduzModule> self(this);
  // A parent goes before the owner; with neither, no popup opens.
  std::function<void()> move;
  if (_parentModule)
    move = [self] {
      if (self) self->ConnectToParentModuleSession();
    };
  else if (_owner)
    move = [self] {
      if (self) self->ConnectToOwnerSession();
    };
  else
    return;
  OnTriggerCheckPopUpUI(
      kExitWord,
      [move] {
        move();
        Client::ActivateJoystick();
      },
      [] { Client::ActivateJoystick(); });
}

void ZurIduzModule::Connect(const std::string& sessionName, bool loading) {
  SessionManager::Instance()->ConnectToSession(Utility::GetSceneBuildIdByName(_moduleScene()),
                                               SessionManager::SessionMode::Single, sessionName, loading,
                                               HomeKind::Cnt, true, "");
}

void ZurIduzModule::ConnectToModuleSession(bool loading) {
  if (!_owner) return;
  SetColliderActive(true);
  if (!_shouldConnectSession) {
    SetTriggers(false, true);
    OnEnterMoudle();
    return;
  }
  ShowJoystickObject(false);
  SetTriggers(false, false);
  AskHubToHideBotBtn(!ShouldShowParkBotButton());
  Connect(ModuleSessionName(), loading);
  Engine::Ref<ZurIduzModule> self(this);
  _onFinishConnect = [self] {
    if (self) self->OnEnterMoudle();
  };
}

void ZurIduzModule::ConnectToOwnerSession() {
  if (!_owner) return;
  SetColliderActive(false);
  if (!_shouldConnectSession) {
    SetTriggers(true, false);
    OnExitMoudle();
    return;
  }
  ConnectThenExit(_owner->DefaultSessionName(), !_owner->ShouldShowParkBotButton());
}

void ZurIduzModule::ConnectToParentModuleSession() {
  ZurIduzModule* parent = _parentModule.get();
  // The connect goes to the scene of this module's owner, so a parent of another owner is refused.
  if (!parent || parent->_owner != _owner) return;
  if (!_shouldConnectSession) {
    SetColliderActive(true);
    SetTriggers(true, false);
    OnExitMoudle();
    return;
  }
  // OnExitMoudle reads this flag after the connect to make the parent current, then resets it.
  _isMoveToParentModule = true;
  // The player is still inside a module, the parent, so the module collider stays on.
  SetColliderActive(true);
  ConnectThenExit(parent->ModuleSessionName(), !parent->ShouldShowParkBotButton());
}

void ZurIduzModule::ConnectThenExit(const std::string& sessionName, bool hideBotButton) {
  ShowJoystickObject(false);
  SetTriggers(false, false);
  AskHubToHideBotBtn(hideBotButton);
  Connect(sessionName, true);
  Engine::Ref<ZurIduzModule> self(this);
  _onFinishConnect = [self] {
    if (self) self->OnExitMoudle();
  };
}

void ZurIduzModule::OnSuccessSessionConnect() {
  if (!_owner) return;
  SessionRunner* runner = SessionManager::Instance()->SRunner();
  const bool inside = runner && runner->CurrentSessionName() == ModuleSessionName();
  SetTriggers(!inside, inside);
  ShowJoystickObject(true);
  // The member is emptied before the call, so a later connect can't repeat this step and a connect
  // started from inside it can store its own.
  if (std::function<void()> finish = std::exchange(_onFinishConnect, {})) finish();
}

void ZurIduzModule::OnEnterMoudle() {
  _isPlayerExistInModule = true;
  MoveToEnterPos();
  currentModule = this;
}

void ZurIduzModule::OnExitMoudle() {
  // Cleared before the parent's entry: done afterwards, it would wipe the parent that
  // OnEnterMoudle has just made current.
  currentModule = nullptr;
  _isPlayerExistInModule = false;
  if (_isMoveToParentModule) {
    if (ZurIduzModule* parent = _parentModule.get()) parent->OnEnterMoudle();
    _isMoveToParentModule = false;
  }
  // The last move wins: the parent's entry went to its enter point, but the player ends at this
  // module's exit point.
  MoveToExitPos();
}

void ZurIduzModule::MoveToEnterPos() { MovePlayerTo(_enterSpawn); }

void ZurIduzModule::MoveToExitPos() { MovePlayerTo(_exitSpawn); }

void ZurIduzModule::SetColliderActive(bool value) {
  // The two are switched as a pair; if either is missing, neither changes.
  if (!_owner || !_owner->ModuleCollider() || !_owner->ParkCollider()) return;
  _owner->ModuleCollider()->SetActive(value);
  _owner->ParkCollider()->SetActive(!value);
}

}  // namespace Plimora
