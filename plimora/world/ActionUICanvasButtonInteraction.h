// ActionUICanvasButtonInteraction: an interaction whose button is a named button of the overlay's
// action strip ("Buy", "Watch", "Dwellprint"...); the name picks the icon and template from the
// action-button data. Subclasses decide where the button shows. Owned by its GameObject; main thread.
#pragma once

#include <memory>
#include <string>

#include "engine/core/Ref.h"
#include "engine/render/Sprite.h"
#include "plimora/ui/ActionUI.h"
#include "plimora/ui/UIAction.h"
#include "plimora/world/WorldCanvasButtonInteraction.h"

namespace Plimora {

class ActionUICanvasButtonInteraction : public WorldCanvasButtonInteraction {
 public:
  ActionUICanvasButtonInteraction() = default;
  ActionUICanvasButtonInteraction(const ActionUICanvasButtonInteraction& other)
      : WorldCanvasButtonInteraction(other) {}

  virtual std::string actionButtonName() const = 0;
  // The data's icon, else the skin's picture of the name; none for an empty name or neither.
  std::shared_ptr<Engine::Sprite> ButtonIcon() const;
  // None until the button has first been shown.
  virtual UI::ActionUIButton* ActionUIButton() const;
  UI::ActionUIButtonGuideHandler* GuideHandler() const;
  UI::ActionUI* ActionUI() const { return _actionUI.get(); }

  // Overrides call this first.
  void Init() override;
  // The strip is looked up here, when the button is first shown: an interaction may wake with its
  // scene, before the scene's overlay exists.
  void ActiveButton();
  void DeactiveButton();

 protected:
  // The click as one listener identity, so that hiding takes off what showing added.
  const UI::UIAction& ClickAction();

 private:
  Engine::Ref<UI::ActionUI> _actionUI;
  UI::UIAction _clickAction;
};

}  // namespace Plimora
