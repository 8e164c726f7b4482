// GroundNameSetUI: the name input of the ground settings panel: its confirm button is usable for
// any text that is not empty; confirming names the plot and saves the town. Owned by its GameObject
// inside the panel; main thread only.
#pragma once

#include <functional>
#include <string>

#include "engine/async/Task.h"
#include "engine/core/Behaviour.h"
#include "engine/core/Ref.h"
#include "engine/ui/Button.h"
#include "engine/ui/InputField.h"

namespace Plimora {

class MiboGround;

class GroundNameSetUI : public Engine::Behaviour {
 public:
  static constexpr const char* kNameFailed = "이름 설정에 실패하였습니다\n 다시 한번 시도해보세요.";

  // Set on the template.
  Engine::Ref<Engine::InputField> _nameField;
  Engine::Ref<Engine::Button> _confirmBtn;

  Engine::Ref<MiboGround> _targetGround;
  std::function<void()> _onFinishNameSet;

  GroundNameSetUI() = default;
  GroundNameSetUI(const GroundNameSetUI& other) = default;

  void StartGroundNameSetUI(MiboGround* ground, std::function<void()> onFinish);
  void OnClickConfirmBtn();
  void OnClickBackBtn();
  void UpdateInputField(const std::string& text);

  void Update() override;

 private:
  static Engine::Task<> Confirm(Engine::Ref<GroundNameSetUI> self);
  void Finish();

  // A second tap while the town saves sends no second save.
  bool _isConfirming = false;
};

}  // namespace Plimora
