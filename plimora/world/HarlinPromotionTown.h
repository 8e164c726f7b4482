// HarlinPromotionTown: the root of the county edition's shared promotion town. Unlike the user's
// town it starts no first-visit tutorial, and it plays the product intro only when the intro has not
// run yet in this run of the app; while an education town is being played it leaves both alone. The
// first one to wake in a scene is the Instance. Owned by its GameObject in the scene
// "HarlinPromotionTown"; main thread only.
#pragma once

#include "engine/core/Behaviour.h"
#include "engine/core/Ref.h"

namespace Plimora {

class HarlinPromotionTown : public Engine::Behaviour {
 public:
  HarlinPromotionTown() = default;
  HarlinPromotionTown(const HarlinPromotionTown& other) : Engine::Behaviour(other) {}

  static HarlinPromotionTown* Instance() { return _instance.get(); }

  void Awake() override;
  void Start() override;
  void OnDestroy() override;

 private:
  static inline Engine::Ref<HarlinPromotionTown> _instance;
};

}  // namespace Plimora
