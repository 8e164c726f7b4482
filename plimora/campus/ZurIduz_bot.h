// ZurIduz_bot: the park bot, a guide character standing in the campus scenes. Something coming
// within its trigger sphere shows its call image; touching the image opens the hub's side menu with
// the bot's own camera on it, the player's body and board hidden from that view until the menu
// closes. Made from "Blueprints/ZurIduz/ParkBot"; owned by its GameObject; main thread only.
#pragma once

#include <vector>

#include "engine/core/Behaviour.h"
#include "engine/core/GameObject.h"
#include "engine/core/Ref.h"
#include "engine/physics/Collider.h"
#include "engine/physics/ITriggerHandler.h"
#include "engine/ui/Button.h"

namespace Plimora {

class ZurIduz_bot : public Engine::Behaviour, public Engine::ITriggerHandler {
 public:
  static constexpr const char* kTemplate = "Blueprints/ZurIduz/ParkBot";
  // The radius of the bot's trigger sphere.
  static constexpr float _viewDistance = 8.0f;

  // Set in the template.
  Engine::Ref<Engine::Button> _callImageBtn;
  Engine::Ref<Engine::GameObject> _findTextImage;
  Engine::Ref<Engine::GameObject> _botViewCamera;

  ZurIduz_bot() = default;
  ZurIduz_bot(const ZurIduz_bot& other)
      : Engine::Behaviour(other),
        _callImageBtn(other._callImageBtn),
        _findTextImage(other._findTextImage),
        _botViewCamera(other._botViewCamera) {}

  bool IsCallImageShown() const { return _callImageBtn && _callImageBtn->gameObject()->activeSelf(); }
  bool FacesCamera() const { return _faceCamera; }

  void OnClickParkBotBtn();
  // Back as it stood before its menu opened.
  void ParkBotInit();

  void Awake() override;
  void LateUpdate() override;
  void OnTriggerEnter(Engine::Collider& other) override;
  void OnTriggerExit(Engine::Collider& other) override;

  static void BuildTemplate(Engine::GameObject& root);

 private:
  void ShowCallImage(bool show);
  Engine::Transform* CallImageParent() const;
  // The player's body and the board under it, hidden while the bot's camera looks.
  static void ShowPlayerBody(bool show);

  // What is inside the sphere now: the image stays while anything is.
  std::vector<Engine::Ref<Engine::Collider>> _inside;
  bool _faceCamera = true;
};

}  // namespace Plimora
