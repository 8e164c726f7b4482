// LineGenTest: a developer component on an object with a multi-line renderer: releasing the space
// key clears the lines and draws them again, releasing the return key draws them. Owned by its
// object; main thread.
#pragma once

#include <vector>

#include "engine/core/Behaviour.h"
#include "engine/math/Vector3.h"

namespace ZARARezaz {

class LineGenTest : public Engine::Behaviour {
 public:
  std::vector<Engine::Vector3> lineVertices;

  LineGenTest() = default;
  LineGenTest(const LineGenTest&) = default;

  void Update() override;

 private:
  void CreateLines() const;
  void DestroyLines() const;
};

}  // namespace ZARARezaz
