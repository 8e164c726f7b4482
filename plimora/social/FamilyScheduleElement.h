// FamilyScheduleElement: one family event in the family calendar's day list: its tick box for
// deleting, its name (cut after STRING_LIMITE characters) and the icon of its kind. Made from the
// "Cell_Schedule" template and pooled by the calendar; owned by its GameObject; main thread only.
#pragma once

#include <array>
#include <memory>
#include <string>

#include "engine/core/Behaviour.h"
#include "engine/core/Ref.h"
#include "engine/render/Sprite.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "engine/ui/Toggle.h"
#include "plimora/backend/FamilyScheduleData.h"

namespace Plimora {

class FamilyScheduleElement : public Engine::Behaviour {
 public:
  static constexpr const char* kTemplate = "Blueprints/UI/Cell_Schedule";
  static constexpr int STRING_LIMITE = 15;

  // Set on the template; the sprites are 0 default, 1 birthday, 2 anniversary.
  Engine::Ref<Engine::Toggle> _selectToggle;
  Engine::Ref<Engine::Text> _scheduleContentText;
  Engine::Ref<Engine::Image> _typeImg;
  std::array<std::shared_ptr<Engine::Sprite>, 3> _typeSprites;

  FamilyScheduleElement() = default;
  FamilyScheduleElement(const FamilyScheduleElement& other) = default;

  bool IsSelected() const { return _selectToggle && _selectToggle->isOn(); }
  const std::string& EventSeqNo() const { return _scheduleData.familyEventSeqNo; }
  const Network::FamilyScheduleData& Schedule() const { return _scheduleData; }

  void Init(const Network::FamilyScheduleData& event);
  void UpdateElement();
  void SetSchedule(const Network::FamilyScheduleData& event) { _scheduleData = event; }
  void UpdateScheduleContent();
  void UpdateTypeImg();

  // The template (CalendarBlueprints.cpp).
  static void BuildTemplate(Engine::GameObject& root);

 private:
  Network::FamilyScheduleData _scheduleData;
};

}  // namespace Plimora
