// QualitySettingUI: the graphics-quality page of the settings: three toggles of one group (low,
// medium, high). Shown, it ticks the stored level ("QualityLevel", the current level when none is
// stored) and listens; a level ticked is stored and applied at once. Hidden, it stops listening.
// Owned by its GameObject inside the settings panel; main thread only.
#pragma once

#include <string_view>

#include "engine/core/Behaviour.h"
#include "engine/core/Ref.h"
#include "engine/ui/Toggle.h"

namespace Plimora {

class QualitySettingUI : public Engine::Behaviour {
 public:
  static constexpr std::string_view kQualityLevelKey = "QualityLevel";

  // Set on the template.
  Engine::Ref<Engine::Toggle> low;
  Engine::Ref<Engine::Toggle> medium;
  Engine::Ref<Engine::Toggle> high;

  QualitySettingUI() = default;
  QualitySettingUI(const QualitySettingUI& other) = default;

  // The level stored by the settings, or the current level when none is.
  static int StoredQualityLevel();

  // A toggle's change: a toggle switched off is ignored.
  void OnToggleGraph(bool isOn);

  void OnEnable() override;
  void OnDisable() override;
};

}  // namespace Plimora
