// PlimoraUITownSignPopup: the popup of a town sign: its title and body as fields for the owner, or
// as texts for a reader. The owner's confirm is pressable only with both filled in. Owned by its
// GameObject on the popup canvas; main thread only.
#pragma once

#include <cstdint>
#include <string>

#include "engine/core/Event.h"
#include "engine/core/GameObject.h"
#include "engine/core/Ref.h"
#include "engine/ui/Button.h"
#include "engine/ui/InputField.h"
#include "engine/ui/Text.h"
#include "plimora/ui/PlimoraUIConfirmPopup.h"

namespace Plimora {

class PlimoraUITownSignPopup : public UI::PlimoraUIConfirmPopup {
 public:
  static constexpr const char* kPopupName = "TownSignPopup";
  static constexpr const char* kBlueprintPath = "_Local/Blueprints/UI/Popup/TownSignPopup";
  enum class Modes : std::int32_t { Input = 0, View = 1 };

  // Set on the template.
  Engine::Ref<Engine::GameObject> _input;
  Engine::Ref<Engine::InputField> _inputTitle;
  Engine::Ref<Engine::InputField> _inputContent;
  Engine::Ref<Engine::Button> _inputConfirmButton;
  Engine::Ref<Engine::GameObject> _view;
  // Other users' text: the template shows it with rich text off.
  Engine::Ref<Engine::Text> _viewTitle;
  Engine::Ref<Engine::Text> _viewContent;
  Engine::Ref<Engine::Button> _viewConfirmButton;

  PlimoraUITownSignPopup() = default;
  PlimoraUITownSignPopup(const PlimoraUITownSignPopup& other);

  Modes currentMode() const { return _currentMode; }
  std::string InputTitleText() const { return _inputTitle ? _inputTitle->text() : std::string(); }
  std::string InputContentText() const { return _inputContent ? _inputContent->text() : std::string(); }

  void Init(Modes mode, const std::string& title, const std::string& content);
  void UpdateContent(const std::string& content);

  void OnEnable() override;
  void OnDisable() override;

  static void RegisterTemplate();

 private:
  Modes _currentMode = Modes::Input;
  Engine::EventHandle _titleHandle = 0, _contentHandle = 0, _inputConfirmHandle = 0, _viewConfirmHandle = 0;
};

}  // namespace Plimora
