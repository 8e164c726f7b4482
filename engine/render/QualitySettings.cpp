/*
 * Keeps the level and the switch count in one function-local static that the getters and the
 * setter share; its first access also registers the hook that restores the defaults.
 */
#include "engine/render/QualitySettings.h"

#include <algorithm>

#include "engine/core/Engine.h"

namespace Engine {
namespace {

// Must stay the last index of names(): 2 for three names.
constexpr int kHighest = 2;

struct QualitySettingsState {
  int level = kHighest;
  int switches = 0;
};

QualitySettingsState& QualitySettingsData() {
  static QualitySettingsState s;
  // A static initialiser runs once, so repeated accesses do not add further hooks.
  static bool hooked = [] {
    AddResetHook([] { s = QualitySettingsState(); });
    return true;
  }();
  (void)hooked;
  return s;
}

}  // namespace

const std::vector<std::string>& QualitySettings::names() {
  static const std::vector<std::string> levels = {"Low", "Medium", "High"};
  return levels;
}

int QualitySettings::GetQualityLevel() { return QualitySettingsData().level; }

void QualitySettings::SetQualityLevel(int index, bool /*applyExpensiveChanges*/) {
  QualitySettingsState& s = QualitySettingsData();
  s.level = std::clamp(index, 0, static_cast<int>(names().size()) - 1);
  ++s.switches;
}

int QualitySettings::switchCount() { return QualitySettingsData().switches; }

}  // namespace Engine
