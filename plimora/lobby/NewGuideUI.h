// NewGuideUI: the guide bubble of an interaction button, with a normal and a detail view. So far only
// switching the views, which the interaction buttons and the home button group's tutorials use; the
// bubble's texts and timing come with the onboarding's own work. Owned by its GameObject; main thread.
#pragma once

#include "engine/core/Behaviour.h"
#include "engine/core/GameObject.h"
#include "engine/core/Ref.h"

namespace Plimora {

class NewGuideUI : public Engine::Behaviour {
 public:
  // Set on the template; either may be absent.
  Engine::Ref<Engine::GameObject> normalGuide;
  Engine::Ref<Engine::GameObject> detailGuide;

  NewGuideUI() = default;
  NewGuideUI(const NewGuideUI& other) = default;

  void ShowNormalGuide() { Show(true); }
  void ShowDetailGuide() { Show(false); }
  void Hide() { gameObject()->SetActive(false); }

  bool IsNormalGuideShown() const { return gameObject()->activeSelf() && normalGuide && normalGuide->activeSelf(); }

 private:
  void Show(bool normal) {
    gameObject()->SetActive(true);
    if (normalGuide) normalGuide->SetActive(normal);
    if (detailGuide) detailGuide->SetActive(!normal);
  }
};

}  // namespace Plimora
