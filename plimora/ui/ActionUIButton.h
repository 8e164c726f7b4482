// ActionUIButton: one named button of the overlay's action-button strip: the clickable button, the
// icon image, and the listeners the strip added for callers, each action at most once. Owned by its
// GameObject under the strip; main thread only.
#pragma once

#include <memory>
#include <vector>

#include "engine/core/Behaviour.h"
#include "engine/core/Ref.h"
#include "engine/render/Sprite.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "plimora/ui/ActionUIButtonGuideHandler.h"
#include "plimora/ui/UIAction.h"

namespace Plimora::UI {

class ActionUIButton : public Engine::Behaviour {
 public:
  // Set on the template.
  Engine::Ref<Engine::Button> button;
  Engine::Ref<Engine::Image> buttonImage;
  Engine::Ref<ActionUIButtonGuideHandler> _guideHandler;

  ActionUIButton() = default;
  // A copy starts without the listeners of the original.
  ActionUIButton(const ActionUIButton& other)
      : Engine::Behaviour(other),
        button(other.button),
        buttonImage(other.buttonImage),
        _guideHandler(other._guideHandler) {}

  Engine::Button* Button() const { return button.get(); }
  // The speech bubble; null on a template without one.
  ActionUIButtonGuideHandler* GuideHandler() const { return _guideHandler.get(); }
  std::shared_ptr<Engine::Sprite> Sprite() const { return buttonImage ? buttonImage->sprite() : nullptr; }
  void SetSprite(std::shared_ptr<Engine::Sprite> sprite) {
    if (buttonImage) buttonImage->SetSprite(std::move(sprite));
  }

  // Adds the action to the clicks unless it is there already: one click runs it once.
  void AddListener(const UIAction& action);
  void RemoveListener(const UIAction& action);
  bool HasListener(const UIAction& action) const;

 private:
  UIActionList _listeners;
  std::vector<const void*> _listenerIds;
};

}  // namespace Plimora::UI
