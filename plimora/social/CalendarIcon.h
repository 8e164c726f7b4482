// CalendarIcon: the family-calendar prop of a home: a piece of furniture the home editor places and
// moves like any other, showing today's month ("Jan" to "Dec") and day and the kind of today's family
// event. When the player reaches it, its own button opens the family calendar. Owned by its
// GameObject; main thread only.
#pragma once

#include "engine/anim/Animator.h"
#include "engine/core/Ref.h"
#include "engine/ui/Button.h"
#include "engine/ui/Text.h"
#include "plimora/editing/EditableObject.h"
#include "plimora/social/CalendarType.h"
#include "plimora/world/IInteraction.h"

namespace Plimora {

class CalendarIcon : public EditableObject, public IInteraction {
 public:
  // Set on the template; each may be missing.
  Engine::Ref<Engine::Text> _month, _day;
  Engine::Ref<Engine::Button> _interactionBtn;
  Engine::Ref<Engine::Animator> _animator;
  CalendarType eventType = CalendarType::Default;

  CalendarIcon() = default;
  CalendarIcon(const CalendarIcon& other) = default;

  // The prop woken last; null when it is gone.
  static CalendarIcon* Instance() { return _instance.get(); }

  void Awake() override;
  void Start() override;
  void SetType(CalendarType type) { eventType = type; }
  void OnStartInteraction() override;
  void OnFinshInteraction() override;
  void ShowInteractionBtn();
  void OnClickInteractionBtn();
  void SetIsBirthday();
  void SetIsAnniversary();

  // The prop's face, on a furniture template of that height: a world canvas above it with the month,
  // the day and the button (hidden until the player reaches the prop).
  static void BuildFace(Engine::GameObject& root, float height);

 private:
  void ShowOwnButton(bool shown);

  static inline Engine::Ref<CalendarIcon> _instance;
};

}  // namespace Plimora
