// MyHome: the user's house in the town, shown once the user has a twin home on the device. Owned by
// its GameObject in the town scene; main thread only.
#pragma once

#include "engine/core/Behaviour.h"
#include "engine/core/GameObject.h"
#include "engine/core/Ref.h"

namespace Plimora {

class MyHome : public Engine::Behaviour {
 public:
  // Set in the scene.
  Engine::Ref<Engine::GameObject> _homeModel;

  MyHome() = default;
  MyHome(const MyHome& other) = default;

  static bool CanEnter();
  void Update() override;
};

}  // namespace Plimora
