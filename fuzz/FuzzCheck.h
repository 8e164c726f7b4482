// What the fuzz targets share: quiet logs, and a check that stops the run (a finding) when a
// property the readers promise does not hold. Single thread, libFuzzer's.
#pragma once

#include <cstdio>
#include <cstdlib>

#include "engine/core/Log.h"

namespace FuzzCheck {

inline void Quiet() {
  static bool done = [] {
    Engine::Debug::SetConsoleEnabled(false);
    return true;
  }();
  (void)done;
}

inline void Require(bool holds, const char* what) {
  if (holds) return;
  std::fprintf(stderr, "fuzz property broken: %s\n", what);
  std::abort();
}

}  // namespace FuzzCheck
