// MemberManagerUI: the member-management canvas (family and friends). So far its presence, the
// friends view chosen and its close, which the client root uses when it closes the main screens;
// the member screens come with the social features' own work. Owned by its GameObject; main thread
// only.
//
//   if (MemberManagerUI* screen = MemberManagerUI::FindOrCreate()) screen->OnClickGuestViewBtn();
#pragma once

#include "engine/core/Behaviour.h"
#include "engine/core/GameObject.h"
#include "engine/core/Ref.h"

namespace Plimora {

class MemberManagerUI : public Engine::Behaviour {
 public:
  // Recommend is never shown here: the user search reads it to choose its result's action.
  enum class View { Guest = 0, Family = 1, Recommend = 2 };

  static constexpr const char* kBlueprint = "_Local/Blueprints/UI/Canvas/MemberManagerUI";

  MemberManagerUI() = default;
  MemberManagerUI(const MemberManagerUI& other) : Engine::Behaviour(other) {}

  static bool IsNull() { return !instance_; }
  static MemberManagerUI* Instance() { return instance_.get(); }
  // The open screen, else one made from its template at the origin of the current scene; null
  // without a template.
  static MemberManagerUI* FindOrCreate();
  // Destroys the canvas.
  void OnClickCloseBtn();

  void Awake() override { instance_ = this; }

  // The friends tab; the tab views themselves come with the social features' own work.
  void OnClickGuestViewBtn() {
    gameObject()->SetActive(true);
    _currentView = View::Guest;
  }
  View CurrentView() const { return _currentView; }

 private:
  static inline Engine::Ref<MemberManagerUI> instance_;
  View _currentView = View::Guest;
};

}  // namespace Plimora
