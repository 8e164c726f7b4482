// QualitySettings: the graphics quality level of the app, one of the named levels "Low", "Medium"
// and "High" (index 0 to 2). Headless nothing is drawn differently; the level is kept for the app
// and a future drawing backend, and switches are counted so a caller can tell a real change. One
// process-wide state, back to "High" when the engine resets. Main thread only.
//
//   if (Engine::QualitySettings::GetQualityLevel() != level) Engine::QualitySettings::SetQualityLevel(level);
#pragma once

#include <string>
#include <vector>

namespace Engine {

class QualitySettings {
 public:
  static const std::vector<std::string>& names();
  static int GetQualityLevel();
  // A level outside the names is clamped into them, as the platform does.
  static void SetQualityLevel(int index, bool applyExpensiveChanges = true);
  // How many times the level was switched since the last reset (setting the same level counts).
  static int switchCount();
};

}  // namespace Engine
