// ResouceLoadProgress: the staged download screen: a stage text with the bundle count, a slider
// with its percentage, the remaining time and three stage flags, updated after every frame from the
// resource service until it is finished. The slider shows the share of bytes downloaded over all
// bundles. Owned by its GameObject; main thread only.
#pragma once

#include <array>
#include <cstdint>
#include <string>

#include "engine/core/Behaviour.h"
#include "engine/core/Ref.h"
#include "engine/ui/Slider.h"
#include "engine/ui/Text.h"
#include "plimora/lobby/ProgressFlagUI.h"

namespace Plimora {

class ResouceLoadProgress : public Engine::Behaviour {
 public:
  // Set on the template.
  Engine::Ref<Engine::Text> _downLoadProgress;
  Engine::Ref<Engine::Text> _introDebug;
  Engine::Ref<Engine::Text> _progressPersent;
  Engine::Ref<Engine::Text> _remainTimeText;
  Engine::Ref<Engine::Slider> _progressbar;
  std::array<Engine::Ref<ProgressFlagUI>, 3> _flags;

  ResouceLoadProgress() = default;
  ResouceLoadProgress(const ResouceLoadProgress& other) = default;

  void ShowProgress() { gameObject()->SetActive(true); }
  void HideProgress() { gameObject()->SetActive(false); }
  // Debug builds only.
  void SetDebugLog(const std::string& text);
  void FinishProgress();
  bool IsFinished() const { return _isFinish; }

  void LateUpdate() override;

  // The stage text of a finished-bundle count; empty for a count without a stage.
  static std::string StageText(std::int32_t finished);

 private:
  void Highlight(std::size_t flag);
  void ShowCount(const std::string& stage);

  bool _isFinish = false;
};

}  // namespace Plimora
