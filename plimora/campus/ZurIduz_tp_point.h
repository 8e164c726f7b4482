// ZurIduz_tp_point: the campus's sixteen teleport points, the children of its object in child order,
// numbered as the elevator's destinations. Made by the hub from "Blueprints/Park_TP_point" and kept
// across the campus's scene loads; owned by its GameObject; main thread only.
#pragma once

#include <vector>

#include "engine/core/Behaviour.h"
#include "engine/core/GameObject.h"
#include "engine/core/Ref.h"
#include "engine/core/Transform.h"

namespace Plimora {

class ZurIduz_tp_point : public Engine::Behaviour {
 public:
  static constexpr const char* kTemplate = "Blueprints/Park_TP_point";

  ZurIduz_tp_point() = default;
  ZurIduz_tp_point(const ZurIduz_tp_point& other) : Engine::Behaviour(other) {}

  const std::vector<Engine::Ref<Engine::Transform>>& tp_points() const { return _tpPoints; }

  void Awake() override {
    _tpPoints.clear();
    for (int i = 0; i < transform()->childCount(); ++i) _tpPoints.emplace_back(transform()->GetChild(i));
  }

  static void BuildTemplate(Engine::GameObject& root);

 private:
  std::vector<Engine::Ref<Engine::Transform>> _tpPoints;
};

}  // namespace Plimora
