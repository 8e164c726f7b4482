// RepermissionPanelUI: the lobby's terms re-consent panel: the terms page on its own object; its
// confirmation sends the four agreements ("Account/SetTerms"), copies the answer into the session
// record and closes the panel, also when no answer came. A managed panel of the lobby scene's
// canvas, found by its object name "RepermissionPanelUI"; main thread only.
#pragma once

#include "engine/async/Task.h"
#include "engine/core/Event.h"
#include "engine/core/GameObject.h"
#include "engine/core/Ref.h"
#include "plimora/lobby/TermsUIBase.h"
#include "plimora/ui/PlimoraUIPanelBase.h"

namespace Plimora {

class RepermissionPanelUI : public UI::PlimoraUIPanelBase {
 public:
  static constexpr const char* kName = "RepermissionPanelUI";

  // Raised each time the panel closes after a confirmation.
  Engine::Event<> OnClosed;

  RepermissionPanelUI() = default;
  // Listeners belong to the original.
  RepermissionPanelUI(const RepermissionPanelUI& other) : UI::PlimoraUIPanelBase(other) {}

  TermsUIBase* termsUI() const { return _termsUI.get(); }
  Engine::Task<> OnConfirmButtonClicked();

  void Awake() override;
  void OnEnable() override;
  void OnDisable() override;

  // The panel on root: the terms page's controls and this component on the same object.
  static void BuildInto(Engine::GameObject& root);

 private:
  Engine::Ref<TermsUIBase> _termsUI;
  Engine::EventHandle confirmHandle_ = 0;
  bool _sending = false;
};

}  // namespace Plimora
