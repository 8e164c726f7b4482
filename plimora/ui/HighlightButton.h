// HighlightButton: a button with a normal and a highlighted look; by default its own click switches
// to the highlighted look (or, as a toggle, back and forth). An optional third look shows while the
// button takes no clicks. Owned by its GameObject; main thread only.
#pragma once

#include "engine/core/Behaviour.h"
#include "engine/core/Event.h"
#include "engine/core/GameObject.h"
#include "engine/core/Ref.h"
#include "engine/ui/Button.h"

namespace Plimora::UI {

class HighlightButton : public Engine::Behaviour {
 public:
  // Set on the template.
  Engine::Ref<Engine::Button> _button;
  Engine::Ref<Engine::GameObject> highlightObj;
  Engine::Ref<Engine::GameObject> normalObj;
  Engine::Ref<Engine::GameObject> _inactiveImage;
  bool isSetHighlightListener = true;
  bool isToggle = false;
  bool isNomalStart = true;

  // Before every look change a click makes.
  Engine::Event<> preClickEvent;

  HighlightButton() = default;
  HighlightButton(const HighlightButton& other) = default;

  Engine::Button* button() const { return _button.get(); }
  bool IsSelected() const { return highlightObj && highlightObj->activeSelf(); }

  virtual void ChangeToHighlight();
  void ChangeToNormalBtn();
  void OnClickEvent();
  void OnToggle();

  void Awake() override;
  void Start() override;
  void Update() override;
};

}  // namespace Plimora::UI
