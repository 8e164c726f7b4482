// SecretRoomCanvas: the secret lobby's overlay: the buttons that open or close the room the player
// stands at and open a room's talk, the creation panel, the talk panel with its comment input and
// report panel, and the report and delete popups. One at a time, made from the template kTemplate by
// the lobby when it starts and gone with the lobby's scene. Owned by its GameObject; main thread only.
#pragma once

#include "engine/core/Behaviour.h"
#include "engine/core/GameObject.h"
#include "engine/core/Ref.h"
#include "engine/ui/Button.h"

namespace Plimora {

class SecretRoomCreate;
class SecretTalkComment;
class SecretTalkReport;
class SecretTalkUI;
class ZurIduzSecretRoom;

class SecretRoomCanvas : public Engine::Behaviour {
 public:
  static constexpr const char* kTemplate = "Blueprints/UI/Canvas/SecretRoomCanvas";

  // ---- set on the template ----
  Engine::Ref<SecretRoomCreate> secretRoomCreate;
  Engine::Ref<SecretTalkUI> secretTalkUI;
  Engine::Ref<SecretTalkComment> secretTalkComment;
  Engine::Ref<SecretTalkReport> secretTalkReport;
  Engine::Ref<Engine::GameObject> reportPopup;
  Engine::Ref<Engine::GameObject> deletePopup;
  Engine::Ref<Engine::Button> roomCreateBtn;
  Engine::Ref<Engine::Button> roomDeleteBtn;
  Engine::Ref<Engine::Button> secretTalkBtn;

  SecretRoomCanvas() = default;
  SecretRoomCanvas(const SecretRoomCanvas& other) = default;

  static SecretRoomCanvas* Instance() { return _instance.get(); }
  // The canvas, made from the shipped template when there is none; null when the bundle lacks it.
  static SecretRoomCanvas* Make();

  void Open_SecretRoomCreate(int roomNo);
  void Open_SecretTalkUI(ZurIduzSecretRoom* room);

  void Awake() override;
  void OnDestroy() override;

  // The canvas and the talk cell.
  static void RegisterTemplates();

 private:
  static void BuildTemplate(Engine::GameObject& root);
  static inline Engine::Ref<SecretRoomCanvas> _instance;
};

}  // namespace Plimora
