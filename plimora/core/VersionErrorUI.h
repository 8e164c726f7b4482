// VersionErrorUI: the text of the start scene's update popup, naming the newest release the
// backend reported. Owned by the popup's GameObject; main thread only.
#pragma once

#include "engine/core/Behaviour.h"
#include "engine/core/Ref.h"
#include "engine/ui/Text.h"

namespace Plimora {

class VersionErrorUI : public Engine::Behaviour {
 public:
  static constexpr const char* kFormat = "Wendle 앱을 최신버전으로 업데이트하세요\n(최신버전: {0})";

  Engine::Ref<Engine::Text> _versionText;

  VersionErrorUI() = default;
  VersionErrorUI(const VersionErrorUI& other) = default;

  void Start() override;
};

}  // namespace Plimora
