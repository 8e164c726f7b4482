// MiboTogetherRegisterRoomPanel: the page of the together-room list where the user names a meeting
// and announces it; the town must be public first, which it offers to do. Owned by its GameObject
// inside the list panel; main thread only.
#pragma once

#include <string>

#include "engine/async/Task.h"
#include "engine/core/Behaviour.h"
#include "engine/core/Ref.h"
#include "engine/ui/Button.h"
#include "engine/ui/InputField.h"

namespace Plimora {

class MiboTogetherRegisterRoomPanel : public Engine::Behaviour {
 public:
  static constexpr const char* kMustOpenTown = "웬들 모임 등록을 위해\n타운 공개를 해야합니다.";
  static constexpr const char* kOpenTownAndRegister = "타운 공개 및 모임을 등록하시겠습니까?";
  static constexpr const char* kRegistered = "웬들 모임이 등록되었습니다.";
  static constexpr const char* kRegisterFailed = "웬들 모임 등록에 실패하였습니다.";

  // Set on the template.
  Engine::Ref<Engine::Button> _confirmButton;
  Engine::Ref<Engine::InputField> _generateInputField;

  MiboTogetherRegisterRoomPanel() = default;
  MiboTogetherRegisterRoomPanel(const MiboTogetherRegisterRoomPanel& other) = default;

  void OnInputFieldValueChanged(const std::string& text);
  void OnBackButtonClicked();
  // Starts the registration; returns at once.
  void OnConfirmButtonClicked();
  Engine::Task<> GenerateRoom();

  void Awake() override;
  void OnEnable() override;
  void OnDisable() override;

 private:
  static Engine::Task<> Register(Engine::Ref<MiboTogetherRegisterRoomPanel> self);
  static Engine::Task<> OpenTownThenGenerate(Engine::Ref<MiboTogetherRegisterRoomPanel> self);
  std::string RoomName() const { return _generateInputField ? _generateInputField->text() : std::string(); }

  Engine::EventHandle confirmListener_ = 0;
};

}  // namespace Plimora
