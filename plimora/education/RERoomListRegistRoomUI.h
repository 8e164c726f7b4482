// RERoomListRegistRoomUI: the teacher's new-class page: the class's name, then a pick among the
// teacher's education towns creates the class and starts it; a failed creation leaves the town list
// open for another pick. Owned by its GameObject inside the class list panel; main thread only.
#pragma once

#include "engine/async/Task.h"
#include "engine/core/Behaviour.h"
#include "engine/core/GameObject.h"
#include "engine/core/Ref.h"
#include "plimora/ui/PlimoraTextInputUI.h"

namespace Plimora {

class RERoomListManagerUI;
class RESelectTownCellUI;

class RERoomListRegistRoomUI : public Engine::Behaviour {
 public:
  static constexpr const char* kPickCaption = "이동하기";

  // Set on the template.
  Engine::Ref<Engine::GameObject> _roomNameInputPanel;
  Engine::Ref<UI::PlimoraTextInputUI> _roomNameTextInput;

  RERoomListRegistRoomUI() = default;
  RERoomListRegistRoomUI(const RERoomListRegistRoomUI& other)
      : Engine::Behaviour(other), _roomNameInputPanel(other._roomNameInputPanel),
        _roomNameTextInput(other._roomNameTextInput) {}

  void Awake() override;

  // Bound on the template.
  void OnClickedRoomNameInputConfirmButton();
  void OnClickedBackButton() { CloseUI(); }
  // The town list's pick: creates the class on that town.
  Engine::Task<> OnTownCellSelected(RESelectTownCellUI* selectedCell);
  // The name back to its first text, and the page hidden.
  void CloseUI();

 private:
  static Engine::Task<> CreateClass(Engine::Ref<RERoomListRegistRoomUI> self, std::string className, std::int32_t town);

  Engine::Ref<RERoomListManagerUI> _roomListManagerUI;
};

}  // namespace Plimora
