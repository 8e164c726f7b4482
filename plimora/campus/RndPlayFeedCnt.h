// RndPlayFeedCnt: one reaction count of the document board's stand, coloured while the reaction is
// the employee's own. Owned by its GameObject; main thread only.
#pragma once

#include <string>

#include "engine/core/Behaviour.h"
#include "engine/core/Ref.h"
#include "engine/math/Color.h"
#include "engine/ui/Text.h"

namespace Plimora {

class RndPlayFeedCnt : public Engine::Behaviour {
 public:
  // Set in the scene.
  Engine::Color _highlightColor = Engine::Color(1, 1, 1, 1);
  Engine::Ref<Engine::Text> _cnt;

  RndPlayFeedCnt() = default;
  RndPlayFeedCnt(const RndPlayFeedCnt& other) = default;

  void Init(bool isSelect, const std::string& cnt);
  void UpdateCntTextColor(bool isSelect);
};

}  // namespace Plimora
