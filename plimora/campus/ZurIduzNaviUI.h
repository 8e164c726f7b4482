// ZurIduzNaviUI: the campus floor indicator of an area's scene: a column of floor texts (the first
// for the second floor) with a marker on the current one. Owned by its GameObject; main thread only.
#pragma once

#include <vector>

#include "engine/core/Behaviour.h"
#include "engine/core/GameObject.h"
#include "engine/core/Ref.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "plimora/campus/ParkArea.h"

namespace Plimora {

class ZurIduzNaviUI : public Engine::Behaviour {
 public:
  static constexpr const char* kTemplate = "Blueprints/ZurIduz/NaviUI";

  // ---- set in the template and the scene ----
  std::vector<Engine::Ref<Engine::Text>> _floorTexts;
  Engine::Ref<Engine::RectTransform> _currentFloorImg;
  ParkArea _area = ParkArea::F1;

  ZurIduzNaviUI() = default;
  ZurIduzNaviUI(const ZurIduzNaviUI& other)
      : Engine::Behaviour(other), _floorTexts(other._floorTexts), _currentFloorImg(other._currentFloorImg), _area(other._area) {}

  static ZurIduzNaviUI* Instance() { return _instance.get(); }

  // An area without a text at its place lights nothing.
  void SetCurrentFloor(ParkArea area);
  void clearUI();

  void Awake() override;
  void Start() override;
  void OnDestroy() override;

  static void BuildTemplate(Engine::GameObject& root);

 private:
  std::vector<Engine::Ref<Engine::RectTransform>> _floorTextRectTransforms;
  static inline Engine::Ref<ZurIduzNaviUI> _instance;
};

}  // namespace Plimora
