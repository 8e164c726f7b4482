// TownEditActionUIButtonHandler: the town overlay's action button that starts a town edit session.
// It is usable only in the quarter view while the player stands on the ground out of the water,
// and its speech bubble shows the session's guide once a day (again on F1). Lives on the action
// button's GameObject; main thread only.
#pragma once

#include <vector>

#include "engine/core/Behaviour.h"
#include "engine/core/Event.h"
#include "engine/core/Ref.h"
#include "plimora/ui/ActionUIButton.h"
#include "plimora/ui/ActionUIButtonGuideHandler.h"

namespace Plimora {

class TownEditActionUIButtonHandler : public Engine::Behaviour {
 public:
  static constexpr const char* kGuideID = "TOWN_EDIT";
  static constexpr float kGuideSpacing = 5;

  // Set in the scene: the guide's texts.
  std::vector<UI::ActionUIButtonGuideHandler::GuideInfoItem> guideInfoItems;

  TownEditActionUIButtonHandler() = default;
  // A copy finds its own button when it wakes.
  TownEditActionUIButtonHandler(const TownEditActionUIButtonHandler& other)
      : Engine::Behaviour(other), guideInfoItems(other.guideInfoItems) {}

  UI::ActionUIButton* ActionButton() const { return _actionButton.get(); }

  void Awake() override { _actionButton = GetComponent<UI::ActionUIButton>(); }
  void Start() override { GuideHandling(); }
  void OnEnable() override;
  void OnDisable() override;
  void Update() override;

  // Shows the guide on the button's bubble unless it was shown today; not awaited.
  void GuideHandling();
  void OnButtonClicked();

 private:
  // The quarter view, the player neither swimming nor off the ground.
  static bool CanStartEdit();

  Engine::Ref<UI::ActionUIButton> _actionButton;
  Engine::EventHandle _clickListener = 0;
};

}  // namespace Plimora
