// MiboTownBarrierGate: the gate that closes one of the town's four zones: a trigger volume with an
// invisible wall and cloud, lock and bridge effects. In the own town, walking into a locked gate
// offers its zone through the builder NPC; a confirmed purchase saves the town's open zones and, once
// the backend took it, opens the gate. The town scene locks and opens it from the saved flags. One
// purchase runs at a time in the town. Owned by its GameObject, under the town's gate manager; main
// thread only.
//
//   if (MiboTownBarrierGate* gate = manager->Item(index)) gate->Unlock(true);
#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "engine/anim/Animator.h"
#include "engine/async/Task.h"
#include "engine/core/Event.h"
#include "engine/core/Ref.h"
#include "engine/physics/BoxCollider.h"
#include "plimora/world/TriggerArea.h"

namespace Plimora {

class MiboTownBarrierGateManager;
class NPCDialogUI;

class MiboTownBarrierGate : public TriggerArea {
 public:
  enum class BarrierGateNo : std::int32_t { GATE1 = 0, GATE2 = 1, GATE3 = 2, GATE4 = 3 };

  static constexpr const char* kBuilderNpc = "BuildNPC";
  static constexpr const char* kPriceFormat = "{0} W코인을 소진하면 확장이 가능합니다.";
  static constexpr const char* kNotEnoughCoins = "W코인이 부족합니다";
  static constexpr const char* kNotYetPurchasable = "아직 이 공간을 구매할 수 없어요!";
  static constexpr const char* kNotEnoughCoinsCode = "11151";
  static constexpr const char* kNotYetPurchasableCode = "10617";
  static inline const int CLOUDE_START = Engine::Animator::StringToHash("CloudeStart");
  static inline const int CLOUDE_FADE = Engine::Animator::StringToHash("fade");

  // Set in the scene; each may be absent.
  BarrierGateNo _barrierGateNo = BarrierGateNo::GATE1;
  Engine::Ref<Engine::BoxCollider> _wallCollider;
  Engine::Ref<Engine::Animator> _cloudeFX;
  std::vector<Engine::Ref<Engine::Animator>> _lockersFX;
  std::vector<Engine::Ref<Engine::Animator>> _bridgeFX;
  std::int32_t rewardMCoin = 0;

  MiboTownBarrierGate() = default;
  MiboTownBarrierGate(const MiboTownBarrierGate& other) = default;

  static std::string BarrierGateMessage(BarrierGateNo gateNo);

  bool IsUnlocked() const { return _isUnlocked; }
  bool IsInitialized() const { return isInitialized; }
  // The gate's place in its manager's list, -1 when it is in none.
  std::int32_t Index() const { return _index; }
  NPCDialogUI* DialogUI() const;
  // True while a purchase of any gate awaits the backend.
  static bool IsPurchasing() { return _isPurchasing; }

  // Once: wakes the gate locked and listens to its volume.
  void Init();
  // buy: the opening follows a purchase, so the cloud always fades.
  void Unlock(bool buy);
  void Lock();
  void AreaEnter();
  void AreaExit();
  void ShowBuyAreaUI();
  // Runs the purchase unless one is running.
  void TryUnlockZone();
  // A failure body {"code": ...} as the purchase's failure takes it.
  void HandleUnLockZoneError(const std::string& errorBody);
  void ActivateMyCollider();
  void DeactivateMyColliderWhenGuestMode();
  void DeactivateMyColliderWhenHostMode();

  void Awake() override;
  void OnDestroy() override;

 private:
  static Engine::Task<> Purchase(Engine::Ref<MiboTownBarrierGate> self);
  static bool ShouldDeactivateCollider();
  void ResolveManager();
  void StartCloud();
  void ShowFailure(const std::string& code);
  void SetCollidersEnabled(bool enabled);
  std::vector<Engine::Animator*> CloudAnimators() const;

  static inline bool _isPurchasing = false;
  bool _isUnlocked = false;
  bool isInitialized = false;
  std::vector<Engine::Ref<Engine::BoxCollider>> _colliders;
  Engine::Ref<NPCDialogUI> _dialogUI;
  Engine::Ref<MiboTownBarrierGateManager> _manager;
  std::int32_t _index = -1;
  Engine::EventHandle _guestListener = 0;
  Engine::EventHandle _hostListener = 0;
};

}  // namespace Plimora
