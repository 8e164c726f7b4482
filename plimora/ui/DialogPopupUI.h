// DialogPopupUI: a speech-style dialog box (speaker, text, an optional button) made by its callers
// from the template "Blueprints/UI/DialogPopupUI" and removed by them; the guide character's
// welcome line and the pets' messages use it. Owned by its GameObject; main thread only.
//
//   auto* dialog = Engine::Instantiate(Engine::Resources::Load<DialogPopupUI>(DialogPopupUI::kBlueprint), canvas);
//   dialog->Init(1280, 126, "님비", "어서 와!", false, "", {});
#pragma once

#include <string>

#include "engine/core/Behaviour.h"
#include "engine/core/Ref.h"
#include "engine/ui/Button.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "plimora/ui/NotificationPanel.h"
#include "plimora/ui/UIAction.h"

namespace Plimora::UI {

class DialogPopupUI : public Engine::Behaviour {
 public:
  static constexpr const char* kBlueprint = "Blueprints/UI/DialogPopupUI";

  // Parts set on the template.
  Engine::Ref<Engine::Text> _name;
  Engine::Ref<Engine::Text> _content;
  Engine::Ref<Engine::Button> _button;
  Engine::Ref<Engine::Text> _buttonText;
  Engine::Ref<Engine::Button> _panelButton;

  DialogPopupUI() = default;
  DialogPopupUI(const DialogPopupUI& other) = default;

  // Sizes and fills the box and starts its open movement. With a button and an action, a click
  // runs the action and then closes the box; a button without an action does nothing.
  void Init(float width, float height, const std::string& name, const std::string& content, bool useButton,
            const std::string& buttonText, const UIAction& action);
  // Starts the panel's own close timer.
  void StartTimer();

  Engine::Button* PanelButton() const { return _panelButton.get(); }
  NotificationPanel* NotificationMng() const { return _notificationManager.get(); }

 private:
  Engine::Ref<NotificationPanel> _notificationManager;
  Engine::Ref<Engine::RectTransform> _rectTransform;
};

}  // namespace Plimora::UI
