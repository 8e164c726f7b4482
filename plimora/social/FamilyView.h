// FamilyView: the add-family page of the member screen: while it is open it stands in for the
// family tab and the top bar; it lists the friends to invite into the family, paged. Owned by its
// GameObject; main thread only.
#pragma once

#include "engine/core/Behaviour.h"
#include "engine/core/GameObject.h"
#include "engine/core/Ref.h"
#include "engine/ui/Button.h"
#include "plimora/social/AddFamilyListUI.h"
#include "plimora/social/MemberPages.h"

namespace Plimora {

class FamilyView : public Engine::Behaviour {
 public:
  // Set on the template.
  Engine::Ref<Engine::GameObject> memberView, topObjects;
  Engine::Ref<Engine::Button> backButton;
  Engine::Ref<AddFamilyListUI> listUI;
  MemberPages pages;

  FamilyView() = default;
  FamilyView(const FamilyView& other) = default;

  void Active();
  void ListUpdate(int pageNo);

  void OnEnable() override;
  void OnDisable() override;
};

}  // namespace Plimora
