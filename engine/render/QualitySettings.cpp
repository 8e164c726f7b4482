#include "engine/render/QualitySettings.h"

#include <algorithm>

#include "engine/core/Engine.h"

namespace Engine {
namespace {

constexpr int kHighest = 2;

struct State {
  int level = kHighest;
  int switches = 0;
};

State& S() {
  static State s;
  static bool hooked = [] {
    AddResetHook([] { s = State(); });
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

int QualitySettings::GetQualityLevel() { return S().level; }

void QualitySettings::SetQualityLevel(int index, bool /*applyExpensiveChanges*/) {
  State& s = S();
  s.level = std::clamp(index, 0, static_cast<int>(names().size()) - 1);
  ++s.switches;
}

int QualitySettings::switchCount() { return S().switches; }

}  // namespace Engine
