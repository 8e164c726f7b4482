// MiboPhotoEditSideUI: the editor's side panel: one tab per resource group (avatar animation,
// object, effect, background, music, frame), each with its list. Hiding clears every list and
// scrolls it back to the top. Owned by its GameObject; main thread only.
#pragma once

#include <vector>

#include "engine/core/Behaviour.h"
#include "engine/core/GameObject.h"
#include "engine/core/Ref.h"
#include "engine/ui/Text.h"
#include "engine/ui/Toggle.h"

namespace Plimora {

class MiboPhotoEditSideScrollUI;

class MiboPhotoEditSideUI : public Engine::Behaviour {
 public:
  Engine::Ref<Engine::Text> titleText;
  std::vector<Engine::Ref<Engine::Toggle>> editTypeToggle;
  std::vector<Engine::Ref<Engine::GameObject>> scrollViews;  // each with one list and a scroll view

  void Active();
  void ActiveTypeToggle();
  void Refresh();
  void OnDisable() override;

  MiboPhotoEditSideScrollUI* List(std::size_t tab) const;
};

}  // namespace Plimora
