// ZurIduzBotBtn: the campus HUD's park-bot button, a canvas of its own kept across the campus's
// scene loads, placed by the user's controller layout each time it is shown. Made by the campus hub
// from "Blueprints/UI/Canvas/ParkBotBtn"; owned by its GameObject; main thread only.
#pragma once

#include <cstdint>

#include "engine/core/Behaviour.h"
#include "engine/core/GameObject.h"
#include "engine/core/Ref.h"
#include "engine/math/Vector2.h"

namespace Plimora {

class ZurIduzBotBtn : public Engine::Behaviour {
 public:
  static constexpr const char* kTemplate = "Blueprints/UI/Canvas/ParkBotBtn";

  // Set in the template.
  Engine::Ref<Engine::GameObject> _btnObj;

  ZurIduzBotBtn() = default;
  ZurIduzBotBtn(const ZurIduzBotBtn& other) = default;

  bool IsShown() const { return _btnObj && _btnObj->activeSelf(); }
  void Show();
  void Hide();
  void RefreshPosition();
  // The button's anchored position for a controller layout; an unknown one takes the first's.
  static Engine::Vector2 PositionFor(std::int32_t controllerType);

  static void BuildTemplate(Engine::GameObject& root);
};

}  // namespace Plimora
