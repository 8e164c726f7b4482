// CustomToggle: a two-button switch whose bar slides under the selected side; side 0 is off, side 1
// on. The buttons' clicks are bound to OnButton0Clicked and OnButton1Clicked in the template. Owned
// by its GameObject; main thread only.
#pragma once

#include "engine/core/Behaviour.h"
#include "engine/core/Event.h"
#include "engine/core/Ref.h"
#include "engine/math/Color.h"
#include "engine/math/Vector2.h"
#include "engine/ui/Button.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"

namespace Plimora::UI {

class CustomToggle : public Engine::Behaviour {
 public:
  static constexpr float BAR_ANIM_PLAY_TIME = 0.1f;

  // Set on the template.
  Engine::Ref<Engine::RectTransform> _toggleBar;
  Engine::Ref<Engine::Button> _button0;
  Engine::Ref<Engine::Button> _button1;
  Engine::Vector2 _targetPos0;
  Engine::Vector2 _targetPos1;
  Engine::Color _offTextColor = Engine::Color::gray();
  Engine::Color _onTextColor = Engine::Color::white();

  Engine::Event<> OnClickButton0;
  Engine::Event<> OnClickButton1;

  CustomToggle() = default;
  CustomToggle(const CustomToggle& other) = default;

  bool IsOn() const { return _isOn; }
  Engine::Button* Button0() const { return _button0.get(); }
  Engine::Button* Button1() const { return _button1.get(); }

  // Side 0 at once, without a slide; raises OnClickButton0.
  void Reset();
  void OnButton0Clicked();
  void OnButton1Clicked();
  void SetButtonTextColor(bool isOn);

  void Awake() override;

 private:
  Engine::Routine Slide(bool toOn);

  bool _isOn = false;
  Engine::Ref<Engine::Text> _button0Text;
  Engine::Ref<Engine::Text> _button1Text;
};

}  // namespace Plimora::UI
