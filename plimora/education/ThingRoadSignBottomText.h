// ThingRoadSignBottomText: the object-address sign popup's preview of the emergency-report sentence
// ("112, 119 신고시 내위치는" / road and number / object " 입니다."), redrawn as each character is
// typed into any of the three fields. Owned by its GameObject in the popup; main thread only.
#pragma once

#include <string>
#include <vector>

#include "engine/core/Behaviour.h"
#include "engine/core/Ref.h"
#include "engine/ui/InputField.h"
#include "engine/ui/Text.h"

namespace Plimora {

class ThingRoadSignBottomText : public Engine::Behaviour {
 public:
  // Set on the template: the popup's three fields. The preview labels are this object's children.
  Engine::Ref<Engine::InputField> _dynamicText1;
  Engine::Ref<Engine::InputField> _dynamicText2;
  Engine::Ref<Engine::InputField> _dynamicText3;

  ThingRoadSignBottomText() = default;
  ThingRoadSignBottomText(const ThingRoadSignBottomText& other)
      : Engine::Behaviour(other),
        _dynamicText1(other._dynamicText1),
        _dynamicText2(other._dynamicText2),
        _dynamicText3(other._dynamicText3) {}

  const std::vector<Engine::Ref<Engine::Text>>& Texts() const { return _texts; }
  void OnInputFieldsValueChanges(const std::string& value);

  void Awake() override;
  void OnEnable() override;
  void OnDisable() override;

 private:
  std::vector<Engine::Ref<Engine::Text>> _texts = std::vector<Engine::Ref<Engine::Text>>(3);
  std::vector<Engine::EventHandle> _listeners;
};

}  // namespace Plimora
