// ZurIduzProp: the campus door standing as a prop in the user's town. Walking through the door
// stores where the player stood as the town return pose and moves to the campus's outdoor grounds;
// a multi-session refuses with a popup. Education towns have no campus entry. While the town editor
// edits the prop, the door follows it. Owned by its GameObject; main thread only.
#pragma once

#include "engine/core/Event.h"
#include "engine/core/GameObject.h"
#include "engine/core/Ref.h"
#include "plimora/campus/ZurIduz.h"
#include "plimora/world/SceneChangeArea.h"
#include "plimora/world/SpawnSetting.h"

namespace Plimora {

class ZurIduzProp : public ZurIduz {
 public:
  static constexpr const char* kMultiSessionRefusal = "멀티세션 상태에서는\n입장하실 수 없습니다.";
  static constexpr const char* kTemplate = "Blueprints/Places/ZurIduzProp";

  // ---- set in the template ----
  Engine::Ref<SceneChangeArea> _zurIduzDoor;
  Engine::Ref<SpawnSetting> _returnSpawn;

  ZurIduzProp() = default;
  ZurIduzProp(const ZurIduzProp& other) : ZurIduz(other), _zurIduzDoor(other._zurIduzDoor), _returnSpawn(other._returnSpawn) {}

  bool ShouldShowParkBotButton() const override { return false; }

  void MoveToZurIduz();
  void OnStartEdit();
  void OnFinishEdit();

  void Start() override;
  void OnDestroy() override;

  static void BuildTemplate(Engine::GameObject& root);

 private:
  Engine::EventHandle _doorHandle = 0;
  Engine::EventHandle _startEditHandle = 0;
  Engine::EventHandle _finishEditHandle = 0;
};

}  // namespace Plimora
