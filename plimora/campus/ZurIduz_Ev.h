// ZurIduz_Ev: an elevator door of a campus scene: walking into it opens the campus canvas's
// elevator panel. Owned by its GameObject, beside its trigger collider; main thread only.
#pragma once

#include "engine/core/Event.h"
#include "engine/core/GameObject.h"
#include "plimora/world/TriggerArea.h"

namespace Plimora {

class ZurIduz_Ev : public TriggerArea {
 public:
  static constexpr const char* kTemplate = "Blueprints/ZurIduz/Elevator";

  ZurIduz_Ev() = default;
  ZurIduz_Ev(const ZurIduz_Ev& other) : TriggerArea(other) {}

  void Awake() override;
  void OnDestroy() override;

  static void BuildTemplate(Engine::GameObject& root);

 private:
  Engine::EventHandle _enterHandle = 0;
};

}  // namespace Plimora
