// MiboActionManager: the controller of the avatar-action showcase scene: a release of the Space key
// switches the prepared avatar's children to their "[ACTIVE]" versions and shows the result's
// overlays; the scene's buttons show or hide the avatars and open the mock picker. Owned by its
// GameObject; main thread only.
//
//   auto* showcase = scene->AddComponent<Plimora::MiboActionManager>();
//   showcase->avatarObj = preparedAvatar;
#pragma once

#include <vector>

#include "engine/core/Behaviour.h"
#include "engine/core/GameObject.h"
#include "engine/core/Ref.h"

namespace Plimora {

class MiboActionManager : public Engine::Behaviour {
 public:
  Engine::Ref<Engine::GameObject> fakePickUI;
  Engine::Ref<Engine::GameObject> avatarObj;
  std::vector<Engine::Ref<Engine::GameObject>> checkerAndBorder;
  std::vector<Engine::Ref<Engine::GameObject>> avatars;

  void Update() override;
  void PlayAnimation();
  void ToggleAvatars(bool isActive);
  void OnCreationBtnClick();
};

}  // namespace Plimora
