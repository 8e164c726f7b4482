/*
 * Keeps the coin balance shown by the counters in step with the backend. Every reload goes through
 * LoadUserPointDataAsync, which writes the answer to all live counters, not just the one that
 * asked. AddPoint sends a usage and, once it is accepted, goes on to UpdatePoint, which reloads
 * and plays the effect if the balance grew. The coroutines hold a Ref to the counter and check it
 * after each wait, because the counter may be destroyed meanwhile.
 */
#include "plimora/games/UserPoint.h"

#include <optional>
#include <utility>

#include "engine/assets/Blueprints.h"
#include "engine/core/Objects.h"
#include "engine/ui/RectTransform.h"
#include "plimora/avatar/Avatar.h"
#include "plimora/avatar/Player.h"
#include "plimora/backend/CoinRecords.h"
#include "plimora/backend/MiboNetworkManager.h"
#include "plimora/backend/NetworkManager.h"
#include "plimora/core/Client.h"
#include "plimora/games/GamesBlueprints.h"
#include "plimora/games/MCoinHistoryUI.h"
#include "plimora/ui/PlimoraUIConfirmPopup.h"
#include "plimora/ui/PlimoraUIManager.h"

namespace Plimora {
namespace {

constexpr int kCustomizingSortingOrder = 20;
constexpr Engine::Vector2 kCustomizingPosition{-186, -48};
constexpr Engine::Vector2 kOriginPosition{-60, -48};

// Blueprint templates live under the holder and are found by the object search like real counters,
// so they have to be told apart by their parent.
bool IsCounterTemplate(const UserPoint* counter) {
  return counter->transform()->IsChildOf(Engine::Blueprints::holder());
}

// Every counter of the loaded scenes, inactive ones included; templates are not counters.
std::vector<UserPoint*> LiveCounters() {
  std::vector<UserPoint*> live;
  for (UserPoint* counter : Engine::FindObjectsOfType<UserPoint>(true))
    if (!IsCounterTemplate(counter)) live.push_back(counter);
  return live;
}

void SetCounterPosition(UserPoint& counter, Engine::Vector2 position) {
  if (Engine::RectTransform* rect = Engine::RectTransform::Of(counter.transform())) rect->SetAnchoredPosition(position);
}

}  // namespace

UserPoint* UserPoint::Instance() {
  if (_instance) return _instance.get();
  // The first pass sees active counters only and the second adds inactive ones, so an inactive
  // counter is taken only when no active one exists.
  for (bool includeInactive : {false, true})
    for (UserPoint* counter : Engine::FindObjectsOfType<UserPoint>(includeInactive))
      if (!IsCounterTemplate(counter)) return (_instance = counter).get();
  return nullptr;
}

void UserPoint::Awake() {
  _rootCanvas = GetComponentInParent<Engine::Canvas>(true);
  // Remembered before anything lifts the canvas; OnSetOriginPosition returns to this order.
  if (_rootCanvas) _rootCanvasOriginSortingOrder = _rootCanvas->sortingOrder();
  Network::NetworkManager* callbacks = Network::NetworkManager::Instance();
  if (callbacks->IsSignIn()) {
    LoadUserPointData();
  } else {
    // Before sign-in the load waits for the event. The handle is kept so that OnDestroy can remove
    // the listener.
    _signInHandle = callbacks->OnSigninEvent.Add([self = Engine::Ref<UserPoint>(this)] {
      if (self) self->LoadUserPointData();
    });
  }
}

void UserPoint::OnDestroy() {
  if (_signInHandle != 0)
    if (Network::NetworkManager* callbacks = Network::NetworkManager::GetInstance())
      callbacks->OnSigninEvent.Remove(_signInHandle);
  _signInHandle = 0;
  // Another counter's destruction leaves the cached one in place.
  if (_instance.get() == this) _instance = nullptr;
}

void UserPoint::LoadUserPointData() { LoadUserPointDataAsync().Forget(); }

Engine::Task<> UserPoint::LoadUserPointDataAsync() {
  Engine::Ref<UserPoint> self(this);
  auto fetch = Network::MiboNetworkManager::Instance().GetMCoin();
  std::optional<Network::MCoin> coins = co_await std::move(fetch);
  // A failed request ends here, before any counter is touched.
  if (!coins) co_return;
  if (self) self->SetPoint(coins->userMCoin);
  // If the asking counter is gone, self.get() is null and the remaining counters still get the
  // balance.
  for (UserPoint* counter : LiveCounters())
    if (counter != self.get()) counter->SetPoint(coins->userMCoin);
}

void UserPoint::UpdatePoint(bool coinEffect) {
  if (!coinEffect) {
    LoadUserPointData();
    return;
  }
  RunUpdatePoint(Engine::Ref<UserPoint>(this), true).Forget();
}

Engine::Task<> UserPoint::RunUpdatePoint(Engine::Ref<UserPoint> self, bool coinEffect) {
  // Read before the reload overwrites it: from 100 to 150 plays the effect, from 100 to 70 or an
  // unchanged 100 does not.
  const std::int32_t before = self->_currentPoint;
  co_await self->LoadUserPointDataAsync();
  if (self && coinEffect && self->_currentPoint > before) self->PlayCoinEffect();
}

void UserPoint::AddPoint(std::string usageTypeCode, std::string usageName) {
  RunAddPoint(Engine::Ref<UserPoint>(this), std::move(usageTypeCode), std::move(usageName)).Forget();
}

Engine::Task<> UserPoint::RunAddPoint(Engine::Ref<UserPoint> self, std::string usageTypeCode, std::string usageName) {
  auto use = Network::MiboNetworkManager::Instance().GetOrUseMCoin(std::move(usageName), std::move(usageTypeCode));
  std::optional<Network::MCoin> answer = co_await std::move(use);
  // The answer's own balance is not shown; the reload fetches it, so that the growth can be
  // measured against the old value.
  if (answer && self) self->UpdatePoint(true);
}

void UserPoint::SetPoint(std::int32_t mcoin) {
  _currentPoint = mcoin;
  if (_textPoint) _textPoint->SetText(FormatPoint(mcoin));
}

void UserPoint::PlayCoinEffect() {
  Client* client = Client::GetInstance();
  if (!client || !client->Player()) return;
  const Engine::GameObject* effect = Engine::Blueprints::Get(kCoinEffectPath);
  if (!effect) {
    Engine::Debug::LogWarning(std::string("UserPoint: no coin effect template at ") + kCoinEffectPath);
    return;
  }
  Engine::Transform* parent = client->Player()->transform();
  // The player's own transform serves as parent while there is no avatar.
  if (Avatar* avatar = client->Player()->CurrentAvatar()) parent = avatar->transform();
  Engine::GameObject* coins = Engine::Instantiate(effect, parent, false);
  coins->transform()->SetLocalPosition({0, -2, 0});
  coins->transform()->SetLocalRotation(Engine::Quaternion::Euler(0, 90, 0));
  coins->transform()->SetLocalScale({1, 1, 1});
  Engine::Destroy(coins, GamesBlueprints::kCoinEffectSeconds + 1.5f);  // the last coins have landed
}

void UserPoint::OnClickUserPointUI() {
  Network::NetworkManager::Instance()->CreateUserMenuUsage(kMCoinMenuCode);
  // The history gets the balance held now, without a new request.
  if (auto* history = UI::PlimoraUIManager::Instance().RequestGetUI<MCoinHistoryUI>(true))
    history->SetCurrentPoint(_currentPoint);
}

void UserPoint::OnSetCustomizingPosition() {
  if (_rootCanvas) _rootCanvas->SetSortingOrder(kCustomizingSortingOrder);
  SetCounterPosition(*this, kCustomizingPosition);
}

void UserPoint::OnSetOriginPosition() {
  if (_rootCanvas) _rootCanvas->SetSortingOrder(_rootCanvasOriginSortingOrder);
  // The position returns to a fixed constant, unlike the sorting order, which was saved in Awake.
  SetCounterPosition(*this, kOriginPosition);
}

void UserPoint::ShowPointWarningPopup() {
  auto* popup = dynamic_cast<UI::PlimoraUIConfirmPopup*>(
      UI::PlimoraUIManager::Instance().RequestGetPopup(kPointWarningPopupName));
  if (!popup) return;
  // The popup may outlive the counter, so confirming then opens nothing.
  popup->AddConfirmButtonClicked([self = Engine::Ref<UserPoint>(this)] {
    if (self) self->OnClickUserPointUI();
  });
  popup->Show();
}

std::string UserPoint::FormatPoint(std::int32_t point) {
  // Widened to 64 bits before negating, because the smallest 32-bit value has no positive
  // counterpart in 32 bits.
  const std::string digits = std::to_string(point < 0 ? -static_cast<std::int64_t>(point) : point);
  std::string out = point < 0 ? "-" : "";
  for (std::size_t i = 0; i < digits.size(); ++i) {
    // A comma goes before a digit when the digits left, itself included, are a multiple of three:
    // for "1234567" that is at i = 1 (6 left) and i = 4 (3 left), giving "1,234,567". The i > 0
    // check keeps "999" from starting with a comma.
    if (i > 0 && (digits.size() - i) % 3 == 0) out.push_back(',');
    out.push_back(digits[i]);
  }
  return out;
}

}  // namespace Plimora
