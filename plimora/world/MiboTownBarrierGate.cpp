/*
 * Guards one zone of the town and sells it to the player. A gate hides itself on waking and
 * appears with Init, which starts it locked and connects its trigger events. Walking into the
 * trigger in single mode opens the builder's offer, and confirming it leads through TryUnlockZone
 * to Purchase, which saves all zones through MiboTown and then opens the gate here or, in a
 * session, on every client. Lock and Unlock switch cloud, effects, colliders and wall together
 * with the open flag, so the look and the state agree.
 */
#include "plimora/world/MiboTownBarrierGate.h"

#include <exception>
#include <optional>

#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/Transform.h"
#include "engine/json/JsonDocument.h"
#include "plimora/backend/PlimoraExceptionExtensions.h"
#include "plimora/companions/NPCDialogUI.h"
#include "plimora/core/Client.h"
#include "plimora/core/TextFormat.h"
#include "plimora/games/UserPoint.h"
#include "plimora/session/SessionGuestManager.h"
#include "plimora/session/SessionManager.h"
#include "plimora/world/MiboTown.h"
#include "plimora/world/MiboTownBarrierGateManager.h"
#include "plimora/world/TownInteractionBtnGroup.h"

namespace Plimora {
namespace {

bool InMode(SessionManager::SessionMode mode) { return SessionManager::Instance()->Mode() == mode; }

// Skips entries that are unset or already destroyed, so a partly filled list in the scene does no
// harm.
template <class T>
void ShowAll(const std::vector<Engine::Ref<T>>& components, bool active) {
  for (const auto& component : components)
    if (component) component->gameObject()->SetActive(active);
}

void ShowObjectOf(Engine::Component* component, bool active) {
  if (component) component->gameObject()->SetActive(active);
}

// The town editor is offered again once the player is out of the offer, or the zone is open.
void ShowTownEditBtn(bool show) {
  TownInteractionBtnGroup* row = TownInteractionBtnGroup::Instance();
  if (!row) return;
  if (show) {
    row->ShowTownEditBtn();
  } else {
    row->HideTownEditBtn();
  }
}

}  // namespace

std::string MiboTownBarrierGate::BarrierGateMessage(BarrierGateNo gateNo) {
  switch (gateNo) {
    case BarrierGateNo::GATE1:
      return "웬들 샵과 이벤트홀을 이용할 수 있어요!";
    case BarrierGateNo::GATE2:
      return "광장 공원과 점프업 게임관을 이용할 수 있어요!";
    case BarrierGateNo::GATE3:
      return "키즈랜드 관람도 하고 더 많은 물건을 추가할 수 있어요!";
    case BarrierGateNo::GATE4:
      return "넓은 지역에 자유롭게 나만의 타운을 꾸밀 수 있어요!";
  }
  // Reached for a value outside the four gates; the offer then shows just the price line.
  return {};
}

NPCDialogUI* MiboTownBarrierGate::DialogUI() const { return _dialogUI.get(); }

bool MiboTownBarrierGate::ShouldDeactivateCollider() { return InMode(SessionManager::SessionMode::Guest); }

// The listeners hold a Ref and test it, so a scene-loaded event arriving after the gate is gone
// does nothing. Both run on every such event, and each acts only in its own mode.
void MiboTownBarrierGate::Awake() {
  if (Client* client = Client::GetInstance()) {
    Engine::Ref<MiboTownBarrierGate> self(this);
    _guestListener = client->OnSessionSceneLoaded().Add([self] {
      if (self) self->DeactivateMyColliderWhenGuestMode();
    });
    _hostListener = client->OnSessionSceneLoaded().Add([self] {
      if (self) self->DeactivateMyColliderWhenHostMode();
    });
  }
  ResolveManager();
  // Hidden until Init activates it again, so no trigger can fire on a gate that is not set up.
  gameObject()->SetActive(false);
}

void MiboTownBarrierGate::ResolveManager() {
  _manager = GetComponentInParent<MiboTownBarrierGateManager>(true);
  // The index is the gate's place in the manager's list and names it in the unlock call to other
  // clients; -1 stands for no manager.
  _index = _manager ? _manager->IndexOf(this) : -1;
}

void MiboTownBarrierGate::OnDestroy() {
  if (Client* client = Client::GetInstance()) {
    client->OnSessionSceneLoaded().Remove(_guestListener);
    client->OnSessionSceneLoaded().Remove(_hostListener);
  }
}

void MiboTownBarrierGate::Init() {
  // Guards against a second run, which would add the trigger listeners again and open the offer
  // twice on each entry.
  if (isInitialized) return;
  // A gate listed after it woke finds its place now.
  if (_index < 0) ResolveManager();
  _isUnlocked = false;
  _colliders.clear();
  // Collects only the box colliders on the gate's own object. The wall collider is a separate
  // field and is switched through its whole object.
  for (Engine::BoxCollider* box : gameObject()->GetComponents<Engine::BoxCollider>()) _colliders.emplace_back(box);
  ShowObjectOf(_wallCollider.get(), true);
  Engine::Ref<MiboTownBarrierGate> self(this);
  OnTriggerEnterEvent.Add([self] {
    if (self) self->AreaEnter();
  });
  OnTriggerExitEvent.Add([self] {
    if (self) self->AreaExit();
  });
  ShowAll(_lockersFX, true);
  ShowAll(_bridgeFX, false);
  // A guest's gate starts with its colliders off, so walking through it raises no trigger.
  SetCollidersEnabled(!ShouldDeactivateCollider());
  gameObject()->SetActive(true);
  StartCloud();
  isInitialized = true;
}

void MiboTownBarrierGate::StartCloud() {
  Engine::Animator* cloud = _cloudeFX.get();
  if (!cloud) return;
  cloud->gameObject()->SetActive(true);
  cloud->SetTrigger(CLOUDE_START);
  Engine::Transform* root = cloud->transform();
  // With fewer than two children only the root animator is started; from two on, each direct child
  // that has an animator is started too.
  if (root->childCount() < 2) return;
  for (int i = 0; i < root->childCount(); ++i)
    if (auto* child = root->GetChild(i)->GetComponent<Engine::Animator>()) child->SetTrigger(CLOUDE_START);
}

std::vector<Engine::Animator*> MiboTownBarrierGate::CloudAnimators() const {
  if (!_cloudeFX) return {};
  return _cloudeFX->GetComponentsInChildren<Engine::Animator>(true);
}

void MiboTownBarrierGate::Unlock(bool buy) {
  const Client* client = Client::GetInstance();
  // The cloud fades for a purchase, and also while the intro is unfinished or there is no client.
  // Otherwise it is hidden at once, as when a town with open zones is loaded after the intro.
  if (!(client && client->IsFinishIntro()) || buy) {
    for (Engine::Animator* animator : CloudAnimators()) animator->SetTrigger(CLOUDE_FADE);
  } else {
    ShowObjectOf(_cloudeFX.get(), false);
  }
  ShowAll(_lockersFX, false);
  ShowAll(_bridgeFX, true);
  SetCollidersEnabled(false);
  ShowTownEditBtn(true);
  ShowObjectOf(_wallCollider.get(), false);
  _isUnlocked = true;
}

void MiboTownBarrierGate::Lock() {
  // Shown first, because an earlier Unlock may have hidden the cloud.
  ShowObjectOf(_cloudeFX.get(), true);
  // A fade still pending would otherwise play on the cloud of a locked zone.
  for (Engine::Animator* animator : CloudAnimators()) {
    animator->Rebind();
    animator->ResetAllTriggers();
  }
  ShowAll(_lockersFX, true);
  ShowAll(_bridgeFX, false);
  SetCollidersEnabled(true);
  ShowObjectOf(_wallCollider.get(), true);
  _isUnlocked = false;
}

void MiboTownBarrierGate::SetCollidersEnabled(bool enabled) {
  for (const auto& collider : _colliders)
    if (collider) collider->SetEnabled(enabled);
}

void MiboTownBarrierGate::AreaEnter() {
  // The mode is tested here as well because a host's colliders are still on after Init; zones are
  // offered only in single mode.
  if (!InMode(SessionManager::SessionMode::Single)) return;
  ShowTownEditBtn(false);
  ShowBuyAreaUI();
}

void MiboTownBarrierGate::AreaExit() {
  if (!InMode(SessionManager::SessionMode::Single)) return;
  ShowTownEditBtn(true);
  // Walking away counts as declining. An offer that is already closed is not cancelled a second
  // time.
  if (_dialogUI && !_dialogUI->IsClosed()) _dialogUI->OnClickCancelBtn();
}

void MiboTownBarrierGate::ShowBuyAreaUI() {
  const std::string content = BarrierGateMessage(_barrierGateNo) + "\n" +
                              TextFormat::Format(kPriceFormat, {std::to_string(rewardMCoin)});
  Engine::Ref<MiboTownBarrierGate> self(this);
  // The dialog may outlive the gate, so the callback holds a Ref and tests it before buying.
  _dialogUI = NPCDialogUI::Show(kBuilderNpc, content, "구매", "다음에", false, true, [self] {
    if (self) self->TryUnlockZone();
  });
}

void MiboTownBarrierGate::TryUnlockZone() {
  // While a purchase is awaited its gate already counts as open: a second save would send it so.
  if (_isPurchasing) return;
  Purchase(this).Forget();
}

Engine::Task<> MiboTownBarrierGate::Purchase(Engine::Ref<MiboTownBarrierGate> self) {
  MiboTown* town = MiboTown::Instance();
  if (!town) co_return;
  // The flag is shared by all gates, as this static function uses it without self: while gate 0 is
  // being bought, a confirm at gate 1 is ignored.
  _isPurchasing = true;
  // Set before the save because SaveAreaData builds its request from the gates' open states; set
  // later, the request would still list this zone as closed.
  self->_isUnlocked = true;
  bool saved = false;
  std::exception_ptr failure;
  try {
    saved = co_await town->SaveAreaData();
  } catch (...) {
    // The error is kept rather than handled here, so that success and failure both pass through
    // the reset below.
    failure = std::current_exception();
  }
  // Reset before the check on self. A gate destroyed during the await would otherwise leave the
  // flag set and block every later purchase.
  _isPurchasing = false;
  if (!self) co_return;
  if (saved) {
    // The purchase changed the balance, so the points are loaded again from the backend.
    if (UserPoint* points = UserPoint::Instance()) points->LoadUserPointData();
    // In a session the call opens the gate on every client, this one included.
    SessionManager* sessions = SessionManager::Instance();
    // A session that is shut down, or has no guest manager, falls through to the local unlock with
    // the purchase fade.
    if (SessionGuestManager* guests = sessions->IsShutdown() ? nullptr : sessions->GuestManager())
      guests->OnMiboTownBarrierGateUnlockRpc(self->_index);
    else
      self->Unlock(true);
    co_return;
  }
  // Takes back the early mark, so the next save does not send an unpaid zone as open.
  self->_isUnlocked = false;
  std::optional<Network::PlimoraDataBase<>> envelope;
  // A message needs the backend's code. A plain false or an error without an envelope ends with
  // the gate closed and no dialog.
  if (failure && Network::PlimoraExceptionExtensions::TryGetPlimoraError(failure, envelope))
    self->ShowFailure(std::to_string(envelope->code));
}

void MiboTownBarrierGate::ShowFailure(const std::string& code) {
  const char* message = code == kNotEnoughCoinsCode       ? kNotEnoughCoins
                        : code == kNotYetPurchasableCode ? kNotYetPurchasable
                                                         : nullptr;
  // Codes other than the two known ones show nothing.
  if (!message) return;
  _dialogUI = NPCDialogUI::Show(kBuilderNpc, message, "확인", "다음에", true, false);
}

void MiboTownBarrierGate::HandleUnLockZoneError(const std::string& errorBody) {
  // Closed before the body is parsed, so an unreadable reply still takes the early mark back.
  _isUnlocked = false;
  Engine::Result<Engine::JsonDocument> body = Engine::JsonDocument::Parse(errorBody);
  if (!body || !body->Root().is_object()) return;
  Engine::JsonNode::Lookup code = body->Root().Find("code");
  if (!code) return;
  if (code.value.is_string()) {
    ShowFailure(std::string(code.value.String()));
  } else if (code.value.is_number()) {
    // The cast to an integer gives text without decimals, so a numeric 7 and the string "7"
    // compare alike in ShowFailure.
    ShowFailure(std::to_string(static_cast<std::int64_t>(code.value.Number())));
  }
}

// Despite its name this turns the colliders off for a guest and on in the other modes.
void MiboTownBarrierGate::ActivateMyCollider() { SetCollidersEnabled(!ShouldDeactivateCollider()); }

void MiboTownBarrierGate::DeactivateMyColliderWhenGuestMode() {
  if (InMode(SessionManager::SessionMode::Guest)) SetCollidersEnabled(false);
}

// Runs on every loaded session scene; in modes other than host the colliders stay as they are.
void MiboTownBarrierGate::DeactivateMyColliderWhenHostMode() {
  if (InMode(SessionManager::SessionMode::Host)) SetCollidersEnabled(false);
}

}  // namespace Plimora
