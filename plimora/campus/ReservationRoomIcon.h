// ReservationRoomIcon: one meeting room on the detail map's module plan: its number, in the highlight
// colour when it is the chosen room. Made from the template kTemplate and pooled by the detail map;
// owned by its GameObject; main thread only.
#pragma once

#include <string>

#include "engine/core/Behaviour.h"
#include "engine/core/Ref.h"
#include "engine/math/Color.h"
#include "engine/math/Vector2.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"

namespace Engine {
class GameObject;
}

namespace Plimora {

class ReservationRoomIcon : public Engine::Behaviour {
 public:
  static constexpr const char* kTemplate = "Blueprints/UI/MeetingRoomIcon";

  // ---- set on the template ----
  Engine::Ref<Engine::Text> _roomNoText;
  Engine::Ref<Engine::Image> _iconBG;
  Engine::Color _targetBGColor = Engine::Color::white();
  Engine::Color _normalBGColor = Engine::Color::white();

  ReservationRoomIcon() = default;
  ReservationRoomIcon(const ReservationRoomIcon& other) = default;

  bool IsInit() const { return _isInit; }

  void Init(bool isTarget, const std::string& roomNo, Engine::Vector2 pos);
  void InActive();

  static void BuildTemplate(Engine::GameObject& root);

 private:
  Engine::Ref<Engine::RectTransform> _rectTransform;
  bool _isInit = false;
};

}  // namespace Plimora
