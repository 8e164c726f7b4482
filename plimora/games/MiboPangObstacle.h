// MiboPangObstacle: one platform of the jump game: the first touch by the player scores once, and the
// starting platform also starts the run. Owned by its GameObject; main thread only.
#pragma once

#include "engine/core/Behaviour.h"
#include "engine/core/Ref.h"
#include "engine/physics/ICollisionHandler.h"

namespace Plimora {

class MiboPang;
class MiboPangUI;

class MiboPangObstacle : public Engine::Behaviour, public Engine::ICollisionHandler {
 public:
  // Set in the scene on the starting platform.
  bool _isFirstObstacle = false;

  MiboPangObstacle() = default;
  MiboPangObstacle(const MiboPangObstacle& other);
  ~MiboPangObstacle() override;

  void Init(MiboPang* owner, MiboPangUI* screen);
  void OnStepped();
  bool IsStepped() const { return _isStepped; }

  void OnCollisionEnter(const Engine::Collision& collision) override;

 private:
  Engine::Ref<MiboPang> _owner;
  Engine::Ref<MiboPangUI> _mibopangUI;
  bool _isStepped = false;
};

}  // namespace Plimora
