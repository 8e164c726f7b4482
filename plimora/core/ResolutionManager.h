// ResolutionManager: classifies the screen's aspect ratio (width over height) once, when it wakes:
// above 2.5 a folded phone, below 1.3 an unfolded one, otherwise normal. The first one to wake is
// the registered instance; later ones are neither registered nor destroyed. A scene component,
// owned by its GameObject; main thread only.
#pragma once

#include "engine/core/Behaviour.h"
#include "engine/core/Ref.h"

namespace Plimora {

class ResolutionManager : public Engine::Behaviour {
 public:
  enum class ResolutionType { Normal = 0, Fold = 1, Unfold = 2, Cnt = 3 };

  static constexpr float FOLD_RATIO = 2.5f;
  static constexpr float UNFOLD_RATIO = 1.3f;

  ResolutionManager() = default;
  ResolutionManager(const ResolutionManager& other) = default;

  static ResolutionManager* Instance() { return _instance.get(); }
  ResolutionType Type() const { return _type; }
  float AspectRatio() const { return _aspectRatio; }
  ResolutionType OnGetResolutionType() const { return _type; }

  void Awake() override;

 private:
  static inline Engine::Ref<ResolutionManager> _instance;
  ResolutionType _type = ResolutionType::Normal;
  float _aspectRatio = 0;
};

}  // namespace Plimora
