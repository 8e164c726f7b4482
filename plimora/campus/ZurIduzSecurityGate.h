// ZurIduzSecurityGate: the gate at the campus building's entrance: coming near it closes it, then
// opens it for an employee (a user with an organisation) and shows its guide to everyone else.
// Owned by its GameObject; main thread only.
#pragma once

#include "engine/core/Behaviour.h"
#include "engine/core/Event.h"
#include "engine/core/GameObject.h"
#include "engine/core/Ref.h"
#include "engine/physics/BoxCollider.h"
#include "plimora/lobby/GuideUI.h"
#include "plimora/world/TriggerArea.h"

namespace Plimora {

class ZurIduzSecurityGate : public Engine::Behaviour {
 public:
  static constexpr const char* kTemplate = "Blueprints/ZurIduz/SecurityGate";
  static constexpr const char* kGuideText = "R&D Park 임직원만 출입할 수 있습니다.";

  // ---- set in the template ----
  Engine::Ref<Engine::BoxCollider> _securityCol;
  Engine::Ref<GuideUI> _guideUI;
  // The approach trigger the gate listens to.
  Engine::Ref<TriggerArea> _approachArea;

  ZurIduzSecurityGate() = default;
  ZurIduzSecurityGate(const ZurIduzSecurityGate& other)
      : Engine::Behaviour(other), _securityCol(other._securityCol), _guideUI(other._guideUI), _approachArea(other._approachArea) {}

  bool IsClosed() const { return _securityCol && _securityCol->enabled(); }

  void OnEnterSecutiyGate();
  void EnterSecurtiyGate();
  void ActiveSecurity();
  void DeActiveSecurity();

  void Awake() override;
  void OnDestroy() override;

  static void BuildTemplate(Engine::GameObject& root);

 private:
  Engine::EventHandle _approachHandle = 0;
};

}  // namespace Plimora
