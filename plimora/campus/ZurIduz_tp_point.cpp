#include "plimora/campus/ZurIduz_tp_point.h"

#include <array>
#include <string>

#include "engine/math/Vector3.h"

namespace Plimora {

// Where each destination stands in its area's scene, in the elevator's order (the layouts place the
// modules these points face).
void ZurIduz_tp_point::BuildTemplate(Engine::GameObject& root) {
  static constexpr std::array<Engine::Vector3, 16> kPoints = {{
      {0, 0, 6},       // 1F showroom
      {-10, 0, 2.8f},  // 1F module 6
      {-10, 0, 2.8f},  // 2F module 1
      {10, 0, 2.8f},   // 2F module 3
      {-10, 0, 2.8f},  // 3F module 1
      {10, 0, 2.8f},   // 1F restaurant
      {0, 0, 8},       // 4F town hall
      {-10, 0, 2.8f},  // 4F module 4
      {10, 0, 2.8f},   // 4F module 6
      {-10, 0, 2.8f},  // 5F module 1
      {10, 0, 2.8f},   // 5F module 3
      {0, 0, 2},       // 5F module 4
      {0, 0, 6},       // 5F module 6
      {0, 0, -4},      // secret rooms' lobby
      {0, 0, -6},      // business centre
      {0, 0, -8},      // 1F lobby
  }};
  root.AddComponent<ZurIduz_tp_point>();
  for (std::size_t i = 0; i < kPoints.size(); ++i)
    Engine::GameObject::Create("TpPoint" + std::to_string(i), root.transform())->transform()->SetLocalPosition(kPoints[i]);
}

}  // namespace Plimora
