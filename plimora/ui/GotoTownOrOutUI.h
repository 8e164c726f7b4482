// GotoTownOrOutUI: the overlay's go-to-town and go-out pair; kinds of it (a store interior, the
// studio rooms) decide what the clicks do and confirm through ShowPopup. The pair sits higher on
// the screen for the taller controller layouts. Owned by its GameObject under the overlay; main
// thread only.
#pragma once

#include <functional>
#include <string>

#include "engine/core/Event.h"
#include "engine/core/Ref.h"
#include "engine/ui/Button.h"
#include "plimora/ui/ScreenUIPanelBase.h"
#include "plimora/ui/UIAction.h"

namespace Plimora::UI {

class GotoTownOrOutUI : public ScreenUIPanelBase {
 public:
  // Set on the template; either may be absent.
  Engine::Ref<Engine::Button> goTownButton;
  Engine::Ref<Engine::Button> goOutButton;

  Engine::Button* GoTownButton() const { return goTownButton.get(); }
  Engine::Button* GoOutButton() const { return goOutButton.get(); }

  // The common popup "{0}(으)로 이동하시겠습니까?" with the scene's Korean name, confirm and cancel.
  void ShowPopup(const std::string& name, const UIAction& confirmClicked);

  void RefreshButtonPosition() override;
  void OnEnable() override;
  void OnDisable() override;
  virtual void OnGoTownButtonClicked() {}
  virtual void OnGoOutButtonClicked() {}

 protected:
  GotoTownOrOutUI() = default;
  // A copy starts unsubscribed; it subscribes when it is enabled.
  GotoTownOrOutUI(const GotoTownOrOutUI& other)
      : ScreenUIPanelBase(other), goTownButton(other.goTownButton), goOutButton(other.goOutButton) {}

 private:
  Engine::EventHandle _goTownHandle = 0;
  Engine::EventHandle _goOutHandle = 0;
};

}  // namespace Plimora::UI
