// TownInteractionBtnGroupBase: a space's row of interaction buttons: one main button that whatever
// interaction is current binds (its icon and its click), and extra buttons that features add under an
// icon's name. The live row is the shared Instance. Owned by its GameObject on the overlay; main
// thread only.
#pragma once

#include <functional>
#include <map>
#include <memory>
#include <string>

#include "engine/core/Behaviour.h"
#include "engine/core/Ref.h"
#include "engine/render/Sprite.h"
#include "engine/ui/Button.h"
#include "engine/ui/HorizontalLayoutGroup.h"
#include "plimora/ui/ActionUIButton.h"

namespace Plimora {

class TownInteractionBtnGroupBase : public Engine::Behaviour {
 public:
  static constexpr const char* kNoMainButtonError = "InteractionBtn is null";

  // Set on the template.
  Engine::Ref<UI::ActionUIButton> _interactionBtn;
  Engine::Ref<Engine::HorizontalLayoutGroup> _interactionBtnRoot;

  TownInteractionBtnGroupBase() = default;
  // A copy starts without extra buttons.
  TownInteractionBtnGroupBase(const TownInteractionBtnGroupBase& other)
      : Engine::Behaviour(other),
        _interactionBtn(other._interactionBtn),
        _interactionBtnRoot(other._interactionBtnRoot) {}

  // The live row of any space, or null.
  static TownInteractionBtnGroupBase* Instance() { return _instance.get(); }
  UI::ActionUIButton* InteractionButton() const { return _interactionBtn.get(); }
  // The extra button under the icon's name, or null.
  UI::ActionUIButton* ExtraButton(const std::string& iconName) const;

  // Makes room for the jump button where the stored controller layout puts it.
  void RefreshButtonPosition();
  // Binds the main button to the icon and the action, the only listener; logged without a main button.
  void ShowInteractionBtn(std::shared_ptr<Engine::Sprite> btnSprite, std::function<void()> action);
  void HideInteractionButton();
  // A second request under one icon's name is ignored.
  void AddInteractionBtn(const std::shared_ptr<Engine::Sprite>& btnSprite, std::function<void()> action);
  void RemoveInteractionButton(const std::shared_ptr<Engine::Sprite>& btnSprite);

  static void ShowBtn(Engine::Button* btn, std::function<void()> action);
  static void HideBtn(Engine::Button* btn);

  void Awake() override { _instance = this; }
  void Start() override { RefreshButtonPosition(); }
  void OnDestroy() override {
    if (_instance.get() == this) _instance = nullptr;
  }

 private:
  static inline Engine::Ref<TownInteractionBtnGroupBase> _instance;
  std::map<std::string, Engine::Ref<UI::ActionUIButton>> buttons;
};

}  // namespace Plimora
