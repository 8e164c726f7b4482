// VersionInfo: the label that shows the running app version for the whole run. The first label to
// wake registers itself and survives scene loads; any later one destroys its own object, so the
// start scene may place one on every visit. Owned by its GameObject; main thread only.
#pragma once

#include "engine/core/Behaviour.h"
#include "engine/core/Ref.h"
#include "engine/ui/Text.h"

namespace Plimora {

class VersionInfo : public Engine::Behaviour {
 public:
  Engine::Ref<Engine::Text> _versionText;

  VersionInfo() = default;
  VersionInfo(const VersionInfo& other) = default;

  static VersionInfo* Current() { return _current.get(); }

  void Awake() override;

 private:
  static inline Engine::Ref<VersionInfo> _current;
};

}  // namespace Plimora
